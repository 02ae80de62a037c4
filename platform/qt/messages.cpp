/* messages.cpp - the message queue and dispatch: SendMessageA (synchronous call of the
 * window procedure), PostMessageA/PostQuitMessage (queued), GetMessageA/PeekMessageA
 * waiting on Qt's event loop, TranslateMessage (key-down to WM_CHAR), DispatchMessageA and
 * DefWindowProcA's default handling. */
#include <QApplication>
#include <QMenuBar>
#include <QKeyEvent>
#include <QElapsedTimer>
#include "access_p.h"

std::deque<QvQueuedMsg> g_qvQueue;
bool g_qvQuit = false;
int g_qvQuitCode = 0;
static int g_qvSendDepth = 0; /* window procedures running now */

static DWORD NowMs(void)
{
    static QElapsedTimer *t = nullptr;
    if (!t) {
        t = new QElapsedTimer;
        t->start();
    }
    return (DWORD)t->elapsed();
}

/* SendMessageA: calls the window procedure now and returns its result; 0 for a NULL or
 * destroyed window. */
LRESULT SendMessageA(HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    QvWnd *w = QvW(h);
    if (!w)
        return 0;
    WNDPROC p = w->proc ? w->proc : DefWindowProcA;
    g_qvSendDepth++;
    LRESULT r = p(h, msg, wp, lp);
    g_qvSendDepth--;
    return r;
}

/* Deletes the widgets of destroyed windows, but only from the program's outermost loop:
 * inside a window procedure a widget being deleted may still be handling its event. */
