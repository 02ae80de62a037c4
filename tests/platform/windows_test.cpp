/* windows_test.cpp - window creation and destruction: message order, CREATESTRUCTA, frame
 * and client rectangles, owned and child windows, and calls on NULL or dead handles. */
#include "layer_fixture.h"

using Ids = std::vector<UINT>;

TEST_F(LayerTest, CreationSendsMessagesInWindowsOrder)
{
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LoggedIds(h), (Ids{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}));
    g_log.clear();
    HWND v = MakeLogWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    EXPECT_EQ(LoggedIds(v), (Ids{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}));
    EXPECT_TRUE(IsWindowVisible(v));
    EXPECT_FALSE(IsWindowVisible(h));
}

static CREATESTRUCTA g_seenCs;
static std::string g_seenTitle;
static LRESULT CALLBACK CsProc(HWND h, UINT m, WPARAM wp, LPARAM lp)
{
    if (m == WM_CREATE) {
        g_seenCs = *(CREATESTRUCTA *)lp;
        char buf[64];
        GetWindowTextA(h, buf, sizeof buf); /* the title is set by WM_NCCREATE already */
        g_seenTitle = buf;
    }
    return DefWindowProcA(h, m, wp, lp);
}

TEST_F(LayerTest, CreateStructCarriesTheArguments)
{
    WNDCLASSEXA wc = {sizeof wc, 0, CsProc, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "QvCs", nullptr};
    ASSERT_TRUE(RegisterClassExA(&wc));
    EXPECT_FALSE(RegisterClassExA(&wc)) << "a class name can be registered once";
    int param = 7;
    HWND h = CreateWindowExA(0, "qvcs", "T\xB7itle", WS_OVERLAPPEDWINDOW, 11, 22, 333, 244, nullptr, nullptr, TestInst(), &param);
    ASSERT_NE(h, nullptr) << "class names compare without case";
    EXPECT_EQ(g_seenCs.lpCreateParams, &param);
    EXPECT_EQ(g_seenCs.x, 11);
    EXPECT_EQ(g_seenCs.y, 22);
    EXPECT_EQ(g_seenCs.cx, 333);
    EXPECT_EQ(g_seenCs.cy, 244);
    EXPECT_EQ(g_seenTitle, "T\xB7itle");
}

