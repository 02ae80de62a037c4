/* access_listbox.cpp - the LISTBOX class as a screen reader sees it: a list named by the
 * static text before it in the dialog template, one item per row (made only for the rows a
 * client asks for), each named by the row's text as it is painted: the columns its tabs
 * lay out, those that start beyond the list's right edge left out, as a sighted user sees
 * none of them.  Rows are selectable, several at once in a multiple-selection list; the
 * caret's row has the focus. */
#include <QFontMetrics>
#include <QScrollBar>
#include "access_p.h"
#include "ctl_listbox_p.h"

namespace {

class ListBoxAccessible : public QvItemHost {
public:
    ListBoxAccessible(QWidget *list, QvWnd *w) : QvItemHost(list, QAccessible::List), m_wnd(QvH(w)) {}

    QvListBoxWidget *List() const { return QvW(m_wnd) ? static_cast<QvListBoxWidget *>(widget()) : nullptr; }
    QWidget *ItemArea() const override
    {
        QvListBoxWidget *lw = List();
        return lw ? lw->viewport() : nullptr;
    }
    int ItemCount() const override
    {
        QvListBoxWidget *lw = List();
        return lw ? (int)lw->lb.rows.size() : 0;
    }
    QString ItemName(int i) const override
    {
        QvListBoxWidget *lw = List();
        if (!lw || i < 0 || i >= ItemCount())
            return QString();
        const char *s = lw->lb.text.p + lw->lb.rows[(size_t)i].off;
        QvWnd *w = lw->wnd();
        if (!(w->style & LBS_USETABSTOPS))
            return QvFromAnsi(s);
        /* the columns as painted: each run of text from its tab stop on */
        std::vector<int> stops;
        int every = 0;
        QvLbTabStops(w, lw->viewport(), &stops, &every);
        QFontMetrics fm(QvFontOf(w->font ? w->font : QvSystemFont()), lw->viewport());
        const int width = RowWidth(lw);
        QStringList cols;
        int x = QV_LB_TEXT_X;
        for (const char *p = s;;) {
            const char *tab = strchr(p, '\t');
            int len = tab ? (int)(tab - p) : (int)strlen(p);
            if (x >= width)
                break;
            QString run = QvFromAnsi(p, len).trimmed();
            if (!run.isEmpty())
                cols << run;
            x += fm.horizontalAdvance(QvFromAnsi(p, len));
            if (!tab)
                break;
            int rel = x - QV_LB_TEXT_X;
            if (every > 0)
                x = QV_LB_TEXT_X + (rel / every + 1) * every;
            else {
                size_t k = 0;
                while (k < stops.size() && std::abs(stops[k]) <= rel)
                    k++;
                if (k < stops.size())
                    x = QV_LB_TEXT_X + std::abs(stops[k]);
            }
            p = tab + 1;
        }
        return cols.join(QStringLiteral(", "));
    }
    QAccessible::Role ItemRole(int) const override { return QAccessible::ListItem; }
    QAccessible::State ItemState(int i) const override
    {
        QAccessible::State s;
        QvListBoxWidget *lw = List();
        if (!lw)
            return s;
        if (!QvLbNoSel(lw->wnd())) {
            s.selectable = true;
            s.focusable = true;
        }
        s.selected = QvLbIsSelected(lw->lb, i);
        return s;
    }
    QRect ItemRect(int i) const override
    {
        QvListBoxWidget *lw = List();
        if (!lw)
            return QRect();
        int rh = lw->RowHeight();
        return QRect(0, (i - lw->lb.top) * rh, RowWidth(lw), rh);
    }
    int FocusItem() const override
    {
        QvListBoxWidget *lw = List();
        if (!lw || lw->lb.rows.empty() || QvLbNoSel(lw->wnd()))
            return -1;
        int c = QvLbMultiSel(lw->wnd()) ? lw->lb.caret : (lw->lb.cur >= 0 ? lw->lb.cur : lw->lb.caret);
        return c >= 0 && c < ItemCount() ? c : -1;
    }

    /* The width the rows are painted in: inside the frame, left of a scroll bar that the
       rows need (taken from the widget's geometry, which is right even while hidden). */
    static int RowWidth(QvListBoxWidget *lw)
    {
        int width = lw->contentsRect().width();
        bool bar = lw->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
                   (lw->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && lw->MaxTop() > 0);
        return std::max(0, width - (bar ? lw->verticalScrollBar()->sizeHint().width() : 0));
    }

    QString text(QAccessible::Text t) const override
    {
        QvWnd *w = QvW(m_wnd);
        if (t == QAccessible::Name && w)
            return QvLabelText(w);
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        QvWnd *w = QvW(m_wnd);
        if (w && QvLbMultiSel(w)) {
            s.multiSelectable = true;
            if (QvLbExtended(w))
                s.extSelectable = true;
        }
        return s;
    }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface *, QAccessible::Relation>> r = QAccessibleWidget::relations(match);
        QvWnd *label = QvW(m_wnd) ? QvLabelOf(QvW(m_wnd)) : nullptr;
        if (label && label->client && (match & QAccessible::Label))
            if (QAccessibleInterface *li = QAccessible::queryAccessibleInterface(label->client))
                r.append(qMakePair(li, QAccessible::Relation(QAccessible::Label)));
        return r;
    }
    /* the rows are the list's children; its scroll bar is part of the list */
    int childCount() const override { return ItemCount(); }
    QAccessibleInterface *child(int i) const override { return i >= 0 && i < ItemCount() ? Item(i) : nullptr; }
    int indexOfChild(const QAccessibleInterface *c) const override { return IndexOfItem(c); }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QvListBoxWidget *lw = List();
        if (!lw)
            return nullptr;
        QPoint p = lw->viewport()->mapFromGlobal(QPoint(x, y));
        if (!lw->viewport()->rect().contains(p))
            return nullptr;
        int i = lw->RowAt(p.y());
        return i >= 0 ? Item(i) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        int f = KeyboardFocus() ? FocusItem() : -1;
        return f >= 0 ? Item(f) : nullptr;
    }

private:
    HWND m_wnd;
};

} // namespace

QAccessibleInterface *QvNewListBoxAccessible(QWidget *list, QvWnd *w) { return new ListBoxAccessible(list, w); }
