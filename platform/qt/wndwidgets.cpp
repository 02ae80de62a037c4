/* wndwidgets.cpp - the Qt widgets behind windows.  The frame widget turns the close box into
 * WM_CLOSE and the user's moving and sizing into WM_MOVE/WM_SIZE; the client widget turns
 * Qt's paint event into WM_PAINT (through the window's drawing surface) and mouse input into
 * posted mouse messages with MK_ flags and client coordinates. */
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWheelEvent>
#include "widgets_p.h"

/* The frame buttons a window's styles ask for, as Windows draws them: a caption only with
 * WS_CAPTION (a pop-up without one has no frame at all), the close box and the window menu
 * only with WS_SYSMENU, and the minimize and maximize boxes only with their styles and
 * WS_SYSMENU.  Dialogs and owned windows are dialog windows to the window manager: on X11
 * only those carry WM_TRANSIENT_FOR, which keeps them above their owner, out of the task
 * bar and minimized with it, as Windows keeps owned windows. */
static Qt::WindowFlags FrameFlags(QvWnd *w)
{
    DWORD s = w->style;
    bool dialog = (w->cls && w->cls->ctlKind == QVC_DIALOG) || w->owner;
    Qt::WindowFlags f = dialog ? Qt::Dialog : Qt::Window;
    if ((s & WS_POPUP) && (s & WS_CAPTION) != WS_CAPTION)
        return f | Qt::FramelessWindowHint;
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (s & WS_SYSMENU) {
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (s & WS_MINIMIZEBOX)
            f |= Qt::WindowMinimizeButtonHint;
        if (s & WS_MAXIMIZEBOX)
            f |= Qt::WindowMaximizeButtonHint;
    }
    if (!(s & WS_THICKFRAME))
        f |= Qt::MSWindowsFixedSizeDialogHint;
    return f;
}

QvFrameWidget::QvFrameWidget(QvWnd *w, QWidget *ownerFrame) : QWidget(ownerFrame, FrameFlags(w)), wnd(w)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

/* QWidget::create() makes the native window of a frame (a window) without marking it
 * native, which winId() would do, making its siblings native as well. */
void QvFrameWidget::CreateNativeWindow()
{
    if (!testAttribute(Qt::WA_WState_Created))
        create();
}

/* A close request from the window manager.  A window with a close box (WS_SYSMENU, and
 * every modal dialog) hears WM_CLOSE, as Windows sends through SC_CLOSE, and its procedure
 * decides whether it goes (a dialog's default turns it into IDCANCEL, as Escape does).  A
 * window without one cannot be closed from its frame on Windows, so the request is
 * refused; a disabled window (the owner of a modal dialog) refuses it too. */
void QvFrameWidget::closeEvent(QCloseEvent *e)
{
    e->ignore();
    if (QvW(QvH(wnd)) && wnd->enabled && ((wnd->style & WS_SYSMENU) || (wnd->isDialog && wnd->dlgModal)))
        SendMessageA(QvH(wnd), WM_CLOSE, 0, 0);
}

/* Minimizing a window hides the windows it owns, and restoring it shows them again, as
 * Windows does with owned windows; a window the program hid itself stays hidden. */
void QvFrameWidget::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && QvW(QvH(wnd)) && !wnd->parent && !wnd->enabled && isActiveWindow()) {
        /* a click on a window disabled by a modal dialog or box activates that dialog, as
           on Windows: the dialog keeps the keyboard */
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != this && modal->isVisible()) {
            modal->raise();
            modal->activateWindow();
        }
        return;
    }
    if (e->type() != QEvent::WindowStateChange || !QvW(QvH(wnd)) || wnd->parent)
        return;
    if (!isMinimized()) {
        if (isVisible())
            QvShowOwnedWindows(wnd);
        return;
    }
    std::vector<QvWnd *> owned;
    for (QvWnd *o : g_qvTopLevels)
        if (o->alive && o->owner == wnd && o->frame && o->visible && !o->hiddenWithOwner)
            owned.push_back(o);
    for (QvWnd *o : owned) {
        o->hiddenWithOwner = true;
        o->frame->hide();
    }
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
    int64_t cx = (int64_t)wnd->rc.right - wnd->rc.left, cy = (int64_t)wnd->rc.bottom - wnd->rc.top;
    wnd->rc = {nx, ny, QvEdgeOf(nx, cx), QvEdgeOf(ny, cy)};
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
    if (nw == (int64_t)wnd->rc.right - wnd->rc.left && nh == (int64_t)wnd->rc.bottom - wnd->rc.top)
        return;
    wnd->rc.right = QvEdgeOf(wnd->rc.left, nw);
    wnd->rc.bottom = QvEdgeOf(wnd->rc.top, nh);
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

/* WM_MOUSEWHEEL goes to the window under the pointer, with screen coordinates, as on
 * Windows with scrolling of windows under the pointer turned on (every list on a Linux
 * desktop scrolls that way); a window that does not use it passes it to its parent. */
void QvClientWidget::wheelEvent(QWheelEvent *e)
{
    e->accept();
    if (!InputAllowed(wnd))
        return;
    QPoint g = e->globalPosition().toPoint();
    int delta = e->angleDelta().y();
    if (delta == 0)
        return;
    QvPostInput(QvH(wnd), WM_MOUSEWHEEL, MAKEWPARAM(QvMouseKeys(e->buttons(), e->modifiers()), (short)delta),
                MAKELPARAM((WORD)(short)g.x(), (WORD)(short)g.y()));
}