void QvDeleteDeadWidgets(void)
{
    if (g_qvSendDepth == 0)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/* CallWindowProcA: calls the procedure with the message (0 for a NULL procedure). */
LRESULT CallWindowProcA(WNDPROC p, HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    if (!p)
        return 0;
    return p(h, msg, wp, lp);
}

static void Enqueue(HWND h, UINT msg, WPARAM wp, LPARAM lp, unsigned keys = 0)
{
    MSG m;
    m.hwnd = h;
    m.message = msg;
    m.wParam = wp;
    m.lParam = lp;
    m.time = NowMs();
    POINT p;
    GetCursorPos(&p);
    m.pt = p;
    g_qvQueue.push_back(QvQueuedMsg(m, keys));
}

/* PostMessageA: queues the message for the loop; a NULL window makes a thread message.
 * Fails (FALSE) for a destroyed window. */
BOOL PostMessageA(HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    if (h && !QvW(h))
        return FALSE;
    Enqueue(h, msg, wp, lp);
    return TRUE;
}

void QvPostInput(HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    if (QvW(h))
        Enqueue(h, msg, wp, lp);
}

/* Messages queued for a window die with it. */
void QvRemoveQueued(QvWnd *w)
{
    HWND h = QvH(w);
    for (auto it = g_qvQueue.begin(); it != g_qvQueue.end();)
        it = it->hwnd == h ? g_qvQueue.erase(it) : it + 1;
}

/* PostQuitMessage: the loop gets WM_QUIT once no other message is waiting. */
void PostQuitMessage(int code)
{
    g_qvQuit = true;
    g_qvQuitCode = code;
}

static bool Matches(const MSG &m, HWND h, UINT lo, UINT hi)
{
    if (h) {
        QvWnd *w = QvW(m.hwnd), *f = QvW(h);
        if (!w || !f || !QvIsDescendant(f, w))
            return false;
    }
    if (lo == 0 && hi == 0)
        return true;
    return m.message >= lo && m.message <= hi;
}

/* Takes the first matching queued message; WM_QUIT comes when no other is waiting. */
static bool TakeMessage(LPMSG out, HWND h, UINT lo, UINT hi, bool remove)
{
    for (auto it = g_qvQueue.begin(); it != g_qvQueue.end(); ++it) {
        if (Matches(*it, h, lo, hi)) {
            *out = *it;
            if (remove) {
                QvTakeKeyState(*it);
                g_qvQueue.erase(it);
            }
            return true;
        }
    }
    if (g_qvQuit && (lo == 0 || (WM_QUIT >= lo && WM_QUIT <= hi))) {
        MSG q{};
        q.message = WM_QUIT;
        q.wParam = (WPARAM)g_qvQuitCode;
        q.time = NowMs();
        *out = q;
        if (remove)
            g_qvQuit = false;
        return true;
    }
    return false;
}

/* GetMessageA: waits on Qt's event loop (which turns user input into queued messages)
 * until a message exists; returns 0 for WM_QUIT, -1 for a bad window filter. */
bool g_qvLoopStarted = false;

BOOL GetMessageA(LPMSG m, HWND h, UINT lo, UINT hi)
{
    if (!m || (h && !QvW(h)))
        return -1;
    g_qvLoopStarted = true;
    for (;;) {
        if (TakeMessage(m, h, lo, hi, true))
            return m->message != WM_QUIT;
        QvDeleteDeadWidgets();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (TakeMessage(m, h, lo, hi, true))
            return m->message != WM_QUIT;
        if (g_qvHeadless && g_qvQueue.empty()) {
            /* Nothing can arrive from a person while headless: wait briefly for Qt's own
               timers rather than forever. */
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            continue;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

/* PeekMessageA: never waits; PM_REMOVE takes the message out. */
BOOL PeekMessageA(LPMSG m, HWND h, UINT lo, UINT hi, UINT flags)
{
    if (!m)
        return FALSE;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return TakeMessage(m, h, lo, hi, (flags & PM_REMOVE) != 0) ? TRUE : FALSE;
}

/* ---- keys ---------------------------------------------------------------------------- */

std::vector<int> g_qvTestKeys;
static bool g_down[256];     /* as the keyboard's events came from Qt */
static bool g_taken[256];    /* as of the last key message the program took from the queue */

void QvNoteKey(int vk, bool down)
{
    if (vk > 0 && vk < 256)
        g_down[vk] = down;
}

void QvResetKeyState(void)
{
    for (int k = 0; k < 256; k++)
        g_down[k] = g_taken[k] = false;
}

void QvTakeKeyState(const QvQueuedMsg &m)
{
    if (!(m.keys & QV_KEYS_CARRIED))
        return;
    g_taken[VK_SHIFT] = (m.keys & QV_KEYS_SHIFT) != 0;
    g_taken[VK_CONTROL] = (m.keys & QV_KEYS_CTRL) != 0;
    g_taken[VK_MENU] = (m.keys & QV_KEYS_ALT) != 0;
    bool down = m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN;
    if ((down || m.message == WM_KEYUP || m.message == WM_SYSKEYUP) && m.wParam > 0 && m.wParam < 256)
        g_taken[m.wParam] = down;
}

static bool HeldForTest(int vk)
{
    for (int k : g_qvTestKeys)
        if (k == vk)
            return true;
    return false;
}

bool QvKeyDown(int vk) { return HeldForTest(vk) || (vk > 0 && vk < 256 && g_taken[vk]); }

/* GetKeyState: high bit set while the key is down as of the last key message the program
 * took from the queue (or as a test said with QvSetKeysDown); GetAsyncKeyState: as the
 * keyboard is now, whatever is still queued. */
SHORT GetKeyState(int vk) { return QvKeyDown(vk) ? (SHORT)0x8000 : 0; }
SHORT GetAsyncKeyState(int vk) { return HeldForTest(vk) || (vk > 0 && vk < 256 && g_down[vk]) ? (SHORT)0x8000 : 0; }

Qt::KeyboardModifiers QvCurrentModifiers(void)
{
    Qt::KeyboardModifiers m;
    if (QvKeyDown(VK_SHIFT))
        m |= Qt::ShiftModifier;
    if (QvKeyDown(VK_CONTROL))
        m |= Qt::ControlModifier;
    if (QvKeyDown(VK_MENU))
        m |= Qt::AltModifier;
    return m;
}

struct KeyPair { int qt, vk; };
static const KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB}, {Qt::Key_Backtab, VK_TAB}, {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Shift, VK_SHIFT}, {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE}, {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE}, {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_End, VK_END}, {Qt::Key_Home, VK_HOME}, {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP}, {Qt::Key_Right, VK_RIGHT}, {Qt::Key_Down, VK_DOWN}, {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Help, VK_HELP}, {Qt::Key_F1, VK_F1}, {Qt::Key_F2, VK_F2},
    {Qt::Key_F3, VK_F3}, {Qt::Key_F4, VK_F4}, {Qt::Key_F5, VK_F5}, {Qt::Key_F6, VK_F6}, {Qt::Key_F7, VK_F7},
    {Qt::Key_F8, VK_F8}, {Qt::Key_F9, VK_F9}, {Qt::Key_F10, VK_F10}, {Qt::Key_F11, VK_F11}, {Qt::Key_F12, VK_F12},
    {Qt::Key_Plus, 0xBB}, {Qt::Key_Minus, 0xBD}, {Qt::Key_Comma, 0xBC},
    {Qt::Key_Period, 0xBE}, {Qt::Key_Slash, 0xBF}, {Qt::Key_Semicolon, 0xBA}, {Qt::Key_Equal, 0xBB},
    {Qt::Key_BracketLeft, 0xDB}, {Qt::Key_Backslash, 0xDC}, {Qt::Key_BracketRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE}, {Qt::Key_QuoteLeft, 0xC0},
    /* shifted symbols report the key they are on (US layout), as Windows does */
    {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'}, {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'}, {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'}, {Qt::Key_ParenRight, '0'}, {Qt::Key_Underscore, 0xBD}, {Qt::Key_BraceLeft, 0xDB},
    {Qt::Key_BraceRight, 0xDD}, {Qt::Key_Bar, 0xDC}, {Qt::Key_Colon, 0xBA}, {Qt::Key_QuoteDbl, 0xDE},
    {Qt::Key_Less, 0xBC}, {Qt::Key_Greater, 0xBE}, {Qt::Key_Question, 0xBF}, {Qt::Key_AsciiTilde, 0xC0},
};

/* Virtual-key code of a Qt key: letters and digits are their upper-case ASCII codes, the
 * keypad's digits and operators have their own codes. */
int QvVkFromQtKey(int k, bool keypad)
{
    if (keypad) {
        if (k >= Qt::Key_0 && k <= Qt::Key_9)
            return VK_NUMPAD0 + (k - Qt::Key_0);
        switch (k) {
        case Qt::Key_Asterisk: return VK_MULTIPLY;
        case Qt::Key_Plus: return VK_ADD;
        case Qt::Key_Minus: return VK_SUBTRACT;
        case Qt::Key_Period: return VK_DECIMAL;
        case Qt::Key_Slash: return VK_DIVIDE;
        }
    }
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return '0' + (k - Qt::Key_0);
    for (const KeyPair &p : kKeys)
        if (p.qt == k)
            return p.vk;
    return 0;
}

int QvQtKeyFromVk(int vk)
{
    if (vk >= 'A' && vk <= 'Z')
        return Qt::Key_A + (vk - 'A');
    if (vk >= '0' && vk <= '9')
        return Qt::Key_0 + (vk - '0');
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9)
        return Qt::Key_0 + (vk - VK_NUMPAD0);
    for (const KeyPair &p : kKeys)
        if (p.vk == vk)
            return p.qt;
    return 0;
}

bool g_qvForwarding = false;

void QvForwardKey(QWidget *target, int qtKey, Qt::KeyboardModifiers mods, const QString &text, bool release)
{
    if (!target || !qtKey)
        return;
    bool old = g_qvForwarding;
    g_qvForwarding = true;
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QCoreApplication::sendEvent(target, &press);
    if (release) {
        QKeyEvent rel(QEvent::KeyRelease, qtKey, mods, text);
        QCoreApplication::sendEvent(target, &rel);
    }
    g_qvForwarding = old;
}

/* Characters typed with the key-downs that Qt reported, so that TranslateMessage gives the
 * character the keyboard layout produced. */
struct TypedKey { HWND h; WPARAM vk; LPARAM lp; std::string text; QString beyond1252; };
static std::deque<TypedKey> g_typed;

/* Keyboard input for our windows becomes queued WM_KEYDOWN/WM_KEYUP (WM_SYSKEY* with Alt
 * or F10) for the window that has the focus, with the repeat count in the low word of
 * lParam, the scan code in bits 16-23, bit 30 for auto-repeat and bit 31 for key-up. */
/* Whether a widget lies in a window of ours (not in a Qt menu or dialog parented to one). */
static bool OurWindow(QWidget *wid)
{
    QWidget *top = wid->window();
    return top && top->property("qvwnd").isValid();
}

class QvInputFilter : public QObject {
public:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        QEvent::Type t = ev->type();
        if (t == QEvent::FocusIn) {
            if (QWidget *wid = qobject_cast<QWidget *>(obj); wid && OurWindow(wid)) {
                QvWnd *w = QvWndFromWidget(wid);
                if (w && w->alive && !g_qvForwarding) {
                    QvNoteFocus(w);
                    QvAccFocusIn(w);
                }
            }
            return false;
        }
        if (t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::ShortcutOverride)
            return false;
        if (g_qvForwarding)
            return false;
        QWidget *wid = qobject_cast<QWidget *>(obj);
        if (!wid || !OurWindow(wid))
            return false; /* Qt's own pop-ups and boxes (menus, message boxes) keep their keys */
        /* An open menu hands the menu bar the keys it does not use (Left, Right: the
           neighbouring menu); they are the menu's.  While a menu is open no key reaches
           the windows below it. */
        for (QWidget *x = wid; x; x = x->parentWidget())
            if (qobject_cast<QMenuBar *>(x))
                return false;
        if (QApplication::activePopupWidget())
            return true;
        QvWnd *w = QvWndFromWidget(wid);
        if (!w)
            return false;
        if (t == QEvent::ShortcutOverride) {
            ev->accept(); /* keys of our windows are never Qt shortcuts */
            return true;
        }
        QKeyEvent *ke = static_cast<QKeyEvent *>(ev);
        int vk = QvVkFromQtKey(ke->key(), ke->modifiers() & Qt::KeypadModifier);
        bool down = t == QEvent::KeyPress;
        if (!vk && !ke->text().isEmpty() && ke->text()[0].unicode() >= 32)
            vk = 0xDF; /* a character key without a code of its own (VK_OEM_8): its character still comes */
        if (vk)
            QvNoteKey(vk, down);
        if (vk != VK_SHIFT && vk != VK_CONTROL && vk != VK_MENU) {
            QvNoteKey(VK_SHIFT, ke->modifiers() & Qt::ShiftModifier);
            QvNoteKey(VK_CONTROL, ke->modifiers() & Qt::ControlModifier);
            QvNoteKey(VK_MENU, ke->modifiers() & Qt::AltModifier);
        }
        for (QvWnd *x = w; x; x = x->parent)
            if (!x->enabled)
                return true;
        if (!vk)
            return true;
        bool alt = (ke->modifiers() & Qt::AltModifier) || vk == VK_MENU;
        UINT msg = down ? ((alt || vk == VK_F10) ? WM_SYSKEYDOWN : WM_KEYDOWN) : ((alt || vk == VK_F10) ? WM_SYSKEYUP : WM_KEYUP);
        LPARAM lp = 1 | ((LPARAM)(ke->nativeScanCode() & 0xFF) << 16);
        if (alt)
            lp |= 1 << 29;
        if (!down)
            lp |= (LPARAM)(0xC0000000u);
        else if (ke->isAutoRepeat())
            lp |= 1 << 30;
        QvWnd *target = (g_qvFocus && g_qvFocus->alive && QvTopLevelOf(g_qvFocus) == QvTopLevelOf(w)) ? g_qvFocus : w;
        if (down) {
            /* Delete makes no character on Windows (X gives it DEL) */
            TypedKey tk{QvH(target), (WPARAM)vk, lp, vk == VK_DELETE ? std::string() : QvToAnsi(ke->text()), QString()};
            /* a character Windows-1252 lacks: the text as typed, never a '?' */
            for (QChar ch : ke->text())
                if (!QvIn1252(ch.unicode()) || ch.isSurrogate())
                    tk.beyond1252 = ke->text();
            g_typed.push_back(tk);
            if (g_typed.size() > 64)
                g_typed.pop_front();
        }
        unsigned keys = QV_KEYS_CARRIED | (g_down[VK_SHIFT] ? QV_KEYS_SHIFT : 0) |
                        (g_down[VK_CONTROL] ? QV_KEYS_CTRL : 0) | (g_down[VK_MENU] ? QV_KEYS_ALT : 0);
        Enqueue(QvH(target), msg, vk, lp, keys);
        return true;
    }
};

void QvInstallInputFilter(void)
{
    static QvInputFilter *f = nullptr;
    if (!f && qApp) {
        f = new QvInputFilter;
        qApp->installEventFilter(f);
    }
}

/* The character a key-down makes when none was recorded from the keyboard (messages made
 * by the program or a test): letters by Shift, digits, space and the control keys. */
static int CharOfVk(int vk)
{
    bool shift = QvKeyDown(VK_SHIFT), ctrl = QvKeyDown(VK_CONTROL);
    if (vk >= 'A' && vk <= 'Z') {
        if (ctrl)
            return vk - 'A' + 1;
        return shift ? vk : vk + 32;
    }
    if (vk >= '0' && vk <= '9' && !ctrl && !shift)
        return vk;
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9)
        return '0' + vk - VK_NUMPAD0;
    switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return 8;
    case VK_TAB: return 9;
    case VK_ESCAPE: return 27;
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DIVIDE: return '/';
    case VK_DECIMAL: return '.';
    }
    return 0;
}

