/* menukeys_test.cpp - menus as the keyboard and the eye meet them: a menu opened by its
 * access key highlights its first item, Left and Right move between the menus or open a
 * submenu, no key reaches the window below while a menu is open, and an item checked once
 * and unchecked again looks like one never checked. */
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include "layer_fixture.h"
#include "platform/qt/layer_p.h"

namespace {

QString Plain(QAction *a) { return a ? a->text().section('\t', 0, 0).remove('&') : QString("(none)"); }

QMenu *OpenPopup() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

void Press(QWidget *to, int key)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &e);
    QCoreApplication::processEvents();
}

bool KeyQueued()
{
    for (const MSG &m : g_qvQueue)
        if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN || m.message == WM_CHAR)
            return true;
    return false;
}

void CloseMenus()
{
    while (QWidget *p = QApplication::activePopupWidget())
        p->close();
    QCoreApplication::processEvents();
}

} // namespace

TEST_F(LayerTest, MenuOpenedByItsAccessKeyTakesTheArrowKeys)
{
    HMENU m = LoadMenuA(TestInst(), MAKEINTRESOURCEA(TMENU_MAIN));
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, m);
    QMenuBar *bar = QvW(h)->menuBar;
    ASSERT_NE(bar, nullptr);
    SendMessageA(h, WM_SYSCHAR, 'f', 1 << 29); /* Alt+F */
    QMenu *file = OpenPopup();
    ASSERT_NE(file, nullptr) << "Alt+F opens File";
    EXPECT_EQ(Plain(file->activeAction()), "Open...") << "its first item is highlighted";

    g_qvQueue.clear();
    Press(file, Qt::Key_Right); /* Open has no submenu: the next menu */
    EXPECT_FALSE(KeyQueued()) << "Right is the menu's, not the window's";
    EXPECT_EQ(Plain(bar->activeAction()), "Find");
    Press(OpenPopup() ? (QWidget *)OpenPopup() : (QWidget *)bar, Qt::Key_Left);
    EXPECT_FALSE(KeyQueued());
    EXPECT_EQ(Plain(bar->activeAction()), "File") << "Left goes back";

    /* Down to Options (Save is grayed), then Right opens its submenu */
    file = OpenPopup();
    ASSERT_NE(file, nullptr);
    for (int i = 0; i < 4 && Plain(file->activeAction()) != "Options"; i++)
        Press(file, Qt::Key_Down);
    ASSERT_EQ(Plain(file->activeAction()), "Options");
    Press(file, Qt::Key_Right);
    QMenu *options = OpenPopup();
    ASSERT_NE(options, nullptr);
    EXPECT_NE(options, file) << "Right opens the item's submenu";
    EXPECT_EQ(options->title().remove('&'), "Options");

    /* a key meant for the window below while a menu is open goes nowhere */
    g_qvQueue.clear();
    Press(QvW(h)->client, Qt::Key_Up);
    EXPECT_FALSE(KeyQueued());
    CloseMenus();
    DestroyWindow(h);
}

TEST_F(LayerTest, UncheckedItemsLookAlikeWhateverTheirPast)
{
    HMENU m = LoadMenuA(TestInst(), MAKEINTRESOURCEA(TMENU_MAIN));
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, m);
    CheckMenuItem(m, CMD_WIDE, MF_CHECKED);
    CheckMenuItem(m, CMD_WIDE, MF_UNCHECKED);
    CheckMenuItem(m, CMD_BOLD, MF_UNCHECKED); /* checked in the table */
    QvMenu *options = QvM(m)->items[0].sub->items[3].sub;
    ASSERT_EQ(options->items.size(), 2u);
    QvMenu *file = QvM(m)->items[0].sub;
    QAction *never = file->items[0].action; /* Open: never checked */
    ASSERT_TRUE(never);
    for (QvMenuItem &it : options->items) {
        ASSERT_TRUE(it.action) << it.text;
        EXPECT_EQ(it.action->isCheckable(), never->isCheckable()) << it.text << ": no empty check box";
        EXPECT_FALSE(it.action->isChecked()) << it.text;
    }
    CheckMenuItem(m, CMD_WIDE, MF_CHECKED);
    EXPECT_TRUE(options->items[1].action->isChecked()) << "a checked item shows its mark";
    DestroyWindow(h);
}

/* A program that renames a command item at every key press (the Edit menu's Undo) changes
 * it in place: the same item on screen, with its new text and gray, in a menu left open. */
TEST_F(LayerTest, ACommandItemRenamedInAnOpenMenuChangesInPlace)
{
    HMENU m = LoadMenuA(TestInst(), MAKEINTRESOURCEA(TMENU_MAIN));
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, m);
    SendMessageA(h, WM_SYSCHAR, 'f', 1 << 29); /* Alt+F */
    QMenu *open = OpenPopup();
    ASSERT_NE(open, nullptr);
    QAction *item = QvM(m)->items[0].sub->items[0].action;
    ASSERT_NE(item, nullptr);

    EXPECT_TRUE(ModifyMenuA(m, CMD_OPEN, MF_BYCOMMAND | MF_STRING | MF_GRAYED, CMD_OPEN, "&Open Again\tCtrl+O"));
    EXPECT_EQ(OpenPopup(), open) << "the menu stays open";
    EXPECT_EQ(QvM(m)->items[0].sub->items[0].action, item) << "the same item";
    EXPECT_EQ(item->text(), QString("&Open Again\tCtrl+O"));
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(GetMenuState(m, CMD_OPEN, MF_BYCOMMAND), (UINT)MF_GRAYED);

    EXPECT_TRUE(ModifyMenuA(m, CMD_OPEN, MF_BYCOMMAND | MF_STRING, CMD_OPEN, "&Open...\tCtrl+O"));
    EXPECT_TRUE(item->isEnabled());
    g_log.clear();
    item->trigger();
    QvPumpMessages();
    ASSERT_FALSE(g_log.empty());
    EXPECT_EQ(g_log.back().msg, (UINT)WM_COMMAND);
    EXPECT_EQ(LOWORD(g_log.back().wp), (WORD)CMD_OPEN);
    CloseMenus();
}
