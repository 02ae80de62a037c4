/* commands.h - the main window's menu and accelerator commands (menu 106, table 350) and the
 * small helpers other windows share with them: toggling a flag together with its check
 * mark, the side check marks, and the file message boxes. */
#ifndef QV_SHELL_COMMANDS_H
#define QV_SHELL_COMMANDS_H

#include "win32.h"
#include "resource.h"

/* WM_COMMAND of the main window: id = LOWORD(wParam), notifyCode = HIWORD(wParam).
 * Runs the command's action; commands it does not know do nothing.  Returns what the main
 * window returns for the WM_COMMAND: the result of a command that reports one (Save and
 * Save As: 1 saved, 0 not, which the save prompt reads through SendMessageA), else 0. */
LRESULT OnMenuCommand(HWND hwnd, int id, int notifyCode);

/* Flips *pFlag (1 becomes 0, any other value 1), sets or clears the check mark of menu
 * item id to match, and returns the new value. */
int ToggleMenuFlag(HMENU hMenu, int id, int *pFlag);

/* Puts the single side check mark (Light Only / Dark Only / Both) on the item that matches
 * g_fExLight and g_fExDark, in the menu of hwnd (the main window), or in g_hMenu when
 * hwnd has none. */
void CheckSideMenu(HWND hwnd);

/* Shows format (one %s) filled with title, or "(untitled)" when title is empty or NULL,
 * in a warning box captioned with the program title. */
void ShowFileMessage(HWND hwnd, const char *format, const char *title);
/* The same box for a file that could not be written or read, with the system's reason for
 * error (a Windows error code) on a line of its own below the text. */
void ShowFileError(HWND hwnd, const char *format, const char *title, DWORD error);
/* The text ShowFileError shows, into out (cchOut bytes). */
void FormatFileError(char *out, size_t cchOut, const char *format, const char *title, DWORD error);
/* A file that was saved whole in place, but whose folder the disk did not confirm
 * (SAFE_SAVE_UNCONFIRMED): tells the user so, with the reason, in the same box. */
void ShowSaveUnconfirmed(HWND hwnd, const char *title, DWORD error);
/* The system's sentence for a Windows error code, without a line end, into out. */
void GetErrorReason(DWORD error, char *out, size_t cchOut);
/* The same for a file that was to be read: a file refused for its size
 * (ERROR_FILE_TOO_LARGE) is told as such, not as a save beyond a limit. */
void GetReadErrorReason(DWORD error, char *out, size_t cchOut);
/* ShowFileError for a file that could not be read, with GetReadErrorReason's sentence. */
void ShowReadError(HWND hwnd, const char *format, const char *title, DWORD error);

/* ---- routines of the command files (commands_*.cpp), for each other and for tests ---- */

/* The hourglass while a command works: BeginWaitCursor returns the cursor to restore. */
HCURSOR BeginWaitCursor(void);
void EndWaitCursor(HCURSOR hcurPrev);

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
