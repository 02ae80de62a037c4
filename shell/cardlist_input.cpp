/* cardlist_input.cpp - input of the card list: the scroll bar, movement and quantity keys,
 * typed characters (quantity steps, type-ahead, Jump to Name, the popup), the mouse, the
 * select message, and the selection routines they share. */
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "carddb/cardtable.h"
#include "resource.h"
#include "shell/cardlist.h"
#include "common/globals.h"

/* Scrolls the view so that g_iTop changes by d (already clamped, not 0): moves the painted
 * rows, sets the scroll bar and paints the uncovered bands at once. */
static void ScrollListBy(HWND hwnd, int d)
{
    g_iTop += d;
    ScrollWindow(hwnd, 0, -d * ListRowHeight(), NULL, NULL);
    SetScrollPos(hwnd, SB_VERT, g_iTop, TRUE);
    UpdateWindow(hwnd);
}

/* The thumb position that SB_THUMBPOSITION reports.  The message carries only the low 16
 * bits of it, so with more than 65,535 top lines the full position is taken from the scroll
 * bar's tracking position, which the scroll bar keeps whole; that one is used only when
 * its low 16 bits are the message's, so a position sent by anyone else is taken as sent. */
static int ThumbPosition(HWND hwnd, int pos16)
{
    SCROLLINFO si;
    memset(&si, 0, sizeof si);
    si.cbSize = sizeof si;
    si.fMask = SIF_TRACKPOS;
    if (GetScrollInfo(hwnd, SB_VERT, &si) && (si.nTrackPos & 0xFFFF) == (pos16 & 0xFFFF))
        return si.nTrackPos;
    return pos16;
}

/* WM_VSCROLL: moves the view (g_iTop only; the selection and g_iCursorTop stay) by a line,
 * a page (at least one line), to the thumb position when the thumb is released, or to the
 * top or bottom.  The list does not follow the thumb while it is dragged. */
void OnListVScroll(HWND hwnd, int code, int pos)
{
    const int page = ListPageSize();
    int d = 0;
    switch (code) {
    case SB_LINEUP: d = -1; break;
    case SB_LINEDOWN: d = 1; break;
    case SB_PAGEUP: d = page > 0 ? -page : -1; break;
    case SB_PAGEDOWN: d = page > 0 ? page : 1; break;
    case SB_THUMBPOSITION: d = ThumbPosition(hwnd, pos) - g_iTop; break;
    case SB_TOP: d = -g_iTop; break;
    case SB_BOTTOM: d = g_iMaxTop - g_iTop; break;
    default: d = 0; break;
    }
    if (d < -g_iTop)
        d = -g_iTop;
    if (d > g_iMaxTop - g_iTop)
        d = g_iMaxTop - g_iTop;
    if (d != 0)
        ScrollListBy(hwnd, d);
}

/* WM_MOUSEWHEEL: moves the view as the scroll bar does (the selection stays), by the
 * desktop's lines a notch (a page when it says so), towards the top for a positive delta.
 * Part notches of a fine-grained wheel add up until they make a whole one. */
void OnListWheel(HWND hwnd, int delta)
{
    static int s_rest = 0;
    s_rest += delta;
    int notches = s_rest / WHEEL_DELTA;
    s_rest -= notches * WHEEL_DELTA;
    if (notches == 0)
        return;
    UINT lines = 3;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    int step;
    if (lines == WHEEL_PAGESCROLL)
        step = ListPageSize() > 0 ? ListPageSize() : 1;
    else
        step = lines > 1000 ? 1000 : (int)lines;
    int64_t d = -(int64_t)notches * step;
    if (d < -g_iTop)
        d = -g_iTop;
    if (d > g_iMaxTop - g_iTop)
        d = g_iMaxTop - g_iTop;
    if (d != 0)
        ScrollListBy(hwnd, (int)d);
}

static int MinInt(int a, int b) { return a < b ? a : b; }
static int MaxInt(int a, int b) { return a > b ? a : b; }

/* WM_KEYDOWN: first brings the view back to the top line the keyboard last chose (after the
 * scroll bar moved it away), for every key.  Then Home, End, Page Up/Down and the arrows
 * move the selection, scrolling so that it stays in a whole band between band 1 and the
 * last whole band; Right/Insert and Left/Delete step the selected card's deck quantity.
 * After any of these keys the Card Information window follows the selection. */
