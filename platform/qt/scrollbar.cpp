/* scrollbar.cpp - the vertical scroll bar of a top-level window: SetScrollInfo,
 * GetScrollInfo, SetScrollPos, SetScrollRange, ShowScrollBar.  The user's clicks and drags
 * become WM_VSCROLL with SB_ codes (the thumb position in the high word); the bar moves only
 * when the program sets the position, as in Windows.  A range that allows no scrolling
 * hides the bar (SIF_DISABLENOSCROLL disables it instead), which changes the client area. */
#include <QScrollBar>
#include "layer_p.h"

static QvScroll *Bar(HWND h, int nBar, QvWnd **out)
{
    QvWnd *w = QvW(h);
    if (!w || nBar != SB_VERT || w->parent)
        return nullptr;
    *out = w;
    return &w->vs;
}

/* Largest position: nMax - (nPage - 1) with a page, else nMax. */
static int MaxPos(const QvScroll &s) { return s.nPage ? std::max(s.nMin, s.nMax - (int)s.nPage + 1) : s.nMax; }

static void SyncBar(QvWnd *w)
{
    if (!w->vbar)
        return;
    QvScroll &s = w->vs;
    w->vbar->blockSignals(true);
    w->vbar->setRange(s.nMin, MaxPos(s));
    w->vbar->setPageStep(std::max(1, (int)s.nPage));
    w->vbar->setSingleStep(1);
    w->vbar->setValue(s.nPos);
    w->vbar->setSliderPosition(s.nPos);
    w->vbar->blockSignals(false);
}

void QvCreateScrollBar(QvWnd *w)
{
    if (w->vbar || !w->frame)
        return;
    QScrollBar *b = new QScrollBar(Qt::Vertical, w->frame);
    b->setFocusPolicy(Qt::NoFocus);
    w->vbar = b;
    HWND h = QvH(w);
    QObject::connect(b, &QAbstractSlider::actionTriggered, [w, h, b](int action) {
        if (!QvW(h))
            return;
        int code = -1;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
        case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
        case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
        case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
        case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
        case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
        case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
        }
        if (code < 0)
            return;
        if (code == SB_THUMBTRACK) {
            w->vs.nTrackPos = b->sliderPosition();
            SendMessageA(h, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, w->vs.nTrackPos), 0);
            return;
        }
        b->setSliderPosition(w->vs.nPos); /* Windows leaves the bar where the program puts it */
        SendMessageA(h, WM_VSCROLL, MAKEWPARAM(code, 0), 0);
        if (QvW(h)) {
            SendMessageA(h, WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
            if (QvW(h))
                b->setSliderPosition(w->vs.nPos);
        }
    });
    QObject::connect(b, &QAbstractSlider::sliderReleased, [w, h]() {
        if (!QvW(h))
            return;
        int pos = w->vs.nTrackPos;
        SendMessageA(h, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, pos), 0);
        if (QvW(h))
            SendMessageA(h, WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
        if (QvW(h))
            SyncBar(w);
    });
    SyncBar(w);
}

/* Shows or hides the bar by whether the range allows scrolling; a change of visibility
 * re-lays out the window and sends WM_SIZE for the new client area. */
static void UpdateVisibility(QvWnd *w, bool disableNoScroll)
{
    QvScroll &s = w->vs;
    bool scrollable = s.nPage ? (s.nMax - s.nMin + 1 > (int)s.nPage) : (s.nMax > s.nMin);
    bool show = scrollable || disableNoScroll;
    QvCreateScrollBar(w);
    if (w->vbar)
        w->vbar->setEnabled(scrollable && w->enabled);
    if (show == s.visible)
        return;
    s.visible = show;
    if (show)
        w->style |= WS_VSCROLL;
    else
        w->style &= ~WS_VSCROLL;
    QvLayoutFrame(w);
    QvSendSizeMove(w, true, false);
}

/* SetScrollInfo: sets range, page and position as the mask says; the position is kept
 * within min .. max - page + 1 (max when there is no page).  A range or page that leaves
 * nothing to scroll hides the bar (SIF_DISABLENOSCROLL keeps it, disabled) and one that
 * scrolls shows it again, with WM_SIZE for the changed client width, as Windows does.
 * Returns the new position.  The redraw flag is not needed: the bar shows the new state
 * at its next paint. */
