/* dialog_nav.cpp - keyboard navigation in dialogs (IsDialogMessageA: Tab and Shift+Tab
 * between WS_TABSTOP controls, Enter for the default button, Escape for IDCANCEL, arrow keys
 * within a group) and the dialog item helpers (GetDlgItem, Set/GetDlgItemText/Int,
 * CheckDlgButton, CheckRadioButton, ...). */
#include <cstdlib>
#include "layer_p.h"

#define QV_DLGC_HASSETSEL 0x0008
#define QV_DLGC_DEFPUSHBUTTON 0x0010
#define QV_DLGC_UNDEFPUSHBUTTON 0x0020
#define QV_DLGC_RADIOBUTTON 0x0040
#define QV_DLGC_STATIC 0x0100
#define QV_DLGC_BUTTON 0x2000

static bool Usable(QvWnd *c) { return c->alive && c->visible && c->enabled; }

/* GetNextDlgTabItem: the next (or previous) visible, enabled WS_TABSTOP control after hCtl,
 * wrapping around; with no hCtl the first (or last) one. */
HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL prev)
{
    QvWnd *d = QvW(hDlg);
    if (!d)
        return nullptr;
    std::vector<QvWnd *> stops;
    for (QvWnd *c : d->children)
        if (Usable(c) && (c->style & WS_TABSTOP))
            stops.push_back(c);
    if (stops.empty())
        return nullptr;
    QvWnd *cur = QvW(hCtl);
    int n = (int)stops.size(), at = -1;
    for (int i = 0; i < n; i++)
        if (stops[i] == cur)
            at = i;
    if (at < 0) {
        if (cur) {
            /* a control that is not a tab stop: continue from its place in the order */
            int pos = -1;
            for (int i = 0; i < (int)d->children.size(); i++)
                if (d->children[i] == cur)
                    pos = i;
            for (int k = 1; k <= (int)d->children.size() && pos >= 0; k++) {
                int j = prev ? (pos - k + (int)d->children.size()) % (int)d->children.size() : (pos + k) % (int)d->children.size();
                QvWnd *c = d->children[j];
                if (Usable(c) && (c->style & WS_TABSTOP))
                    return QvH(c);
            }
        }
        return QvH(prev ? stops.back() : stops.front());
    }
    return QvH(stops[prev ? (at - 1 + n) % n : (at + 1) % n]);
}

/* The controls of cur's group: from the WS_GROUP control at or before it to the one
 * before the next WS_GROUP control. */
static std::vector<QvWnd *> GroupOf(QvWnd *d, QvWnd *cur)
{
    std::vector<QvWnd *> all = d->children, grp;
    int pos = -1;
    for (int i = 0; i < (int)all.size(); i++)
        if (all[i] == cur)
            pos = i;
    if (pos < 0)
        return grp;
    int start = pos;
    while (start > 0 && !(all[start]->style & WS_GROUP))
        start--;
    for (int i = start; i < (int)all.size(); i++) {
        if (i > start && (all[i]->style & WS_GROUP))
            break;
        grp.push_back(all[i]);
    }
    return grp;
}

static HWND DefaultButton(QvWnd *d)
{
    QvWnd *f = g_qvFocus;
    if (f && f->parent == d && f->ctlKind == QVC_BUTTON) {
        DWORD t = f->style & BS_TYPEMASK;
        if (t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON)
            return QvH(f);
    }
    for (QvWnd *c : d->children)
        if (c->alive && c->ctlKind == QVC_BUTTON && (c->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return QvH(c);
    return nullptr;
}

static void PressButton(HWND hDlg, int id, HWND ctl)
{
    QvWnd *c = QvW(ctl);
    if (c && !c->enabled)
        return;
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)ctl);
}

static void FocusControl(HWND c)
{
    SetFocus(c);
    if (SendMessageA(c, WM_GETDLGCODE, 0, 0) & QV_DLGC_HASSETSEL)
        SendMessageA(c, EM_SETSEL, 0, -1);
}

/* The character after a single '&' in a control's text, lower-cased; 0 if none. */
static QChar MnemonicOf(QvWnd *c)
{
    QString t = QvFromAnsi(c->text.c_str());
    for (int i = 0; i + 1 < t.size(); i++) {
        if (t[i] != '&')
            continue;
        if (t[i + 1] == '&') {
            i++;
            continue;
        }
        return t[i + 1].toLower();
    }
    return QChar();
}

