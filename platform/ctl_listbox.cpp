/* ctl_listbox.cpp - the LISTBOX class over QListWidget: strings with item data, sorting
 * (LBS_SORT), single, multiple (LBS_MULTIPLESEL) and extended (LBS_EXTENDEDSEL) selection,
 * top index, tab stops (LBS_USETABSTOPS: every 32 dialog units by default, LB_SETTABSTOPS in
 * quarters of the average character width), WM_SETREDRAW, and LBN_SELCHANGE / LBN_DBLCLK
 * (with LBS_NOTIFY) for what the user does - never for the program's own messages.
 * Rows are painted through the layer's DC, so they appear in the drawing record. */
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include "layer_p.h"

bool QvControlFont(QvWnd *w, UINT msg, WPARAM wp, LPARAM lp, LRESULT *res);

static const int kBytesRole = Qt::UserRole + 1;
static const int kDataRole = Qt::UserRole;

static QListWidget *LW(QvWnd *w) { return qobject_cast<QListWidget *>(w->client); }
static bool MultiSel(QvWnd *w) { return (w->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }

/* Tab stop positions in pixels for a row of the list: every 32 dialog units by default,
 * else the program's stops (one stop = a repeating distance). */
static void TabStopsPx(QvWnd *w, QPaintDevice *dev, std::vector<int> *out, int *every)
{
    QFont f = QvFontOf(w->font ? w->font : QvSystemFont());
    int avg = QvAvgCharWidth(f, dev);
    out->clear();
    *every = 0;
    if (w->tabStops.empty())
        *every = 32 * avg / 4;
    else if (w->tabStops.size() == 1)
        *every = w->tabStops[0] * avg / 4;
    else
        for (int s : w->tabStops)
            out->push_back(s * avg / 4);
}

class QvListDelegate : public QStyledItemDelegate {
public:
    QvListDelegate(QvWnd *w, QObject *p) : QStyledItemDelegate(p), wnd(w) {}
    QvWnd *wnd;
    QSize sizeHint(const QStyleOptionViewItem &opt, const QModelIndex &) const override
    {
        QFontMetrics fm(QvFontOf(wnd->font ? wnd->font : QvSystemFont()));
        return QSize(opt.rect.width(), fm.ascent() + fm.descent());
    }
    void paint(QPainter *p, const QStyleOptionViewItem &opt, const QModelIndex &idx) const override
    {
        if (!wnd->alive)
            return;
        p->save();
        bool sel = opt.state & QStyle::State_Selected;
        COLORREF bg = sel ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_WINDOW);
        COLORREF fg = sel ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetSysColor(COLOR_WINDOWTEXT);
        p->fillRect(opt.rect, QvColor(bg));
        QByteArray bytes = idx.data(kBytesRole).toByteArray();
        HDC dc = QvNewPainterDC(p, wnd);
        SelectObject(dc, wnd->font ? wnd->font : QvSystemFont());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, fg);
        int x = opt.rect.left() + 2, y = opt.rect.top();
        if (wnd->style & LBS_USETABSTOPS) {
            std::vector<int> stops;
            int every;
            TabStopsPx(wnd, p->device(), &stops, &every);
            if (every > 0)
                TabbedTextOutA(dc, x, y, bytes.constData(), (int)bytes.size(), 1, &every, x);
            else
                TabbedTextOutA(dc, x, y, bytes.constData(), (int)bytes.size(), (int)stops.size(), stops.data(), x);
        } else
            TextOutA(dc, x, y, bytes.constData(), (int)bytes.size());
        QvFreeDC(dc);
        if (opt.state & QStyle::State_HasFocus) {
            p->setPen(QPen(QvColor(fg), 1, Qt::DotLine));
            p->drawRect(opt.rect.adjusted(0, 0, -1, -1));
        }
        p->restore();
    }
};

