/* wndattrs.cpp - window attributes and relations: text, GetWindowLongPtrA fields, parent,
 * owner and sibling look-ups, focus, activation, mouse capture, system metrics. */
#include <QApplication>
#include <QCursor>
#include <strings.h>
#include "layer_p.h"

QvWnd *g_qvFocus = nullptr;
static QvWnd *g_capture = nullptr;

/* SetWindowTextA/GetWindowTextA go through WM_SETTEXT/WM_GETTEXT, as in Windows. */
BOOL SetWindowTextA(HWND h, LPCSTR s)
{
    if (!QvW(h))
        return FALSE;
    return SendMessageA(h, WM_SETTEXT, 0, (LPARAM)(s ? s : "")) ? TRUE : FALSE;
}

/* GetWindowTextA: the window text through WM_GETTEXT, cut to cch - 1 bytes and NUL-ended;
 * returns the bytes copied, 0 for a NULL or destroyed window. */
int GetWindowTextA(HWND h, LPSTR buf, int cch)
{
    if (!QvW(h) || !buf || cch <= 0)
        return 0;
    return (int)SendMessageA(h, WM_GETTEXT, cch, (LPARAM)buf);
}

/* GetWindowTextLengthA: the text length through WM_GETTEXTLENGTH. */
int GetWindowTextLengthA(HWND h)
{
    if (!QvW(h))
        return 0;
    return (int)SendMessageA(h, WM_GETTEXTLENGTH, 0, 0);
}

/* GetParent: the parent of a child window, the owner of an owned top-level window. */
HWND GetParent(HWND h)
{
    QvWnd *w = QvW(h);
    if (!w)
        return nullptr;
    if (w->parent)
        return QvH(w->parent);
    return w->owner ? QvH(w->owner) : nullptr;
}

/* GetWindow: GW_CHILD (first child), GW_HWNDNEXT (next sibling), GW_HWNDFIRST, GW_OWNER. */
HWND GetWindow(HWND h, UINT cmd)
{
    QvWnd *w = QvW(h);
    if (!w)
        return nullptr;
    switch (cmd) {
    case GW_CHILD:
        for (QvWnd *c : w->children)
            if (c->alive)
                return QvH(c);
        return nullptr;
    case GW_OWNER:
        return w->owner ? QvH(w->owner) : nullptr;
    case GW_HWNDFIRST:
    case GW_HWNDNEXT: {
        const std::vector<QvWnd *> &sib = w->parent ? w->parent->children : g_qvTopLevels;
        if (cmd == GW_HWNDFIRST)
            return sib.empty() ? nullptr : QvH(sib.front());
        for (size_t i = 0; i < sib.size(); i++)
            if (sib[i] == w)
                return i + 1 < sib.size() ? QvH(sib[i + 1]) : nullptr;
        return nullptr;
    }
    }
    return nullptr;
}

HWND GetDesktopWindow(void) { return nullptr; }

/* FindWindowA: a live top-level window by class and/or title (case-insensitive class). */
HWND FindWindowA(LPCSTR cls, LPCSTR title)
{
    for (QvWnd *w : g_qvTopLevels) {
        if (!w->alive)
            continue;
        if (cls && !IS_INTRESOURCE(cls) && strcasecmp(w->cls->name.c_str(), cls) != 0)
            continue;
        if (title && w->text != title)
            continue;
        return QvH(w);
    }
    return nullptr;
}

/* GetWindowLongPtrA/SetWindowLongPtrA: style, extended style, procedure, instance, id,
 * user data, and for dialogs DWLP_MSGRESULT and DWLP_USER.  Set returns the old value. */
LONG_PTR GetWindowLongPtrA(HWND h, int idx)
{
    QvWnd *w = QvW(h);
    if (!w)
        return 0;
    switch (idx) {
    case GWL_STYLE:
        return (LONG_PTR)(LONG)w->style;
    case GWL_EXSTYLE:
        return (LONG_PTR)w->exStyle;
    case GWLP_WNDPROC:
        return (LONG_PTR)w->proc;
    case GWLP_HINSTANCE:
        return (LONG_PTR)w->inst;
    case GWLP_ID:
        return w->id;
    case GWLP_USERDATA:
        return w->userData;
    }
    if (w->isDialog && idx == DWLP_MSGRESULT)
        return w->dlgMsgResult;
    if (w->isDialog && idx == DWLP_USER)
        return w->dlgUser;
    return 0;
}

/* SetWindowLongPtrA: sets the style, extended style, window procedure, user data, id or
 * (for dialogs) DWLP_MSGRESULT/DWLP_USER; returns the previous value, 0 for a NULL or
 * destroyed window.  A new style is stored but, unlike Windows, does not change the frame. */
LONG_PTR SetWindowLongPtrA(HWND h, int idx, LONG_PTR v)
{
    QvWnd *w = QvW(h);
    if (!w)
        return 0;
    LONG_PTR old = GetWindowLongPtrA(h, idx);
    switch (idx) {
    case GWL_STYLE:
        w->style = (DWORD)v;
        return old;
    case GWL_EXSTYLE:
        w->exStyle = (DWORD)v;
        return old;
    case GWLP_WNDPROC:
        if (v)
            w->proc = (WNDPROC)v;
        return old;
    case GWLP_HINSTANCE:
        w->inst = (HINSTANCE)v;
        return old;
    case GWLP_ID:
        w->id = v;
        return old;
    case GWLP_USERDATA:
        w->userData = v;
        return old;
    }
    if (w->isDialog && idx == DWLP_MSGRESULT) {
        w->dlgMsgResult = v;
        return old;
    }
    if (w->isDialog && idx == DWLP_USER) {
        w->dlgUser = v;
        return old;
    }
    return 0;
}

