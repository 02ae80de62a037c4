/* ctl_listbox_view.cpp - the list box's painted widget: it paints only the rows in view,
 * through the layer's DC (tabs expanded at the list's stops with LBS_USETABSTOPS, the
 * selection in the highlight colours, the caret's focus rectangle), keeps the scroll bar in
 * step with the top index, and turns Qt's mouse events into the messages Windows would post
 * to the list box (WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_MOUSEMOVE, WM_LBUTTONUP,
 * WM_MOUSEWHEEL). */
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include "ctl_listbox_p.h"
#include "widgets_p.h"

/* The widget of list box w: a scroll bar with WS_VSCROLL (always shown with
 * LBS_DISABLENOSCROLL, else only when the rows do not fit), a frame with WS_BORDER or
 * WS_EX_CLIENTEDGE, and the focus on a click or Tab. */
QvListBoxWidget::QvListBoxWidget(QvWnd *w, QWidget *parent) : QAbstractScrollArea(parent)
{
    lb.wnd = w;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (w->style & LBS_DISABLENOSCROLL)
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    else if (w->style & WS_VSCROLL)
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    else
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!(w->style & WS_BORDER) && !(w->exStyle & WS_EX_CLIENTEDGE))
        setFrameStyle(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setRange(0, 0);
}

/* Makes the widget of a new LISTBOX window. */
QWidget *QvCreateListBoxWidget(QvWnd *w, QWidget *parent) { return new QvListBoxWidget(w, parent); }

/* Row height: the height of the list's font (ascent plus descent), measured once per font. */
int QvListBoxWidget::RowHeight(void)
{
    if (lb.rowHeight <= 0) {
        QFontMetrics fm(QvFontOf(lb.wnd->font ? lb.wnd->font : QvSystemFont()));
        lb.rowHeight = std::max(1, fm.ascent() + fm.descent());
    }
    return lb.rowHeight;
}

/* Whole rows that fit in the client area (the frame's inside), at least one.  Taken from
 * the widget's geometry, which is right even while the dialog is hidden. */
int QvListBoxWidget::VisibleRows(void) { return std::max(1, contentsRect().height() / RowHeight()); }

/* The last top index: the one that shows the last row at the bottom of the list. */
int QvListBoxWidget::MaxTop(void) { return std::max(0, (int)lb.rows.size() - VisibleRows()); }

/* Makes row i the top row, as far as the rows allow (0..MaxTop). */
void QvListBoxWidget::SetTop(int i)
{
    lb.top = std::max(0, std::min(i, MaxTop()));
    SyncScrollBar();
    Repaint();
}

/* Scrolls as little as it takes to show row i whole. */
void QvListBoxWidget::ScrollIntoView(int i)
{
    int vis = VisibleRows();
    if (i < lb.top)
        SetTop(i);
    else if (i >= lb.top + vis)
        SetTop(i - vis + 1);
}

/* Brings the scroll bar to the rows and the top index; nothing while redrawing is off
 * (WM_SETREDRAW TRUE calls it again). */
void QvListBoxWidget::SyncScrollBar(void)
{
    if (!lb.wnd->redraw)
        return;
    QScrollBar *sb = verticalScrollBar();
    int mx = MaxTop(), vis = VisibleRows();
    m_syncing = true;
    if (sb->minimum() != 0 || sb->maximum() != mx)
        sb->setRange(0, mx);
    if (sb->pageStep() != vis)
        sb->setPageStep(vis);
    if (sb->value() != lb.top)
        sb->setValue(lb.top);
    m_syncing = false;
}

/* Asks for the rows to be painted again, unless redrawing is off. */
void QvListBoxWidget::Repaint(void)
{
    if (lb.wnd->redraw)
        viewport()->update();
}

/* The row shown at client y; -1 above the list or below its last row. */
int QvListBoxWidget::RowAt(int y)
{
    if (y < 0)
        return -1;
    int i = lb.top + y / RowHeight();
    return i < (int)lb.rows.size() ? i : -1;
}

/* The user moved the scroll bar (the program's own changes come with m_syncing set). */
void QvListBoxWidget::scrollContentsBy(int, int)
{
    if (m_syncing)
        return;
    lb.top = std::max(0, std::min(verticalScrollBar()->value(), MaxTop()));
    viewport()->update();
}

/* A taller list shows more rows: the top index comes back so that no space is left below
 * the last row, as Windows does. */
void QvListBoxWidget::resizeEvent(QResizeEvent *e)
{
    QAbstractScrollArea::resizeEvent(e);
    lb.top = std::max(0, std::min(lb.top, MaxTop()));
    SyncScrollBar();
}

/* Tab stop positions in pixels: every 32 dialog units by default, else the program's stops
 * (one stop = a repeating distance).  Dialog units are quarters of the average width. */
void QvLbTabStops(QvWnd *w, QPaintDevice *dev, std::vector<int> *out, int *every)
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

/* Paints the rows that meet the update rectangle; the text calls convert each row's bytes
 * as it is drawn. */