/* TranslateMessage: queues WM_CHAR (WM_SYSCHAR with Alt) after a key-down that makes a
 * character, with the key-down's lParam.  Returns TRUE for key messages. */
BOOL TranslateMessage(const MSG *m)
{
    if (!m || (m->message != WM_KEYDOWN && m->message != WM_SYSKEYDOWN))
        return FALSE;
    std::string text;
    QString beyond1252;
    bool found = false;
    for (auto it = g_typed.begin(); it != g_typed.end(); ++it)
        if (it->h == m->hwnd && it->vk == m->wParam && it->lp == m->lParam) {
            text = it->text;
            beyond1252 = it->beyond1252;
            found = true;
            g_typed.erase(it);
            break;
        }
    UINT cmsg = m->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    if (found && !beyond1252.isEmpty()) {
        /* no WM_CHAR can carry it: an edit control takes the text as typed (and refuses
           what Windows-1252 lacks, naming it); other windows get no character */
        if (cmsg == WM_CHAR)
            QvEditTypeUnicode(QvW(m->hwnd), beyond1252);
        return TRUE;
    }
    if (found) {
        /* Qt gives Ctrl+letter its control character; keep it so accelerators like ^C
           and the edit control's copy keys work. */
        if (text.empty()) {
            int c = CharOfVk((int)m->wParam);
            if (c == 8 || c == 9 || c == 13 || c == 27)
                text.push_back((char)c);
        }
        /* A character posted for the window would be processed after anything queued
           later; Windows puts it at the front, so do we. */
        for (auto it = text.rbegin(); it != text.rend(); ++it) {
            MSG c = *m;
            c.message = cmsg;
            c.wParam = (unsigned char)*it;
            g_qvQueue.push_front(c);
        }
        return TRUE;
    }
    int c = CharOfVk((int)m->wParam);
    if (c) {
        MSG cm = *m;
        cm.message = cmsg;
        cm.wParam = (WPARAM)c;
        g_qvQueue.push_front(cm);
    }
    return TRUE;
}

