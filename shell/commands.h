/* commands.h - the main window's menu and accelerator commands (menu 106, table 350); the
 * helpers they share with other windows (check marks, file messages, the wait cursor) are
 * in common/. */
#ifndef QV_SHELL_COMMANDS_H
#define QV_SHELL_COMMANDS_H

#include "win32.h"
#include "resource.h"
#include "common/filemessages.h"
#include "common/menuchecks.h"
#include "common/waitcursor.h"

/* WM_COMMAND of the main window: id = LOWORD(wParam), notifyCode = HIWORD(wParam).
 * Runs the command's action; commands it does not know do nothing.  Returns what the main
 * window returns for the WM_COMMAND: the result of a command that reports one (Save and
 * Save As: 1 saved, 0 not, which the save prompt reads through SendMessageA), else 0. */
LRESULT OnMenuCommand(HWND hwnd, int id, int notifyCode);

/* ---- routines of the command files (commands_*.cpp), for each other and for tests ---- */

/* Edit menu: Undo and Redo (commands_edit.cpp).  Returns 1 when id is one of them. */
int OnEditCommand(HWND hwnd, int id);

/* View menu (commands_view.cpp).  Each returns 1 when id is one of its commands. */
int OnViewCommand(HWND hwnd, int id);
/* Shows one side or both: the flags, the check mark, every card visible again, then the
 * other side's cards excluded and white-border reprints hidden again while combining. */
void ShowSides(HWND hwnd, int fExLight, int fExDark);

/* Navigate menu: Jump to Name and Find (commands_nav.cpp). */
int OnNavCommand(HWND hwnd, int id);

/* Sort menu (commands_sort.cpp). */
int OnSortCommand(HWND hwnd, int id);
/* Writes the sort key of sort command idSort into out (cchOut bytes): the side/set prefix
 * from g_fSortSides and g_fSortSets, then the order's key letter or g_szCustomKey. */
void BuildSortKey(char *out, size_t cchOut, int idSort);

/* Statistics views, ranges, Keep Find Results and Deck Notes (commands_stats.cpp). */
int OnStatsCommand(HWND hwnd, int id);
/* Switches the Deck Information window to view id (a statistics view, Find Results or
 * Deck Notes; Deck Notes again returns to the previous view). */
void SelectStatsView(HWND hwnd, int id);

/* Send Stats to and Print Deck to (commands_output.cpp). */
int OnOutputCommand(HWND hwnd, int id);

/* Tools and Help menus, Exit (commands_tools.cpp). */
int OnToolsCommand(HWND hwnd, int id);
/* Puts the three windows back at their first-run places for the current screen. */
void RestoreWindows(HWND hwnd);
/* Opens help file pszFile (a bare file name of the data folder) at its contents; tells the
 * user when it cannot be shown.  Returns 1 when the viewer opened it. */
int ShowHelpFile(HWND hwnd, const char *pszFile);

#endif /* QV_SHELL_COMMANDS_H */
