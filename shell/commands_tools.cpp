/* commands_tools.cpp - the Tools menu (Test Draw, Brainiac Calculator, Mass Add/Remove,
 * Create Want List, Compare with Deck, Exclude, Include, Update Data Files, the two order
 * dialogs, Save Settings on Exit, Restore Windows), File > Exit and the Help menu (the two
 * help files, About). */
#include <cstdio>
#include "win32.h"
#include "helpfile.h"
#include "paths.h"
#include "common/globals.h"
#include "shell/commands.h"
#include "shell/startup.h"
#include "carddb/setlist.h"
#include "analysis/brainiac.h"
#include "analysis/testdraw.h"
#include "analysis/deckinfo.h"
#include "decks/deckfiles.h"
#include "decks/groupsort.h"
#include "decks/qtytools.h"
#include "shell/cardlist.h"
#include "shell/sortorder_dlg.h"

#define HELP_FILE_PROGRAM "TARVO QUORVALIN.hlp"
#define HELP_FILE_RULES "TARVO RULES.hlp"

static const char g_szDataNextRun[] =
    "The data will update the next time this program is run.\r\n"
    "To update now, exit and run the Quorvalin again.";
static const char g_szSetOrderNextRun[] =
    "The set order will update the next time this program is run.\r\n"
    "To change it now, exit and run the Quorvalin again.";
static const char g_szTypeOrderNextRun[] =
    "The type order will update the next time this program is run.\r\n"
    "To change it now, exit and run the Quorvalin again.";

/* Runs the Change Sort Order dialog in mode (2 set order, 1 type order); unless it was
 * cancelled, tells the user that the new order applies from the next start. */
static void ChangeSortOrder(HWND hwnd, int mode)
{
    g_nOrderDlgMode = mode;
    DialogBoxParamA(g_hInst, MAKEINTRESOURCEA(IDD_SORTORDER), hwnd, SortOrderDlgProc, 0);
    if (g_nOrderDlgMode == mode)
        MessageBoxA(hwnd, mode == 2 ? g_szSetOrderNextRun : g_szTypeOrderNextRun, APP_TITLE,
                    MB_OK | MB_ICONEXCLAMATION);
}

/* Exclude or Include (dialog idDialog with procedure dlgProc), then the windows follow
 * the new visible list: scroll range, statistics, the whole list, and the Card
 * Information window for the card the selection now holds. */
static void ChangeCardGroups(HWND hwnd, int idDialog, DLGPROC dlgProc)
{
    DialogBoxParamA(g_hInst, MAKEINTRESOURCEA(idDialog), hwnd, dlgProc, 0);
    SetListScrollRange(hwnd);
    RefreshDeckInfo(g_hDeckInfo);
    InvalidateRect(hwnd, NULL, TRUE);
    UpdateCardInfo(hwnd);
}

/* Moves the main, Deck Information and Card Information windows to the places a first
 * run gives them on the current screen (W x H): main (W/10, H/10)-(W/2 + W/10, H - H/10),
 * Deck Information (W/2 + W/10, H/10)-(W - W/10, H/2), Card Information
 * (W/2 + W/10, H/2)-(W - W/10, H - H/10). */
void RestoreWindows(HWND hwnd)
{
    HDC hdc = CreateICA("DISPLAY", NULL, NULL, NULL);
    int W = GetDeviceCaps(hdc, HORZRES);
    int H = GetDeviceCaps(hdc, VERTRES);
    DeleteDC(hdc);

    /* The first-run rectangles: the statistics top and the card information bottom are
     * the main window's own H/10 and H - H/10 here, not the values a settings file gave. */
    DefaultWindowRects(W, H, &g_rcMain, &g_rcStats, &g_rcInfo);
    ForgetUnusedWindowRects();
    /* Copies: the moves below let each window record its own rectangle again. */
    RECT rcStats = g_rcStats, rcInfo = g_rcInfo;
    MoveWindow(hwnd, W / 10, H / 10, W / 2, (H - H / 10) - H / 10, TRUE);
    MoveWindow(g_hDeckInfo, rcStats.left, rcStats.top, rcStats.right - rcStats.left,
               rcStats.bottom - rcStats.top, TRUE);
    MoveWindow(g_hCardInfo, rcInfo.left, rcInfo.top, rcInfo.right - rcInfo.left,
               rcInfo.bottom - rcInfo.top, TRUE);
}

