/* ctl_static.cpp - the STATIC class: text (left, centred, right; '&' marks a mnemonic
 * unless SS_NOPREFIX), images (SS_BITMAP / SS_ICON through STM_SETIMAGE; the control takes
 * the image's size, as Windows sizes it), filled and framed rectangles and etched lines. */
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include "layer_p.h"

bool QvControlFont(QvWnd *w, UINT msg, WPARAM wp, LPARAM lp, LRESULT *res);

static QString DisplayText(QvWnd *w)
{
    QString s = QvFromAnsiDisplay(w->text.c_str());
    if (w->style & SS_NOPREFIX)
        return s;
    QString o;
    for (int i = 0; i < s.size(); i++) {
        if (s[i] == '&') {
            if (i + 1 < s.size() && s[i + 1] == '&')
                o.append('&'), i++;
            continue;
        }
        o.append(s[i]);
    }
    return o;
}

QWidget *QvCreateStaticWidget(QvWnd *w, QWidget *parent)
{
    DWORD t = w->style & SS_TYPEMASK;
    QLabel *l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setFocusPolicy(Qt::NoFocus);
    switch (t) {
    case SS_CENTER: l->setAlignment(Qt::AlignHCenter | Qt::AlignTop); l->setWordWrap(true); break;
    case SS_RIGHT: l->setAlignment(Qt::AlignRight | Qt::AlignTop); l->setWordWrap(true); break;
    case SS_LEFT: l->setAlignment(Qt::AlignLeft | Qt::AlignTop); l->setWordWrap(true); break;
    case SS_LEFTNOWORDWRAP:
    case SS_SIMPLE: l->setAlignment(Qt::AlignLeft | Qt::AlignTop); break;
    case SS_BLACKRECT: l->setStyleSheet("background: black"); break;
    case SS_GRAYRECT: l->setStyleSheet("background: gray"); break;
    case SS_WHITERECT: l->setStyleSheet("background: white"); break;
    case SS_BLACKFRAME: l->setFrameStyle(QFrame::Box | QFrame::Plain); break;
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
    case SS_ETCHEDFRAME: l->setFrameStyle(QFrame::Box | QFrame::Sunken); break;
    case SS_ETCHEDHORZ: l->setFrameStyle(QFrame::HLine | QFrame::Sunken); break;
    }
    if (w->style & SS_CENTERIMAGE)
        l->setAlignment(Qt::AlignCenter);
    if (w->style & SS_SUNKEN)
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (t <= SS_RIGHT || t == SS_SIMPLE || t == SS_LEFTNOWORDWRAP)
        l->setText(DisplayText(w));
    if (w->style & SS_NOTIFY) {
        l->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    return l;
}

LRESULT CALLBACK QvStaticProc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    QvWnd *w = QvW(h);
    if (!w)
        return 0;
    LRESULT res;
    if (QvControlFont(w, msg, wp, lp, &res))
        return res;
    QLabel *l = qobject_cast<QLabel *>(w->client);
    DWORD t = w->style & SS_TYPEMASK;
    switch (msg) {
    case WM_SETTEXT: {
        bool handled;
        QvDefTextMessages(w, msg, wp, lp, &handled);
        if (l && (t <= SS_RIGHT || t == SS_SIMPLE || t == SS_LEFTNOWORDWRAP))
            l->setText(DisplayText(w));
        /* Progress text set before the message loop runs (the splash while the card data
           loads) shows at once, as a static control repaints itself on Windows.  Once the
           loop runs, the text is painted from the loop, so no window procedure is re-entered
           from inside another; the session's end (session.cpp) waits for a loop too. */
        if (l && !g_qvHeadless && !g_qvLoopStarted && IsWindowVisible(h))
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
        return TRUE;
    }
    case STM_SETIMAGE: {
        HGDIOBJ old = w->image;
        QvGdiObj *o = QvG((HGDIOBJ)lp);
        w->image = (HGDIOBJ)lp;
        if (l && o && !o->image.isNull()) {
            l->setPixmap(QPixmap::fromImage(o->image));
            if (!(w->style & SS_CENTERIMAGE)) {
                w->rc.right = w->rc.left + o->image.width();
                w->rc.bottom = w->rc.top + o->image.height();
                QvLayoutFrame(w);
            }
        } else if (l)
            l->clear();
        return (LRESULT)old;
    }
    case STM_GETIMAGE:
        return (LRESULT)w->image;
    case WM_GETDLGCODE:
        return 0x0100; /* DLGC_STATIC */
    }
    return DefWindowProcA(h, msg, wp, lp);
}
