/* mainwnd.cpp - the main window procedure: its creation (set list, row height, defaults,
 * settings, first sort), closing (with the changed card values saved at exit) and the
 * session's end, and the dispatch of every other message to the card list, the popup
 * commands and the menu commands. */
#include <cstring>

#include "carddb/carddata.h"
#include "carddb/priceguide.h"
#include "carddb/setlist.h"
#include "carddb/vislist.h"
#include "decks/deckfile_state.h"
#include "decks/deckhistory.h"
#include "decks/deckrecovery.h"
#include "analysis/textfile_dialog.h"
#include "profile.h"
#include "resource.h"
#include "safesave.h"
#include "accessible.h"
#include "shell/cardlist.h"
#include "shell/commands.h"
#include "common/cardcolors.h"
#include "common/globals.h"
#include "common/savefailure.h"
#include "shell/settings.h"
#include "shell/startup.h"

/* The card popup menu as loaded (g_hPopupMenu is its first submenu); it belongs to no
 * window, so the main window destroys it when it goes. */
static HMENU s_hPopupRoot = NULL;

/* Removes what saves of copies of the program that were killed mid-save left in the
 * folders it writes to: the data folder (settings, price guide, card data), the folder of
 * the last deck and the folder of the recovery copies.  A save in a running copy is left
 * alone (see SafeSaveSweep). */
static void SweepSaveLeftovers(void)
{
    SafeSaveSweep(g_szAppDir);
    if (g_szDeckFolder[0])
        SafeSaveSweep(g_szDeckFolder);
    char szRecovery[MAX_PATH + 1];
    if (GetRecoveryFolder(szRecovery, sizeof szRecovery, 0))
        SafeSaveSweep(szRecovery);
}

/* WM_CREATE.  Returns 0 (the window is always created; a set-list failure ends the loop at
 * its first message). */
static LRESULT OnMainCreate(HWND hwnd)
{
    /* Without usable card data the program only shows the data error and ends; it then
       works from the built-in set list and writes no file into a folder that is not its
       data folder. */
    if (g_nDataStatus > CARDDATA_OK) {
        LoadBuiltinSetList();
    } else if (!ReadSetList(hwnd)) {
        PostQuitMessage(0);
        return 0;
    }

    HDC hdc = GetDC(hwnd);
    TEXTMETRICA tm;
    memset(&tm, 0, sizeof tm);
    GetTextMetricsA(hdc, &tm);
    g_nRowHeight = tm.tmHeight + tm.tmExternalLeading;
    if (g_nRowHeight < 17)
        g_nRowHeight = 17;
    g_hbrShade = CreateSolidBrush(DarkSideShade(hdc));
    ReleaseDC(hwnd, hdc);

    g_hMenu = GetMenu(hwnd);
    SetDefaultGlobals();
    s_hPopupRoot = LoadMenuA(g_hInst, MAKEINTRESOURCEA(IDR_POPUPMENU));
    g_hPopupMenu = GetSubMenu(s_hPopupRoot, 0);
    strcpy(g_szCustomKey, "YZR2V");
    g_szSortKey[0] = '\0';
    LoadSettings(g_hMenu);
    GetPrivateProfileStringA("Sort", "TypeOrder", "LCRVSIEWDNJ", g_szTypeOrder,
                             sizeof g_szTypeOrder, g_szIniFile);

    SweepSaveLeftovers();
    InitTextFileDialog(hwnd);
    InitDeckFileDialog(hwnd);
    g_szDeckPath[0] = '\0';
    g_szDeckTitle[0] = '\0';
    SetDeckTitle(hwnd, g_szDeckTitle);

    SendMessageA(hwnd, WM_COMMAND, (WPARAM)g_idSort, 0);
    if (g_fCombineWB)
        CombineWhiteBorder();
    UpdateCardInfo(hwnd);
    ClearDeckHistory(1);
    StartDeckRecovery(hwnd);
    return 0;
}

/* The changed values at exit: the price guide saved with save (SaveAtExit, whose failure
 * offers Retry, Save Elsewhere and Quit Without Saving, or SaveAtSessionEnd, savefailure.h).
 * Returns 1 when saved (or nothing to save), 0 when given up (the user quit without
 * saving, or the session ends), -1 when the user cancelled the exit. */
