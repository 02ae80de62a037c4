/* accel.cpp - accelerator tables: LoadAcceleratorsA from the compiled tables and
 * TranslateAcceleratorA.  A virtual-key entry matches WM_KEYDOWN/WM_SYSKEYDOWN of that key
 * with exactly the Shift, Ctrl and Alt state it names; a character entry matches WM_CHAR
 * (WM_SYSCHAR with FALT) of that character.  A match sends WM_COMMAND with HIWORD 1 to the
 * window given, whichever window the message was for - unless the command is a grayed item
 * of that window's menu (the keystroke is still taken).  WM_INITMENU/WM_INITMENUPOPUP are
 * not sent first, as Windows would. */
#include <unordered_set>
#include "layer_p.h"

struct QvAccel {
    bool alive = true;
    std::vector<ACCEL> items;
    const RcAccelTable *source = nullptr;  /* the compiled table it was loaded from */
    int loads = 1;                         /* LoadAcceleratorsA calls not yet destroyed */
};
static std::unordered_set<QvAccel *> &g_accels = *new std::unordered_set<QvAccel *>;  /* lives as long as the process */

static QvAccel *QvA(HACCEL h)
{
    QvAccel *a = (QvAccel *)h;
    return a && g_accels.count(a) && a->alive ? a : nullptr;
}

HACCEL LoadAcceleratorsA(HINSTANCE inst, LPCSTR name)
{
    const RcModule *mod = inst ? (const RcModule *)inst : (const RcModule *)GetModuleHandleA(nullptr);
    const RcAccelTable *t = RcFindAccel(mod, name);
    if (!t)
        return nullptr;
    /* a table loaded again is the same table, counted, as on Windows */
    for (QvAccel *x : g_accels)
        if (x->alive && x->source == t) {
            x->loads++;
            return (HACCEL)x;
        }
    QvAccel *a = new QvAccel;
    a->items.assign(t->items, t->items + t->nItems);
    a->source = t;
    g_accels.insert(a);
    return (HACCEL)a;
}

/* DestroyAcceleratorTable: a table loaded n times goes at the n-th call; TRUE then. */
BOOL DestroyAcceleratorTable(HACCEL h)
{
    QvAccel *a = QvA(h);
    if (!a)
        return FALSE;
    if (--a->loads > 0)
        return FALSE;
    g_accels.erase(a);
    delete a;
    return TRUE;
}

int TranslateAcceleratorA(HWND h, HACCEL ha, LPMSG m)
{
    QvAccel *a = QvA(ha);
    if (!a || !m || !QvW(h))
        return 0;
    UINT msg = m->message;
    bool keyDown = msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN;
    bool chr = msg == WM_CHAR || msg == WM_SYSCHAR;
    if (!keyDown && !chr)
        return 0;
    bool shift = QvKeyDown(VK_SHIFT), ctrl = QvKeyDown(VK_CONTROL);
    bool alt = QvKeyDown(VK_MENU) || (m->lParam & (1 << 29)) != 0;
    for (const ACCEL &e : a->items) {
        bool match = false;
        if (e.fVirt & FVIRTKEY) {
            if (keyDown && e.key == (WORD)m->wParam)
                match = ((e.fVirt & FSHIFT) != 0) == shift && ((e.fVirt & FCONTROL) != 0) == ctrl &&
                        ((e.fVirt & FALT) != 0) == alt;
        } else if (chr && e.key == (WORD)m->wParam) {
            match = ((e.fVirt & FALT) != 0) == (msg == WM_SYSCHAR);
        }
        if (match) {
            /* an accelerator whose command is a grayed or disabled item of the window's
               menu is disabled with it, and none acts while the window is minimized */
            UINT state = GetMenuState(GetMenu(h), e.cmd, MF_BYCOMMAND);
            bool onMenu = state != (UINT)-1;
            if (onMenu && ((state & (MF_GRAYED | MF_DISABLED)) || IsIconic(h)))
                return 1;
            SendMessageA(h, WM_COMMAND, MAKEWPARAM(e.cmd, 1), 0);
            return 1;
        }
    }
    return 0;
}
