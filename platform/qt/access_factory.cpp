/* access_factory.cpp - what a screen reader sees of the layer's windows, through Qt's
 * accessibility: the factory Qt asks for an interface of each of our widgets, the frames
 * (a top-level window is a frame, a dialog a dialog, modal while its loop runs), the
 * client area of a window that paints its own items (the window procedure answers
 * WM_QV_ACCQUERY, as a Windows program answers WM_GETOBJECT), and message boxes as
 * alerts.  Edit controls keep Qt's own interface (Qt makes it as the control is made, before
 * the layer knows the control): they are named by the static text before them, linked as
 * their label once a client reaches them (access_names.cpp). */
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include "access_p.h"
#include "accessible.h"
#include "ctl_listbox_p.h"
#include "widgets_p.h"

namespace {

/* A top-level window: a frame, or a dialog (a window made from a dialog template), which
 * is modal while DialogBoxParamA runs it. */
class WindowAccessible : public QAccessibleWidget {
public:
    WindowAccessible(QWidget *frame, QvWnd *w) : QAccessibleWidget(frame), m_wnd(QvH(w)) {}
    QAccessible::Role role() const override
    {
        QvWnd *w = QvW(m_wnd);
        return w && w->isDialog ? QAccessible::Dialog : QAccessible::Window;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        QvWnd *w = QvW(m_wnd);
        if (w && w->isDialog && w->dlgModal && !w->dlgEnded)
            s.modal = true;
        if (w && (w->style & WS_THICKFRAME))
            s.sizeable = true;
        return s;
    }

private:
    HWND m_wnd;
};

/* The client area of a window of ours.  A window procedure that answers WM_QV_ACCQUERY
 * shows items (a list of rows, or a page of text fields), which come before the window's
 * child controls; any other client area is a plain part of its window. */
class ClientAccessible : public QvItemHost {
public:
    ClientAccessible(QWidget *client, QvWnd *w) : QvItemHost(client, QAccessible::Client), m_wnd(QvH(w)) {}

    LRESULT Ask(WPARAM what, LPARAM lp = 0) const
    {
        return QvW(m_wnd) ? SendMessageA(m_wnd, WM_QV_ACCQUERY, what, lp) : 0;
    }
    bool ItemAnswer(int i, QVACCITEM *it, char *buf, int cch) const
    {
        memset(it, 0, sizeof *it);
        buf[0] = 0;
        it->iItem = i;
        it->pszName = buf;
        it->cchName = cch;
        return Ask(QVACC_ITEM, (LPARAM)it) != 0;
    }
    int ItemCount() const override
    {
        LRESULT n = Ask(QVACC_COUNT);
        return n > 0 && n < INT32_MAX ? (int)n : 0;
    }
    QString ItemName(int i) const override
    {
        QVACCITEM it;
        char buf[1024];
        if (!ItemAnswer(i, &it, buf, (int)sizeof buf))
            return QString();
        buf[sizeof buf - 1] = 0;
        return QvFromAnsi(buf);
    }
    QAccessible::Role ItemRole(int i) const override
    {
        QVACCITEM it;
        char buf[4];
        ItemAnswer(i, &it, buf, 1);
        return it.dwRole == ROLE_SYSTEM_STATICTEXT ? QAccessible::StaticText : QAccessible::ListItem;
    }
    QAccessible::State ItemState(int i) const override
    {
        QVACCITEM it;
        char buf[4];
        ItemAnswer(i, &it, buf, 1);
        QAccessible::State s;
        if (it.dwRole != ROLE_SYSTEM_STATICTEXT) {
            s.selectable = s.focusable = true;
            s.selected = (it.dwState & STATE_SYSTEM_SELECTED) != 0;
        } else
            s.readOnly = true;
        return s;
    }
    QRect ItemRect(int i) const override
    {
        QVACCITEM it;
        char buf[4];
        if (!ItemAnswer(i, &it, buf, 1))
            return QRect();
        return QRect(QPoint(it.rcItem.left, it.rcItem.top), QPoint(it.rcItem.right - 1, it.rcItem.bottom - 1));
    }
    int FocusItem() const override
    {
        LRESULT f = ItemCount() > 0 ? Ask(QVACC_FOCUS) : -1;
        return f >= 0 && f < ItemCount() ? (int)f : -1;
    }