TEST_F(LayerTest, CreateFailsForUnknownClassBadParentAndMinusOneFromCreate)
{
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(CreateWindowExA(0, "QvTestLog", "", WS_CHILD, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
    g_createResult = -1;
    g_log.clear();
    EXPECT_EQ(MakeLogWindow(WS_OVERLAPPEDWINDOW), nullptr);
    Ids ids = LoggedIds();
    ASSERT_GE(ids.size(), 3u);
    EXPECT_EQ(ids[0], (UINT)WM_NCCREATE);
    EXPECT_EQ(ids[1], (UINT)WM_CREATE);
    EXPECT_EQ(ids[2], (UINT)WM_DESTROY);
}

TEST_F(LayerTest, WindowRectIsTheFrameAndClientExcludesMenuAndScrollBar)
{
    HWND plain = MakeLogWindow(WS_OVERLAPPEDWINDOW, nullptr, nullptr, 102, 76, 512, 616);
    RECT wr, cr, cr2;
    GetWindowRect(plain, &wr);
    EXPECT_EQ(wr.left, 102);
    EXPECT_EQ(wr.top, 76);
    EXPECT_EQ(wr.right, 614);
    EXPECT_EQ(wr.bottom, 692);
    GetClientRect(plain, &cr);
    HWND full = MakeLogWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL, nullptr, LoadMenuA(TestInst(), MAKEINTRESOURCEA(TMENU_MAIN)),
                              102, 76, 512, 616);
    GetClientRect(full, &cr2);
    EXPECT_EQ(cr2.left, 0);
    EXPECT_EQ(cr.right - cr2.right, GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(cr.bottom - cr2.bottom, GetSystemMetrics(SM_CYMENU));
    /* WM_SIZE carried the client size */
    LPARAM lastSize = 0;
    for (auto &m : g_log)
        if (m.hwnd == full && m.msg == WM_SIZE)
            lastSize = m.lp;
    EXPECT_EQ(LOWORD(lastSize), cr2.right);
    EXPECT_EQ(HIWORD(lastSize), cr2.bottom);
    /* the client origin in screen coordinates lies inside the frame, below the menu */
    POINT p = {0, 0};
    ClientToScreen(full, &p);
    EXPECT_GT(p.y, 76 + GetSystemMetrics(SM_CYMENU));
    ScreenToClient(full, &p);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
}

TEST_F(LayerTest, MoveWindowSendsMoveAndSizeForWhatChanged)
{
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW);
    g_log.clear();
    MoveWindow(h, 100, 50, 400, 300, TRUE);
    EXPECT_EQ(LoggedIds(h), Ids{});
    MoveWindow(h, 120, 50, 400, 300, TRUE);
    EXPECT_EQ(LoggedIds(h), Ids{WM_MOVE});
    g_log.clear();
    MoveWindow(h, 120, 50, 500, 300, TRUE);
    EXPECT_EQ(LoggedIds(h), Ids{WM_SIZE});
    RECT r;
    GetWindowRect(h, &r);
    EXPECT_EQ(r.right, 620);
}

TEST_F(LayerTest, DestroyWindowTakesOwnedWindowsAndChildren)
{
    HWND main = MakeLogWindow(WS_OVERLAPPEDWINDOW);
    HWND owned = MakeLogWindow(WS_THICKFRAME, main);
    HWND child = MakeLogWindow(WS_CHILD | WS_VISIBLE, main, (HMENU)5, 0, 0, 50, 50);
    ASSERT_TRUE(owned && child);
    EXPECT_EQ(GetParent(owned), main) << "GetParent of an owned window is its owner";
    EXPECT_EQ(GetWindow(owned, GW_OWNER), main);
    EXPECT_EQ(GetDlgCtrlID(child), 5);
    g_log.clear();
    ASSERT_TRUE(DestroyWindow(main));
    std::vector<std::pair<HWND, UINT>> destroys;
    for (auto &m : g_log)
        if (m.msg == WM_DESTROY)
            destroys.push_back({m.hwnd, m.msg});
    ASSERT_EQ(destroys.size(), 3u);
    EXPECT_EQ(destroys[0].first, owned) << "owned windows go first";
    EXPECT_EQ(destroys[1].first, main) << "then the window itself";
    EXPECT_EQ(destroys[2].first, child) << "then its children";
    EXPECT_FALSE(IsWindow(main));
    EXPECT_FALSE(IsWindow(owned));
    EXPECT_FALSE(IsWindow(child));
}

TEST_F(LayerTest, CallsOnNullOrDestroyedWindowsFailQuietly)
{
    HWND dead = MakeLogWindow(WS_OVERLAPPEDWINDOW);
    DestroyWindow(dead);
    RECT r = {1, 2, 3, 4};
    char buf[8] = "x";
    for (HWND h : {(HWND) nullptr, dead}) {
        SCOPED_TRACE(h ? "destroyed" : "NULL");
        EXPECT_EQ(SendMessageA(h, WM_USER, 1, 2), 0);
        EXPECT_FALSE(PostMessageA(h ? h : dead, WM_USER, 0, 0) && h);
        EXPECT_FALSE(ShowWindow(h, SW_SHOW));
        EXPECT_FALSE(GetClientRect(h, &r));
        EXPECT_FALSE(GetWindowRect(h, &r));
        EXPECT_FALSE(MoveWindow(h, 0, 0, 1, 1, TRUE));
        EXPECT_FALSE(InvalidateRect(h ? h : dead, nullptr, TRUE));
        EXPECT_FALSE(UpdateWindow(h));
        EXPECT_EQ(GetWindowTextA(h, buf, sizeof buf), 0);
        EXPECT_FALSE(SetWindowTextA(h, "a"));
        EXPECT_EQ(GetDlgItem(h, 1), nullptr);
        EXPECT_EQ(GetMenu(h), nullptr);
        EXPECT_EQ(SetScrollPos(h, SB_VERT, 3, TRUE), 0);
        EXPECT_EQ(GetDC(h ? h : dead), nullptr);
        EXPECT_EQ(BeginPaint(h, nullptr), nullptr);
        EXPECT_FALSE(DestroyWindow(h));
        EXPECT_FALSE(EndDialog(h, 1));
        EXPECT_EQ(GetWindowLongPtrA(h, GWL_STYLE), 0);
        EXPECT_FALSE(IsWindowVisible(h));
    }
    EXPECT_EQ(r.left, 1) << "a failed call leaves the output alone";
    EXPECT_EQ(TextOutA(nullptr, 0, 0, "a", 1), FALSE);
    EXPECT_EQ(FillRect(nullptr, &r, (HBRUSH)GetStockObject(WHITE_BRUSH)), 0);
    EXPECT_EQ(ImageList_GetImageCount(nullptr), 0);
    EXPECT_EQ(GetMenuState(nullptr, 1, 0), (UINT)-1);
    EXPECT_EQ(CheckMenuItem(nullptr, 1, MF_CHECKED), (DWORD)-1);
    EXPECT_EQ(TranslateAcceleratorA(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(SelectObject(nullptr, GetStockObject(WHITE_BRUSH)), nullptr);
}

TEST_F(LayerTest, WindowLongsAndText)
{
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(SetWindowLongPtrA(h, GWLP_USERDATA, 42), 0);
    EXPECT_EQ(GetWindowLongPtrA(h, GWLP_USERDATA), 42);
    EXPECT_TRUE(GetWindowLongPtrA(h, GWL_STYLE) & WS_CAPTION);
    SetWindowTextA(h, "Deck \xD7 2");
    char buf[6];
    EXPECT_EQ(GetWindowTextA(h, buf, sizeof buf), 5) << "truncated to the buffer with its NUL";
    EXPECT_STREQ(buf, "Deck ");
    EXPECT_EQ(GetWindowTextLengthA(h), 8);
}
