/* dialogs.cpp - dialogs built from compiled templates: CreateDialogParamA (modeless) and
 * DialogBoxParamA (modal, with its own message loop until EndDialog), dialog units from the
 * dialog font, WM_SETFONT/WM_INITDIALOG and the first-focus rule, DS_CENTER, and the dialog
 * window procedure's rules for the dialog procedure's result (DWLP_MSGRESULT). */
#include <QApplication>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include "layer_p.h"

std::function<void(HWND, int)> g_qvDialogHook;

void QvSetDialogHook(std::function<void(HWND hDlg, int templateId)> hook) { g_qvDialogHook = std::move(hook); }

/* Dialog base units of a font, as Windows computes them: the average width of the 52 Latin
 * letters rounded, and the cell height.  No font: the system font's 8 x 16. */
void QvBaseUnitsOfFont(HFONT f, int *cx, int *cy)
{
    if (!f) {
        *cx = 8, *cy = 16;
        return;
    }
    QImage dev(1, 1, QImage::Format_RGB32);
    dev.setDotsPerMeterX(3780);
    dev.setDotsPerMeterY(3780);
    QFont qf = QvFontOf(f);
    QFontMetricsF fm(qf, &dev);
    *cx = QvAvgCharWidth(qf, &dev);
    *cy = (int)(std::ceil(fm.ascent()) + std::ceil(fm.descent()));
}

LONG GetDialogBaseUnits(void) { return MAKELONG(8, 16); }

static int MulDivRound(int a, int b, int c) { return (int)std::floor((double)a * b / c + 0.5); }

void QvDialogUnitsToPixels(QvWnd *dlg, RECT *r)
{
    r->left = MulDivRound(r->left, dlg->baseX, 4);
    r->right = MulDivRound(r->right, dlg->baseX, 4);
    r->top = MulDivRound(r->top, dlg->baseY, 8);
    r->bottom = MulDivRound(r->bottom, dlg->baseY, 8);
}

/* MapDialogRect: dialog units -> pixels with the dialog's base units. */
BOOL MapDialogRect(HWND h, LPRECT r)
{
    QvWnd *w = QvW(h);
    if (!w || !w->isDialog || !r)
        return FALSE;
    QvDialogUnitsToPixels(w, r);
    return TRUE;
}

/* The dialog window procedure: calls the dialog procedure first.  When that returns TRUE,
 * the result is the value it put in DWLP_MSGRESULT - except for WM_INITDIALOG and the
 * WM_CTLCOLOR messages, whose result is the return value itself.  When it returns FALSE the
 * default handling runs: WM_CLOSE posts IDCANCEL, WM_ERASEBKGND paints the button face,
 * the rest as DefWindowProcA. */
LRESULT CALLBACK QvDefDlgProc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    QvWnd *w = QvW(h);
    if (!w)
        return 0;
    if (w->dlgProc) {
        LONG_PTR keep = w->dlgMsgResult;
        w->dlgMsgResult = 0;
        INT_PTR r = w->dlgProc(h, msg, wp, lp);
        if (!QvW(h))
            return r;
        if (r) {
            if (msg == WM_INITDIALOG || msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX ||
                msg == WM_CTLCOLORSTATIC)
                return r;
            return w->dlgMsgResult;
        }
        w->dlgMsgResult = keep;
    }
    switch (msg) {
    case WM_CLOSE:
        PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), (LPARAM)GetDlgItem(h, IDCANCEL));
        return 0;
    case WM_ERASEBKGND: {
        RECT rc;
        GetClientRect(h, &rc);
        FillRect((HDC)wp, &rc, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    case WM_SETFONT:
        w->dlgFont = (HFONT)wp;
        return 0;
    case WM_GETFONT:
        return (LRESULT)w->dlgFont;
    case WM_INITDIALOG:
        return 0;
    }
    return DefWindowProcA(h, msg, wp, lp);
}

static HWND ImageForStatic(HINSTANCE inst, const RcDialogItem &it, HWND ctl)
{
    DWORD t = it.style & SS_TYPEMASK;
    if (t != SS_BITMAP && t != SS_ICON)
        return ctl;
    const char *name = it.text;
    LPCSTR ref = name;
    char *end = nullptr;
    long n = name ? strtol(name, &end, 10) : 0;
    if (name && *name && end && !*end)
        ref = MAKEINTRESOURCEA(n);
    HANDLE img = t == SS_BITMAP ? LoadImageA(inst, ref, IMAGE_BITMAP, 0, 0, 0) : (HANDLE)LoadIconA(inst, ref);
    if (img)
        SendMessageA(ctl, STM_SETIMAGE, t == SS_BITMAP ? IMAGE_BITMAP : IMAGE_ICON, (LPARAM)img);
    return ctl;
}

/* Builds the dialog and its controls from the template and sends WM_SETFONT and
 * WM_INITDIALOG.  Returns NULL when the template is missing or the dialog ended itself by
 * being destroyed during WM_INITDIALOG. */
