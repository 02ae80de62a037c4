/* qtinput_test.cpp - Qt's events become the messages Windows sends: keys with their
 * packing, mouse buttons with MK_ flags and client coordinates, the close box, scroll-bar
 * clicks as WM_VSCROLL and Qt's paint as WM_PAINT. */
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include "layer_fixture.h"
#include "platform/qt/layer_p.h"

static std::vector<MSG> TakeQueued()
{
    std::vector<MSG> out;
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
        out.push_back(m);
    return out;
}

TEST_F(LayerTest, QtKeysBecomeQueuedKeyMessages)
{
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    SetFocus(h);
    QWidget *client = QvW(h)->client;
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true, 1);
    QCoreApplication::sendEvent(client, &down);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A");
    QCoreApplication::sendEvent(client, &letter);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, "A");
    QCoreApplication::sendEvent(client, &up);
    std::vector<MSG> q = TakeQueued();
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[0].message, (UINT)WM_KEYDOWN);
    EXPECT_EQ(q[0].wParam, (WPARAM)VK_DOWN);
    EXPECT_EQ(LOWORD(q[0].lParam), 1) << "repeat count";
    EXPECT_TRUE(q[0].lParam & (1 << 30)) << "auto-repeat: the key was down before";
    EXPECT_EQ(q[1].wParam, (WPARAM)'A');
    EXPECT_EQ(q[2].message, (UINT)WM_KEYUP);
    EXPECT_TRUE((DWORD)q[2].lParam & 0x80000000u);
    /* the character comes from what the keyboard typed */
    TranslateMessage(&q[1]);
    std::vector<MSG> c = TakeQueued();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].message, (UINT)WM_CHAR);
    EXPECT_EQ(c[0].wParam, (WPARAM)'A');
    /* a key Qt has no code for still brings its character (Windows-1252) */
    QKeyEvent accent(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\xC3\xA9"));
    QCoreApplication::sendEvent(client, &accent);
    std::vector<MSG> k = TakeQueued();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].message, (UINT)WM_KEYDOWN);
    TranslateMessage(&k[0]);
    c = TakeQueued();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].wParam, (WPARAM)0xE9);
    /* keys for a disabled window are dropped */
    EnableWindow(h, FALSE);
    QCoreApplication::sendEvent(client, &letter);
    EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(LayerTest, QtMouseBecomesMouseMessagesInClientCoordinates)
{
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    QWidget *client = QvW(h)->client;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 45), client->mapToGlobal(QPointF(30, 45)), Qt::LeftButton,
                      Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(client, &press);
    QMouseEvent rpress(QEvent::MouseButtonPress, QPointF(5, 6), client->mapToGlobal(QPointF(5, 6)), Qt::RightButton,
                       Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(client, &rpress);
    std::vector<MSG> q = TakeQueued();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].message, (UINT)WM_LBUTTONDOWN);
    EXPECT_EQ(q[0].wParam, (WPARAM)(MK_LBUTTON | MK_CONTROL));
    EXPECT_EQ(GET_X_LPARAM(q[0].lParam), 30);
    EXPECT_EQ(GET_Y_LPARAM(q[0].lParam), 45);
    EXPECT_EQ(q[1].message, (UINT)WM_RBUTTONDOWN);
    EXPECT_EQ(GetFocus(), h) << "a click focuses the window";
}

TEST_F(LayerTest, CloseBoxSendsWmClose)
{
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    g_log.clear();
    QvW(h)->frame->close();
    EXPECT_EQ(LoggedIds(h)[0], (UINT)WM_CLOSE);
    EXPECT_FALSE(IsWindow(h)) << "DefWindowProcA destroyed it";
}

TEST_F(LayerTest, ScrollBarClicksSendVScroll)
{
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE);
    SetScrollRange(h, SB_VERT, 0, 20, FALSE);
    SetScrollPos(h, SB_VERT, 5, TRUE);
    QScrollBar *bar = QvW(h)->vbar;
    ASSERT_NE(bar, nullptr);
    g_log.clear();
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    std::vector<LoggedMsg> vs;
    for (auto &m : g_log)
        if (m.msg == WM_VSCROLL)
            vs.push_back(m);
    ASSERT_EQ(vs.size(), 2u);
    EXPECT_EQ(LOWORD(vs[0].wp), SB_PAGEDOWN);
    EXPECT_EQ(LOWORD(vs[1].wp), SB_ENDSCROLL);
    EXPECT_EQ(GetScrollPos(h, SB_VERT), 5) << "the bar stays until the program moves it";
    EXPECT_EQ(bar->value(), 5);
    g_log.clear();
    bar->setSliderDown(true);
    bar->setSliderPosition(12);
    bar->setSliderDown(false);
    vs.clear();
    for (auto &m : g_log)
        if (m.msg == WM_VSCROLL)
            vs.push_back(m);
    ASSERT_GE(vs.size(), 2u);
    EXPECT_EQ(LOWORD(vs[0].wp), SB_THUMBTRACK);
    EXPECT_EQ(HIWORD(vs[0].wp), 12);
    bool sawPosition = false;
    for (auto &m : vs)
        if (LOWORD(m.wp) == SB_THUMBPOSITION) {
            sawPosition = true;
            EXPECT_EQ(HIWORD(m.wp), 12);
        }
    EXPECT_TRUE(sawPosition);
}

TEST_F(LayerTest, QtPaintDeliversWmPaintOnlyWhenInvalid)
{
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    QWidget *client = QvW(h)->client;
    QImage img(client->size(), QImage::Format_RGB32);
    client->render(&img);
    g_log.clear();
    client->render(&img);
    EXPECT_EQ(LoggedIds(h), std::vector<UINT>{}) << "nothing invalid: the surface is copied";
    RECT r = {0, 0, 10, 10};
    InvalidateRect(h, &r, TRUE);
    client->render(&img);
    EXPECT_EQ(LoggedIds(h), std::vector<UINT>{WM_PAINT});
}

TEST_F(LayerTest, TitlesShowWindows1252AndUtf8FileNames)
{
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW);
    struct Case { const char *bytes; const char *shown; } cases[] = {
        {"Quorvalin 3.5 - Nalra\xB7Salt \xD7 2", "Quorvalin 3.5 - Nalra\xC2\xB7Salt \xC3\x97 2"},
        {"Quorvalin 3.5 - D\xC3\xA9" "ck.deck", "Quorvalin 3.5 - D\xC3\xA9" "ck.deck"},
        {"Quorvalin 3.5 - (untitled)", "Quorvalin 3.5 - (untitled)"},
        {"Caf\xE9 \x80", "Caf\xC3\xA9 \xE2\x82\xAC"},
    };
    for (const Case &c : cases) {
        SetWindowTextA(h, c.bytes);
        EXPECT_EQ(QvW(h)->frame->windowTitle(), QString::fromUtf8(c.shown)) << c.bytes;
        char buf[64];
        GetWindowTextA(h, buf, sizeof buf);
        EXPECT_STREQ(buf, c.bytes) << "the program gets its own bytes back";
    }
}

TEST_F(LayerTest, QtPopupsOfOurWindowsKeepTheirKeys)
{
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    QMenu menu(QvW(h)->frame); /* as a menu-bar pop-up is parented */
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&menu, &esc);
    EXPECT_TRUE(TakeQueued().empty()) << "the key is the menu's, not a message";
}