QWidget *QvCreateListBoxWidget(QvWnd *w, QWidget *parent)
{
    QListWidget *l = new QListWidget(parent);
    l->setItemDelegate(new QvListDelegate(w, l));
    l->setUniformItemSizes(true);
    l->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollBarPolicy((w->style & LBS_DISABLENOSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    if (!(w->style & WS_BORDER) && !(w->exStyle & WS_EX_CLIENTEDGE))
        l->setFrameStyle(QFrame::NoFrame);
    if (w->style & LBS_EXTENDEDSEL)
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    else if (w->style & LBS_MULTIPLESEL)
        l->setSelectionMode(QAbstractItemView::MultiSelection);
    else
        l->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(l, &QListWidget::itemSelectionChanged, [w]() {
        if (w->alive && !w->programmatic && (w->style & LBS_NOTIFY))
            QvNotifyParent(w, LBN_SELCHANGE);
    });
    QObject::connect(l, &QListWidget::itemDoubleClicked, [w]() {
        if (w->alive && (w->style & LBS_NOTIFY))
            QvNotifyParent(w, LBN_DBLCLK);
    });
    return l;
}

static QListWidgetItem *MakeItem(const char *s)
{
    QListWidgetItem *it = new QListWidgetItem(QvFromAnsi(s ? s : ""));
    it->setData(kBytesRole, QByteArray(s ? s : ""));
    it->setData(kDataRole, (qlonglong)0);
    return it;
}

static int Find(QListWidget *l, int start, const char *s, bool exact)
{
    int n = l->count();
    if (n == 0 || !s)
        return LB_ERR;
    QString want = QvFromAnsi(s);
    int first = (start < 0 || start >= n) ? 0 : start + 1;
    for (int k = 0; k < n; k++) {
        int i = (first + k) % n;
        QString t = QvFromAnsi(l->item(i)->data(kBytesRole).toByteArray().constData());
        if (exact ? t.compare(want, Qt::CaseInsensitive) == 0 : t.startsWith(want, Qt::CaseInsensitive))
            return i;
    }
    return LB_ERR;
}

static void EnsureLayout(QListWidget *l)
{
    l->doItemsLayout();
}

/* The list box window procedure. */
LRESULT CALLBACK QvListBoxProc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    QvWnd *w = QvW(h);
    if (!w)
        return 0;
    LRESULT res;
    if (QvControlFont(w, msg, wp, lp, &res)) {
        if (msg == WM_SETFONT && LW(w))
            LW(w)->doItemsLayout();
        return res;
    }
    QListWidget *l = LW(w);
    if (!l)
        return DefWindowProcA(h, msg, wp, lp);
    int n = l->count();
    struct Guard {
        QvWnd *w;
        bool old;
        Guard(QvWnd *x) : w(x), old(x->programmatic) { w->programmatic = true; }
        ~Guard() { w->programmatic = old; }
    };
    switch (msg) {
    case LB_ADDSTRING: {
        Guard g(w);
        int at = n;
        if (w->style & LBS_SORT) {
            QString t = QvFromAnsi((const char *)lp);
            at = 0;
            while (at < n && QvFromAnsi(l->item(at)->data(kBytesRole).toByteArray().constData()).compare(t, Qt::CaseInsensitive) <= 0)
                at++;
        }
        l->insertItem(at, MakeItem((const char *)lp));
        return at;
    }
    case LB_INSERTSTRING: {
        Guard g(w);
        int at = (int)(intptr_t)wp;
        if (at < 0)
            at = n;
        if (at > n)
            return LB_ERR;
        l->insertItem(at, MakeItem((const char *)lp));
        return at;
    }
    case LB_DELETESTRING: {
        Guard g(w);
        int i = (int)wp;
        if (i < 0 || i >= n)
            return LB_ERR;
        delete l->takeItem(i);
        return l->count();
    }
    case LB_RESETCONTENT: {
        Guard g(w);
        l->clear();
        return 0;
    }
    case LB_GETCOUNT:
        return n;
    case LB_GETTEXT: {
        int i = (int)wp;
        if (i < 0 || i >= n || !lp)
            return LB_ERR;
        QByteArray b = l->item(i)->data(kBytesRole).toByteArray();
        memcpy((char *)lp, b.constData(), b.size());
        ((char *)lp)[b.size()] = 0;
        return b.size();
    }
    case LB_GETTEXTLEN: {
        int i = (int)wp;
        if (i < 0 || i >= n)
            return LB_ERR;
        return l->item(i)->data(kBytesRole).toByteArray().size();
    }
    case LB_SETCURSEL: {
        if (MultiSel(w))
            return LB_ERR;
        Guard g(w);
        int i = (int)(intptr_t)wp;
        if (i < 0 || i >= n) {
            l->clearSelection();
            l->setCurrentRow(-1);
            return LB_ERR;
        }
        l->setCurrentRow(i);
        l->scrollToItem(l->item(i));
        return i;
    }
    case LB_GETCURSEL: {
        if (MultiSel(w))
            return l->currentRow() >= 0 ? l->currentRow() : (n ? 0 : LB_ERR);
        QList<QListWidgetItem *> s = l->selectedItems();
        return s.isEmpty() ? LB_ERR : l->row(s.first());
    }
    case LB_SETSEL: {
        if (!MultiSel(w))
            return LB_ERR;
        Guard g(w);
        int i = (int)(intptr_t)lp;
        if (i == -1) {
            for (int k = 0; k < n; k++)
                l->item(k)->setSelected(wp != 0);
            return 0;
        }
        if (i < 0 || i >= n)
            return LB_ERR;
        l->item(i)->setSelected(wp != 0);
        return 0;
    }
    case LB_GETSEL: {
        int i = (int)wp;
        if (i < 0 || i >= n)
            return LB_ERR;
        return l->item(i)->isSelected() ? 1 : 0;
    }
    case LB_GETSELCOUNT:
        if (!MultiSel(w))
            return LB_ERR;
        return l->selectedItems().size();
    case LB_GETSELITEMS: {
        if (!MultiSel(w))
            return LB_ERR;
        int max = (int)wp, c = 0;
        int *out = (int *)lp;
        for (int k = 0; k < n && c < max && out; k++)
            if (l->item(k)->isSelected())
                out[c++] = k;
        return c;
    }
    case LB_GETTOPINDEX:
        EnsureLayout(l);
        return l->verticalScrollBar()->value();
    case LB_SETTOPINDEX: {
        int i = (int)wp;
        if (i < 0 || (i >= n && n > 0))
            return LB_ERR;
        EnsureLayout(l);
        l->verticalScrollBar()->setValue(i);
        return 0;
    }
    case LB_FINDSTRING:
        return Find(l, (int)(intptr_t)wp, (const char *)lp, false);
    case LB_FINDSTRINGEXACT:
        return Find(l, (int)(intptr_t)wp, (const char *)lp, true);
    case LB_SELECTSTRING: {
        int i = Find(l, (int)(intptr_t)wp, (const char *)lp, false);
        if (i == LB_ERR || MultiSel(w))
            return LB_ERR;
        Guard g(w);
        l->setCurrentRow(i);
        return i;
    }
    case LB_SETITEMDATA: {
        int i = (int)(intptr_t)wp;
        if (i < 0 || i >= n)
            return LB_ERR;
        l->item(i)->setData(kDataRole, (qlonglong)lp);
        return 0;
    }
    case LB_GETITEMDATA: {
        int i = (int)wp;
        if (i < 0 || i >= n)
            return LB_ERR;
        return (LRESULT)l->item(i)->data(kDataRole).toLongLong();
    }
    case LB_SETTABSTOPS: {
        w->tabStops.clear();
        const INT *a = (const INT *)lp;
        for (int k = 0; a && k < (int)wp; k++)
            w->tabStops.push_back(a[k]);
        l->viewport()->update();
        return TRUE;
    }
    case WM_SETREDRAW:
        w->redraw = wp != 0;
        l->setUpdatesEnabled(w->redraw);
        if (w->redraw)
            l->viewport()->update();
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN: {
        int k = QvQtKeyFromVk((int)wp);
        switch (wp) {
        case VK_UP: case VK_DOWN: case VK_PRIOR: case VK_NEXT: case VK_HOME: case VK_END: case VK_SPACE:
        case VK_LEFT: case VK_RIGHT:
            QvForwardKey(l, k, QvCurrentModifiers() & (Qt::ShiftModifier | Qt::ControlModifier), QString(), true);
        }
        return 0;
    }
    case WM_CHAR:
        if (wp > 32) {
            char c = (char)wp;
            l->keyboardSearch(QvFromAnsi(&c, 1));
        }
        return 0;
    case WM_SETFOCUS:
        if (w->style & LBS_NOTIFY)
            QvNotifyParent(w, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        if (w->style & LBS_NOTIFY)
            QvNotifyParent(w, LBN_KILLFOCUS);
        return 0;
    }
    return DefWindowProcA(h, msg, wp, lp);
}
