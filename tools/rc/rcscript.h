/* rcscript.h - the resource compiler's model of a resource script and its entry points:
 * reading a script (with the headers it #includes) into tables, and writing those tables
 * as a C++ source file that defines an RcModule (see platform/resource_tables.h). */
#ifndef QV_TOOLS_RC_RCSCRIPT_H
#define QV_TOOLS_RC_RCSCRIPT_H

#include <cstdint>
#include <string>
#include <vector>

/* One control of a dialog; coordinates in dialog units, style complete. */
struct RcsControl {
    std::string className; /* upper case: "BUTTON", "EDIT", "STATIC", "LISTBOX", ... */
    std::string text;
    int id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    uint32_t style = 0;
    uint32_t exStyle = 0;
};

struct RcsDialog {
    int id = 0;
    std::string name;      /* set when the script names the dialog by a string */
    int x = 0, y = 0, cx = 0, cy = 0;
    uint32_t style = 0;
    uint32_t exStyle = 0;
    std::string caption;
    std::string className; /* CLASS statement; "" when none */
    std::string fontFace;
    int fontPointSize = 0;
    int fontWeight = 0;
    int menuId = 0;
    bool extended = false; /* DIALOGEX */
    std::vector<RcsControl> items;
};

struct RcsMenuItem {
    int level = 0;
    std::string text;
    int id = 0;
    uint32_t flags = 0;
};

struct RcsMenu {
    int id = 0;
    std::string name;
    std::vector<RcsMenuItem> items;
};

struct RcsAccel {
    uint8_t fVirt = 0;
    uint16_t key = 0;
    uint16_t cmd = 0;
};

struct RcsAccelTable {
    int id = 0;
    std::string name;
    std::vector<RcsAccel> items;
};

struct RcsBinary {
    int id = 0;
    std::string name;
    int type = 0;          /* IMAGE_BITMAP or IMAGE_ICON */
    std::string path;      /* the file as found, for messages */
    std::vector<unsigned char> data;
};

struct RcsString {
    int id = 0;
    std::string text;
};

struct RcsScript {
    std::vector<RcsDialog> dialogs;
    std::vector<RcsMenu> menus;
    std::vector<RcsAccelTable> accels;
    std::vector<RcsBinary> binaries;
    std::vector<RcsString> strings;
};

/* Where and why reading a script failed. */
struct RcsError {
    std::string file;
    int line = 0;
    std::string message;
};

/* Reads the script at path, following its #includes (relative to the including file) and
 * loading ICON/BITMAP files relative to the file that names them.  Returns true and fills
 * *out, or false with *err naming the file, the line and the fault. */
bool RcsParseFile(const std::string &path, RcsScript *out, RcsError *err);

/* The same for a script held in memory; fileName is used in messages and its folder is the
 * base for relative #include and image paths. */
bool RcsParseText(const std::string &text, const std::string &fileName, RcsScript *out,
                  RcsError *err);

/* "file:line: message", the form compilers report errors in. */
std::string RcsFormatError(const RcsError &err);

/* Looks up a predefined constant of the resource language (window, dialog and control
 * styles, virtual keys, menu flags, standard dialog ids).  Names are case-sensitive. */
bool RcsLookupConstant(const std::string &name, uint32_t *value);

/* The C++ source defining `const RcModule <moduleName>` and its tables. */
std::string RcsWriteCpp(const RcsScript &script, const std::string &scriptName,
                        const std::string &moduleName);

#endif /* QV_TOOLS_RC_RCSCRIPT_H */
