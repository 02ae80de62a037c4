/* wndwidgets.cpp - the Qt widgets behind windows.  The frame widget turns the close box into
 * WM_CLOSE and the user's moving and sizing into WM_MOVE/WM_SIZE; the client widget turns
 * Qt's paint event into WM_PAINT (through the window's drawing surface) and mouse input into
 * posted mouse messages with MK_ flags and client coordinates. */
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWheelEvent>
#include "widgets_p.h"

QvFrameWidget::QvFrameWidget(QvWnd *w, QWidget *ownerFrame) : QWidget(ownerFrame, Qt::Window), wnd(w)
{
    if (w->style & WS_POPUP && (w->style & WS_CAPTION) != WS_CAPTION)
        setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    if (!(w->style & WS_THICKFRAME) && (w->style & WS_CAPTION))
        setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

/* The close box: Windows sends WM_SYSCOMMAND SC_CLOSE, whose default is WM_CLOSE; the
 * window procedure decides whether the window goes. */
void QvFrameWidget::closeEvent(QCloseEvent *e)
{
    e->ignore();
    if (QvW(QvH(wnd)) && wnd->enabled)
        SendMessageA(QvH(wnd), WM_CLOSE, 0, 0);
}

/* A move or resize made by the user (window manager): the record follows and the window
 * hears WM_MOVE/WM_SIZE.  Changes the layer made itself already match the record. */
void QvFrameWidget::moveEvent(QMoveEvent *)
{
    if (!QvW(QvH(wnd)) || wnd->parent || !isVisible())
        return;
    QvInsets in = QvNonClient(wnd);
    int b = in.left;
    int top = in.top - (wnd->menu ? QvMenuBarHeight() : 0);
    QPoint p = geometry().topLeft();
    LONG nx = p.x() - b, ny = p.y() - top;
    if (nx == wnd->rc.left && ny == wnd->rc.top)
        return;
    OffsetRect(&wnd->rc, nx - wnd->rc.left, ny - wnd->rc.top);
    QvSendSizeMove(wnd, false, true);
}

void QvFrameWidget::resizeEvent(QResizeEvent *)
{
    if (!QvW(QvH(wnd)) || wnd->parent)
        return;
    QvInsets in = QvNonClient(wnd);
    int b = in.left;
    int top = in.top - (wnd->menu ? QvMenuBarHeight() : 0);
    LONG nw = width() + 2 * b, nh = height() + top + b;
    if (nw == wnd->rc.right - wnd->rc.left && nh == wnd->rc.bottom - wnd->rc.top)
        return;
    wnd->rc.right = wnd->rc.left + nw;
    wnd->rc.bottom = wnd->rc.top + nh;
    QvLayoutFrame(wnd);
    QvInvalidate(wnd, QRect(), true);
    QvSendSizeMove(wnd, true, false);
}

QvClientWidget::QvClientWidget(QvWnd *w, QWidget *parent) : QWidget(parent), wnd(w)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

/* Qt asks for paint: if the window has an update region, WM_PAINT draws it onto the
 * surface first; then the surface is copied to the screen. */
void QvClientWidget::paintEvent(QPaintEvent *e)
{
    if (!QvW(QvH(wnd)))
        return;
    wnd->inPaintEvent = true;
    if (!wnd->updateRgn.isEmpty() && wnd->redraw)
        QvDeliverPaint(wnd);
    if (QvW(QvH(wnd)))
        wnd->inPaintEvent = false;
    if (!QvW(QvH(wnd)) || wnd->surface.isNull())
        return;
    QPainter p(this);
    p.drawImage(e->rect(), wnd->surface, e->rect());
}

void QvClientWidget::resizeEvent(QResizeEvent *)
{
    if (!QvW(QvH(wnd)))
        return;
    QvEnsureSurface(wnd);
    if (wnd->parent)
        QvInvalidate(wnd, QRect(), true);
}

/* The MK_ flags of a mouse message for Qt's buttons and modifiers. */
WPARAM QvMouseKeys(Qt::MouseButtons b, Qt::KeyboardModifiers m)
{
    WPARAM k = 0;
    if (b & Qt::LeftButton)
        k |= MK_LBUTTON;
    if (b & Qt::RightButton)
        k |= MK_RBUTTON;
    if (m & Qt::ShiftModifier)
        k |= MK_SHIFT;
    if (m & Qt::ControlModifier)
        k |= MK_CONTROL;
    return k;
}

/* A mouse event's client coordinates packed as a mouse message's lParam. */
LPARAM QvMousePos(QMouseEvent *e)
{
    QPoint p = e->position().toPoint();
    return MAKELPARAM(p.x(), p.y());
}

static bool InputAllowed(QvWnd *w)
{
    for (QvWnd *x = w; x; x = x->parent)
        if (!x->alive || !x->enabled)
            return false;
    return true;
}

void QvClientWidget::mousePressEvent(QMouseEvent *e)
{
    if (!InputAllowed(wnd))
        return;
    if (focusPolicy() != Qt::NoFocus && g_qvFocus != wnd)
        SetFocus(QvH(wnd));
    UINT msg = e->button() == Qt::RightButton ? WM_RBUTTONDOWN : e->button() == Qt::LeftButton ? WM_LBUTTONDOWN : 0;
    if (msg)
        QvPostInput(QvH(wnd), msg, QvMouseKeys(e->buttons(), e->modifiers()), QvMousePos(e));
}

void QvClientWidget::mouseReleaseEvent(QMouseEvent *e)
{
    if (!InputAllowed(wnd))
        return;
    UINT msg = e->button() == Qt::RightButton ? WM_RBUTTONUP : e->button() == Qt::LeftButton ? WM_LBUTTONUP : 0;
    if (msg)
        QvPostInput(QvH(wnd), msg, QvMouseKeys(e->buttons(), e->modifiers()), QvMousePos(e));
}

/* A double click is WM_xBUTTONDBLCLK only for classes with CS_DBLCLKS; otherwise Windows
 * reports a second button-down. */
void QvClientWidget::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (!InputAllowed(wnd))
        return;
    bool dbl = wnd->cls && (wnd->cls->style & CS_DBLCLKS);
    UINT msg = 0;
    if (e->button() == Qt::LeftButton)
        msg = dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
    else if (e->button() == Qt::RightButton)
        msg = dbl ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN;
    if (msg)
        QvPostInput(QvH(wnd), msg, QvMouseKeys(e->buttons(), e->modifiers()), QvMousePos(e));
}

void QvClientWidget::mouseMoveEvent(QMouseEvent *e)
{
    if (!InputAllowed(wnd))
        return;
    QvPostInput(QvH(wnd), WM_MOUSEMOVE, QvMouseKeys(e->buttons(), e->modifiers()), QvMousePos(e));
}

/* WM_MOUSEWHEEL goes to the focus window with screen coordinates. */
void QvClientWidget::wheelEvent(QWheelEvent *e)
{
    if (!InputAllowed(wnd))
        return;
    QPoint g = e->globalPosition().toPoint();
    int delta = e->angleDelta().y();
    QvWnd *target = g_qvFocus ? g_qvFocus : wnd;
    QvPostInput(QvH(target), WM_MOUSEWHEEL, MAKEWPARAM(QvMouseKeys(e->buttons(), e->modifiers()), (short)delta),
                MAKELPARAM(g.x(), g.y()));
}
