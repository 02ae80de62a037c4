/* startup.cpp - WinMain and the start-up and shut-down order of the program: the command
 * line and the data folder, window classes, the card database behind the splash, icon
 * bitmaps, the three long-lived windows at their rectangles, the files given on the
 * command line, the message loop, release; or the run that only writes a report. */
#include "shell/startup.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "analysis/deckinfo.h"
#include "carddb/carddata.h"
#include "carddb/cardtable.h"
#include "decks/cardinfo.h"
#include "decks/deckrecovery.h"
#include "decks/splash.h"
#include "profile.h"
#include "resource.h"
#include "windowpos.h"
#include "shell/cmdline.h"
#include "shell/datafolder.h"
#include "common/globals.h"
#include "shell/reportrun.h"
#include "shell/settings.h"

/* Registers one of the program's two window classes: redrawn whole on a size change, the
 * program icon (and a 16x16 copy), the arrow cursor, a white background and the menu
 * given (NULL: none).  Returns the class atom, 0 on failure. */
static ATOM RegisterProgramClass(HINSTANCE hInstance, LPCSTR name, WNDPROC proc, LPCSTR menu)
{
    WNDCLASSEXA wc;
    memset(&wc, 0, sizeof wc);
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = proc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(IDI_PROGRAM));
    wc.hIconSm = (HICON)LoadImageA(hInstance, MAKEINTRESOURCEA(IDI_PROGRAM), IMAGE_ICON, 16, 16, 0);
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszMenuName = menu;
    wc.lpszClassName = name;
    return RegisterClassExA(&wc);
}

/* The three window rectangles for a w x h screen before any setting is read: the main
 * window on the left, the Deck Information window top right, the Card Information window
 * below it (integer divisions). */
void DefaultWindowRects(int w, int h, RECT *prcMain, RECT *prcStats, RECT *prcInfo)
{
    SetRect(prcMain, w / 10, h / 10, w / 2 + w / 10, h - h / 10);
    SetRect(prcStats, w / 2 + w / 10, prcMain->top, w - w / 10, h / 2);
    SetRect(prcInfo, w / 2 + w / 10, h / 2, w - w / 10, prcMain->bottom);
}

static void NotePlacedWindowRects(void);

static LONG ReadPos(LPCSTR key, int def)
{
    return (LONG)(int)GetPrivateProfileIntA("WindowPositions", key, def, g_szIniFile);
}

/* Reads g_rcMain, g_rcStats and g_rcInfo from [WindowPositions], each key over its
 * default, in the order main, statistics, card information. */
void ReadWindowRects(int w, int h)
{
    ForgetUnusedWindowRects();
    RECT main, stats, info;
    DefaultWindowRects(w, h, &main, &stats, &info);
    g_rcMain.left = ReadPos("Main_Left", main.left);
    g_rcMain.right = ReadPos("Main_Right", main.right);
    g_rcMain.top = ReadPos("Main_Top", main.top);
    g_rcMain.bottom = ReadPos("Main_Bottom", main.bottom);

    /* the statistics top and the card information bottom follow the main window's
       coordinates as just read, not the computed defaults */
    g_rcStats.left = ReadPos("Stats_Left", stats.left);
    g_rcStats.right = ReadPos("Stats_Right", stats.right);
    g_rcStats.top = ReadPos("Stats_Top", g_rcMain.top);
    g_rcStats.bottom = ReadPos("Stats_Bottom", stats.bottom);

    g_rcInfo.left = ReadPos("Info_Left", info.left);
    g_rcInfo.right = ReadPos("Info_Right", info.right);
    g_rcInfo.top = ReadPos("Info_Top", info.top);
    g_rcInfo.bottom = ReadPos("Info_Bottom", g_rcMain.bottom);
    NotePlacedWindowRects();
}

/* Smallest saved window a user can have made; anything smaller comes from a damaged file. */
#define MIN_SAVED_CX 40
#define MIN_SAVED_CY 30

