/* keystate_test.cpp - the key state the program sees belongs to the message it took: keys
 * typed ahead while the program is busy each keep their own Shift and Ctrl, for
 * GetKeyState and accelerators, while GetAsyncKeyState tells the keyboard as it is now. */
#include <QApplication>
#include <QKeyEvent>
#include "layer_fixture.h"
#include "platform/qt/layer_p.h"

namespace {

void Key(QWidget *to, QEvent::Type type, int key, Qt::KeyboardModifiers mods, const char *text = "")
{
    QKeyEvent e(type, key, mods, QString::fromLatin1(text));
    QCoreApplication::sendEvent(to, &e);
}

} // namespace

TEST_F(LayerTest, KeysTypedAheadKeepTheModifiersOfTheirOwnMoment)
{
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    SetFocus(h);
    HACCEL acc = LoadAcceleratorsA(TestInst(), MAKEINTRESOURCEA(TACCEL_MAIN));
    ASSERT_NE(acc, nullptr);
    QWidget *client = QvW(h)->client;
    /* O, Ctrl+O, Shift+F3, O: all of it comes before the program takes a single message */
    Key(client, QEvent::KeyPress, Qt::Key_O, Qt::NoModifier, "o");
    Key(client, QEvent::KeyRelease, Qt::Key_O, Qt::NoModifier, "o");
    Key(client, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    Key(client, QEvent::KeyPress, Qt::Key_O, Qt::ControlModifier, "\x0f");
    Key(client, QEvent::KeyRelease, Qt::Key_O, Qt::ControlModifier, "\x0f");
    Key(client, QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    Key(client, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    Key(client, QEvent::KeyPress, Qt::Key_F3, Qt::ShiftModifier);
    Key(client, QEvent::KeyRelease, Qt::Key_F3, Qt::ShiftModifier);
    Key(client, QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    Key(client, QEvent::KeyPress, Qt::Key_O, Qt::NoModifier, "o");
    EXPECT_FALSE(GetAsyncKeyState(VK_CONTROL) & 0x8000) << "the keyboard now: Ctrl is up";
    EXPECT_FALSE(GetAsyncKeyState(VK_SHIFT) & 0x8000);
    EXPECT_TRUE(GetAsyncKeyState('O') & 0x8000);

    struct Seen { WPARAM vk; bool ctrl, shift; int cmd; };
    std::vector<Seen> downs;
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message != WM_KEYDOWN)
            continue;
        g_log.clear();
        int cmd = 0;
        if (TranslateAcceleratorA(h, acc, &m) && !g_log.empty())
            cmd = (int)LOWORD(g_log.back().wp);
        downs.push_back({m.wParam, (GetKeyState(VK_CONTROL) & 0x8000) != 0, (GetKeyState(VK_SHIFT) & 0x8000) != 0, cmd});
    }
    ASSERT_EQ(downs.size(), 6u);
    const Seen want[] = {
        {'O', false, false, 0},          {VK_CONTROL, true, false, 0}, {'O', true, false, CMD_OPEN},
        {VK_SHIFT, false, true, 0},      {VK_F3, false, true, CMD_PREV}, {'O', false, false, 0},
    };
    for (size_t i = 0; i < downs.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(downs[i].vk, want[i].vk);
        EXPECT_EQ(downs[i].ctrl, want[i].ctrl);
        EXPECT_EQ(downs[i].shift, want[i].shift);
        EXPECT_EQ(downs[i].cmd, want[i].cmd);
    }
    EXPECT_TRUE(GetKeyState('O') & 0x8000) << "the last key taken is down";
    EXPECT_TRUE(DestroyAcceleratorTable(acc));
}
