/* queued_keys_test.cpp - keys typed while the program is busy: a quantity key and Ctrl+S
 * queued behind it both act, the save included, once the main loop gets to them. */
#include <QApplication>
#include <QKeyEvent>

#include "deckfiles_fixture.h"
#include "platform/qt/layer_p.h"

namespace {

void Key(QWidget *to, QEvent::Type type, int key, Qt::KeyboardModifiers mods, const char *text = "")
{
    QKeyEvent e(type, key, mods, QString::fromLatin1(text));
    QCoreApplication::sendEvent(to, &e);
}

TEST_F(DeckFilesTest, CtrlSTypedBehindAQuantityKeySavesTheDeck)
{
    QvScriptFileDialogAnswers({dir->file("q.deck")});
    ASSERT_EQ(Command(IDM_FILE_SAVEAS), 1);
    const std::string empty = dir->read("q.deck");
    SendMessageA(hwnd, WM_KEYDOWN, VK_HOME, 1);
    CardSlot &first = g_pSlots[g_iSel];
    ASSERT_EQ(first.nDeckQty, 0);
    SetFocus(hwnd);
    QWidget *client = QvW(hwnd)->client;
    /* Right, then Ctrl+S, typed before the loop takes any of it */
    Key(client, QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    Key(client, QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    Key(client, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    Key(client, QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, "\x13");
    Key(client, QEvent::KeyRelease, Qt::Key_S, Qt::ControlModifier, "\x13");
    Key(client, QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    ASSERT_EQ(first.nDeckQty, 0) << "nothing acts before the loop runs";
    PostQuitMessage(0);
    EXPECT_EQ(RunMessageLoop(hwnd), 0);
    EXPECT_EQ(first.nDeckQty, 1);
    EXPECT_EQ(g_bDeckModified, 0) << "Ctrl+S saved the deck";
    std::string saved = dir->read("q.deck");
    EXPECT_NE(saved, empty);
    EXPECT_NE(saved.find(";1;0;0\r\n"), std::string::npos) << saved;
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - q.deck");
}

} // namespace