    QAccessible::Role role() const override
    {
        switch (Ask(QVACC_ROLE)) {
        case ROLE_SYSTEM_LIST: return QAccessible::List;
        case ROLE_SYSTEM_PANE: return QAccessible::Pane;
        default: return QAccessible::Client;
        }
    }
    QString text(QAccessible::Text t) const override
    {
        QvWnd *w = QvW(m_wnd);
        if (t == QAccessible::Name && w && w->parent == nullptr && role() != QAccessible::Client)
            return QvFromAnsiDisplay(w->text.c_str());
        return QAccessibleWidget::text(t);
    }
    int childCount() const override
    {
        if (QvWnd *w = QvW(m_wnd))
            for (QvWnd *c : w->children)
                QvAccLinkLabel(c);
        return ItemCount() + QAccessibleWidget::childCount();
    }
    QAccessibleInterface *child(int i) const override
    {
        int n = ItemCount();
        if (i < 0)
            return nullptr;
        return i < n ? Item(i) : QAccessibleWidget::child(i - n);
    }
    int indexOfChild(const QAccessibleInterface *c) const override
    {
        int k = IndexOfItem(c);
        if (k >= 0)
            return k;
        k = QAccessibleWidget::indexOfChild(c);
        return k < 0 ? -1 : k + ItemCount();
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0, n = QAccessibleWidget::childCount(); i < n; i++) {
            QAccessibleInterface *c = QAccessibleWidget::child(i);
            if (c && c->rect().contains(x, y))
                return c;
        }
        QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        POINT pt = {p.x(), p.y()};
        LRESULT hit = ItemCount() > 0 ? Ask(QVACC_HITTEST, (LPARAM)&pt) : -1;
        return hit >= 0 && hit < ItemCount() ? Item((int)hit) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        int f = KeyboardFocus() ? FocusItem() : -1;
        return f >= 0 ? Item(f) : QAccessibleWidget::focusChild();
    }

private:
    HWND m_wnd;
};

/* A message box: an alert, named by its caption, its message as its description (the
 * box's own labels stay readable as its children). */
class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(QWidget *box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text t) const override
    {
        QMessageBox *box = qobject_cast<QMessageBox *>(widget());
        if (t == QAccessible::Description && box)
            return box->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *Factory(const QString &, QObject *obj)
{
    if (!obj)
        return nullptr;
    if (!obj->isWidgetType()) {
        QAction *a = qobject_cast<QAction *>(obj);
        return a && a->property("qvmenuitem").isValid() ? QvNewMenuItemAccessible(a) : nullptr;
    }
    QWidget *wid = static_cast<QWidget *>(obj);
    if (QvListBoxWidget *lw = dynamic_cast<QvListBoxWidget *>(wid))
        return QvW(QvH(lw->wnd())) ? QvNewListBoxAccessible(wid, lw->wnd()) : nullptr;
    if (QvFrameWidget *f = dynamic_cast<QvFrameWidget *>(wid))
        return QvW(QvH(f->wnd)) ? new WindowAccessible(wid, f->wnd) : nullptr;
    if (QvClientWidget *c = dynamic_cast<QvClientWidget *>(wid))
        return QvW(QvH(c->wnd)) ? new ClientAccessible(wid, c->wnd) : nullptr;
    if (qobject_cast<QMessageBox *>(wid))
        return new AlertAccessible(wid);
    return nullptr; /* Qt's own interface */
}

} // namespace

void QvInstallAccessibility(void)
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    QAccessible::installFactory(Factory);
}