static int SavePriceGuideAtExit(int (*save)(const char *, const char *, int (*)(const char *)))
{
    if (g_nCards <= 0 || !g_fValuesChanged)
        return 1;
    char szPath[MAX_PATH + 32];
    if (!PriceGuidePath(szPath, sizeof szPath))
        strcpy(szPath, PRICE_GUIDE_FILE_NAME);
    int result = save("Could not write file %s!", szPath, SavePriceGuideTo);
    if (result >= 0)
        ForgetUnsavedPriceGuide();   /* saved, or given up */
    return result;
}

/* WM_CLOSE: the save prompt decides whether the window goes.  Before it goes, changed
 * values and the settings are saved; a file that cannot be written offers Retry, Save
 * Elsewhere, Quit Without Saving and Cancel, which keeps the program running.  When the
 * window stays, the settings are written all the same. */
static void OnMainClose(HWND hwnd)
{
    if (g_bDeckModified && AskSaveChanges(hwnd, g_szDeckTitle) == IDCANCEL) {
        if (g_fSaveSettings) {
            WriteWindowRects();
            SaveSettings();
        } else if (WritePrivateProfileStringA("Tools", "SaveStates", "0", g_szIniFile)) {
            FlushSettingsFile();
        }
        return;
    }
    if (SavePriceGuideAtExit(SaveAtExit) < 0 || SaveSettingsAtExit() < 0)
        return;
    DestroyWindow(hwnd);
}

/* WM_ENDSESSION of a session that ends (the log-off or shut-down; SIGTERM or SIGHUP on
 * Linux): the program ends once this returns, and nobody is there to answer a question.
 * The modified deck's recovery copy is written now and kept, so the next start offers it
 * back; the changed card values and the settings are saved as at exit; whatever cannot
 * be written is told on the standard error.  A run that only showed the data error has
 * nothing to save. */
static void OnMainEndSession(HWND hwnd)
{
    if (g_nDataStatus > CARDDATA_OK)
        return;
    KeepDeckRecoveryAtSessionEnd(hwnd);
    SavePriceGuideAtExit(SaveAtSessionEnd);
    SaveSettingsAtSessionEnd();
}

/* The main window procedure: creation and closing here, painting, sizing, scrolling,
 * keys and mouse to the card list, commands to the popup and menu command handlers. */
LRESULT CALLBACK MainWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        return OnMainCreate(hwnd);
    case WM_CLOSE:
        OnMainClose(hwnd);
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;   /* nothing is lost: see WM_ENDSESSION */
    case WM_ENDSESSION:
        if (wParam)
            OnMainEndSession(hwnd);
        return 0;
    case WM_DESTROY:
        EndDeckRecovery(hwnd);
        if (g_hMainWnd == hwnd)
            g_hMainWnd = NULL;
        if (s_hPopupRoot) {
            DestroyMenu(s_hPopupRoot);
            s_hPopupRoot = NULL;
            g_hPopupMenu = NULL;
        }
        PostQuitMessage(0);
        return 0;
    case WM_TIMER:
        if (wParam == RECOVERY_TIMER_ID)
            OnDeckRecoveryTimer();
        return 0;
    case WM_PAINT:
        OnListPaint(hwnd);
        return 0;
    case WM_SIZE:
        OnListSize(hwnd, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_MOVE:
        OnListMove(hwnd);
        return 0;
    case WM_VSCROLL:
        OnListVScroll(hwnd, LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        OnListWheel(hwnd, GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_KEYDOWN:
        OnListKeyDown(hwnd, (int)wParam, lParam);
        return 0;
    case WM_CHAR:
        OnListChar(hwnd, (int)wParam, lParam);
        return 0;
    case WM_LBUTTONDOWN:
        OnListLButtonDown(hwnd, wParam, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_RBUTTONDOWN:
        OnListRButtonDown(hwnd, wParam, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_MOUSEMOVE:
        OnListMouseMove(hwnd, wParam, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_USER:
        OnListSelect(hwnd, (int)wParam);
        return 0;
    case WM_QV_ACCQUERY:
        return OnListAccQuery(hwnd, wParam, lParam);
    case WM_COMMAND: {
        /* the command's result is the message's: the save prompt learns from it whether
           Save succeeded */
        LRESULT result = 0;
        EndStepMerge();   /* a command ends the joining of key steps */
        if (!OnPopupCommand(hwnd, LOWORD(wParam)))
            result = OnMenuCommand(hwnd, LOWORD(wParam), HIWORD(wParam));
        FollowSelectedCard(hwnd);
        return result;
    }
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}