/* DispatchMessageA: calls the window procedure of the message's window. */
LRESULT DispatchMessageA(const MSG *m)
{
    if (!m || !m->hwnd)
        return 0;
    return SendMessageA(m->hwnd, m->message, m->wParam, m->lParam);
}

/* WM_SETTEXT / WM_GETTEXT / WM_GETTEXTLENGTH on the window's own text. */
LRESULT QvDefTextMessages(QvWnd *w, UINT msg, WPARAM wp, LPARAM lp, bool *handled)
{
    *handled = true;
    switch (msg) {
    case WM_SETTEXT:
        w->text = lp ? (const char *)lp : "";
        if (!w->parent && w->frame)
            w->frame->setWindowTitle(QvFromAnsiDisplay(w->text.c_str()));
        return TRUE;
    case WM_GETTEXT:
        return QvCopyOut(w->text, (char *)lp, (int)wp);
    case WM_GETTEXTLENGTH:
        return (LRESULT)w->text.size();
    }
    *handled = false;
    return 0;
}

/* Alt+letter opens the menu-bar item with that mnemonic (WM_SYSCHAR's default). */
static bool OpenMenuByMnemonic(QvWnd *w, char c)
{
    QvWnd *top = QvTopLevelOf(w);
    if (!top || !top->menuBar)
        return false;
    QChar want = QChar(c).toLower();
    for (QAction *a : top->menuBar->actions()) {
        QString t = a->text();
        int amp = t.indexOf('&');
        if (amp >= 0 && amp + 1 < t.size() && t[amp + 1].toLower() == want) {
            QvOpenMenuFromKeyboard(top, a);
            return true;
        }
    }
    return false;
}