void QvListBoxWidget::paintEvent(QPaintEvent *e)
{
    QvWnd *w = lb.wnd;
    QPainter p(viewport());
    p.fillRect(e->rect(), QvColor(GetSysColor(COLOR_WINDOW)));
    if (!w->alive || lb.rows.empty())
        return;
    int rh = RowHeight(), width = viewport()->width();
    int n = (int)lb.rows.size();
    int first = lb.top + std::max(0, e->rect().top()) / rh;
    int last = std::min(n - 1, lb.top + e->rect().bottom() / rh);
    bool enabled = isEnabled();
    std::vector<int> stops;
    int every = 0;
    bool tabs = (w->style & LBS_USETABSTOPS) != 0;
    if (tabs)
        QvLbTabStops(w, p.device(), &stops, &every);
    p.save();
    HDC dc = QvNewPainterDC(&p, w);
    SelectObject(dc, w->font ? w->font : QvSystemFont());
    SetBkMode(dc, TRANSPARENT);
    for (int i = first; i <= last; i++) {
        QRect r(0, (i - lb.top) * rh, width, rh);
        bool sel = QvLbIsSelected(lb, i);
        if (sel)
            p.fillRect(r, QvColor(GetSysColor(COLOR_HIGHLIGHT)));
        SetTextColor(dc, GetSysColor(!enabled ? COLOR_GRAYTEXT : sel ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        const char *s = lb.text.p + lb.rows[i].off;
        int len = (int)QvLbRowLen(lb, i);
        int x = QV_LB_TEXT_X;
        if (!tabs)
            TextOutA(dc, x, r.top(), s, len);
        else if (every > 0)
            TabbedTextOutA(dc, x, r.top(), s, len, 1, &every, x);
        else
            TabbedTextOutA(dc, x, r.top(), s, len, (int)stops.size(), stops.data(), x);
    }
    QvFreeDC(dc);
    p.restore();
    /* the focus rectangle: on the caret, or where the caret would start */
    if (g_qvFocus == w && !QvLbNoSel(w)) {
        int c = lb.caret >= 0 ? lb.caret : 0;
        if (c >= first && c <= last) {
            QRect r(0, (c - lb.top) * rh, width, rh);
            COLORREF fg = GetSysColor(QvLbIsSelected(lb, c) ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
            p.setPen(QPen(QvColor(fg), 1, Qt::DotLine));
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
}

/* ---- Qt's mouse events become the list box's messages -------------------------------- */


/* Whether the list and every window above it are alive and enabled. */
static bool InputAllowed(QvWnd *w)
{
    for (QvWnd *x = w; x; x = x->parent)
        if (!x->alive || !x->enabled)
            return false;
    return true;
}

/* The left button goes down: WM_LBUTTONDOWN, queued like every input message. */
void QvListBoxWidget::mousePressEvent(QMouseEvent *e)
{
    if (InputAllowed(lb.wnd) && e->button() == Qt::LeftButton)
        QvPostInput(QvH(lb.wnd), WM_LBUTTONDOWN, QvMouseKeys(e->buttons(), e->modifiers()), QvMousePos(e));
}

/* The class has CS_DBLCLKS, as the system's list box class does. */
void QvListBoxWidget::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (InputAllowed(lb.wnd) && e->button() == Qt::LeftButton)
        QvPostInput(QvH(lb.wnd), WM_LBUTTONDBLCLK, QvMouseKeys(e->buttons(), e->modifiers()), QvMousePos(e));
}

/* Moves with the left button held: WM_MOUSEMOVE (moves without a button do nothing in a
 * list box, so they are not sent). */
void QvListBoxWidget::mouseMoveEvent(QMouseEvent *e)
{
    if (InputAllowed(lb.wnd) && (e->buttons() & Qt::LeftButton))
        QvPostInput(QvH(lb.wnd), WM_MOUSEMOVE, QvMouseKeys(e->buttons(), e->modifiers()), QvMousePos(e));
}

/* The left button comes up: WM_LBUTTONUP. */
void QvListBoxWidget::mouseReleaseEvent(QMouseEvent *e)
{
    if (InputAllowed(lb.wnd) && e->button() == Qt::LeftButton)
        QvPostInput(QvH(lb.wnd), WM_LBUTTONUP, QvMouseKeys(e->buttons(), e->modifiers()), QvMousePos(e));
}

/* The wheel scrolls the list under the pointer (screen coordinates in lParam), as Windows
 * does with scrolling of windows under the pointer turned on. */
void QvListBoxWidget::wheelEvent(QWheelEvent *e)
{
    e->accept();
    if (!InputAllowed(lb.wnd))
        return;
    QPoint g = e->globalPosition().toPoint();
    int delta = e->angleDelta().y();
    QvPostInput(QvH(lb.wnd), WM_MOUSEWHEEL, MAKEWPARAM(QvMouseKeys(e->buttons(), e->modifiers()), (short)delta),
                MAKELPARAM((WORD)(short)g.x(), (WORD)(short)g.y()));
}
