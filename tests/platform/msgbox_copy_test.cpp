/* msgbox_copy_test.cpp - Ctrl+C on a shown message box puts its caption, text and buttons
 * on the clipboard as plain text, as Windows' message boxes do. */
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include "layer_fixture.h"
#include "platform/qt/layer_p.h"

TEST_F(LayerTest, CtrlCCopiesAShownMessageBoxAsText)
{
    HWND owner = MakeLogWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    QGuiApplication::clipboard()->clear();
    bool wasHeadless = g_qvHeadless;
    g_qvHeadless = false; /* shown as for a person, not answered at once */
    QString copied;
    QTimer::singleShot(50, [&] {
        QMessageBox *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
        QCoreApplication::sendEvent(box, &copy);
        copied = QGuiApplication::clipboard()->text();
        box->buttons().first()->click();
    });
    int r = MessageBoxA(owner, "The deck file could not be read:\n/tmp/x.deck", "Quorvalin 3.5", MB_YESNO);
    g_qvHeadless = wasHeadless;
    EXPECT_EQ(r, IDYES);
    EXPECT_EQ(copied.toStdString(), "---------------------------\nQuorvalin 3.5\n---------------------------\n"
                                    "The deck file could not be read:\n/tmp/x.deck\n---------------------------\n"
                                    "Yes   No\n---------------------------\n");
}