/* Alt+letter (or the letter, when the focus control takes no characters): a button with
 * that mnemonic is focused and pressed; a label's mnemonic focuses the next tab stop after
 * it, as Windows dialogs do.  Returns whether a control had it. */
static bool UseMnemonic(QvWnd *d, char ch)
{
    QChar want = QvFromAnsi(&ch, 1)[0].toLower();
    auto &all = d->children;
    for (size_t i = 0; i < all.size(); i++) {
        QvWnd *c = all[i];
        if (!c->alive || !c->visible || MnemonicOf(c) != want)
            continue;
        if (c->ctlKind == QVC_STATIC || (c->ctlKind == QVC_BUTTON && (c->style & BS_TYPEMASK) == BS_GROUPBOX)) {
            if (c->style & SS_NOPREFIX && c->ctlKind == QVC_STATIC)
                continue;
            for (size_t k = i + 1; k < all.size(); k++)
                if (Usable(all[k]) && all[k]->ctlKind != QVC_STATIC &&
                    !(all[k]->ctlKind == QVC_BUTTON && (all[k]->style & BS_TYPEMASK) == BS_GROUPBOX)) {
                    FocusControl(QvH(all[k]));
                    return true;
                }
            return false;
        }
        if (c->ctlKind == QVC_BUTTON && c->enabled) {
            SetFocus(QvH(c));
            SendMessageA(QvH(c), BM_CLICK, 0, 0);
            return true;
        }
        if (Usable(c)) {
            FocusControl(QvH(c));
            return true;
        }
    }
    return false;
}

/* IsDialogMessageA: if the message is for the dialog or one of its controls, handles it
 * as a dialog does and returns TRUE (the caller must not dispatch it again):
 *  - Tab / Shift+Tab move the focus between tab stops (an edit gets its text selected);
 *  - Enter presses the focused push button, else the default button, else IDOK - unless
 *    the control wants Enter (a multi-line edit with ES_WANTRETURN);
 *  - Escape sends IDCANCEL;
 *  - arrow keys move through the focus control's group when the control does not want
 *    them (an automatic radio button gets checked);
 *  - Alt+letter (or the letter where no characters are wanted) picks the control whose
 *    text marks that letter with '&';
 *  - everything else is translated and dispatched. */
