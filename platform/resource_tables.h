/* resource_tables.h - the compiled form of a resource script.
 *
 * tools/rc reads a standard resource script (.rc) and writes a C++ file that defines one
 * RcModule with these tables.  The layer builds dialogs, menus and accelerator tables from
 * it.  An HINSTANCE handed to the layer's resource functions (DialogBoxParamA,
 * CreateDialogParamA, LoadMenuA, LoadAcceleratorsA, LoadIconA, LoadImageA, LoadStringA)
 * is a pointer to an RcModule; GetModuleHandleA(NULL) gives the program's own module,
 * the one named by qvProgramModule below.
 */
#ifndef QV_PLATFORM_RESOURCE_TABLES_H
#define QV_PLATFORM_RESOURCE_TABLES_H

#include "win32.h"

/* One control of a dialog template.  Coordinates are dialog units, as in the script. */
struct RcDialogItem {
    const char *className; /* "BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR", ... (upper case) */
    const char *text;      /* caption; "" when none.  For SS_BITMAP/SS_ICON statics: the image's
                              resource number as decimal text, or its name */
    int id;                /* control id; -1 for IDC_STATIC */
    int x, y, cx, cy;
    DWORD style;           /* full style, WS_CHILD | WS_VISIBLE included as Windows would */
    DWORD exStyle;
};

/* One dialog template (DIALOG or DIALOGEX statement). */
struct RcDialog {
    int id;
    const char *name;      /* non-NULL when the script names the dialog by a string */
    int x, y, cx, cy;      /* dialog units */
    DWORD style;
    DWORD exStyle;
    const char *caption;   /* "" when none */
    const char *fontFace;  /* from FONT; "" when none */
    int fontPointSize;     /* 0 when none */
    int fontWeight;        /* DIALOGEX FONT weight; 0 when none */
    int menuId;            /* 0 when none */
    const RcDialogItem *items;
    int nItems;
    const char *className; /* CLASS statement; "" when none */
};

/* One menu item, flattened in script order.  A POPUP has MF_POPUP and is followed by its
 * items at level + 1; a SEPARATOR has MF_SEPARATOR and no text. */
struct RcMenuItem {
    int level;             /* 0 = top level of the menu */
    const char *text;      /* with '&' mnemonics and "\t" shortcut text as in the script */
    int id;                /* command id; 0 for popups and separators */
    DWORD flags;           /* MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED, MF_HELP ... */
};

struct RcMenu {
    int id;
    const RcMenuItem *items;
    int nItems;
    const char *name;      /* non-NULL when the script names the menu by a string */
};

struct RcAccelTable {
    int id;
    const ACCEL *items;    /* fVirt holds FVIRTKEY, FSHIFT, FCONTROL, FALT, FNOINVERT */
    int nItems;
    const char *name;      /* non-NULL when the script names the table by a string */
};

/* ICON and BITMAP statements: the file's bytes, embedded at build time. */
struct RcBinary {
    int id;
    int type;              /* IMAGE_BITMAP or IMAGE_ICON */
    const unsigned char *data;
    size_t size;
    const char *name;      /* non-NULL when the script names the image by a string */
};

struct RcString {
    int id;
    const char *text;
};

struct RcModule {
    const char *scriptName;
    const RcDialog *dialogs;
    int nDialogs;
    const RcMenu *menus;
    int nMenus;
    const RcAccelTable *accels;
    int nAccels;
    const RcBinary *binaries;
    int nBinaries;
    const RcString *strings;
    int nStrings;
};

/* The program's own compiled resources, defined by the file tools/rc generates from
 * resources/quorvalin.rc.  Test programs that link their own script define it instead. */
extern const RcModule qvProgramModule;

/* Look-ups used by the layer (and by tests that check the script). */
const RcDialog *RcFindDialog(const RcModule *m, LPCSTR nameOrId);
const RcMenu *RcFindMenu(const RcModule *m, LPCSTR nameOrId);
const RcAccelTable *RcFindAccel(const RcModule *m, LPCSTR nameOrId);
const RcBinary *RcFindBinary(const RcModule *m, LPCSTR nameOrId, int type);

#endif /* QV_PLATFORM_RESOURCE_TABLES_H */
