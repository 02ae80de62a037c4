/* msgbox.cpp - MessageBoxA: a modal box with the buttons and icon of its type, answering
 * IDOK, IDCANCEL, IDYES, IDNO, ...; Ctrl+C copies a shown box as text.  Every call is
 * logged for tests; scripted answers are used first; headless with no script the default
 * button answers at once; with no display the box is a line on the standard error. */
#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QGridLayout>
#include <QSpacerItem>
#include <QPushButton>
#include <QMessageBox>
#include "layer_p.h"
#include "posix/unseen_p.h"

/* Ctrl+C on a shown box copies its caption, text and buttons as plain text, as Windows'
 * message boxes do (so the message can be pasted into a report of the problem). */
class QvBoxCopy : public QObject {
public:
    explicit QvBoxCopy(QMessageBox *box) : box_(box) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || !static_cast<QKeyEvent *>(e)->matches(QKeySequence::Copy))
            return false;
        const QString line = QStringLiteral("---------------------------\n");
        QStringList names;
        for (QAbstractButton *b : box_->buttons())
            names << b->text().remove(QLatin1Char('&'));
        QGuiApplication::clipboard()->setText(line + box_->windowTitle() + "\n" + line + box_->text() + "\n" + line +
                                              names.join(QStringLiteral("   ")) + "\n" + line);
        return true;
    }

private:
    QMessageBox *box_;
};

/* A box that enables the owner it disabled as it is answered, before it leaves the screen,
 * as a modal dialog does: a button tells it before the box hides, and every other way of
 * closing goes through done(). */
namespace {
class OwnedMessageBox : public QMessageBox {
public:
    explicit OwnedMessageBox(QWidget *parent) : QMessageBox(parent)
    {
        connect(this, &QMessageBox::buttonClicked, this, [this] { QvEnableDisabledOwner(&disabledOwner); });
    }
    QvWnd *disabledOwner = nullptr;
    void done(int r) override
    {
        QvEnableDisabledOwner(&disabledOwner);
        QMessageBox::done(r);
    }
};
} // namespace

/* MessageBoxA: a modal box over the owner, which it disables while it is open, with the
 * buttons, default button and icon of the type; returns the id of the button pressed.
 * Escape answers IDCANCEL when there is a Cancel button (IDOK for a box with OK only) and
 * nothing otherwise, as on Windows.  A NULL caption shows "Error".  Tests: the call is
 * logged, a scripted answer comes first, and headless without a script the default button
 * answers at once. */
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    QvMessageBoxCall call;
    int answer;
    if (QvAnswerMessageBoxUnseen(owner, text, caption, type, true, &call, &answer))
        return answer;
    QvWnd *ow = QvW(owner) ? QvTopLevelOf(QvW(owner)) : nullptr;
    QWidget *parent = ow ? ow->frame : nullptr;
    OwnedMessageBox box(parent);
    box.setWindowTitle(QvFromAnsiDisplay(call.caption.c_str()));
    box.setText(QvFromAnsiDisplay(call.text.c_str()));
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONASTERISK: box.setIcon(QMessageBox::Information); break;
    }
    std::vector<int> ids = QvMessageBoxButtons(type);
    int def = QvMessageBoxDefaultAnswer(type);
    std::vector<std::pair<QAbstractButton *, int>> buttons;
    for (int id : ids) {
        QMessageBox::StandardButton sb = QMessageBox::Ok;
        switch (id) {
        case IDOK: sb = QMessageBox::Ok; break;
        case IDCANCEL: sb = QMessageBox::Cancel; break;
        case IDABORT: sb = QMessageBox::Abort; break;
        case IDRETRY: sb = QMessageBox::Retry; break;
        case IDIGNORE: sb = QMessageBox::Ignore; break;
        case IDYES: sb = QMessageBox::Yes; break;
        case IDNO: sb = QMessageBox::No; break;
        }
        QAbstractButton *b = box.addButton(sb);
        buttons.push_back({b, id});
        if (id == def)
            box.setDefaultButton(static_cast<QPushButton *>(b));
    }
    bool hasCancel = false;
    for (int id : ids)
        hasCancel |= id == IDCANCEL;
    if (hasCancel || ids.size() == 1)
        box.setEscapeButton(buttons[hasCancel ? ids.size() - 1 : 0].first);
    /* The box is as wide as its caption needs, which the window manager would otherwise
       cut: the title's width plus room for the frame's icon and buttons. */
    if (QGridLayout *grid = qobject_cast<QGridLayout *>(box.layout())) {
        int need = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 5 / 4 + 120;
        grid->addItem(new QSpacerItem(need, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    QvBoxCopy copy(&box);
    box.installEventFilter(&copy);
    /* the owner is disabled while the box is open, as by a modal dialog */
    if (ow && ow->enabled) {
        EnableWindow(QvH(ow), FALSE);
        box.disabledOwner = ow;
    }
    box.exec();
    QvEnableDisabledOwner(&box.disabledOwner);
    QAbstractButton *clicked = box.clickedButton();
    for (auto &p : buttons)
        if (p.first == clicked)
            return p.second;
    return hasCancel ? IDCANCEL : (ids.size() == 1 ? IDOK : 0);
}
