/* wndclass.cpp - window classes: RegisterClassExA/UnregisterClassA and the look-up by name
 * (case-insensitive, as Windows compares class names).  The control classes BUTTON, EDIT,
 * STATIC, LISTBOX and the dialog class are registered by the layer itself. */
#include <cstdio>
#include <strings.h>
#include "layer_p.h"

static std::vector<QvClass *> &g_classes = *new std::vector<QvClass *>;  /* lives as long as the process */

QvClass *QvFindClass(const char *name)
{
    if (!name || IS_INTRESOURCE(name))
        return nullptr;
    QvRegisterBuiltinClasses();
    for (QvClass *c : g_classes)
        if (strcasecmp(c->name.c_str(), name) == 0)
            return c;
    return nullptr;
}

static void AddBuiltin(const char *name, WNDPROC proc, int kind)
{
    QvClass *c = new QvClass;
    c->name = name;
    c->proc = proc;
    c->ctlKind = kind;
    c->builtin = true;
    c->style = CS_DBLCLKS;
    g_classes.push_back(c);
}

/* The system classes exist from the start, as in every Windows process. */
void QvRegisterBuiltinClasses(void)
{
    static bool done = false;
    if (done)
        return;
    done = true;
    AddBuiltin("BUTTON", QvButtonProc, QVC_BUTTON);
    AddBuiltin("EDIT", QvEditProc, QVC_EDIT);
    AddBuiltin("STATIC", QvStaticProc, QVC_STATIC);
    AddBuiltin("LISTBOX", QvListBoxProc, QVC_LISTBOX);
    AddBuiltin("#32770", QvDefDlgProc, QVC_DIALOG);
}

/* RegisterClassExA: fails (0) when the name is taken or the procedure is missing, as
 * Windows does for an existing class of the same module. */
ATOM RegisterClassExA(const WNDCLASSEXA *wc)
{
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc || IS_INTRESOURCE(wc->lpszClassName))
        return 0;
    if (QvFindClass(wc->lpszClassName))
        return 0;
    QvClass *c = new QvClass;
    c->name = wc->lpszClassName;
    c->style = wc->style;
    c->proc = wc->lpfnWndProc;
    c->inst = wc->hInstance;
    c->icon = wc->hIcon;
    c->iconSm = wc->hIconSm;
    c->cursor = wc->hCursor;
    c->background = wc->hbrBackground;
    if (wc->lpszMenuName) {
        if (IS_INTRESOURCE(wc->lpszMenuName)) {
            char num[16];
            snprintf(num, sizeof num, "#%u", (unsigned)(uintptr_t)wc->lpszMenuName);
            c->menuName = num;
        } else
            c->menuName = wc->lpszMenuName;
    }
    g_classes.push_back(c);
    return (ATOM)(0xC000 + g_classes.size());
}

/* UnregisterClassA: removes a program class; FALSE while a top-level window of the class exists or
 * for a built-in control class. */
BOOL UnregisterClassA(LPCSTR name, HINSTANCE)
{
    QvClass *c = QvFindClass(name);
    if (!c || c->builtin)
        return FALSE;
    for (QvWnd *w : g_qvTopLevels)
        if (w->alive && w->cls == c)
            return FALSE; /* still in use */
    for (size_t i = 0; i < g_classes.size(); i++)
        if (g_classes[i] == c)
            g_classes.erase(g_classes.begin() + i);
    return TRUE; /* the record is kept: windows made from it may still name it */
}

/* Forgets every class the program registered (test reset). */
void QvResetClasses(void)
{
    std::vector<QvClass *> keep;
    for (QvClass *c : g_classes) {
        if (c->builtin)
            keep.push_back(c);
        else
            delete c;
    }
    g_classes = keep;
}
