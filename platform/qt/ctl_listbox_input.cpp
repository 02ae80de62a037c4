/* ctl_listbox_input.cpp - what the user does to a list box, as Windows list boxes answer it:
 * the arrow, page, Home and End keys move the selection (single selection) or the caret
 * (LBS_MULTIPLESEL, where Space toggles the caret's row), Shift and Ctrl extend or keep
 * the selection (LBS_EXTENDEDSEL), a typed letter goes to the next row that begins with it,
 * a click selects (or toggles) the row under the pointer and dragging follows the pointer,
 * the wheel scrolls three rows a notch.  With LBS_NOTIFY the parent gets LBN_SELCHANGE when
 * a key changed the selection or the left button is released after a click on a row, and
 * LBN_DBLCLK for a double click on a row.  An LBS_NOSEL list only scrolls. */
#include <algorithm>
#include "access_p.h"
#include "ctl_listbox_p.h"

/* LBN_SELCHANGE to the parent, for a live list with LBS_NOTIFY. */
static void NotifySelChange(QvWnd *w)
{
    if (w->alive && (w->style & LBS_NOTIFY))
        QvNotifyParent(w, LBN_SELCHANGE);
}

/* Moves to row target (in range) by a key: the selection follows in a single-selection
 * list (notifying when it changed); in a multiple-selection list only the caret moves; in
 * an extended one Shift selects from the anchor, Ctrl moves the caret alone, and a plain
 * key selects that row only. */
static void MoveByKey(QvListBoxWidget *lw, int target, bool shift, bool ctrl)
{
    QvWnd *w = lw->wnd();
    QvListBox &lb = lw->lb;
    bool notify = false;
    if (!QvLbMultiSel(w)) {
        notify = lb.cur != target;
        lb.cur = target;
    } else if (QvLbExtended(w)) {
        if (shift) {
            if (lb.anchor < 0)
                lb.anchor = lb.caret >= 0 ? lb.caret : target;
            QvLbSelectRange(lb, lb.anchor, target);
            notify = true;
        } else if (!ctrl) {
            QvLbSelectRange(lb, target, target);
            lb.anchor = target;
            notify = true;
        }
    }
    lb.caret = target;
    lw->ScrollIntoView(target);
    lw->Repaint();
    QvAccListBoxChanged(w);
    if (notify)
        NotifySelChange(w);
}

/* Space: toggles the caret's row in a multiple-selection list; in an extended one Ctrl
 * toggles it and a plain Space selects it alone. */
static void SpaceKey(QvListBoxWidget *lw, bool ctrl)
{
    QvWnd *w = lw->wnd();
    QvListBox &lb = lw->lb;
    if (!QvLbMultiSel(w))
        return;
    int c = lb.caret >= 0 ? lb.caret : 0;
    lb.caret = c;
    if (QvLbExtended(w) && !ctrl)
        QvLbSelectRange(lb, c, c);
    else
        QvLbSetRowSel(lb, c, !QvLbIsSelected(lb, c));
    lb.anchor = c;
    lw->ScrollIntoView(c);
    lw->Repaint();
    QvAccListBoxChanged(w);
    NotifySelChange(w);
}

/* An LBS_NOSEL list: the keys only scroll. */
static void ScrollByKey(QvListBoxWidget *lw, int vk)
{
    int top = lw->lb.top, vis = lw->VisibleRows();
    switch (vk) {
    case VK_UP: case VK_LEFT: lw->SetTop(top - 1); break;
    case VK_DOWN: case VK_RIGHT: lw->SetTop(top + 1); break;
    case VK_PRIOR: lw->SetTop(top - vis); break;
    case VK_NEXT: lw->SetTop(top + vis); break;
    case VK_HOME: lw->SetTop(0); break;
    case VK_END: lw->SetTop(lw->MaxTop()); break;
    }
}

/* WM_KEYDOWN.  Page Down goes to the last row in view, or a page further when the caret is
 * there already; Page Up likewise upwards.  Left and Right act as Up and Down (one column). */
static void OnKey(QvListBoxWidget *lw, int vk)
{
    QvWnd *w = lw->wnd();
    QvListBox &lb = lw->lb;
    int n = (int)lb.rows.size();
    if (n == 0)
        return;
    if (QvLbNoSel(w)) {
        ScrollByKey(lw, vk);
        return;
    }
    bool shift = QvKeyDown(VK_SHIFT), ctrl = QvKeyDown(VK_CONTROL);
    int from = QvLbMultiSel(w) ? lb.caret : (lb.cur >= 0 ? lb.cur : lb.caret);
    int vis = lw->VisibleRows(), page = std::max(1, vis - 1);
    int target;
    switch (vk) {
    case VK_UP: case VK_LEFT: target = from < 0 ? 0 : from - 1; break;
    case VK_DOWN: case VK_RIGHT: target = from + 1; break;
    case VK_PRIOR: target = from < 0 ? 0 : (from > lb.top ? lb.top : from - page); break;
    case VK_NEXT: {
        int bottom = lb.top + vis - 1;
        target = from < bottom ? bottom : from + page;
        break;
    }
    case VK_HOME: target = 0; break;
    case VK_END: target = n - 1; break;
    case VK_SPACE: SpaceKey(lw, ctrl); return;
    default: return;
    }
    MoveByKey(lw, std::max(0, std::min(target, n - 1)), shift, ctrl);
}