/* Opens help file pszFile, which lies in the data folder, at its contents.  The full path
 * is handed over so that the file is found whatever the current directory has become;
 * when it cannot be shown the user is told which file and why: missing (and where it
 * belongs), or refused. */
int ShowHelpFile(HWND hwnd, const char *pszFile)
{
    char szPath[MAX_PATH + 32];
    SetLastError(ERROR_FILE_NOT_FOUND);
    if (JoinPath(szPath, sizeof(szPath), g_szAppDir, pszFile) &&
        OpenHelpContents(hwnd, szPath))
        return 1;
    DWORD dwError = GetLastError();
    char szText[MAX_PATH + 400];
    if (dwError == ERROR_FILE_NOT_FOUND || dwError == ERROR_PATH_NOT_FOUND) {
        snprintf(szText, sizeof(szText),
                 "The help file \"%s\" could not be opened.\r\nIt belongs in the folder %s.",
                 pszFile, g_szAppDir);
    } else {
        char szReason[256];
        if (dwError == ERROR_BAD_FORMAT)
            snprintf(szReason, sizeof szReason, "Its markup (or its tables, one within another) is nested deeper, or holds more elements or images, than a help file's can.");
        else
            GetReadErrorReason(dwError, szReason, sizeof szReason);
        snprintf(szText, sizeof(szText), "The help file \"%s\" could not be opened.\r\n%s", pszFile, szReason);
    }
    MessageBoxA(hwnd, szText, APP_TITLE, MB_OK | MB_ICONWARNING);
    return 0;
}

/* Runs a Tools or Help command, or Exit; returns 0 when id is none of those handled
 * here. */
int OnToolsCommand(HWND hwnd, int id)
{
    switch (id) {
    case IDM_TOOLS_TESTDRAW:
        TestDraw(g_hDeckInfo);
        return 1;
    case IDM_TOOLS_BRAINIAC:
        DialogBoxParamA(g_hInst, MAKEINTRESOURCEA(IDD_BRAINIAC), hwnd, BrainiacDlgProc, 0);
        return 1;
    case IDM_TOOLS_MASSADD:
        /* each Apply refreshes the statistics and the list itself */
        DialogBoxParamA(g_hInst, MAKEINTRESOURCEA(IDD_MASSADD), hwnd, MassAddDlgProc, 0);
        return 1;
    case IDM_TOOLS_WANTLIST:
        CreateWantList(hwnd);
        return 1;
    case IDM_TOOLS_COMPARE:
        if (ChooseComparedDeck(hwnd))
            SelectStatsView(hwnd, IDM_STATS_COMPARISON);
        return 1;
    case IDM_TOOLS_EXCLUDE:
        ChangeCardGroups(hwnd, IDD_EXCLUDE, ExcludeDlgProc);
        return 1;
    case IDM_TOOLS_INCLUDE:
        ChangeCardGroups(hwnd, IDD_INCLUDE, IncludeDlgProc);
        return 1;
    case IDM_TOOLS_UPDATEDATA:
        /* Only a reminder: every start checks the spoiler files and rebuilds when needed. */
        MessageBoxA(hwnd, g_szDataNextRun, APP_TITLE, MB_OK | MB_ICONEXCLAMATION);
        return 1;
    case IDM_TOOLS_SETORDER:
        ChangeSortOrder(hwnd, 2);
        return 1;
    case IDM_TOOLS_TYPEORDER:
        ChangeSortOrder(hwnd, 1);
        return 1;
    case IDM_TOOLS_SAVESETTINGS:
        ToggleMenuFlag(g_hMenu, IDM_TOOLS_SAVESETTINGS, &g_fSaveSettings);
        return 1;
    case IDM_TOOLS_RESTOREWINDOWS:
        RestoreWindows(hwnd);
        return 1;
    case IDM_FILE_EXIT:
        SendMessageA(hwnd, WM_CLOSE, 0, 0);
        return 1;
    case IDM_HELP_CONTENTS:
        ShowHelpFile(hwnd, HELP_FILE_PROGRAM);
        return 1;
    case IDM_HELP_RULES:
        ShowHelpFile(hwnd, HELP_FILE_RULES);
        return 1;
    case IDM_HELP_ABOUT:
        DialogBoxParamA(g_hInst, MAKEINTRESOURCEA(IDD_ABOUT), hwnd, AboutDlgProc, 0);
        return 1;
    }
    return 0;
}
