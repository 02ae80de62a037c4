/* messages_test.cpp - the queue (send vs post, WM_QUIT last, filters), TranslateMessage and
 * accelerator translation, including while another window has the focus. */
#include "layer_fixture.h"

using Ids = std::vector<UINT>;

TEST_F(LayerTest, SendIsImmediatePostWaitsForTheLoop)
{
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW);
    g_log.clear();
    PostMessageA(h, WM_USER, 1, 0);
    SendMessageA(h, WM_USER, 2, 0);
    ASSERT_EQ(g_log.size(), 1u);
    EXPECT_EQ(g_log[0].wp, 2u);
    MSG m;
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.message, (UINT)WM_USER);
    ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.hwnd, h);
    EXPECT_EQ(m.wParam, 1u);
    DispatchMessageA(&m);
    EXPECT_EQ(g_log.back().wp, 1u);
}

TEST_F(LayerTest, QuitComesAfterQueuedMessagesAndEndsGetMessage)
{
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW);
    PostQuitMessage(3);
    PostMessageA(h, WM_USER, 9, 0);
    MSG m;
    EXPECT_TRUE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, (UINT)WM_USER);
    EXPECT_FALSE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, (UINT)WM_QUIT);
    EXPECT_EQ(m.wParam, 3u);
}

TEST_F(LayerTest, PostedMessagesDieWithTheirWindow)
{
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW);
    PostMessageA(h, WM_USER, 0, 0);
    DestroyWindow(h);
    MSG m;
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(LayerTest, TranslateMessageMakesCharactersFromKeys)
{
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW);
    struct Case { int vk; std::vector<int> held; int ch; } cases[] = {
        {'A', {}, 'a'}, {'A', {VK_SHIFT}, 'A'}, {'C', {VK_CONTROL}, 3}, {'7', {}, '7'},
        {VK_RETURN, {}, '\r'}, {VK_BACK, {}, 8}, {VK_SPACE, {}, ' '}, {VK_NUMPAD0 + 4, {}, '4'},
        {VK_F3, {}, 0}, {VK_DOWN, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.vk);
        QvSetKeysDown(c.held);
        MSG k = {h, WM_KEYDOWN, (WPARAM)c.vk, 1, 0, {0, 0}};
        EXPECT_TRUE(TranslateMessage(&k));
        MSG m;
        BOOL got = PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE);
        if (c.ch) {
            ASSERT_TRUE(got);
            EXPECT_EQ(m.message, (UINT)WM_CHAR);
            EXPECT_EQ((int)m.wParam, c.ch);
            EXPECT_EQ(m.hwnd, h);
        } else
            EXPECT_FALSE(got);
    }
    MSG notKey = {h, WM_USER, 0, 0, 0, {0, 0}};
    EXPECT_FALSE(TranslateMessage(&notKey));
}

TEST_F(LayerTest, AcceleratorsMatchKeyAndExactModifiers)
{
    HWND main = MakeLogWindow(WS_OVERLAPPEDWINDOW);
    HWND other = MakeLogWindow(WS_OVERLAPPEDWINDOW);
    HACCEL acc = LoadAcceleratorsA(TestInst(), MAKEINTRESOURCEA(TACCEL_MAIN));
    ASSERT_NE(acc, nullptr);
    struct Case { const char *name; UINT msg; int key; std::vector<int> held; int cmd; } cases[] = {
        {"F3", WM_KEYDOWN, VK_F3, {}, CMD_FIND},
        {"Shift+F3", WM_KEYDOWN, VK_F3, {VK_SHIFT}, CMD_PREV},
        {"Ctrl+F3 has no entry", WM_KEYDOWN, VK_F3, {VK_CONTROL}, 0},
        {"Ctrl+O", WM_KEYDOWN, 'O', {VK_CONTROL}, CMD_OPEN},
        {"O alone", WM_KEYDOWN, 'O', {}, 0},
        {"Ctrl+Shift+O is not Ctrl+O", WM_KEYDOWN, 'O', {VK_CONTROL, VK_SHIFT}, 0},
        {"Delete", WM_KEYDOWN, VK_DELETE, {}, CMD_DEL},
        {"key-up never", WM_KEYUP, VK_F3, {}, 0},
        {"character x", WM_CHAR, 'x', {}, CMD_CHARX},
        {"character X differs", WM_CHAR, 'X', {}, 0},
        {"virtual key x is not the character", WM_KEYDOWN, 'X', {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QvSetKeysDown(c.held);
        g_log.clear();
        /* the message is for another window (as when a dialog has the focus); the command
           still goes to the window given to TranslateAcceleratorA */
        MSG m = {other, c.msg, (WPARAM)c.key, 1, 0, {0, 0}};
        int r = TranslateAcceleratorA(main, acc, &m);
        EXPECT_EQ(r != 0, c.cmd != 0);
        if (c.cmd) {
            ASSERT_EQ(LoggedIds(main), Ids{WM_COMMAND});
            EXPECT_EQ(g_log.back().wp, MAKEWPARAM(c.cmd, 1));
            EXPECT_EQ(g_log.back().lp, 0);
        } else
            EXPECT_EQ(LoggedIds(), Ids{});
    }
    EXPECT_TRUE(DestroyAcceleratorTable(acc));
    MSG m = {other, WM_KEYDOWN, VK_F3, 1, 0, {0, 0}};
    EXPECT_EQ(TranslateAcceleratorA(main, acc, &m), 0) << "a destroyed table translates nothing";
    EXPECT_EQ(LoadAcceleratorsA(TestInst(), MAKEINTRESOURCEA(999)), nullptr);
}

TEST_F(LayerTest, AcceleratorOfAGrayedMenuItemIsDisabled)
{
    HWND main = MakeLogWindow(WS_OVERLAPPEDWINDOW, nullptr, LoadMenuA(TestInst(), MAKEINTRESOURCEA(TMENU_MAIN)));
    HACCEL acc = LoadAcceleratorsA(TestInst(), MAKEINTRESOURCEA(TACCEL_MAIN));
    QvSetKeysDown({VK_CONTROL});
    MSG m = {main, WM_KEYDOWN, 'S', 1, 0, {0, 0}};
    g_log.clear();
    EXPECT_NE(TranslateAcceleratorA(main, acc, &m), 0) << "the keystroke is still the accelerator's";
    EXPECT_EQ(LoggedIds(main), Ids{}) << "File > Save is grayed";
    EnableMenuItem(GetMenu(main), CMD_SAVE, MF_ENABLED);
    EXPECT_NE(TranslateAcceleratorA(main, acc, &m), 0);
    EXPECT_EQ(LoggedIds(main), Ids{WM_COMMAND});
}

TEST_F(LayerTest, CloseBoxAndDefaultCloseDestroyTheWindow)
{
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    SendMessageA(h, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(h)) << "DefWindowProcA's WM_CLOSE destroys";
}