/* Whether a saved window rectangle can be used on the desktop prcDesktop (all screens):
 * of a sane size (at least MIN_SAVED_CX x MIN_SAVED_CY, at most twice the desktop each
 * way), with its top edge, where the caption is grabbed, on the desktop, and at least half
 * of its area on the desktop.  Computed in 64 bits, so no saved value can wrap. */
int IsUsableWindowRect(const RECT *prc, const RECT *prcDesktop)
{
    int64_t cx = (int64_t)prc->right - prc->left, cy = (int64_t)prc->bottom - prc->top;
    int64_t dcx = (int64_t)prcDesktop->right - prcDesktop->left;
    int64_t dcy = (int64_t)prcDesktop->bottom - prcDesktop->top;
    if (cx < MIN_SAVED_CX || cy < MIN_SAVED_CY || cx > 2 * dcx || cy > 2 * dcy)
        return 0;
    /* a maximized window's frame reaches a little beyond the screen */
    if (prc->top < (int64_t)prcDesktop->top - 16 || prc->top > (int64_t)prcDesktop->bottom - MIN_SAVED_CY)
        return 0;
    int64_t ix = std::min<int64_t>(prc->right, prcDesktop->right) - std::max<int64_t>(prc->left, prcDesktop->left);
    int64_t iy = std::min<int64_t>(prc->bottom, prcDesktop->bottom) - std::max<int64_t>(prc->top, prcDesktop->top);
    if (ix <= 0 || iy <= 0)
        return 0;
    return 2 * ix * iy >= cx * cy;
}

/* A saved rectangle this run could not use on its desktop (saved on a larger screen, or at
 * another scale, whose desktop is smaller in device-independent pixels) and the default
 * shown in its place.  The saved one stays in the settings file unless the window is
 * moved or sized: one run on a smaller desktop does not shrink the windows of every
 * later run. */
struct UnusedRect {
    bool replaced;
    RECT saved, shown;
};
static UnusedRect s_unused[3];   /* main, statistics, card information */

/* Where the program last put each window (main, statistics, card information): the
 * settings' rectangle or the default start-up showed, or the default Restore Windows gave.
 * On a desktop that tells no window's place (WindowPositionsKnown), that place is the one
 * saved: the settings file keeps the layout arranged where places are told, and only the
 * sizes follow the user. */
static POINT s_placed[3];

static void NotePlacedWindowRects(void)
{
    const RECT *rects[3] = {&g_rcMain, &g_rcStats, &g_rcInfo};
    for (int i = 0; i < 3; i++)
        s_placed[i] = POINT{rects[i]->left, rects[i]->top};
}

static void FitOne(RECT *prc, const RECT &def, const RECT *prcDesktop, UnusedRect *unused)
{
    unused->replaced = false;
    if (IsUsableWindowRect(prc, prcDesktop))
        return;
    /* a damaged value is not worth keeping */
    int64_t cx = (int64_t)prc->right - prc->left, cy = (int64_t)prc->bottom - prc->top;
    if (cx >= MIN_SAVED_CX && cy >= MIN_SAVED_CY && cx <= 16 * 1024 && cy <= 16 * 1024 &&
        prc->left > -32 * 1024 && prc->top > -32 * 1024 && prc->right < 32 * 1024 && prc->bottom < 32 * 1024)
        *unused = UnusedRect{true, *prc, def};
    *prc = def;
}

/* Puts each window rectangle that is not usable on the desktop prcDesktop back to its
 * default for a w x h screen: positions saved on a larger screen, or damaged values, never
 * leave a window off-screen or of an absurd size. */
void FitWindowRects(int w, int h, const RECT *prcDesktop)
{
    RECT main, stats, info;
    DefaultWindowRects(w, h, &main, &stats, &info);
    FitOne(&g_rcMain, main, prcDesktop, &s_unused[0]);
    FitOne(&g_rcStats, stats, prcDesktop, &s_unused[1]);
    FitOne(&g_rcInfo, info, prcDesktop, &s_unused[2]);
    NotePlacedWindowRects();
}

void ForgetUnusedWindowRects(void)
{
    for (UnusedRect &u : s_unused)
        u.replaced = false;
    NotePlacedWindowRects();
}

