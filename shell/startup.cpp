/* startup.cpp - WinMain and the start-up and shut-down order of the program: window
 * classes, data folder and settings path, the card database behind the splash, icon
 * bitmaps, the three long-lived windows at their rectangles, the message loop, release. */
#include "shell/startup.h"

#include <cstdio>
#include <cstring>

#include "analysis/deckinfo.h"
#include "carddb/carddata.h"
#include "carddb/cardtable.h"
#include "decks/cardinfo.h"
#include "decks/deckrecovery.h"
#include "decks/splash.h"
#include "paths.h"
#include "resource.h"
#include "shell/globals.h"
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

static LONG ReadPos(LPCSTR key, int def)
{
    return (LONG)(int)GetPrivateProfileIntA("WindowPositions", key, def, g_szIniFile);
}

/* Reads g_rcMain, g_rcStats and g_rcInfo from [WindowPositions], each key over its
 * default, in the order main, statistics, card information. */
void ReadWindowRects(int w, int h)
{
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
}

static void WritePos(LPCSTR key, LONG value)
{
    char sz[16];
    wsprintfA(sz, "%i", (int)value);
    WritePrivateProfileStringA("WindowPositions", key, sz, g_szIniFile);
}

/* Writes the twelve coordinates to [WindowPositions] as decimal text, in the order main,
 * card information, statistics (left, right, top, bottom each). */
void WriteWindowRects(void)
{
    WritePos("Main_Left", g_rcMain.left);
    WritePos("Main_Right", g_rcMain.right);
    WritePos("Main_Top", g_rcMain.top);
    WritePos("Main_Bottom", g_rcMain.bottom);
    WritePos("Info_Left", g_rcInfo.left);
    WritePos("Info_Right", g_rcInfo.right);
    WritePos("Info_Top", g_rcInfo.top);
    WritePos("Info_Bottom", g_rcInfo.bottom);
    WritePos("Stats_Left", g_rcStats.left);
    WritePos("Stats_Right", g_rcStats.right);
    WritePos("Stats_Top", g_rcStats.top);
    WritePos("Stats_Bottom", g_rcStats.bottom);
}

/* Tells the user the card data status text in a box with a stop icon. */
void DataErrorBox(HWND hwndOwner, int status, LPCSTR caption)
{
    MessageBoxA(hwndOwner, CardStatusText(status), caption, MB_ICONHAND);
}

/* Fixes the data folder (the current directory) and the settings file path. */
static void SetDataFolder(void)
{
    DWORD n = GetCurrentDirectoryA(sizeof g_szAppDir, g_szAppDir);
    if (n == 0 || n >= sizeof g_szAppDir)
        strcpy(g_szAppDir, ".");
    if (!JoinPath(g_szIniFile, sizeof g_szIniFile, g_szAppDir, INI_FILE_NAME))
        strcpy(g_szIniFile, INI_FILE_NAME);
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

    SetDataFolder();
    ReadIniFlag("View", "NoUnlimited", &g_fNoUnlimited);

    HWND hwndSplash = CreateDialogParamA(hInstance, MAKEINTRESOURCEA(IDD_SPLASH), NULL, SplashDlgProc, 0);
    int status = LoadCardDatabase(hwndSplash);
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

/* The data error path ends with the status code as exit code (6..10), so a caller can tell
 * a failed start from a normal end. */
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    HWND hwndMain;
    int status = StartProgram(hInstance, nCmdShow, &hwndMain);
    if (status > 5) {
        if (hwndMain)
            DestroyWindow(hwndMain);
        ShutdownProgram(0);
        return status;
    }
    int exitCode = RunMessageLoop(hwndMain);
    ShutdownProgram(1);
    return exitCode;
}
