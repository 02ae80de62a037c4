/* windows.cpp - window records and their life: CreateWindowExA with Windows' creation
 * messages (WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW), DestroyWindow (owned
 * windows first, then WM_DESTROY to the window and its children), handle validation, and
 * the geometry of frame, menu bar, client area and scroll bar. */
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <unordered_set>
#include "access_p.h"
#include "widgets_p.h"

/* The window registries live as long as the process (they are never destroyed).  A
 * destroyed window's record is kept, emptied, in g_dead: the layer's own routines may still
 * look at a record after a message destroyed its window, and a stale handle never matches a
 * new window. */
std::vector<QvWnd *> &g_qvTopLevels = *new std::vector<QvWnd *>;
static std::unordered_set<QvWnd *> &g_live = *new std::unordered_set<QvWnd *>;
static std::vector<QvWnd *> &g_dead = *new std::vector<QvWnd *>;

QvWnd *QvW(HWND h)
{
    QvWnd *w = reinterpret_cast<QvWnd *>(h);
    if (!w || !g_live.count(w) || !w->alive)
        return nullptr;
    return w;
}

QvWnd *QvTopLevelOf(QvWnd *w)
{
    while (w && w->parent)
        w = w->parent;
    return w;
}

bool QvIsDescendant(QvWnd *a, QvWnd *w)
{
    for (; w; w = w->parent)
        if (w == a)
            return true;
    return false;
}

QvWnd *QvWndFromWidget(QWidget *wid)
{
    for (; wid; wid = wid->parentWidget()) {
        QVariant v = wid->property("qvwnd");
        if (v.isValid())
            return QvW((HWND)v.value<void *>());
    }
    return nullptr;
}

int QvMenuBarHeight(void)
{
    static int h = 0;
    if (!h) {
        QMenuBar bar;
        bar.addAction("File");
        h = std::max(20, bar.sizeHint().height());
    }
    return h;
}

