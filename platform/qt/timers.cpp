/* timers.cpp - window timers: SetTimer and KillTimer, which queue WM_TIMER to a window.
 *
 * Documented behaviour provided: a timer of a window is named by the window and its id;
 * SetTimer with an id the window already uses replaces that timer's interval; WM_TIMER
 * (wParam = the id) is posted each time the interval has passed, but never while one for
 * the same timer is still waiting in the queue, so a busy program gets one, not a pile;
 * a destroyed window's timers stop.  Where ours differs: timers without a window and
 * timer procedures (lpTimerFunc) are not supported (SetTimer returns 0). */
#include <QPointer>
#include <QTimer>
#include <map>
#include <utility>
#include "layer_p.h"

namespace {

std::map<std::pair<HWND, UINT_PTR>, QPointer<QTimer>> g_timers;

/* True when a WM_TIMER of this timer already waits in the queue. */
bool TimerQueued(HWND h, UINT_PTR id)
{
    for (const MSG &m : g_qvQueue)
        if (m.hwnd == h && m.message == WM_TIMER && m.wParam == id)
            return true;
    return false;
}

} // namespace

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc)
{
    QvWnd *w = QvW(hWnd);
    if (!w || lpTimerFunc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    QPointer<QTimer> &slot = g_timers[{hWnd, nIDEvent}];
    if (slot.isNull()) {
        /* owned by the window's widget, so it goes when the window's widgets go */
        QWidget *owner = w->frame ? w->frame : w->client;
        QTimer *t = new QTimer(owner);
        QObject::connect(t, &QTimer::timeout, t, [t, hWnd, nIDEvent] {
            if (!QvW(hWnd)) {
                t->stop();
                return;
            }
            if (!TimerQueued(hWnd, nIDEvent))
                PostMessageA(hWnd, WM_TIMER, nIDEvent, 0);
        });
        slot = t;
    }
    slot->start(uElapse < 10 ? 10 : (int)uElapse);
    return nIDEvent ? nIDEvent : 1;
}

BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent)
{
    auto it = g_timers.find({hWnd, uIDEvent});
    if (it == g_timers.end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!it->second.isNull()) {
        it->second->stop();
        it->second->deleteLater();
    }
    g_timers.erase(it);
    /* a WM_TIMER already queued is not delivered after the timer is gone */
    for (auto q = g_qvQueue.begin(); q != g_qvQueue.end();)
        q = (q->hwnd == hWnd && q->message == WM_TIMER && q->wParam == uIDEvent) ? g_qvQueue.erase(q) : q + 1;
    return TRUE;
}