/* WM_CHAR: the next row after the caret (wrapping) that begins with the letter. */
static void OnChar(QvListBoxWidget *lw, int ch)
{
    if (ch <= ' ' || ch == 127)
        return;
    char c = (char)ch;
    QvListBox &lb = lw->lb;
    if (QvLbNoSel(lw->wnd())) {
        int i = QvLbFind(lb, lb.top, &c, 1, false);
        if (i != LB_ERR)
            lw->SetTop(i);
        return;
    }
    int from = QvLbMultiSel(lw->wnd()) ? lb.caret : (lb.cur >= 0 ? lb.cur : lb.caret);
    int i = QvLbFind(lb, from, &c, 1, false);
    if (i != LB_ERR)
        MoveByKey(lw, i, false, false);
}

/* Selects by the mouse at row i (button down or dragging). */
static void SelectByMouse(QvListBoxWidget *lw, int i, WPARAM keys, bool down)
{
    QvWnd *w = lw->wnd();
    QvListBox &lb = lw->lb;
    if (!QvLbMultiSel(w))
        lb.cur = i;
    else if (!QvLbExtended(w)) {
        if (down)
            QvLbSetRowSel(lb, i, !QvLbIsSelected(lb, i));
    } else if (!down || (keys & MK_SHIFT)) {
        if (lb.anchor < 0)
            lb.anchor = i;
        QvLbSelectRange(lb, lb.anchor, i);
    } else if (keys & MK_CONTROL) {
        QvLbSetRowSel(lb, i, !QvLbIsSelected(lb, i));
        lb.anchor = i;
    } else {
        QvLbSelectRange(lb, i, i);
        lb.anchor = i;
    }
    if (down || !QvLbMultiSel(w) || QvLbExtended(w))
        lb.caret = i;
    lb.trackHit = true;
    lw->ScrollIntoView(i);
    lw->Repaint();
    QvAccListBoxChanged(w);
}

/* WM_LBUTTONDOWN / WM_LBUTTONDBLCLK: the list takes the focus, the row under the pointer is
 * selected (a double click selects again, then notifies LBN_DBLCLK). */
static void OnButtonDown(QvListBoxWidget *lw, WPARAM keys, int y, bool dbl)
{
    QvWnd *w = lw->wnd();
    if (GetFocus() != QvH(w))
        SetFocus(QvH(w));
    if (!w->alive || QvLbNoSel(w))
        return;
    QvListBox &lb = lw->lb;
    lb.tracking = true;
    lb.trackHit = false;
    int i = lw->RowAt(y);
    if (i < 0)
        return;
    SelectByMouse(lw, i, keys, true);
    if (dbl && (w->style & LBS_NOTIFY))
        QvNotifyParent(w, LBN_DBLCLK);
}

/* WM_MOUSEMOVE with the button held: the selection follows the pointer; above or below the
 * rows in view the list scrolls a row. */
static void OnDrag(QvListBoxWidget *lw, WPARAM keys, int y)
{
    QvWnd *w = lw->wnd();
    QvListBox &lb = lw->lb;
    int n = (int)lb.rows.size();
    if (!lb.tracking || n == 0 || (QvLbMultiSel(w) && !QvLbExtended(w)))
        return;
    int vis = lw->VisibleRows(), i;
    if (y < 0)
        i = std::max(0, lb.top - 1);
    else if (y >= vis * lw->RowHeight())
        i = std::min(n - 1, lb.top + vis);
    else {
        i = lw->RowAt(y);
        if (i < 0)
            i = n - 1;
    }
    if (!QvLbMultiSel(w) && i == lb.cur)
        return;
    SelectByMouse(lw, i, keys, false);
}

/* WM_LBUTTONUP: the end of a click or drag that selected a row: LBN_SELCHANGE, even when
 * the same row was clicked again. */
static void OnButtonUp(QvListBoxWidget *lw)
{
    QvListBox &lb = lw->lb;
    if (!lb.tracking)
        return;
    lb.tracking = false;
    if (lb.trackHit) {
        lb.trackHit = false;
        NotifySelChange(lw->wnd());
    }
}

/* WM_MOUSEWHEEL: the desktop's lines a notch (three by default; a page when it says so);
 * part notches add up. */
static void OnWheel(QvListBoxWidget *lw, int delta)
{
    QvListBox &lb = lw->lb;
    lb.wheelRest += delta;
    int notches = lb.wheelRest / WHEEL_DELTA;
    lb.wheelRest -= notches * WHEEL_DELTA;
    if (!notches)
        return;
    UINT lines = 3;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    int step = lines == WHEEL_PAGESCROLL ? lw->VisibleRows() : (int)std::min<UINT>(lines, 1000);
    lw->SetTop(lb.top - step * notches);
}

/* Handles the user's keys and mouse for the list box procedure; false for any other
 * message. */
bool QvListBoxInput(QvListBoxWidget *lw, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_KEYDOWN:
        OnKey(lw, (int)wp);
        return true;
    case WM_CHAR:
        OnChar(lw, (int)(wp & 0xFF));
        return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(lw, wp, (short)HIWORD(lp), msg == WM_LBUTTONDBLCLK);
        return true;
    case WM_MOUSEMOVE:
        if (wp & MK_LBUTTON)
            OnDrag(lw, wp, (short)HIWORD(lp));
        return true;
    case WM_LBUTTONUP:
        OnButtonUp(lw);
        return true;
    case WM_MOUSEWHEEL:
        OnWheel(lw, GET_WHEEL_DELTA_WPARAM(wp));
        return true;
    }
    return false;
}
