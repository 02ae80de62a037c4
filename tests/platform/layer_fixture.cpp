/* layer_fixture.cpp - the test resource module and the logging window class. */
#include "layer_fixture.h"

static const RcDialogItem kFormItems[] = {
    {"STATIC", "&Name:", -1, 4, 4, 30, 8, WS_CHILD | WS_VISIBLE | SS_LEFT, 0},
    {"EDIT", "", ID_NAME, 40, 4, 80, 12, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0},
    {"EDIT", "", ID_COUNT, 40, 20, 40, 12, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_NUMBER, 0},
    {"LISTBOX", "", ID_LIST, 4, 36, 120, 60, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT, 0},
    {"BUTTON", "Auto", ID_CHECK, 130, 4, 50, 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0},
    {"BUTTON", "Manual", ID_MANUAL, 130, 16, 50, 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_CHECKBOX, 0},
    {"BUTTON", "One", ID_RADIO1, 130, 30, 50, 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {"BUTTON", "Two", ID_RADIO2, 130, 42, 50, 10, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {"BUTTON", "Three", ID_RADIO3, 130, 54, 50, 10, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {"BUTTON", "Off", ID_DISABLED, 130, 66, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_DISABLED | BS_PUSHBUTTON, 0},
    {"BUTTON", "OK", IDOK, 130, 84, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
    {"BUTTON", "Cancel", IDCANCEL, 130, 100, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
};
static const RcDialogItem kPlainItems[] = {
    {"BUTTON", "OK", IDOK, 8, 16, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
};
static const RcDialogItem kModelessItems[] = {
    {"LISTBOX", "", ID_LIST, 4, 4, 150, 60, WS_CHILD | WS_VISIBLE | WS_TABSTOP | LBS_NOTIFY | LBS_USETABSTOPS, 0},
    {"EDIT", "", ID_NOTES, 4, 70, 150, 40, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, 0},
};
static const RcDialog kDialogs[] = {
    {TDLG_FORM, nullptr, 10, 10, 190, 120, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, "Form",
     "MS Shell Dlg", 8, 0, 0, kFormItems, (int)(sizeof kFormItems / sizeof kFormItems[0]), ""},
    {TDLG_PLAIN, "PLAIN", 0, 0, 60, 40, WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_CENTER, 0, "Plain", "", 0, 0, 0, kPlainItems, 1, ""},
    {TDLG_MODELESS, nullptr, 0, 0, 160, 116, WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT, 0, "Info", "MS Sans Serif", 8, 0, 0,
     kModelessItems, 2, ""},
    {TDLG_MOUSE, nullptr, 0, 0, 60, 40, WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_CENTERMOUSE, 0, "Mouse", "", 0, 0, 0,
     kPlainItems, 1, ""},
};
static const RcMenuItem kMainMenu[] = {
    {0, "&File", 0, MF_POPUP},
    {1, "&Open...\tCtrl+O", CMD_OPEN, 0},
    {1, "&Save", CMD_SAVE, MF_GRAYED},
    {1, "", 0, MF_SEPARATOR},
    {1, "&Options", 0, MF_POPUP},
    {2, "&Bold", CMD_BOLD, MF_CHECKED},
    {2, "&Wide", CMD_WIDE, 0},
    {0, "&Find", CMD_FIND, 0},
};
static const RcMenuItem kPopupMenu[] = {
    {0, "Popup", 0, MF_POPUP},
    {1, "&Next", CMD_NEXT, 0},
    {1, "&Previous", CMD_PREV, MF_GRAYED},
};
static const RcMenu kMenus[] = {
    {TMENU_MAIN, kMainMenu, (int)(sizeof kMainMenu / sizeof kMainMenu[0]), nullptr},
    {TMENU_POPUP, kPopupMenu, 3, "POPUPMENU"},
};
static const ACCEL kAccel[] = {
    {FVIRTKEY | FCONTROL, 'O', CMD_OPEN},
    {FVIRTKEY, VK_F3, CMD_FIND},
    {FVIRTKEY | FSHIFT, VK_F3, CMD_PREV},
    {FVIRTKEY, VK_DELETE, CMD_DEL},
    {0, 'x', CMD_CHARX},
    {FVIRTKEY | FCONTROL, 'S', CMD_SAVE},
};
static const RcAccelTable kAccels[] = {{TACCEL_MAIN, kAccel, 6, nullptr}};

const RcModule qvTestModule = {"test.rc", kDialogs, 4, kMenus, 2, kAccels, 1, nullptr, 0, nullptr, 0};

std::vector<LoggedMsg> g_log;
LRESULT g_createResult = 0;

static bool Interesting(UINT m)
{
    switch (m) {
    case WM_NCCREATE: case WM_CREATE: case WM_SIZE: case WM_MOVE: case WM_SHOWWINDOW: case WM_DESTROY:
    case WM_NCDESTROY: case WM_COMMAND: case WM_KEYDOWN: case WM_CHAR: case WM_PAINT: case WM_CLOSE:
    case WM_VSCROLL: case WM_LBUTTONDOWN: case WM_USER:
        return true;
    }
    return false;
}

std::vector<UINT> LoggedIds(HWND h)
{
    std::vector<UINT> out;
    for (const LoggedMsg &m : g_log)
        if ((!h || m.hwnd == h) && Interesting(m.msg))
            out.push_back(m.msg);
    return out;
}

static LRESULT CALLBACK LogProc(HWND h, UINT m, WPARAM wp, LPARAM lp)
{
    g_log.push_back({h, m, wp, lp});
    if (m == WM_CREATE)
        return g_createResult;
    return DefWindowProcA(h, m, wp, lp);
}

void RegisterLogClass(UINT style)
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = LogProc;
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = "QvTestLog";
    RegisterClassExA(&wc);
}

HWND MakeLogWindow(DWORD style, HWND owner, HMENU menu, int x, int y, int cx, int cy)
{
    return CreateWindowExA(0, "QvTestLog", "Log", style, x, y, cx, cy, owner, menu, TestInst(), nullptr);
}

void LayerTest::SetUp()
{
    QvResetLayer();
    g_log.clear();
    g_createResult = 0;
    RegisterLogClass();
}

void LayerTest::TearDown() { QvResetLayer(); }
