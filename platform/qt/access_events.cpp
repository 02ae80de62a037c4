/* access_events.cpp - changes told to a listening screen reader: NotifyWinEvent, which a
 * window that paints its own items calls as on Windows (the focus or the selection moved
 * to an item, an item's or the whole window's text changed, the items were reordered),
 * the list box's own changes, and the item that has the focus when a window gets the
 * keyboard.  Each returns at once while Qt's accessibility is off, so a program that no
 * screen reader watches does no work for it. */
#include <QApplication>
#include "access_p.h"

/* An event about child child (0-based) of the widget's interface, or the widget itself
 * for -1. */
static void Tell(QWidget *target, QAccessible::Event type, int child)
{
    QAccessibleEvent ev(target, type);
    if (child >= 0)
        ev.setChild(child);
    QAccessible::updateAccessibility(&ev);
}

/* Every item a client knows of has a new name (the window shows other content). */
static void TellKeptNames(QvItemHost *host)
{
    for (int i : host->KeptItems())
        if (i < host->ItemCount())
            Tell(static_cast<QWidget *>(host->object()), QAccessible::NameChanged, i);
}

/* NotifyWinEvent: the client area's object (OBJID_CLIENT) of a window that answers
 * WM_QV_ACCQUERY, its item idChild - 1 (CHILDID_SELF: the window itself).  The focus
 * event is told only while the window has the keyboard focus, as a screen reader follows
 * the keyboard.  Where ours differs: EVENT_OBJECT_REORDER renames the items a client has
 * seen instead of announcing every item anew (a list may hold 100,000 rows). */
void NotifyWinEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild)
{
    if (!QAccessible::isActive())
        return;
    QvWnd *w = QvW(hwnd);
    if (!w || !w->client || idObject != OBJID_CLIENT)
        return;
    QvItemHost *host = QvItemHostOf(w->client);
    if (!host)
        return;
    int child = idChild > 0 ? (int)idChild - 1 : -1;
    if (child >= host->ItemCount())
        return;
    switch (event) {
    case EVENT_OBJECT_FOCUS:
        if (g_qvFocus == w)
            Tell(w->client, QAccessible::Focus, child);
        break;
    case EVENT_OBJECT_SELECTION:
        if (child >= 0)
            Tell(w->client, QAccessible::Selection, child);
        break;
    case EVENT_OBJECT_NAMECHANGE:
        if (child >= 0)
            Tell(w->client, QAccessible::NameChanged, child);
        else
            TellKeptNames(host);
        break;
    case EVENT_OBJECT_REORDER:
        TellKeptNames(host);
        break;
    }
}

void QvAccListBoxChanged(QvWnd *list)
{
    if (!QAccessible::isActive() || !list || !list->alive || !list->client)
        return;
    QvItemHost *host = QvItemHostOf(list->client);
    int f = host ? host->FocusItem() : -1;
    if (f < 0)
        return;
    if (g_qvFocus == list)
        Tell(list->client, QAccessible::Focus, f);
    Tell(list->client, QAccessible::Selection, f);
}

/* Once Qt has told of the widget taking the focus, the item with the focus inside it is
 * told too, so a screen reader reads the selected row and not only the list. */
void QvAccFocusIn(QvWnd *w)
{
    if (!QAccessible::isActive() || !w || !w->client)
        return;
    QvAccLinkLabel(w);
    HWND h = QvH(w);
    QMetaObject::invokeMethod(
        qApp,
        [h]() {
            QvWnd *x = QvW(h);
            if (!x || !x->client || g_qvFocus != x)
                return;
            QvItemHost *host = QvItemHostOf(x->client);
            int f = host ? host->FocusItem() : -1;
            if (f >= 0)
                Tell(x->client, QAccessible::Focus, f);
        },
        Qt::QueuedConnection);
}
