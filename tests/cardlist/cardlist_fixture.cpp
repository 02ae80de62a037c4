/* cardlist_fixture.cpp - the card list test window, the in-memory card table and the
 * message and draw-record helpers of the card list tests. */
#include "cardlist_fixture.h"
#include "common/cardcolors.h"

#include <cstring>

#include "resource.h"
#include "shell/startup.h"

std::vector<int> g_testOtherCommands;

static const char kClassName[] = "QvCardListTest";

/* The main window's own procedure behind a window made without the program's start-up:
 * creation (set list, settings, first sort) and destruction (which ends the program) are
 * left out, and commands other than the card popup's are only remembered, so that the
 * tests see which command a key sent without running it. */
static LRESULT CALLBACK TestListWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        return 0;
    case WM_CLOSE:
    case WM_DESTROY:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_COMMAND:
        if (LOWORD(wParam) != IDM_POPUP_ENTERQTY && LOWORD(wParam) != IDM_POPUP_ZEROQTY &&
            LOWORD(wParam) != IDM_POPUP_EDITVALUE) {
            g_testOtherCommands.push_back(LOWORD(wParam));
            return 0;
        }
        return MainWndProc(hwnd, msg, wParam, lParam);
    default:
        return MainWndProc(hwnd, msg, wParam, lParam);
    }
}

void CardListTest::SetUp()
{
    QvResetLayer();
    SetDefaultGlobals();
    g_hInst = GetModuleHandleA(NULL);
    g_nRowHeight = kRowH;
    g_iSel = g_iTop = g_iCursorTop = g_iMaxTop = 0;
    g_xName = 0;
    g_fPopupActive = 0;
    g_bDeckModified = 0;
    g_hDeckInfo = NULL;
    g_hCardInfo = NULL;
    g_testOtherCommands.clear();
    for (int i = 0; i < NUM_TYPE_BRUSHES; i++)
        g_hbrType[i] = CreateSolidBrush(TypeColor(i));
    g_hbrShade = CreateSolidBrush(RGB(232, 232, 232));
    for (int i = 0; i < NUM_IMAGE_LISTS; i++)
        g_himl[i] = NULL;

    g_hPopupMenu = CreatePopupMenu();
    AppendMenuA(g_hPopupMenu, MF_STRING, IDM_POPUP_ENTERQTY, "Enter &Qty...");
    AppendMenuA(g_hPopupMenu, MF_STRING, IDM_POPUP_ZEROQTY, "&Zero Qty");
    AppendMenuA(g_hPopupMenu, MF_STRING, IDM_POPUP_EDITVALUE, "Edit &Value...");
    AppendMenuA(g_hPopupMenu, MF_STRING, 40048, "Cancel");

    WNDCLASSEXA wc;
    memset(&wc, 0, sizeof wc);
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = TestListWndProc;
    wc.hInstance = g_hInst;
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = kClassName;
    ASSERT_NE(RegisterClassExA(&wc), 0);

    LoadCards({});
    hwnd = CreateWindowExA(0, kClassName, "Card list", WS_OVERLAPPEDWINDOW | WS_VSCROLL,
                           50, 50, 500, 500, NULL, NULL, g_hInst, NULL);
    ASSERT_NE(hwnd, (HWND)NULL);
    g_hMainWnd = hwnd;
    ShowWindow(hwnd, SW_SHOWNORMAL);
    SizeClient(kClientW, kBands * kRowH);
    ASSERT_EQ(g_cxClient, kClientW);
    ASSERT_EQ(g_cyClient, kBands * kRowH);
}

void CardListTest::TearDown()
{
    if (hwnd)
        DestroyWindow(hwnd);
    g_hMainWnd = NULL;
    FreeCardTables();
    g_nVisible = 0;
    g_nCards = 0;
    for (int i = 0; i < NUM_TYPE_BRUSHES; i++) {
        DeleteObject(g_hbrType[i]);
        g_hbrType[i] = NULL;
    }
    DeleteObject(g_hbrShade);
    g_hbrShade = NULL;
    for (int i = 0; i < NUM_IMAGE_LISTS; i++) {
        if (g_himl[i])
            ImageList_Destroy(g_himl[i]);
        g_himl[i] = NULL;
    }
    DestroyMenu(g_hPopupMenu);
    g_hPopupMenu = NULL;
    QvResetLayer();
}

void CardListTest::LoadCards(const std::vector<FixtureCard> &cards)
{
    const int n = (int)cards.size();
    ASSERT_NE(AllocCardTables(n > 0 ? n : 1), 0);
    names.clear();
    codes.clear();
    for (const FixtureCard &c : cards) {
        std::string code(CODE_LEN, '0');
        code[CODE_TYPE] = c.type;
        code[CODE_SIDE] = c.side;
        names.push_back(c.name);
        codes.push_back(code);
    }
    for (int i = 0; i < n; i++) {
        g_pCards[i].pszName = names[i].c_str();
        g_pCards[i].pszCode = codes[i].c_str();
        g_pCards[i].fLoaded = 1;
        g_pSlots[i].iCard = i;
        g_pSlots[i].fVisible = 1;
    }
    g_nCards = n;
    g_nVisible = n;
    if (hwnd)
        SetListScrollRange(hwnd);
}

void CardListTest::LoadNumberedCards(int n)
{
    std::vector<FixtureCard> cards;
    char sz[32];
    for (int i = 0; i < n; i++) {
        snprintf(sz, sizeof sz, "Card %04d", i);
        cards.push_back({sz, 'C', 'l'});
    }
    LoadCards(cards);
}

void CardListTest::SizeClient(int cx, int cy)
{
    RECT wr, cr;
    GetWindowRect(hwnd, &wr);
    GetClientRect(hwnd, &cr);
    MoveWindow(hwnd, wr.left, wr.top, (wr.right - wr.left) + cx - cr.right,
               (wr.bottom - wr.top) + cy - cr.bottom, TRUE);
    QvPumpMessages();
}

void CardListTest::Key(int vk, int repeat)
{
    SendMessageA(hwnd, WM_KEYDOWN, (WPARAM)vk, MAKELPARAM(repeat, 0));
}

void CardListTest::Char(int ch, int repeat)
{
    SendMessageA(hwnd, WM_CHAR, (WPARAM)ch, MAKELPARAM(repeat, 0));
}

void CardListTest::Click(int x, int y)
{
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void CardListTest::RightClick(int x, int y)
{
    SendMessageA(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(x, y));
    QvPumpMessages();
}

void CardListTest::Drag(int x, int y)
{
    SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
}

void CardListTest::Scroll(int code, int pos)
{
    SendMessageA(hwnd, WM_VSCROLL, MAKEWPARAM(code, pos), 0);
}

const std::vector<QvDrawOp> &CardListTest::Paint(const RECT *rc)
{
    QvStartDrawRecord();
    QvPaintNow(hwnd, rc);
    lastPaint_ = QvDrawRecord();
    QvStopDrawRecord();
    return lastPaint_;
}

