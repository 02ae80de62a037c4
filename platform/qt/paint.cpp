/* paint.cpp - painting and invalidation: each window with a client area draws onto its own
 * surface image, which the widget copies to the screen.  InvalidateRect collects the update
 * region, WM_PAINT comes from Qt's paint event (or UpdateWindow) when the region is not
 * empty, BeginPaint gives a device context clipped to it, ScrollWindow moves the pixels and
 * invalidates what it uncovers, GetDC draws outside WM_PAINT. */
#include "layer_p.h"

static QRect ToQRect(const RECT *r) { return QRect(r->left, r->top, r->right - r->left, r->bottom - r->top); }

static QRect ClientQRect(QvWnd *w)
{
    int cx, cy;
    QvClientSize(w, &cx, &cy);
    return QRect(0, 0, cx, cy);
}

/* Adds r (client coordinates; null = whole client area) to the update region. */
void QvInvalidate(QvWnd *w, const QRect &r, bool erase)
{
    QRect c = ClientQRect(w);
    QRect a = r.isNull() ? c : (r & c);
    if (a.isEmpty())
        return;
    w->updateRgn += a;
    if (erase)
        w->eraseBk = true;
    if (w->client && w->redraw && w->ctlKind == QVC_NONE)
        w->client->update(a);
    else if (w->client && w->redraw)
        w->client->update();
}

/* WM_PAINT goes only to a visible window (a hidden window keeps its update region until it
 * is shown), as in Windows; force is for tests that paint hidden windows. */
void QvDeliverPaint(QvWnd *w, bool force)
{
    if (w->updateRgn.isEmpty() || w->ctlKind != QVC_NONE)
        return;
    if (!force && !IsWindowVisible(QvH(w)))
        return;
    HWND h = QvH(w);
    SendMessageA(h, WM_PAINT, 0, 0);
    if (QvW(h))
        w->updateRgn = QRegion(); /* a procedure that never validates is not asked again */
}

/* InvalidateRect: NULL rectangle = whole client area; NULL window = every window. */
BOOL InvalidateRect(HWND h, const RECT *r, BOOL erase)
{
    if (!h) {
        for (QvWnd *t : g_qvTopLevels)
            if (t->alive)
                QvInvalidate(t, QRect(), erase);
        return TRUE;
    }
    QvWnd *w = QvW(h);
    if (!w)
        return FALSE;
    QvInvalidate(w, r ? ToQRect(r) : QRect(), erase != 0);
    return TRUE;
}

/* ValidateRect: removes the rectangle (NULL: everything) from the update region, so no
 * WM_PAINT comes for it. */
BOOL ValidateRect(HWND h, const RECT *r)
{
    QvWnd *w = QvW(h);
    if (!w)
        return FALSE;
    if (!r) {
        w->updateRgn = QRegion();
        w->eraseBk = false;
    } else
        w->updateRgn -= ToQRect(r);
    return TRUE;
}

/* GetUpdateRect: the bounding box of the update region; FALSE when it is empty. */
BOOL GetUpdateRect(HWND h, LPRECT r, BOOL)
{
    QvWnd *w = QvW(h);
    if (!w)
        return FALSE;
    QRect b = w->updateRgn.boundingRect();
    if (r)
        *r = {b.left(), b.top(), b.left() + b.width(), b.top() + b.height()};
    return !w->updateRgn.isEmpty();
}

/* UpdateWindow: sends WM_PAINT now if anything is invalid, bypassing the queue. */
BOOL UpdateWindow(HWND h)
{
    QvWnd *w = QvW(h);
    if (!w)
        return FALSE;
    if (!w->updateRgn.isEmpty() && w->redraw) {
        QvDeliverPaint(w);
        if (QvW(h) && w->client && !w->inPaintEvent)
            w->client->update();
    }
    return TRUE;
}

/* BeginPaint: fills the PAINTSTRUCT with the update region's bounding box, sends
 * WM_ERASEBKGND when the region was invalidated with erasing (fErase is TRUE if that
 * message was not handled), validates the region and returns a DC clipped to it. */
