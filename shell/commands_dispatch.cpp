/* commands_dispatch.cpp - the main window's WM_COMMAND dispatch to the command groups, and
 * the helpers the commands share with other windows: flag toggling with its check mark,
 * the side check marks, the file message box and the wait cursor. */
#include <cstdio>
#include "win32.h"
#include "shell/globals.h"
#include "shell/commands.h"

/* Runs menu or accelerator command id for the main window hwnd.  Each group handles its
 * own commands; a command no group knows does nothing. */
void OnMenuCommand(HWND hwnd, int id, int notifyCode)
{
    if (OnViewCommand(hwnd, id) || OnSortCommand(hwnd, id) || OnStatsCommand(hwnd, id) ||
        OnToolsCommand(hwnd, id))
        return;

    switch (id) {
    /* Commands of windows and dialogs that are not part of the program yet: their menu
     * items exist and do nothing until their own code is wired in here. */
    case IDM_FILE_NEW_ALL: case IDM_FILE_NEW_LIGHT: case IDM_FILE_NEW_DARK:
    case IDM_FILE_OPEN: case IDM_FILE_OPENBINDER: case IDM_FILE_SAVE: case IDM_FILE_SAVEAS:
    case IDM_FILE_PRINTDECK:
    case IDM_NAV_JUMP: case IDM_NAV_FIND:
    case IDM_STATS_TOCLIPBOARD: case IDM_STATS_TOFILE: case IDM_STATS_TOPRINTER:
    case IDM_TOOLS_TESTDRAW: case IDM_TOOLS_BRAINIAC: case IDM_TOOLS_MASSADD: case IDM_TOOLS_WANTLIST:
    case IDM_TOOLS_EXCLUDE: case IDM_TOOLS_INCLUDE:
    case IDM_SORT_DEFINECUSTOM:
    case IDM_HELP_ABOUT:
        break;
    default:
        break;
    }
}

/* Flips *pFlag (1 becomes 0, anything else 1) and sets item id's check mark to match.
 * Returns the new value. */
int ToggleMenuFlag(HMENU hMenu, int id, int *pFlag)
{
    if (*pFlag == 1) {
        *pFlag = 0;
        CheckMenuItem(hMenu, (UINT)id, MF_BYCOMMAND | MF_UNCHECKED);
    } else {
        *pFlag = 1;
        CheckMenuItem(hMenu, (UINT)id, MF_BYCOMMAND | MF_CHECKED);
    }
    return *pFlag;
}

/* Moves the side check mark to Dark Only when light cards are excluded, else to Light
 * Only when dark cards are excluded, else to Both Light and Dark. */
void CheckSideMenu(HWND hwnd)
{
    HMENU hMenu = GetMenu(hwnd);
    if (hMenu == NULL)
        hMenu = g_hMenu;
    int idChecked = g_fExLight ? IDM_VIEW_DARKONLY : g_fExDark ? IDM_VIEW_LIGHTONLY : IDM_VIEW_BOTHSIDES;
    static const int aSideItems[] = { IDM_VIEW_LIGHTONLY, IDM_VIEW_DARKONLY, IDM_VIEW_BOTHSIDES };
    for (int id : aSideItems)
        CheckMenuItem(hMenu, (UINT)id, MF_BYCOMMAND | (id == idChecked ? MF_CHECKED : MF_UNCHECKED));
}

/* Shows format, whose one "%s" takes the file title ("(untitled)" when there is none), in
 * a warning box with the program title as caption. */
void ShowFileMessage(HWND hwnd, const char *format, const char *title)
{
    char szText[2 * MAX_PATH + 128];
    const char *pszTitle = (title != NULL && title[0] != '\0') ? title : "(untitled)";
    snprintf(szText, sizeof(szText), format, pszTitle);
    MessageBoxA(hwnd, szText, APP_TITLE, MB_OK | MB_ICONWARNING);
}

/* Shows the hourglass; returns the cursor that EndWaitCursor puts back. */
HCURSOR BeginWaitCursor(void)
{
    HCURSOR hcurPrev = SetCursor(LoadCursorA(NULL, IDC_WAIT));
    ShowCursor(TRUE);
    return hcurPrev;
}

/* Ends the hourglass that BeginWaitCursor showed. */
void EndWaitCursor(HCURSOR hcurPrev)
{
    ShowCursor(FALSE);
    SetCursor(hcurPrev);
}