BOOL IsDialogMessageA(HWND hDlg, LPMSG m)
{
    QvWnd *d = QvW(hDlg);
    if (!d || !m)
        return FALSE;
    QvWnd *target = QvW(m->hwnd);
    if (!target || !QvIsDescendant(d, target))
        return FALSE;
    if (m->message == WM_KEYDOWN) {
        LRESULT code = SendMessageA(m->hwnd, WM_GETDLGCODE, m->wParam, (LPARAM)m);
        bool all = code & DLGC_WANTALLKEYS;
        switch (m->wParam) {
        case VK_TAB:
            if (code & DLGC_WANTTAB)
                break;
            {
                HWND next = GetNextDlgTabItem(hDlg, target == d ? nullptr : m->hwnd, QvKeyDown(VK_SHIFT));
                if (next)
                    FocusControl(next);
            }
            return TRUE;
        case VK_RETURN:
            if (all)
                break;
            {
                HWND b = DefaultButton(d);
                int id = b ? (int)QvW(b)->id : IDOK;
                if (!b)
                    b = GetDlgItem(hDlg, IDOK);
                PressButton(hDlg, id, b);
            }
            return TRUE;
        case VK_ESCAPE:
            if (all)
                break;
            PressButton(hDlg, IDCANCEL, GetDlgItem(hDlg, IDCANCEL));
            return TRUE;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            if (code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS))
                break;
            if (target != d) {
                std::vector<QvWnd *> grp = GroupOf(d, target);
                int n = (int)grp.size(), at = -1;
                for (int i = 0; i < n; i++)
                    if (grp[i] == target)
                        at = i;
                bool back = m->wParam == VK_LEFT || m->wParam == VK_UP;
                for (int k = 1; k < n && at >= 0; k++) {
                    QvWnd *c = grp[back ? (at - k + n) % n : (at + k) % n];
                    if (!Usable(c) || c->ctlKind == QVC_STATIC)
                        continue;
                    SetFocus(QvH(c));
                    if (c->ctlKind == QVC_BUTTON && (c->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                        SendMessageA(QvH(c), BM_CLICK, 0, 0);
                    break;
                }
                return TRUE;
            }
            break;
        }
    } else if (m->message == WM_SYSCHAR) {
        if (UseMnemonic(d, (char)m->wParam))
            return TRUE;
    } else if (m->message == WM_CHAR) {
        LRESULT code = SendMessageA(m->hwnd, WM_GETDLGCODE, m->wParam, (LPARAM)m);
        if (!(code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) && m->wParam > ' ' && UseMnemonic(d, (char)m->wParam))
            return TRUE;
        if ((m->wParam == '\t' && !(code & DLGC_WANTTAB)) ||
            ((m->wParam == '\r' || m->wParam == 27) && !(code & DLGC_WANTALLKEYS)))
            return TRUE; /* the key-down already did its work */
    }
    TranslateMessage(m);
    DispatchMessageA(m);
    return TRUE;
}

/* GetDlgItem: the direct child with that id. */
HWND GetDlgItem(HWND hDlg, int id)
{
    QvWnd *d = QvW(hDlg);
    if (!d)
        return nullptr;
    for (QvWnd *c : d->children)
        if (c->alive && (int)c->id == id)
            return QvH(c);
    return nullptr;
}

int GetDlgCtrlID(HWND h)
{
    QvWnd *w = QvW(h);
    return w && w->parent ? (int)w->id : 0;
}

LRESULT SendDlgItemMessageA(HWND hDlg, int id, UINT msg, WPARAM wp, LPARAM lp)
{
    HWND c = GetDlgItem(hDlg, id);
    return c ? SendMessageA(c, msg, wp, lp) : 0;
}

BOOL SetDlgItemTextA(HWND hDlg, int id, LPCSTR s)
{
    HWND c = GetDlgItem(hDlg, id);
    return c ? SetWindowTextA(c, s) : FALSE;
}

UINT GetDlgItemTextA(HWND hDlg, int id, LPSTR buf, int cch)
{
    HWND c = GetDlgItem(hDlg, id);
    if (!c) {
        if (buf && cch > 0)
            buf[0] = 0;
        return 0;
    }
    return (UINT)GetWindowTextA(c, buf, cch);
}

BOOL SetDlgItemInt(HWND hDlg, int id, UINT v, BOOL isSigned)
{
    char buf[32];
    if (isSigned)
        snprintf(buf, sizeof buf, "%d", (int)v);
    else
        snprintf(buf, sizeof buf, "%u", v);
    return SetDlgItemTextA(hDlg, id, buf);
}

/* GetDlgItemInt: the text as a decimal number, leading and trailing blanks allowed; a sign
 * only when signed; *ok is FALSE (and the result 0) for anything else or an overflow. */
UINT GetDlgItemInt(HWND hDlg, int id, BOOL *ok, BOOL isSigned)
{
    if (ok)
        *ok = FALSE;
    HWND c = GetDlgItem(hDlg, id);
    if (!c)
        return 0;
    char buf[64];
    GetWindowTextA(c, buf, sizeof buf);
    const char *p = buf;
    while (*p == ' ')
        p++;
    bool neg = false;
    if (isSigned && (*p == '-' || *p == '+'))
        neg = *p++ == '-';
    if (*p < '0' || *p > '9')
        return 0;
    unsigned long long v = 0;
    while (*p >= '0' && *p <= '9') {
        v = v * 10 + (unsigned)(*p++ - '0');
        if (v > 0xFFFFFFFFull)
            return 0;
    }
    while (*p == ' ')
        p++;
    if (*p)
        return 0;
    if (isSigned) {
        if ((!neg && v > 0x7FFFFFFFull) || (neg && v > 0x80000000ull))
            return 0;
        if (ok)
            *ok = TRUE;
        return neg ? (UINT)(-(long long)v) : (UINT)v;
    }
    if (ok)
        *ok = TRUE;
    return (UINT)v;
}

BOOL CheckDlgButton(HWND hDlg, int id, UINT check)
{
    HWND c = GetDlgItem(hDlg, id);
    if (!c)
        return FALSE;
    SendMessageA(c, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND hDlg, int id)
{
    HWND c = GetDlgItem(hDlg, id);
    return c ? (UINT)SendMessageA(c, BM_GETCHECK, 0, 0) : 0;
}

/* CheckRadioButton: checks idCheck and unchecks the other buttons whose ids lie in
 * first..last. */
BOOL CheckRadioButton(HWND hDlg, int first, int last, int idCheck)
{
    QvWnd *d = QvW(hDlg);
    if (!d)
        return FALSE;
    for (QvWnd *c : d->children)
        if (c->alive && c->id >= first && c->id <= last)
            SendMessageA(QvH(c), BM_SETCHECK, c->id == idCheck ? BST_CHECKED : BST_UNCHECKED, 0);
    return TRUE;
}