HDC BeginPaint(HWND h, LPPAINTSTRUCT ps)
{
    QvWnd *w = QvW(h);
    if (!w || !ps)
        return nullptr;
    memset(ps, 0, sizeof(*ps));
    QRegion rgn = w->updateRgn & QRegion(ClientQRect(w));
    bool erase = w->eraseBk;
    w->updateRgn = QRegion();
    w->eraseBk = false;
    QvEnsureSurface(w);
    HDC dc = QvNewWindowDC(w, QVDC_PAINT);
    QvDC *d = QvD(dc);
    d->baseClip = rgn;
    QRect b = rgn.boundingRect();
    ps->hdc = dc;
    ps->rcPaint = {b.left(), b.top(), b.left() + b.width(), b.top() + b.height()};
    if (erase)
        ps->fErase = SendMessageA(h, WM_ERASEBKGND, (WPARAM)dc, 0) ? FALSE : TRUE;
    return dc;
}

/* EndPaint: releases the BeginPaint device context and shows what was drawn. */
BOOL EndPaint(HWND h, const PAINTSTRUCT *ps)
{
    QvWnd *w = QvW(h);
    if (ps && ps->hdc)
        QvFreeDC(ps->hdc);
    if (w && w->client && !w->inPaintEvent)
        w->client->update();
    return TRUE;
}

/* ScrollWindow: moves the client area's pixels by (dx, dy), moves any pending update region
 * with them and invalidates the uncovered strip.  With no scroll rectangle the child
 * windows move too.  A scroll rectangle limits what moves. */
BOOL ScrollWindow(HWND h, int dx, int dy, const RECT *rcScroll, const RECT *rcClip)
{
    QvWnd *w = QvW(h);
    if (!w)
        return FALSE;
    QRect area = rcScroll ? (ToQRect(rcScroll) & ClientQRect(w)) : ClientQRect(w);
    if (rcClip)
        area &= ToQRect(rcClip);
    if (!w->surface.isNull() && !area.isEmpty()) {
        QImage copy = w->surface.copy(area);
        QPainter tmp;
        QPainter *p = w->painter;
        if (!p) {
            tmp.begin(&w->surface);
            p = &tmp;
        }
        p->save();
        p->resetTransform();
        p->setClipRect(area);
        p->drawImage(area.topLeft() + QPoint(dx, dy), copy);
        p->restore();
        if (tmp.isActive())
            tmp.end();
    }
    QRegion moved = (w->updateRgn & area).translated(dx, dy) & area;
    w->updateRgn = (w->updateRgn - area) + moved;
    QRegion uncovered = QRegion(area) - QRegion(area.translated(dx, dy));
    if (!uncovered.isEmpty()) {
        w->updateRgn += uncovered;
        w->eraseBk = true;
    }
    if (!rcScroll) {
        for (QvWnd *c : w->children)
            if (c->alive) {
                OffsetRect(&c->rc, dx, dy);
                QvLayoutFrame(c);
            }
    }
    if (w->client && w->redraw)
        w->client->update();
    return TRUE;
}

/* GetDC: a DC drawing on the window's client area outside WM_PAINT (what it draws shows at
 * the next copy to the screen); NULL gives a DC of the screen for measuring. */
HDC GetDC(HWND h)
{
    if (!h)
        return QvNewWindowDC(nullptr, QVDC_WINDOW);
    QvWnd *w = QvW(h);
    if (!w)
        return nullptr;
    QvEnsureSurface(w);
    return QvNewWindowDC(w, QVDC_WINDOW);
}

/* ReleaseDC: releases a GetDC device context and shows what was drawn on it; 0 for a
 * context that is not live. */
int ReleaseDC(HWND h, HDC dc)
{
    QvDC *d = QvD(dc);
    if (!d)
        return 0;
    QvWnd *w = d->wnd;
    QvFreeDC(dc);
    if (w && w->alive && w->client && !w->inPaintEvent)
        w->client->update();
    return 1;
}