/* The rectangle to save for a window now at rc, placed last at placed: where the desktop
 * tells no place, rc's size at the place the program gave it; then its saved rectangle
 * while the window still stands where the default put it in place of that. */
static RECT RectToSave(const RECT &rc, const UnusedRect &unused, POINT placed)
{
    RECT r = rc;
    if (!WindowPositionsKnown())
        OffsetRect(&r, placed.x - rc.left, placed.y - rc.top);
    return unused.replaced && EqualRect(&r, &unused.shown) ? unused.saved : r;
}

static void WritePos(LPCSTR key, LONG value)
{
    char sz[16];
    wsprintfA(sz, "%i", (int)value);
    WritePrivateProfileStringA("WindowPositions", key, sz, g_szIniFile);
}

/* The four coordinates of rc as name_Left, name_Right, name_Top and name_Bottom. */
static void WriteRect(LPCSTR name, const RECT &rc)
{
    static const char *const kSides[4] = {"Left", "Right", "Top", "Bottom"};
    const LONG values[4] = {rc.left, rc.right, rc.top, rc.bottom};
    for (int i = 0; i < 4; i++) {
        char key[32];
        snprintf(key, sizeof key, "%s_%s", name, kSides[i]);
        WritePos(key, values[i]);
    }
}

/* Writes the twelve coordinates to [WindowPositions] as decimal text, in the order main,
 * card information, statistics (left, right, top, bottom each); see RectToSave. */
void WriteWindowRects(void)
{
    WriteRect("Main", RectToSave(g_rcMain, s_unused[0], s_placed[0]));
    WriteRect("Info", RectToSave(g_rcInfo, s_unused[2], s_placed[2]));
    WriteRect("Stats", RectToSave(g_rcStats, s_unused[1], s_placed[1]));
}

/* Tells the user the card data status text in a box with a stop icon, followed by the
 * data folder and, when no card data could be had there, why and what to do. */
void DataErrorBox(HWND hwndOwner, int status, LPCSTR caption)
{
    char szText[4 * MAX_PATH + 1024];
    if (status == CARDDATA_CANT_OPEN) {
        char szWhy[3 * MAX_PATH + 512];
        DescribeMissingCardData(szWhy, sizeof szWhy);
        snprintf(szText, sizeof szText, "%s\n\n%s", CardStatusText(status), szWhy);
    } else {
        snprintf(szText, sizeof szText, "%s\n\nCard data folder:\n%s", CardStatusText(status), g_szAppDir);
    }
    MessageBoxA(hwndOwner, szText, caption, MB_ICONHAND);
}

/* Everything before the message loop, in the program's start-up order; see startup.h.
 * Returns the card data status code. */