/* Records a focus change (from SetFocus or from Qt) and sends WM_KILLFOCUS to the window
 * losing it and WM_SETFOCUS to the one getting it. */
void QvNoteFocus(QvWnd *w)
{
    if (w == g_qvFocus)
        return;
    QvWnd *old = g_qvFocus;
    g_qvFocus = w;
    if (old && old->alive)
        SendMessageA(QvH(old), WM_KILLFOCUS, (WPARAM)QvH(w), 0);
    if (w && w->alive && g_qvFocus == w)
        SendMessageA(QvH(w), WM_SETFOCUS, (WPARAM)(old && old->alive ? QvH(old) : nullptr), 0);
}

/* SetFocus: returns the window that had the focus. NULL removes the focus. */
HWND SetFocus(HWND h)
{
    QvWnd *old = g_qvFocus && g_qvFocus->alive ? g_qvFocus : nullptr;
    QvWnd *w = QvW(h);
    if (h && !w)
        return nullptr;
    if (w && w->client) {
        QWidget *target = w->client;
        if (target->focusProxy())
            target = target->focusProxy();
        if (target->focusPolicy() == Qt::NoFocus)
            target->setFocusPolicy(Qt::StrongFocus);
        target->setFocus(Qt::OtherFocusReason);
    }
    QvNoteFocus(w);
    return old ? QvH(old) : nullptr;
}

HWND GetFocus(void) { return g_qvFocus && g_qvFocus->alive ? QvH(g_qvFocus) : nullptr; }

/* The active window is the top-level window that holds the focus. */
HWND GetActiveWindow(void)
{
    QvWnd *f = g_qvFocus && g_qvFocus->alive ? QvTopLevelOf(g_qvFocus) : nullptr;
    return f ? QvH(f) : nullptr;
}

/* SetActiveWindow: activates the window's top-level window and gives it the focus unless
 * the focus is already inside it; returns the previously active window. */
HWND SetActiveWindow(HWND h)
{
    QvWnd *w = QvW(h);
    HWND old = GetActiveWindow();
    if (!w)
        return nullptr;
    w = QvTopLevelOf(w);
    if (w->frame) {
        if (!g_qvHeadless)
            w->frame->raise();
        w->frame->activateWindow();
    }
    if (!g_qvFocus || QvTopLevelOf(g_qvFocus) != w)
        SetFocus(QvH(w));
    return old;
}

BOOL SetForegroundWindow(HWND h) { return SetActiveWindow(h) != nullptr || QvW(h) != nullptr; }

/* SetCapture: mouse messages go to the window until ReleaseCapture; returns the window
 * that had the capture. */
HWND SetCapture(HWND h)
{
    QvWnd *old = g_capture && g_capture->alive ? g_capture : nullptr;
    QvWnd *w = QvW(h);
    if (w && w->client)
        w->client->grabMouse();
    g_capture = w;
    return old ? QvH(old) : nullptr;
}

/* ReleaseCapture: ends the mouse capture. */
BOOL ReleaseCapture(void)
{
    if (g_capture && g_capture->alive && g_capture->client)
        g_capture->client->releaseMouse();
    g_capture = nullptr;
    return TRUE;
}

HWND GetCapture(void) { return g_capture && g_capture->alive ? QvH(g_capture) : nullptr; }

/* GetCursorPos: the mouse pointer in screen coordinates. */
BOOL GetCursorPos(LPPOINT p)
{
    if (!p)
        return FALSE;
    QPoint q = QCursor::pos();
    p->x = q.x(), p->y = q.y();
    return TRUE;
}

BOOL MessageBeep(UINT)
{
    if (!g_qvHeadless)
        QApplication::beep();
    return TRUE;
}

/* GetSystemMetrics: the screen size and the rectangle of all screens together (both
 * overridable in tests), the number of screens (0 when the process has no display), and
 * the fixed sizes this layer uses for borders, caption, menu bar, scroll bar and icons. */
int GetSystemMetrics(int idx)
{
    int w, h;
    switch (idx) {
    case SM_CMONITORS:
        return g_qvNoDisplay ? 0 : std::max(1, (int)QGuiApplication::screens().size());
    case SM_CXSCREEN:
        QvScreenSize(&w, &h);
        return w;
    case SM_CYSCREEN:
        QvScreenSize(&w, &h);
        return h;
    case SM_XVIRTUALSCREEN:
    case SM_YVIRTUALSCREEN:
    case SM_CXVIRTUALSCREEN:
    case SM_CYVIRTUALSCREEN: {
        RECT v = QvVirtualScreen();
        return idx == SM_XVIRTUALSCREEN ? v.left : idx == SM_YVIRTUALSCREEN ? v.top
             : idx == SM_CXVIRTUALSCREEN ? v.right - v.left : v.bottom - v.top;
    }
    case SM_CXVSCROLL:
        return QvScrollBarWidth();
    case SM_CYCAPTION:
        return 23;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CYMENU:
        return QvMenuBarHeight();
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    }
    return 0;
}

/* SystemParametersInfoA: SPI_GETWHEELSCROLLLINES gives the lines one notch of the mouse
 * wheel scrolls, from the desktop's setting (3 by default).  Other actions fail (FALSE). */
BOOL SystemParametersInfoA(UINT action, UINT, LPVOID pv, UINT)
{
    if (action == SPI_GETWHEELSCROLLLINES && pv) {
        int lines = QApplication::wheelScrollLines();
        *(UINT *)pv = lines > 0 ? (UINT)lines : 3u;
        return TRUE;
    }
    return FALSE;
}
