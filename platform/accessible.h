/* accessible.h - how a window that paints its own items (a list of rows, a page of text
 * fields) answers a screen reader.  The accessibility client's questions reach the window
 * procedure as WM_QV_ACCQUERY, sent only while a client is listening, so a window that
 * never hears it pays nothing; the window tells of changes with NotifyWinEvent (win32.h),
 * child n + 1 standing for its item n, as on Windows.  The roles and states are those of
 * Windows' accessibility (oleacc.h). */
#ifndef QV_PLATFORM_ACCESSIBLE_H
#define QV_PLATFORM_ACCESSIBLE_H

#include "win32.h"

#if defined(_WIN32)
#include <oleacc.h>
#else
#define ROLE_SYSTEM_PANE 0x10
#define ROLE_SYSTEM_LIST 0x21
#define ROLE_SYSTEM_LISTITEM 0x22
#define ROLE_SYSTEM_STATICTEXT 0x29
#define STATE_SYSTEM_SELECTED 0x00000002
#define STATE_SYSTEM_FOCUSED 0x00000004
#endif

/* The question: wParam one of the QVACC_ codes, lParam as the code says.  A window
 * procedure that does not answer passes it to DefWindowProcA, which returns 0: the window
 * then shows no items. */
#define WM_QV_ACCQUERY 0xBF00      /* the top of the WM_APP range, kept for the layer */

#define QVACC_COUNT 1   /* returns the number of items the window shows (0: none) */
#define QVACC_ROLE 2    /* returns the window's role: ROLE_SYSTEM_LIST (items are rows, one of
                           them selected) or ROLE_SYSTEM_PANE (items are text fields) */
#define QVACC_FOCUS 3   /* returns the item that has the keyboard focus (the selected row);
                           -1 for none */
#define QVACC_ITEM 4    /* lParam is a QVACCITEM: fills in that item; returns TRUE when the
                           item exists */
#define QVACC_HITTEST 5 /* lParam is a POINT in client coordinates: returns the item painted
                           there, -1 for none */

/* One item, as the window tells it.  The name is the item's text as a sighted user reads
 * it, in Windows-1252, cut to the room given (cchName bytes, the NUL included). */
typedef struct tagQVACCITEM {
    int iItem;          /* in: the item, 0 ... count - 1 */
    LPSTR pszName;      /* in: room for the name */
    int cchName;        /* in: its size in bytes */
    DWORD dwRole;       /* out: ROLE_SYSTEM_LISTITEM or ROLE_SYSTEM_STATICTEXT */
    DWORD dwState;      /* out: STATE_SYSTEM_SELECTED for the selected row */
    RECT rcItem;        /* out: where it is painted, in client coordinates (empty: nowhere) */
} QVACCITEM;

#endif /* QV_PLATFORM_ACCESSIBLE_H */