static HWND CreateFromTemplate(HINSTANCE inst, LPCSTR name, HWND hParent, DLGPROC proc, LPARAM param, bool modal)
{
    const RcModule *mod = inst ? (const RcModule *)inst : (const RcModule *)GetModuleHandleA(nullptr);
    const RcDialog *t = RcFindDialog(mod, name);
    if (!t)
        return nullptr;
    QvWnd *owner = QvW(hParent);
    DWORD style = t->style & ~WS_VISIBLE;
    HFONT font = nullptr;
    if (t->fontFace && *t->fontFace && t->fontPointSize > 0)
        font = CreateFontA(-MulDivRound(t->fontPointSize, 96, 72), 0, 0, 0, t->fontWeight ? t->fontWeight : FW_NORMAL,
                           0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, t->fontFace);
    int bx, by;
    QvBaseUnitsOfFont(font, &bx, &by);
    /* position and size convert separately, as Windows converts a template */
    RECT du = {MulDivRound(t->x, bx, 4), MulDivRound(t->y, by, 8), 0, 0};
    du.right = du.left + MulDivRound(t->cx, bx, 4);
    du.bottom = du.top + MulDivRound(t->cy, by, 8);
    /* the template gives the client area; add the frame for the window rectangle */
    int border = (style & WS_THICKFRAME) ? 4 : ((style & (WS_DLGFRAME | DS_MODALFRAME)) ? 3 : ((style & WS_BORDER) ? 1 : 0));
    int caption = ((style & WS_CAPTION) == WS_CAPTION) ? 23 : 0;
    if (style & WS_CHILD)
        border = caption = 0;
    int cw = du.right - du.left, ch = du.bottom - du.top;
    int fw = cw + 2 * border, fh = ch + 2 * border + caption;
    int x = du.left, y = du.top;
    if (!(style & WS_CHILD)) {
        int sw, sh;
        QvScreenSize(&sw, &sh);
        if (style & DS_CENTERMOUSE) {
            /* centred on the mouse pointer, moved back inside the screen where it would
               stick out, as Windows places such a dialog */
            POINT pt = {0, 0};
            GetCursorPos(&pt);
            x = std::max(0, std::min((int)pt.x - fw / 2, sw - fw));
            y = std::max(0, std::min((int)pt.y - fh / 2, sh - fh));
        } else if (style & DS_CENTER) {
            x = (sw - fw) / 2, y = (sh - fh) / 2;
        } else if (owner && !(style & DS_ABSALIGN)) {
            POINT o = QvClientOriginScreen(owner);
            x += o.x, y += o.y;
        }
    }
    DWORD exStyle = t->exStyle | ((style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
    HWND h = CreateWindowExA(exStyle, "#32770", t->caption, style, x, y, fw, fh, hParent,
                             (style & WS_CHILD) ? nullptr : (t->menuId ? LoadMenuA(inst, MAKEINTRESOURCEA(t->menuId)) : nullptr),
                             inst, nullptr);
    QvWnd *w = QvW(h);
    if (!w) {
        if (font)
            DeleteObject(font);
        return nullptr;
    }
    w->isDialog = true;
    w->dlgModal = modal;
    w->dlgProc = proc;
    w->dlgTemplateId = t->id;
    w->dlgFont = font;
    w->ownsDlgFont = font != nullptr;
    w->baseX = bx, w->baseY = by;
    if (!(style & WS_CHILD) && w->client)
        w->client->setAutoFillBackground(false);
    if (font)
        SendMessageA(h, WM_SETFONT, (WPARAM)font, FALSE);
    for (int i = 0; i < t->nItems && QvW(h); i++) {
        const RcDialogItem &it = t->items[i];
        RECT r = {MulDivRound(it.x, bx, 4), MulDivRound(it.y, by, 8), 0, 0};
        r.right = r.left + MulDivRound(it.cx, bx, 4);
        r.bottom = r.top + MulDivRound(it.cy, by, 8);
        DWORD cst = it.style | WS_CHILD;
        const char *text = ((cst & SS_TYPEMASK) == SS_BITMAP || (cst & SS_TYPEMASK) == SS_ICON) &&
                                   strcasecmp(it.className, "STATIC") == 0
                               ? ""
                               : it.text;
        HWND c = CreateWindowExA(it.exStyle, it.className, text, cst, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                 h, (HMENU)(intptr_t)it.id, inst, nullptr);
        if (!c)
            continue;
        if (strcasecmp(it.className, "STATIC") == 0)
            ImageForStatic(inst, it, c);
        if (font)
            SendMessageA(c, WM_SETFONT, (WPARAM)font, FALSE);
    }
    if (!QvW(h))
        return nullptr;
    HWND first = GetNextDlgTabItem(h, nullptr, FALSE);
    if (SendMessageA(h, WM_INITDIALOG, (WPARAM)first, param) && QvW(h)) {
        first = GetNextDlgTabItem(h, nullptr, FALSE);
        if (first) {
            SetFocus(first);
            if (SendMessageA(first, WM_GETDLGCODE, 0, 0) & 0x0008 /* DLGC_HASSETSEL */)
                SendMessageA(first, EM_SETSEL, 0, -1);
        }
    }
    if (!QvW(h))
        return nullptr;
    if ((t->style & WS_VISIBLE) && !w->dlgEnded && !modal) /* a modal one is shown by its loop */
        ShowWindow(h, SW_SHOWNORMAL);
    return h;
}

/* CreateDialogParamA: a modeless dialog living in the program's own loop (which offers it
 * its messages through IsDialogMessageA).  The test hook is called after WM_INITDIALOG. */
HWND CreateDialogParamA(HINSTANCE inst, LPCSTR name, HWND parent, DLGPROC proc, LPARAM param)
{
    HWND h = CreateFromTemplate(inst, name, parent, proc, param, false);
    QvWnd *w = QvW(h);
    if (w && g_qvDialogHook) {
        auto hook = g_qvDialogHook;
        hook(h, w->dlgTemplateId);
    }
    return QvW(h) ? h : nullptr;
}

void QvEnableDisabledOwner(QvWnd **owner)
{
    QvWnd *o = *owner;
    *owner = nullptr;
    if (o && QvW(QvH(o)))
        EnableWindow(QvH(o), TRUE);
}

/* EndDialog: marks the dialog ended with the result and hides it; a modal dialog's loop
 * then returns and destroys it.  The loop may be waiting for input (a click on a button is
 * handled by Qt while GetMessageA waits), so a WM_NULL is queued for the dialog to wake it
 * at once, as Windows does; the message dies with the dialog if nothing takes it. */
BOOL EndDialog(HWND h, INT_PTR result)
{
    QvWnd *w = QvW(h);
    if (!w || !w->isDialog)
        return FALSE;
    w->dlgEnded = true;
    w->dlgResult = result;
    if (w->dlgModal)
        PostMessageA(h, WM_NULL, 0, 0);
    /* the owner is enabled before the dialog leaves the screen: the window manager then
       gives the focus back to an owner that can take it */
    QvEnableDisabledOwner(&w->dlgDisabledOwner);
    if (w->visible) {
        w->visible = false;
        w->style &= ~WS_VISIBLE;
        if (w->frame)
            w->frame->hide();
    }
    return TRUE;
}

/* DialogBoxParamA: creates the dialog, disables the owner, shows the dialog and runs a
 * message loop until EndDialog (which enables the owner again before it hides the dialog,
 * as Windows does); returns the EndDialog result, or -1 when the dialog could
 * not be made.  A WM_QUIT ends the loop and is posted again for the outer loop.  For tests
 * (a dialog hook set, or headless): once the hook has run and queued messages are handled,
 * a dialog still open ends with IDCANCEL, so nothing ever waits for a person. */
INT_PTR DialogBoxParamA(HINSTANCE inst, LPCSTR name, HWND parent, DLGPROC proc, LPARAM param)
{
    QvWnd *owner = QvW(parent) ? QvTopLevelOf(QvW(parent)) : nullptr;
    bool ownerWasEnabled = owner && owner->enabled;
    if (owner && ownerWasEnabled)
        EnableWindow(QvH(owner), FALSE);
    HWND h = CreateFromTemplate(inst, name, parent, proc, param, true);
    QvWnd *w = QvW(h);
    if (!w) {
        if (owner && ownerWasEnabled && owner->alive)
            EnableWindow(QvH(owner), TRUE);
        return -1;
    }
    if (owner && ownerWasEnabled)
        w->dlgDisabledOwner = owner;
    /* A modal dialog shows the title-bar buttons of a plain dialog on the desktop: a close
       box, which does what Escape does, and never a minimize or maximize box.  Without any
       button the window manager would be free to draw them all, over the title. */
    if (w->frame && (w->style & WS_CAPTION) == WS_CAPTION && !(w->style & WS_SYSMENU)) {
        w->frame->setWindowFlags(w->frame->windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        QvLayoutFrame(w);
    }
    if (w->frame)
        w->frame->setWindowModality(Qt::WindowModal);
    if (!w->dlgEnded)
        ShowWindow(h, SW_SHOWNORMAL);
    bool scripted = g_qvHeadless || (bool)g_qvDialogHook;
    if (g_qvDialogHook && QvW(h) && !w->dlgEnded) {
        auto hook = g_qvDialogHook;
        hook(h, w->dlgTemplateId);
    }
    while (QvW(h) && !w->dlgEnded) {
        MSG m;
        if (scripted) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (!PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
                EndDialog(h, IDCANCEL);
                break;
            }
            if (m.message == WM_QUIT) {
                PostQuitMessage((int)m.wParam);
                break;
            }
        } else {
            if (!GetMessageA(&m, nullptr, 0, 0)) {
                PostQuitMessage((int)m.wParam);
                break;
            }
        }
        if (!IsDialogMessageA(h, &m)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
    }
    INT_PTR result = QvW(h) ? w->dlgResult : (w->dlgEnded ? w->dlgResult : IDCANCEL);
    QvEnableDisabledOwner(&w->dlgDisabledOwner); /* ended before it was shown, or destroyed */
    if (QvW(h))
        DestroyWindow(h);
    if (owner && owner->alive && owner->visible)
        SetActiveWindow(QvH(owner));
    return result;
}