int SetScrollInfo(HWND h, int nBar, LPCSCROLLINFO si, BOOL)
{
    QvWnd *w;
    QvScroll *s = Bar(h, nBar, &w);
    if (!s || !si)
        return 0;
    if (si->fMask & SIF_RANGE) {
        s->nMin = si->nMin;
        s->nMax = si->nMax < si->nMin ? si->nMin : si->nMax;
    }
    if (si->fMask & SIF_PAGE)
        s->nPage = std::min<UINT>(si->nPage, (UINT)(s->nMax - s->nMin + 1));
    if (si->fMask & SIF_POS)
        s->nPos = si->nPos;
    s->nPos = std::clamp(s->nPos, s->nMin, MaxPos(*s));
    int pos = s->nPos;
    if (si->fMask & (SIF_RANGE | SIF_PAGE))
        UpdateVisibility(w, si->fMask & SIF_DISABLENOSCROLL);
    if (QvW(h))
        SyncBar(w);
    return pos;
}

/* GetScrollInfo: range, page, position and the tracking position as the mask asks. */
BOOL GetScrollInfo(HWND h, int nBar, LPSCROLLINFO si)
{
    QvWnd *w;
    QvScroll *s = Bar(h, nBar, &w);
    if (!s || !si)
        return FALSE;
    if (si->fMask & SIF_RANGE)
        si->nMin = s->nMin, si->nMax = s->nMax;
    if (si->fMask & SIF_PAGE)
        si->nPage = s->nPage;
    if (si->fMask & SIF_POS)
        si->nPos = s->nPos;
    if (si->fMask & SIF_TRACKPOS)
        si->nTrackPos = s->nTrackPos;
    return TRUE;
}

/* SetScrollPos: returns the previous position. */
int SetScrollPos(HWND h, int nBar, int pos, BOOL redraw)
{
    QvWnd *w;
    QvScroll *s = Bar(h, nBar, &w);
    if (!s)
        return 0;
    int old = s->nPos;
    SCROLLINFO si = {sizeof si, SIF_POS, 0, 0, 0, pos, 0};
    SetScrollInfo(h, nBar, &si, redraw);
    return old;
}

/* GetScrollPos: the current position; 0 for a window without that bar. */
int GetScrollPos(HWND h, int nBar)
{
    QvWnd *w;
    QvScroll *s = Bar(h, nBar, &w);
    return s ? s->nPos : 0;
}

/* SetScrollRange: min == max hides the bar. */
BOOL SetScrollRange(HWND h, int nBar, int mn, int mx, BOOL redraw)
{
    QvWnd *w;
    QvScroll *s = Bar(h, nBar, &w);
    if (!s)
        return FALSE;
    SCROLLINFO si = {sizeof si, SIF_RANGE, mn, mx, 0, 0, 0};
    SetScrollInfo(h, nBar, &si, redraw);
    return TRUE;
}

/* GetScrollRange: the range set last (0 .. 100 before any was set). */
BOOL GetScrollRange(HWND h, int nBar, LPINT mn, LPINT mx)
{
    QvWnd *w;
    QvScroll *s = Bar(h, nBar, &w);
    if (!s)
        return FALSE;
    if (mn)
        *mn = s->nMin;
    if (mx)
        *mx = s->nMax;
    return TRUE;
}

/* ShowScrollBar: shows or hides the vertical bar of a top-level window; the client area
 * changes width, so WM_SIZE follows.  Horizontal bars are not provided. */
BOOL ShowScrollBar(HWND h, int nBar, BOOL show)
{
    QvWnd *w = QvW(h);
    if (!w || w->parent || (nBar != SB_VERT && nBar != 3 /* SB_BOTH */))
        return FALSE;
    QvCreateScrollBar(w);
    if (w->vs.visible == (show != 0))
        return TRUE;
    w->vs.visible = show != 0;
    QvLayoutFrame(w);
    QvSendSizeMove(w, true, false);
    return TRUE;
}
