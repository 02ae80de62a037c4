/* ctl_button.cpp - the BUTTON class: push and default push buttons, check boxes (manual,
 * automatic, three-state), radio buttons (manual and automatic, grouped by WS_GROUP as in
 * Windows; BS_LEFTTEXT puts the text on the left of the box) and group boxes;
 * BM_GETCHECK/BM_SETCHECK/BM_CLICK and the BN_CLICKED notification.  Manual check boxes and
 * radio buttons do not change their own state. */
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include "layer_p.h"

bool QvControlFont(QvWnd *w, UINT msg, WPARAM wp, LPARAM lp, LRESULT *res);

static DWORD TypeOf(QvWnd *w) { return w->style & BS_TYPEMASK; }

/* Unchecks the other radio buttons of w's group (WS_GROUP to WS_GROUP). */
static void UncheckGroupMates(QvWnd *w)
{
    QvWnd *d = w->parent;
    if (!d)
        return;
    auto &all = d->children;
    int pos = -1;
    for (int i = 0; i < (int)all.size(); i++)
        if (all[i] == w)
            pos = i;
    int start = pos;
    while (start > 0 && !(all[start]->style & WS_GROUP))
        start--;
    for (int i = start; i < (int)all.size(); i++) {
        if (i > start && (all[i]->style & WS_GROUP))
            break;
        QvWnd *c = all[i];
        if (c != w && c->alive && c->ctlKind == QVC_BUTTON && TypeOf(c) == BS_AUTORADIOBUTTON)
            SendMessageA(QvH(c), BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

/* A click changes the state only for the automatic kinds, as in Windows. */
class QvCheck : public QCheckBox {
public:
    QvCheck(QvWnd *w, QWidget *p) : QCheckBox(p), wnd(w) {}
    QvWnd *wnd;
protected:
    void nextCheckState() override
    {
        DWORD t = TypeOf(wnd);
        if (t == BS_AUTOCHECKBOX)
            setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        else if (t == BS_AUTO3STATE)
            setCheckState(checkState() == Qt::Unchecked ? Qt::Checked
                                                        : checkState() == Qt::Checked ? Qt::PartiallyChecked : Qt::Unchecked);
    }
};

class QvRadio : public QRadioButton {
public:
    QvRadio(QvWnd *w, QWidget *p) : QRadioButton(p), wnd(w) { setAutoExclusive(false); }
    QvWnd *wnd;
protected:
    void nextCheckState() override
    {
        if (TypeOf(wnd) == BS_AUTORADIOBUTTON) {
            setChecked(true);
            UncheckGroupMates(wnd);
        }
    }
};

QWidget *QvCreateButtonWidget(QvWnd *w, QWidget *parent)
{
    QString text = QvFromAnsi(w->text.c_str());
    QAbstractButton *b = nullptr;
    switch (TypeOf(w)) {
    case BS_GROUPBOX: {
        QGroupBox *g = new QGroupBox(text, parent);
        g->setFocusPolicy(Qt::NoFocus);
        g->setAttribute(Qt::WA_TransparentForMouseEvents);
        return g;
    }
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: {
        QvCheck *c = new QvCheck(w, parent);
        c->setTristate(TypeOf(w) == BS_3STATE || TypeOf(w) == BS_AUTO3STATE);
        b = c;
        break;
    }
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        b = new QvRadio(w, parent);
        break;
    default: {
        QPushButton *p = new QPushButton(parent);
        p->setAutoDefault(false);
        p->setDefault(TypeOf(w) == BS_DEFPUSHBUTTON);
        b = p;
    }
    }
    b->setText(text);
    /* BS_LEFTTEXT: a check box or radio button with its text on the left of the box. */
    if ((w->style & BS_LEFTTEXT) && qobject_cast<QPushButton *>(b) == nullptr)
        b->setLayoutDirection(Qt::RightToLeft);
    b->setFocusPolicy((w->style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    QObject::connect(b, &QAbstractButton::clicked, [w]() {
        if (w->alive && !w->programmatic)
            QvNotifyParent(w, BN_CLICKED);
    });
    return b;
}

/* The button window procedure. */
LRESULT CALLBACK QvButtonProc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    QvWnd *w = QvW(h);
    if (!w)
        return 0;
    LRESULT res;
    if (QvControlFont(w, msg, wp, lp, &res))
        return res;
    QAbstractButton *b = qobject_cast<QAbstractButton *>(w->client);
    QGroupBox *g = qobject_cast<QGroupBox *>(w->client);
    switch (msg) {
    case WM_SETTEXT: {
        bool handled;
        QvDefTextMessages(w, msg, wp, lp, &handled);
        if (b)
            b->setText(QvFromAnsi(w->text.c_str()));
        if (g)
            g->setTitle(QvFromAnsi(w->text.c_str()));
        return TRUE;
    }
    case BM_GETCHECK:
        if (!b || !b->isCheckable())
            return BST_UNCHECKED;
        if (QCheckBox *c = qobject_cast<QCheckBox *>(b))
            return c->checkState() == Qt::Checked ? BST_CHECKED
                                                  : c->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE : BST_UNCHECKED;
        return b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
        if (b && b->isCheckable()) {
            w->programmatic = true;
            if (QCheckBox *c = qobject_cast<QCheckBox *>(b))
                c->setCheckState(wp == BST_CHECKED ? Qt::Checked
                                                   : (wp == BST_INDETERMINATE && c->isTristate()) ? Qt::PartiallyChecked : Qt::Unchecked);
            else
                b->setChecked(wp == BST_CHECKED);
            w->programmatic = false;
        }
        return 0;
    case BM_GETSTATE:
        return (b && b->isDown() ? 0x0004 : 0) | SendMessageA(h, BM_GETCHECK, 0, 0) | (g_qvFocus == w ? 0x0008 : 0);
    case BM_SETSTATE:
        if (b)
            b->setDown(wp != 0);
        return 0;
    case BM_SETSTYLE: {
        DWORD t = (DWORD)wp & BS_TYPEMASK;
        if ((TypeOf(w) == BS_PUSHBUTTON || TypeOf(w) == BS_DEFPUSHBUTTON) && (t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON)) {
            w->style = (w->style & ~BS_TYPEMASK) | t;
            if (QPushButton *p = qobject_cast<QPushButton *>(b))
                p->setDefault(t == BS_DEFPUSHBUTTON);
        }
        return 0;
    }
    case BM_CLICK:
        if (b && w->enabled)
            b->click(); /* automatic kinds change state, then BN_CLICKED */
        return 0;
    case WM_GETDLGCODE: {
        DWORD t = TypeOf(w);
        if (t == BS_DEFPUSHBUTTON)
            return 0x0010 | 0x2000;
        if (t == BS_PUSHBUTTON)
            return 0x0020 | 0x2000;
        if (t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON)
            return 0x0040 | 0x2000;
        if (t == BS_GROUPBOX)
            return 0x0100;
        return 0x2000;
    }
    case WM_KEYDOWN:
        if (wp == VK_SPACE && b && w->enabled)
            b->click();
        return 0;
    case WM_ENABLE:
        return 0;
    }
    return DefWindowProcA(h, msg, wp, lp);
}