int StartProgram(HINSTANCE hInstance, int nCmdShow, HWND *phwndMain)
{
    *phwndMain = NULL;
    RegisterProgramClass(hInstance, APP_TITLE, MainWndProc, MAKEINTRESOURCEA(IDR_MAINMENU));
    RegisterProgramClass(hInstance, CARDINFO_CLASS, CardInfoWndProc, NULL);

    g_hInst = hInstance;
    INITCOMMONCONTROLSEX icc = {sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);

    ReadIniFlag("View", "NoUnlimited", &g_fNoUnlimited);

    HWND hwndSplash = g_fReportRun ? NULL
                                   : CreateDialogParamA(hInstance, MAKEINTRESOURCEA(IDD_SPLASH), NULL, SplashDlgProc, 0);
    int status = LoadCardDatabase(hwndSplash);
    g_nDataStatus = status;
    LoadIconBitmaps(hInstance);
    if (status > 5 && hwndSplash) {
        DestroyWindow(hwndSplash);
        hwndSplash = NULL;
    }

    HDC hdcScreen = CreateICA("DISPLAY", NULL, NULL, NULL);
    int w = GetDeviceCaps(hdcScreen, HORZRES);
    int h = GetDeviceCaps(hdcScreen, VERTRES);
    DeleteDC(hdcScreen);
    ReadWindowRects(w, h);
    RECT rcDesktop;
    rcDesktop.left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    rcDesktop.top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    rcDesktop.right = rcDesktop.left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
    rcDesktop.bottom = rcDesktop.top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
    FitWindowRects(w, h, &rcDesktop);

    HWND hwndMain = CreateWindowExA(0, APP_TITLE, APP_TITLE, WS_OVERLAPPEDWINDOW | WS_VSCROLL,
                                    g_rcMain.left, g_rcMain.top, g_rcMain.right - g_rcMain.left,
                                    g_rcMain.bottom - g_rcMain.top, NULL, NULL, hInstance, NULL);
    g_hMainWnd = hwndMain;
    *phwndMain = hwndMain;
    g_hCardInfo = CreateWindowExA(0, CARDINFO_CLASS, CARDINFO_CLASS, WS_THICKFRAME,
                                  g_rcInfo.left, g_rcInfo.top, g_rcInfo.right - g_rcInfo.left,
                                  g_rcInfo.bottom - g_rcInfo.top, hwndMain, NULL, hInstance, NULL);

    if (status > 5) {
        DataErrorBox(hwndMain, status, "TARVO Data Error");
        return status;
    }

    g_hDeckInfo = CreateDialogParamA(hInstance, MAKEINTRESOURCEA(IDD_DECKINFO), hwndMain, DeckInfoDlgProc, 0);
    if (hwndSplash)
        DestroyWindow(hwndSplash);

    ShowWindow(g_hCardInfo, nCmdShow);
    UpdateWindow(g_hCardInfo);
    ShowWindow(hwndMain, nCmdShow);
    UpdateWindow(hwndMain);
    if (!g_fReportRun)
        OfferDeckRecovery(hwndMain);
    return status;
}

/* Runs the loop until WM_QUIT: accelerators for the main window first, whatever window a
 * message is for, then the Deck Information dialog's keys, then dispatch.  Returns the
 * quit code. */
int RunMessageLoop(HWND hwndMain)
{
    HACCEL hAccel = LoadAcceleratorsA(g_hInst, MAKEINTRESOURCEA(IDR_ACCEL));
    MSG msg;
    memset(&msg, 0, sizeof msg);
    while (GetMessageA(&msg, NULL, 0, 0)) {
        if (TranslateAcceleratorA(hwndMain, hAccel, &msg))
            continue;
        if (g_hDeckInfo && IsDialogMessageA(g_hDeckInfo, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    DestroyAcceleratorTable(hAccel);
    return (int)msg.wParam;
}

/* Releases the card data (saving a changed price guide) when asked, then the tables, the
 * brushes and the image lists. */
void ShutdownProgram(int fReleaseCardData)
{
    if (fReleaseCardData)
        FreeCardData();
    FreeCardTables();
    FreeIconBitmaps();
}

/* The end of a start that failed on the card data: the main window, if one was made, is
 * destroyed and everything released without writing the price guide.  Returns status. */
int EndFailedStart(HWND hwndMain, int status)
{
    if (hwndMain)
        DestroyWindow(hwndMain);
    ShutdownProgram(0);
    return status;
}

/* The command line first: help, version and errors end the program before any window.
 * Then the data folder is chosen and prepared, the program starts, and the files given on
 * the command line are opened.  The data error path ends with the status code as exit code
 * (6..10), so a caller can tell a failed start from a normal end. */
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    static CommandLine cl;
    int exitCode;
    ParseCommandLine(lpCmdLine, &cl);
    if (HandleCommandLineAction(&cl, &exitCode))
        return exitCode;
    PrepareDataFolder(cl.szDataDir);
    if (cl.action == CMD_REPORT)
        return RunReport(hInstance, &cl);

    HWND hwndMain;
    int status = StartProgram(hInstance, nCmdShow, &hwndMain);
    if (status > 5)
        return EndFailedStart(hwndMain, status);
    OpenCommandLineFiles(hwndMain, &cl);
    exitCode = RunMessageLoop(hwndMain);
    ShutdownProgram(1);
    return exitCode;
}