void OnListKeyDown(HWND hwnd, int vk, LPARAM lParam)
{
    if (g_iCursorTop != g_iTop) {
        g_iTop = g_iCursorTop;
        SetScrollPos(hwnd, SB_VERT, g_iTop, TRUE);
        InvalidateRect(hwnd, NULL, TRUE);
        UpdateWindow(hwnd);
    }

    const int page = ListPageSize();
    const int n = g_nVisible;
    switch (vk) {
    case VK_HOME:
        InvalidateSelRow(hwnd);
        g_iSel = 0;
        g_iCursorTop = 0;
        SendMessageA(hwnd, WM_VSCROLL, SB_TOP, 0);
        InvalidateSelRow(hwnd);
        break;
    case VK_END:
        InvalidateSelRow(hwnd);
        g_iCursorTop = g_iMaxTop;
        g_iSel = MaxInt(n - 1, 0);
        SendMessageA(hwnd, WM_VSCROLL, SB_BOTTOM, 0);
        InvalidateSelRow(hwnd);
        break;
    case VK_PRIOR:
        InvalidateSelRow(hwnd);
        g_iSel = MaxInt(g_iSel - page, 0);
        SendMessageA(hwnd, WM_VSCROLL, SB_PAGEUP, 0);
        g_iCursorTop = MaxInt(g_iCursorTop - page, 0);
        InvalidateSelRow(hwnd);
        break;
    case VK_NEXT:
        InvalidateSelRow(hwnd);
        g_iSel = MaxInt(MinInt(g_iSel + page, n - 1), 0);
        SendMessageA(hwnd, WM_VSCROLL, SB_PAGEDOWN, 0);
        g_iCursorTop = MinInt(g_iCursorTop + page, g_iMaxTop);
        InvalidateSelRow(hwnd);
        break;
    case VK_UP:
        InvalidateSelRow(hwnd);
        g_iSel = MaxInt(g_iSel - 1, 0);
        if (g_iSel < g_iTop) {
            SendMessageA(hwnd, WM_VSCROLL, SB_LINEUP, 0);
            g_iCursorTop = MaxInt(g_iCursorTop - 1, 0);
        }
        InvalidateSelRow(hwnd);
        break;
    case VK_DOWN:
        InvalidateSelRow(hwnd);
        g_iSel = MaxInt(MinInt(g_iSel + 1, n - 1), 0);
        if (g_iSel > g_iTop + page - 2) {
            SendMessageA(hwnd, WM_VSCROLL, SB_LINEDOWN, 0);
            g_iCursorTop = MinInt(g_iCursorTop + 1, g_iMaxTop);
        }
        InvalidateSelRow(hwnd);
        break;
    case VK_RIGHT:
    case VK_INSERT:
        IncDeckQty();
        break;
    case VK_LEFT:
    case VK_DELETE:
        DecDeckQty();
        break;
    default:
        return;
    }
    UpdateCardInfo(hwnd);
}

/* The first byte of every card's name by table index (0 for a card without a name), made
 * when type-ahead first needs it after each load.  A search then reads one byte per entry
 * from a block of one byte per card, instead of the card's entry and its name, two places
 * anywhere in memory: at a million cards that is milliseconds instead of a tenth of a
 * second. */
static unsigned char *s_pInitials = nullptr;
static int s_nInitials = 0;
static unsigned s_nInitialsTable = 0;

static const unsigned char *NameInitials(void)
{
    if (s_pInitials && s_nInitials == g_nCards && s_nInitialsTable == g_nCardTableGeneration)
        return s_pInitials;
    unsigned char *p = (unsigned char *)realloc(s_pInitials, g_nCards > 0 ? (size_t)g_nCards : 1);
    if (!p)
        return nullptr;
    for (int i = 0; i < g_nCards; i++)
        p[i] = g_pCards[i].pszName ? (unsigned char)g_pCards[i].pszName[0] : 0;
    s_pInitials = p;
    s_nInitials = g_nCards;
    s_nInitialsTable = g_nCardTableGeneration;
    return p;
}

/* Type-ahead: selects the next entry after the selection, wrapping to the start and
 * stopping before the selection itself, whose name begins with ch (a-z taken as A-Z; the
 * comparison is byte for byte).  Returns 1 when an entry was chosen. */
static int TypeAhead(HWND hwnd, int ch)
{
    if (ch >= 'a' && ch <= 'z')
        ch = ch - 'a' + 'A';
    const int n = g_nVisible;
    if (n <= 0 || !g_pSlots || !g_pCards)
        return 0;
    /* the block stands for the names only where no name is missing or empty matters: a
       character 0 (or no memory for the block) reads the names themselves */
    const unsigned char *initials = (unsigned char)ch != 0 ? NameInitials() : nullptr;
    int i = g_iSel;
    for (int step = 1; step < n; step++) {
        i = (i + 1 < n) ? i + 1 : 0;
        if (i == g_iSel)
            break;
        const int iCard = g_pSlots[i].iCard;
        bool match;
        if (initials && iCard >= 0 && iCard < s_nInitials) {
            match = initials[iCard] == (unsigned char)ch;
        } else {
            const char *name = g_pCards[iCard].pszName;
            match = name && (unsigned char)name[0] == (unsigned char)ch;
        }
        if (match) {
            SelectIndex(hwnd, i);
            return 1;
        }
    }
    return 0;
}