static bool g_altAlone = false;

/* F10 or a lone Alt selects the first menu-bar item. */
static void OpenFirstMenu(QvWnd *w)
{
    QvWnd *top = QvTopLevelOf(w);
    if (top && top->menuBar && !top->menuBar->actions().isEmpty())
        QvOpenMenuFromKeyboard(top, top->menuBar->actions().first());
}

/* DefWindowProcA: WM_NCCREATE stores the title; WM_CLOSE destroys the window;
 * WM_QUERYENDSESSION lets the session end; WM_PAINT
 * validates through BeginPaint/EndPaint; WM_ERASEBKGND fills with the class brush;
 * WM_SETTEXT/WM_GETTEXT work on the title; WM_SETREDRAW switches painting; WM_MOUSEWHEEL
 * goes to the parent; Alt+letter opens the menu.  Everything else returns 0. */
LRESULT DefWindowProcA(HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    QvWnd *w = QvW(h);
    if (!w)
        return 0;
    bool handled;
    LRESULT r = QvDefTextMessages(w, msg, wp, lp, &handled);
    if (handled)
        return r;
    switch (msg) {
    case WM_NCCREATE: {
        CREATESTRUCTA *cs = (CREATESTRUCTA *)lp;
        if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName))
            QvDefTextMessages(w, WM_SETTEXT, 0, (LPARAM)cs->lpszName, &handled);
        return TRUE;
    }
    case WM_CLOSE:
        DestroyWindow(h);
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(h, &ps);
        EndPaint(h, &ps);
        return 0;
    }
    case WM_ERASEBKGND: {
        HBRUSH br = w->cls ? w->cls->background : nullptr;
        if (!br)
            return 0;
        RECT rc;
        GetClientRect(h, &rc);
        FillRect((HDC)wp, &rc, br);
        return 1;
    }
    case WM_SETREDRAW:
        w->redraw = wp != 0;
        if (w->client)
            w->client->setUpdatesEnabled(w->redraw);
        return 0;
    case WM_SETFONT:
        w->font = (HFONT)wp;
        return 0;
    case WM_GETFONT:
        return (LRESULT)w->font;
    case WM_MOUSEWHEEL:
        if (w->parent)
            return SendMessageA(QvH(w->parent), msg, wp, lp);
        return 0;
    case WM_SYSCHAR:
        if (!OpenMenuByMnemonic(w, (char)wp))
            MessageBeep(0);
        return 0;
    case WM_SYSKEYDOWN:
        g_altAlone = wp == VK_MENU;
        if (wp == VK_F4 && (lp & (1 << 29)))
            PostMessageA(QvH(QvTopLevelOf(w)), WM_CLOSE, 0, 0);
        else if (wp == VK_F10)
            OpenFirstMenu(w);
        return 0;
    case WM_SYSKEYUP:
        if (wp == VK_MENU && g_altAlone)
            OpenFirstMenu(w); /* Alt pressed and released alone enters the menu bar */
        g_altAlone = false;
        return 0;
    case WM_KEYDOWN:
        g_altAlone = false;
        return 0;
    }
    return 0;
}

/* Dispatches a message the way the program's main loop does: a modeless dialog's own
 * messages go through IsDialogMessageA; others are translated and dispatched. */
void QvDispatchLikeLoop(MSG *m)
{
    QvWnd *w = QvW(m->hwnd);
    QvWnd *top = w ? QvTopLevelOf(w) : nullptr;
    if (top && top->isDialog && !top->dlgModal && IsDialogMessageA(QvH(top), m))
        return;
    TranslateMessage(m);
    DispatchMessageA(m);
}
