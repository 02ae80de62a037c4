/* controls.cpp - what the control classes share: making the Qt widget for a control window,
 * notifications to the parent (WM_COMMAND with MAKEWPARAM(id, code) and the control), and
 * WM_SETFONT/WM_GETFONT. */
#include "layer_p.h"

QWidget *QvCreateControlWidget(QvWnd *w, QWidget *parent)
{
    QWidget *wid = nullptr;
    switch (w->ctlKind) {
    case QVC_BUTTON: wid = QvCreateButtonWidget(w, parent); break;
    case QVC_EDIT: wid = QvCreateEditWidget(w, parent); break;
    case QVC_STATIC: wid = QvCreateStaticWidget(w, parent); break;
    case QVC_LISTBOX: wid = QvCreateListBoxWidget(w, parent); break;
    }
    if (!wid)
        wid = new QWidget(parent);
    return wid;
}

/* Sends WM_COMMAND(MAKEWPARAM(id, code), control) to the parent, as controls notify. */
void QvNotifyParent(QvWnd *ctl, int code)
{
    if (!ctl || !ctl->alive || !ctl->parent)
        return;
    SendMessageA(QvH(ctl->parent), WM_COMMAND, MAKEWPARAM((WORD)ctl->id, (WORD)code), (LPARAM)QvH(ctl));
}

/* WM_SETFONT / WM_GETFONT for a control: the font is used from then on (lParam TRUE
 * repaints at once). */
bool QvControlFont(QvWnd *w, UINT msg, WPARAM wp, LPARAM lp, LRESULT *res)
{
    if (msg == WM_SETFONT) {
        w->font = (HFONT)wp;
        if (w->client)
            w->client->setFont(QvFontOf(w->font ? w->font : QvSystemFont()));
        if (lp && w->client)
            w->client->update();
        *res = 0;
        return true;
    }
    if (msg == WM_GETFONT) {
        *res = (LRESULT)w->font;
        return true;
    }
    return false;
}
