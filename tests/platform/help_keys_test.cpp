/* help_keys_test.cpp - the help viewer's window closes with Escape and Ctrl+W, typed where
 * the keyboard is in it (its page), and other keys leave it open. */
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextBrowser>
#include "platform/qt/help_viewer.h"
#include "layer_fixture.h"

namespace {

QTextBrowser *ViewerPage()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle().endsWith(" - Help"))
            return w->findChild<QTextBrowser *>();
    return nullptr;
}

} // namespace

TEST_F(LayerTest, HelpViewerClosesWithEscapeAndCtrlW)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString path = dir.filePath("keys.hlp");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><head><title>Keys</title></head><body><p>Help page.</p></body></html>");
    f.close();
    struct Case { int key; Qt::KeyboardModifiers mods; bool closes; };
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, false},
        {Qt::Key_Down, Qt::NoModifier, false},
        {Qt::Key_Escape, Qt::NoModifier, true},
        {Qt::Key_W, Qt::ControlModifier, true},
    };
    for (const Case &c : cases) {
        QvCloseHelpViewers();
        QCoreApplication::processEvents();
        ASSERT_TRUE(WinHelpA(nullptr, QFile::encodeName(path).constData(), HELP_CONTENTS, 0));
        ASSERT_EQ(QvHelpViewerCount(), 1);
        QTextBrowser *page = ViewerPage();
        ASSERT_NE(page, nullptr);
        QKeyEvent press(QEvent::KeyPress, c.key, c.mods);
        QCoreApplication::sendEvent(page, &press);
        QCoreApplication::processEvents();
        EXPECT_EQ(QvHelpViewerCount(), c.closes ? 0 : 1) << c.key;
    }
    QvCloseHelpViewers();
}