/* WM_CHAR: repeated as the key's repeat count says.  Backspace lowers and Enter raises the
 * selected card's deck quantity; "/" opens Jump to Name (dropping the rest of the count);
 * "0" opens the card popup just below the selected row; any other character is type-ahead.
 * Nothing happens while the list is empty. */
void OnListChar(HWND hwnd, int ch, LPARAM lParam)
{
    if (g_nVisible <= 0)
        return;
    const int repeat = LOWORD(lParam);
    int chosen = 0;
    for (int k = 0; k < repeat; k++) {
        if (ch == 8) {
            DecDeckQty();
        } else if (ch == 13) {
            IncDeckQty();
        } else if (ch == '/') {
            SendMessageA(hwnd, WM_COMMAND, IDM_NAV_JUMP, 0);
            break;
        } else if (ch == '0') {
            if (g_iSel < 0 || g_iSel >= g_nVisible)
                break;
            ShowCardPopup(hwnd, g_xName + 20, (g_iSel - g_iTop + 2) * ListRowHeight());
        } else {
            if (TypeAhead(hwnd, ch))
                chosen = 1;
        }
    }
    if (chosen)
        UpdateCardInfo(hwnd);
}

/* WM_LBUTTONDOWN: on the selected row a click on the name raises its deck quantity and a
 * click left of it (icons, quantity cells) lowers it; on any other row it selects. */
void OnListLButtonDown(HWND hwnd, WPARAM keys, int x, int y)
{
    if (ListEntryAt(y) == g_iSel) {
        if (x > g_xName)
            IncDeckQty();
        else
            DecDeckQty();
    } else {
        SelectRowAt(hwnd, y);
    }
}

/* WM_MOUSEMOVE: dragging with the left button moves the selection; it never changes a
 * quantity. */
void OnListMouseMove(HWND hwnd, WPARAM keys, int x, int y)
{
    if ((keys & MK_LBUTTON) && ListEntryAt(y) != g_iSel)
        SelectRowAt(hwnd, y);
}

/* WM_RBUTTONDOWN: selects the row under the pointer if it is not selected, then opens the
 * card popup at the pointer.  Ignored while the popup is already open. */
void OnListRButtonDown(HWND hwnd, WPARAM keys, int x, int y)
{
    if (g_fPopupActive)
        return;
    if (ListEntryAt(y) != g_iSel)
        SelectRowAt(hwnd, y);
    if (g_iSel >= 0 && g_iSel < g_nVisible)
        ShowCardPopup(hwnd, x, y);
}

/* WM_USER from another window: selects list index `index` (nothing when it is selected). */
void OnListSelect(HWND hwnd, int index)
{
    if (index == g_iSel)
        return;
    SelectIndex(hwnd, index);
    UpdateCardInfo(hwnd);
}

/* Selects the entry under client y, held inside the list; the view's top line becomes the
 * one the keyboard returns to. */
void SelectRowAt(HWND hwnd, int y)
{
    InvalidateSelRow(hwnd);
    g_iCursorTop = g_iTop;
    g_iSel = MaxInt(MinInt(ListEntryAt(y), g_nVisible - 1), 0);
    InvalidateSelRow(hwnd);
    UpdateCardInfo(hwnd);
}

/* Selects list index `index` (held inside the list: an index past either end selects the
 * nearest entry, an empty list keeps 0) and scrolls so that it shows in the fourth band
 * with the three entries before it above it, as far as the list's start and end allow.
 * The whole list is repainted. */
void SelectIndex(HWND hwnd, int index)
{
    InvalidateSelRow(hwnd);
    g_iSel = MaxInt(MinInt(index, g_nVisible - 1), 0);
    InvalidateSelRow(hwnd);
    const int t = MaxInt(MinInt(g_iSel - 2, g_iMaxTop), 0);
    g_iTop = g_iCursorTop = t;
    SetScrollPos(hwnd, SB_VERT, t, TRUE);
    InvalidateRect(hwnd, NULL, TRUE);
}

/* Opens the card popup menu at client point (x, y); the chosen command comes back to the
 * window as WM_COMMAND.  g_fPopupActive is set while the menu is open. */
void ShowCardPopup(HWND hwnd, int x, int y)
{
    POINT pt;
    pt.x = x;
    pt.y = y;
    ClientToScreen(hwnd, &pt);
    g_fPopupActive = 1;
    TrackPopupMenu(g_hPopupMenu, 0, pt.x, pt.y, 0, hwnd, NULL);
    g_fPopupActive = 0;
}