int QvScrollBarWidth(void)
{
    return std::max(12, qApp->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

static bool IsTopLevelStyle(DWORD style) { return !(style & WS_CHILD); }

/* Border and caption of a top-level window by its style, as the system metrics give them:
 * a sizing border is 4 pixels, a dialog frame 3, a thin border 1, the caption 23. */
static void FrameParts(QvWnd *w, int *border, int *caption)
{
    DWORD s = w->style;
    int b = 0;
    if (s & WS_THICKFRAME)
        b = 4;
    else if ((s & WS_DLGFRAME) || (w->exStyle & WS_EX_DLGMODALFRAME) || (w->isDialog && (s & DS_MODALFRAME)))
        b = 3;
    else if (s & WS_BORDER)
        b = 1;
    *border = b;
    *caption = ((s & WS_CAPTION) == WS_CAPTION) ? 23 : 0;
}

QvInsets QvNonClient(QvWnd *w)
{
    QvInsets in = {0, 0, 0, 0};
    if (w->parent)
        return in;
    int b, c;
    FrameParts(w, &b, &c);
    in.left = in.right = in.bottom = b;
    in.top = b + c + (w->menu ? QvMenuBarHeight() : 0);
    if (w->vs.visible)
        in.right += QvScrollBarWidth();
    return in;
}

/* The largest window coordinate or size the layer hands to the desktop: X11 keeps both in
 * 16 bits, and no screen is larger. */
static const int64_t kMaxCoord = 32767;

static int ClampCoord(int64_t v) { return (int)std::clamp<int64_t>(v, -kMaxCoord, kMaxCoord); }



/* The client size of a window's rectangle.  Sizes are computed in 64 bits, so a rectangle
 * from absurd coordinates never wraps, and kept within what a desktop window can be. */
void QvClientSize(QvWnd *w, int *cx, int *cy)
{
    QvInsets in = QvNonClient(w);
    int64_t x = (int64_t)w->rc.right - w->rc.left - in.left - in.right;
    int64_t y = (int64_t)w->rc.bottom - w->rc.top - in.top - in.bottom;
    *cx = (int)std::clamp<int64_t>(x, 0, kMaxCoord);
    *cy = (int)std::clamp<int64_t>(y, 0, kMaxCoord);
}

POINT QvClientOriginScreen(QvWnd *w)
{
    POINT p = {0, 0};
    if (!w)
        return p;
    if (!w->parent) {
        QvInsets in = QvNonClient(w);
        p.x = QvEdgeOf(w->rc.left, in.left);
        p.y = QvEdgeOf(w->rc.top, in.top);
        return p;
    }
    POINT pp = QvClientOriginScreen(w->parent);
    p.x = QvEdgeOf(pp.x, w->rc.left);
    p.y = QvEdgeOf(pp.y, w->rc.top);
    return p;
}

static bool g_layingOut = false;

/* Puts the Qt widgets where the record says: the frame widget covers the frame minus border
 * and caption (the window manager draws those), the menu bar on top, the scroll bar at the
 * right and the client area in the rest. */
void QvLayoutFrame(QvWnd *w)
{
    if (!w->frame)
        return;
    bool old = g_layingOut;
    g_layingOut = true;
    if (w->parent) {
        w->frame->setGeometry(ClampCoord(w->rc.left), ClampCoord(w->rc.top),
                              ClampCoord(std::max<int64_t>(0, (int64_t)w->rc.right - w->rc.left)),
                              ClampCoord(std::max<int64_t>(0, (int64_t)w->rc.bottom - w->rc.top)));
    } else {
        int b, c;
        FrameParts(w, &b, &c);
        int fw = ClampCoord(std::max<int64_t>(1, (int64_t)w->rc.right - w->rc.left - 2 * b));
        int fh = ClampCoord(std::max<int64_t>(1, (int64_t)w->rc.bottom - w->rc.top - 2 * b - c));
        if (!(w->style & WS_THICKFRAME))
            w->frame->setFixedSize(fw, fh); /* no sizing border: the user cannot resize it */
        w->frame->setGeometry(ClampCoord((int64_t)w->rc.left + b), ClampCoord((int64_t)w->rc.top + b + c), fw, fh);
        int mh = w->menu ? QvMenuBarHeight() : 0;
        if (w->menuBar) {
            w->menuBar->setGeometry(0, 0, fw, mh);
            w->menuBar->setVisible(w->menu != nullptr);
        }
        int sb = w->vs.visible ? QvScrollBarWidth() : 0;
        if (w->vbar) {
            w->vbar->setGeometry(fw - sb, mh, sb, std::max(0, fh - mh));
            w->vbar->setVisible(w->vs.visible);
        }
        if (w->client)
            w->client->setGeometry(0, mh, std::max(0, fw - sb), std::max(0, fh - mh));
    }
    g_layingOut = old;
    QvEnsureSurface(w);
}

void QvEnsureSurface(QvWnd *w)
{
    if (!w->client || w->ctlKind == QVC_BUTTON || w->ctlKind == QVC_EDIT || w->ctlKind == QVC_STATIC ||
        w->ctlKind == QVC_LISTBOX)
        return;
    int cx, cy;
    QvClientSize(w, &cx, &cy);
    /* Only what a screen can show is ever drawn: the surface never outgrows the desktop,
       whatever size the window was given. */
    int sw, sh;
    QvDesktopSize(&sw, &sh);
    cx = std::clamp(cx, 1, sw), cy = std::clamp(cy, 1, sh);
    if (w->surface.width() >= cx && w->surface.height() >= cy)
        return;
    QImage img(std::max(cx, w->surface.width()), std::max(cy, w->surface.height()), QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    if (!w->surface.isNull() && !w->painter) {
        QPainter p(&img);
        p.drawImage(0, 0, w->surface);
    }
    if (!w->painter)
        w->surface = img;
}

/* WM_SIZE (client size) and WM_MOVE (client origin: screen coordinates for a top-level
 * window, parent client coordinates for a child). */
void QvSendSizeMove(QvWnd *w, bool size, bool move)
{
    HWND h = QvH(w);
    if (size) {
        int cx, cy;
        QvClientSize(w, &cx, &cy);
        WPARAM kind = SIZE_RESTORED;
        if (!w->parent && w->frame && w->frame->isMinimized())
            kind = SIZE_MINIMIZED;
        else if (!w->parent && w->frame && w->frame->isMaximized())
            kind = SIZE_MAXIMIZED;
        SendMessageA(h, WM_SIZE, kind, MAKELPARAM(cx, cy));
    }
    if (move && QvW(h)) {
        POINT p = w->parent ? POINT{w->rc.left, w->rc.top} : QvClientOriginScreen(w);
        SendMessageA(h, WM_MOVE, 0, MAKELPARAM(p.x, p.y));
    }
}

/* CreateWindowExA: a top-level window (overlapped or pop-up, optionally owned) or a child
 * window of a custom class or of a control class.  Messages, in Windows' order: WM_NCCREATE
 * and WM_CREATE (with the CREATESTRUCTA) inside the call, then WM_SIZE and WM_MOVE, then
 * WM_SHOWWINDOW when WS_VISIBLE is given.  A child needs a live parent; WM_NCCREATE
 * returning FALSE or WM_CREATE returning -1 destroys the window and returns NULL.
 * Differences: no WM_GETMINMAXINFO/WM_NCCALCSIZE; CW_USEDEFAULT gives a fixed place. */
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int cx,
                     int cy, HWND hParent, HMENU hMenu, HINSTANCE inst, LPVOID param)
{
    QvInstallInputFilter();
    QvInstallAccessibility();
    QvClass *cls = QvFindClass(className);
    if (!cls)
        return nullptr;
    QvWnd *parent = QvW(hParent);
    if ((style & WS_CHILD) && !parent)
        return nullptr;
    if (hParent && !parent)
        return nullptr;
    QvWnd *w = new QvWnd;
    g_live.insert(w);
    w->cls = cls;
    w->proc = cls->proc;
    w->inst = inst;
    w->style = style;
    w->exStyle = exStyle;
    w->ctlKind = cls->ctlKind == QVC_DIALOG ? QVC_NONE : cls->ctlKind;
    if (IsTopLevelStyle(style)) {
        if (!(style & WS_POPUP))
            w->style |= WS_CAPTION | WS_CLIPSIBLINGS;
        w->owner = parent ? QvTopLevelOf(parent) : nullptr;
        if (hMenu)
            w->menu = hMenu;
        else if (!cls->menuName.empty())
            w->menu = LoadMenuA(cls->inst ? cls->inst : inst, cls->menuName.c_str());
        if (x == CW_USEDEFAULT)
            x = 100, y = 100;
        if (cx == CW_USEDEFAULT)
            cx = 640, cy = 480;
        g_qvTopLevels.push_back(w);
    } else {
        w->parent = parent;
        w->id = (LONG_PTR)(uintptr_t)hMenu;
        parent->children.push_back(w);
        if (x == CW_USEDEFAULT)
            x = y = 0;
        if (cx == CW_USEDEFAULT)
            cx = cy = 0;
    }
    if ((w->style & WS_VSCROLL) && !w->parent)
        w->vs.visible = true;
    if (style & WS_DISABLED)
        w->enabled = false;
    w->rc = {x, y, QvEdgeOf(x, cx), QvEdgeOf(y, cy)};
    w->text = windowName && !IS_INTRESOURCE(windowName) ? windowName : "";

    /* widgets */
    HWND h = QvH(w);
    QVariant hv = QVariant::fromValue((void *)h);
    if (!w->parent) {
        QWidget *ownerFrame = w->owner ? w->owner->frame : nullptr;
        QvFrameWidget *f = new QvFrameWidget(w, ownerFrame);
        w->frame = f;
        f->setProperty("qvwnd", hv);
        QvClientWidget *c = new QvClientWidget(w, f);
        c->setProperty("qvwnd", hv);
        w->client = c;
        if (w->vs.visible || (w->style & WS_VSCROLL)) {
            extern void QvCreateScrollBar(QvWnd *);
            QvCreateScrollBar(w);
        }
        if (w->menu)
            QvAttachMenuBar(w);
        f->setWindowTitle(QvFromAnsiDisplay(w->text.c_str()));
        extern void QvApplyClassIcon(QvWnd *);
        QvApplyClassIcon(w);
    } else {
        QWidget *wid;
        if (w->ctlKind != QVC_NONE)
            wid = QvCreateControlWidget(w, parent->client);
        else
            wid = new QvClientWidget(w, parent->client);
        wid->setProperty("qvwnd", hv);
        w->frame = w->client = wid;
        wid->hide();
    }
    if (!w->enabled && w->client)
        w->client->setEnabled(false);
    if (QAccessible::isActive())
        QvAccLinkLabel(w);
    QvLayoutFrame(w);

    CREATESTRUCTA cs;
    cs.lpCreateParams = param;
    cs.hInstance = inst;
    cs.hMenu = hMenu;
    cs.hwndParent = hParent;
    cs.cx = cx, cs.cy = cy, cs.x = x, cs.y = y;
    cs.style = (LONG)w->style;
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    if (!SendMessageA(h, WM_NCCREATE, 0, (LPARAM)&cs)) {
        DestroyWindow(h);
        return nullptr;
    }
    if (!QvW(h))
        return nullptr;
    if (SendMessageA(h, WM_CREATE, 0, (LPARAM)&cs) == -1) {
        DestroyWindow(h);
        return nullptr;
    }
    if (!QvW(h))
        return nullptr;
    QvSendSizeMove(w, true, true);
    w->sizeSent = true;
    if (QvW(h) && (w->style & WS_VISIBLE)) {
        w->style &= ~WS_VISIBLE;
        ShowWindow(h, SW_SHOW);
    }
    return QvW(h) ? h : nullptr;
}

static void SendDestroyTree(QvWnd *w)
{
    SendMessageA(QvH(w), WM_DESTROY, 0, 0);
    std::vector<QvWnd *> kids = w->children;
    for (QvWnd *c : kids)
        if (c->alive)
            SendDestroyTree(c);
}

static void KillTree(QvWnd *w)
{
    std::vector<QvWnd *> kids = w->children;
    for (QvWnd *c : kids)
        if (c->alive)
            KillTree(c);
    SendMessageA(QvH(w), WM_NCDESTROY, 0, 0);
    QvRemoveQueued(w);
    if (g_qvFocus == w)
        g_qvFocus = nullptr;
    w->alive = false;
    g_live.erase(w);
    g_dead.push_back(w);
    if (w->ownsDlgFont && w->dlgFont)
        DeleteObject(w->dlgFont);
    w->dlgFont = nullptr;
    /* only the small record stays: its drawing surface, texts and lists go now */
    w->surface = QImage();
    w->updateRgn = QRegion();
    w->text.clear();
    w->text.shrink_to_fit();
    w->tabStops.clear();
    w->tabStops.shrink_to_fit();
}

/* DestroyWindow: destroys the windows it owns first, hides the window, sends WM_DESTROY to
 * it and then to its children, then WM_NCDESTROY (children first).  Every handle of the
 * tree is dead afterwards; its widgets are deleted once control returns to Qt. */
BOOL DestroyWindow(HWND h)
{
    QvWnd *w = QvW(h);
    if (!w)
        return FALSE;
    if (!w->parent) {
        std::vector<QvWnd *> owned;
        for (QvWnd *o : g_qvTopLevels)
            if (o->alive && o->owner == w)
                owned.push_back(o);
        for (QvWnd *o : owned)
            DestroyWindow(QvH(o));
        if (!QvW(h))
            return TRUE;
    }
    if (w->visible) {
        w->visible = false;
        if (w->frame)
            w->frame->hide();
    }
    if (w->isDialog && !w->dlgEnded) {
        w->dlgEnded = true;
    }
    SendDestroyTree(w);
    if (!w->alive)
        return TRUE;
    KillTree(w);
    if (w->parent) {
        auto &sib = w->parent->children;
        sib.erase(std::remove(sib.begin(), sib.end(), w), sib.end());
    } else {
        g_qvTopLevels.erase(std::remove(g_qvTopLevels.begin(), g_qvTopLevels.end(), w), g_qvTopLevels.end());
        /* The menu bar assigned to a window is destroyed with it, as on Windows. */
        if (w->menu)
            DestroyMenu(w->menu);
        w->menu = nullptr;
    }
    if (w->frame) {
        w->frame->setProperty("qvwnd", QVariant());
        if (w->parent)
            w->frame->setParent(nullptr);
        w->frame->deleteLater();
    }
    w->frame = w->client = nullptr;
    w->menuBar = nullptr;
    w->vbar = nullptr;
    return TRUE;
}

/* Destroys every window (test reset). */
void QvDestroyAll(void)
{
    while (!g_qvTopLevels.empty()) {
        QvWnd *w = g_qvTopLevels.back();
        if (!DestroyWindow(QvH(w)))
            g_qvTopLevels.pop_back();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

BOOL IsWindow(HWND h) { return QvW(h) != nullptr; }

/* IsWindowVisible: the window and all its ancestors have WS_VISIBLE. */
BOOL IsWindowVisible(HWND h)
{
    for (QvWnd *w = QvW(h); w; w = w->parent)
        if (!w->visible)
            return FALSE;
    return QvW(h) != nullptr;
}

/* IsWindowEnabled: FALSE for a disabled, NULL or destroyed window. */
BOOL IsWindowEnabled(HWND h)
{
    QvWnd *w = QvW(h);
    return w && w->enabled;
}

/* IsIconic: TRUE while a top-level window is minimized. */
BOOL IsIconic(HWND h)
{
    QvWnd *w = QvW(h);
    return w && !w->parent && w->frame && w->frame->isMinimized();
}

/* IsZoomed: TRUE while a top-level window is maximized. */
BOOL IsZoomed(HWND h)
{
    QvWnd *w = QvW(h);
    return w && !w->parent && w->frame && w->frame->isMaximized();
}

/* An owned window is transient for its owner on the desktop (WM_TRANSIENT_FOR on X11), so
 * the window manager keeps it above its owner and minimizes it with it, as Windows does
 * with owned windows.  The owner gets its native window first when it has none yet (the
 * program shows its owned windows before the main window).
 *
 * Both native windows are made without QWidget::winId(): winId() marks a widget native,
 * and Qt then makes every sibling of it native too (its parent's children): an owned
 * window's frame is a child of its owner's frame, so the owner's client area, scroll bar
 * and menu bar would become native child windows.  On Wayland those are separate
 * surfaces, and a line scroll repaints only the scroll bar's.
 *
 * On Wayland a transient window is a child of its owner's (xdg_toplevel.set_parent), and a
 * compositor may then hand the keyboard to the last child whenever the owner is clicked
 * (weston does): so there only a modal dialog is its owner's child, which the owner's
 * click rightly leaves the keyboard; the modeless owned windows (Card Information, Deck
 * Information) are windows of their own, and the keyboard goes to the window clicked. */
void QvMakeTransientForOwner(QvWnd *w)
{
    if (!w->owner || !w->owner->frame || !w->frame)
        return;
    static_cast<QvFrameWidget *>(w->owner->frame)->CreateNativeWindow();
    static_cast<QvFrameWidget *>(w->frame)->CreateNativeWindow();
    QWindow *mine = w->frame->windowHandle(), *owner = w->owner->frame->windowHandle();
    if (!mine || !owner)
        return;
    QWindow *want = (QvOnWayland() && !(w->isDialog && w->dlgModal)) ? nullptr : owner;
    if (mine->transientParent() != want)
        mine->setTransientParent(want);
}

/* Puts the windows owned by w that wait for it (shown while w was hidden or minimized)
 * on the desktop, above w. */
void QvShowOwnedWindows(QvWnd *w)
{
    std::vector<QvWnd *> owned;
    for (QvWnd *o : g_qvTopLevels)
        if (o->alive && o->owner == w && o->frame && o->hiddenWithOwner)
            owned.push_back(o);
    for (QvWnd *o : owned) {
        o->hiddenWithOwner = false;
        if (!o->visible)
            continue;
        QvMakeTransientForOwner(o);
        o->frame->setWindowState(o->frame->windowState() & ~Qt::WindowMinimized);
        o->frame->show();
    }
}

/* ShowWindow: returns whether the window was visible before.  Showing sends WM_SHOWWINDOW
 * and, for a top-level window, activates it and gives it the focus unless the focus is
 * already inside it (a dialog gives it to its first tab stop). */
BOOL ShowWindow(HWND h, int cmd)
{
    QvWnd *w = QvW(h);
    if (!w)
        return FALSE;
    bool was = w->visible;
    bool show = cmd != SW_HIDE;
    if (show != was)
        SendMessageA(h, WM_SHOWWINDOW, show, 0);
    if (!QvW(h))
        return was;
    w->visible = show;
    if (show)
        w->style |= WS_VISIBLE;
    else
        w->style &= ~WS_VISIBLE;
    if (!w->frame)
        return was;
    if (show && !was)
        QvInvalidate(w, QRect(), true); /* a window being shown is painted whole */
    if (!show) {
        w->frame->hide();
        if (g_qvFocus && QvIsDescendant(w, g_qvFocus) && w->parent == nullptr && w->owner)
            SetFocus(QvH(w->owner));
        return was;
    }
    if (w->parent) {
        w->frame->show();
        return was;
    }
    QvMakeTransientForOwner(w);
    /* An owned window appears with its owner: the window manager can keep it above its
       owner only when the owner is on the desktop first. */
    if (w->owner && w->owner->frame && (!w->owner->frame->isVisible() || w->owner->frame->isMinimized())) {
        w->hiddenWithOwner = true;
        return was;
    }
    w->hiddenWithOwner = false;
    switch (cmd) {
    case SW_SHOWMAXIMIZED:
        w->frame->showMaximized();
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        w->frame->showMinimized();
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        /* a minimized or maximized window gets its normal size and place back */
        if (w->frame->isMinimized() || w->frame->isMaximized())
            w->frame->showNormal();
        else
            w->frame->show();
        break;
    default:
        w->frame->show();
    }
    if (!w->frame->isMinimized())
        QvShowOwnedWindows(w);
    bool activate = cmd != SW_SHOWNOACTIVATE && cmd != SW_SHOWNA && cmd != SW_SHOWMINNOACTIVE && cmd != SW_MINIMIZE;
    if (activate) {
        if (!g_qvHeadless)
            w->frame->raise();
        w->frame->activateWindow();
        if (!g_qvFocus || QvTopLevelOf(g_qvFocus) != w) {
            HWND target = h;
            if (w->isDialog) {
                HWND first = GetNextDlgTabItem(h, nullptr, FALSE);
                if (first)
                    target = first;
            }
            SetFocus(target);
        }
    }
    return was;
}

/* EnableWindow: returns whether the window was disabled before.  A disabled window gets no
 * keyboard or mouse input; its owned windows stay usable (so a modal dialog works while
 * its owner is disabled). */
BOOL EnableWindow(HWND h, BOOL enable)
{
    QvWnd *w = QvW(h);
    if (!w)
        return FALSE;
    bool wasDisabled = !w->enabled;
    w->enabled = enable != 0;
    if (enable)
        w->style &= ~WS_DISABLED;
    else
        w->style |= WS_DISABLED;
    if (w->client)
        w->client->setEnabled(w->enabled);
    if (w->menuBar)
        w->menuBar->setEnabled(w->enabled);
    if (w->vbar)
        w->vbar->setEnabled(w->enabled);
    if (wasDisabled == !w->enabled)
        return wasDisabled;
    SendMessageA(h, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

/* Changes the record's rectangle, re-lays out the widgets and sends WM_MOVE/WM_SIZE for
 * what changed. */
static void SetWindowRectangle(QvWnd *w, RECT r, bool repaint)
{
    bool moved = r.left != w->rc.left || r.top != w->rc.top;
    bool sized = (int64_t)r.right - r.left != (int64_t)w->rc.right - w->rc.left ||
                 (int64_t)r.bottom - r.top != (int64_t)w->rc.bottom - w->rc.top;
    w->rc = r;
    QvLayoutFrame(w);
    if (sized && repaint)
        QvInvalidate(w, QRect(), true);
    QvSendSizeMove(w, sized, moved);
}

/* MoveWindow: new frame rectangle (screen coordinates for a top-level window, parent client
 * coordinates for a child); WM_MOVE and WM_SIZE follow for what changed. */
BOOL MoveWindow(HWND h, int x, int y, int cx, int cy, BOOL repaint)
{
    QvWnd *w = QvW(h);
    if (!w)
        return FALSE;
    SetWindowRectangle(w, RECT{x, y, QvEdgeOf(x, cx), QvEdgeOf(y, cy)}, repaint);
    return TRUE;
}

/* SetWindowPos: position and size (with SWP_NOMOVE/SWP_NOSIZE), and SWP_SHOWWINDOW /
 * SWP_HIDEWINDOW.  The z-order argument is honoured only as "bring to top". */
BOOL SetWindowPos(HWND h, HWND after, int x, int y, int cx, int cy, UINT flags)
{
    QvWnd *w = QvW(h);
    if (!w)
        return FALSE;
    RECT r = w->rc;
    if (!(flags & SWP_NOMOVE)) {
        int64_t wd = (int64_t)r.right - r.left, ht = (int64_t)r.bottom - r.top;
        r = {x, y, QvEdgeOf(x, wd), QvEdgeOf(y, ht)};
    }
    if (!(flags & SWP_NOSIZE)) {
        r.right = QvEdgeOf(r.left, cx);
        r.bottom = QvEdgeOf(r.top, cy);
    }
    SetWindowRectangle(w, r, !(flags & SWP_NOREDRAW));
    if (!(flags & SWP_NOZORDER) && after == HWND_TOP && w->frame)
        if (!g_qvHeadless)
            w->frame->raise();
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(h, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(h, SW_HIDE);
    return TRUE;
}

/* GetWindowRect: the frame in screen coordinates (for a top-level window exactly what was
 * last passed to CreateWindowExA/MoveWindow or set by the user). */
BOOL GetWindowRect(HWND h, LPRECT r)
{
    QvWnd *w = QvW(h);
    if (!w || !r)
        return FALSE;
    if (!w->parent) {
        *r = w->rc;
        return TRUE;
    }
    POINT o = QvClientOriginScreen(w->parent);
    *r = w->rc;
    OffsetRect(r, o.x, o.y);
    return TRUE;
}

/* GetClientRect: (0, 0, width, height) of the client area - below the menu bar, inside the
 * border, left of the vertical scroll bar. */
BOOL GetClientRect(HWND h, LPRECT r)
{
    QvWnd *w = QvW(h);
    if (!w || !r)
        return FALSE;
    int cx, cy;
    QvClientSize(w, &cx, &cy);
    *r = {0, 0, cx, cy};
    return TRUE;
}

/* ClientToScreen: client coordinates of the window to screen coordinates. */
BOOL ClientToScreen(HWND h, LPPOINT p)
{
    QvWnd *w = QvW(h);
    if (!w || !p)
        return FALSE;
    POINT o = QvClientOriginScreen(w);
    p->x += o.x, p->y += o.y;
    return TRUE;
}

/* ScreenToClient: screen coordinates to the window's client coordinates. */
BOOL ScreenToClient(HWND h, LPPOINT p)
{
    QvWnd *w = QvW(h);
    if (!w || !p)
        return FALSE;
    POINT o = QvClientOriginScreen(w);
    p->x -= o.x, p->y -= o.y;
    return TRUE;
}

/* MapWindowPoints: from one window's client coordinates to another's (NULL = screen);
 * returns the offset packed as Windows does (low word x, high word y). */
int MapWindowPoints(HWND from, HWND to, LPPOINT pts, UINT n)
{
    POINT a = {0, 0}, b = {0, 0};
    if (from) {
        if (!QvW(from))
            return 0;
        a = QvClientOriginScreen(QvW(from));
    }
    if (to) {
        if (!QvW(to))
            return 0;
        b = QvClientOriginScreen(QvW(to));
    }
    int dx = a.x - b.x, dy = a.y - b.y;
    for (UINT i = 0; pts && i < n; i++)
        pts[i].x += dx, pts[i].y += dy;
    return MAKELONG(dx, dy);
}
