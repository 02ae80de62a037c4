/* cardlist_paint.cpp - painting and layout of the card list: the rows with their icon and
 * quantity columns, the type colours, the dark-side and selection bands, the window's size
 * and move, the scroll range and the small invalidation routines. */
#include <cstdio>

#include "carddb/cardtable.h"
#include "common/cardcolors.h"
#include "shell/cardlist.h"
#include "common/globals.h"
#include "common/scaledfont.h"

#define ICON_STEP 17            /* icons are 16 pixels wide, placed 17 apart */
#define NAME_INDENT 4           /* the name starts this far right of g_xName */
#define COLOR_BINDER_QTY RGB(96, 96, 96)
#define COLOR_SELECTED_TEXT RGB(255, 255, 255)

int ListRowHeight(void)
{
    return g_nRowHeight > 0 ? g_nRowHeight : 1;
}

int ListPageSize(void)
{
    return g_cyClient / ListRowHeight();
}

int ListEntryAt(int y)
{
    return g_iTop + y / ListRowHeight() - 1;
}

/* Draws one icon unless the reference is 0; a list that failed to load draws nothing. */
static void DrawIcon16(HDC hdc, IconRef ref, int x, int y)
{
    if (ref == 0)
        return;
    int list = ICONREF_LIST(ref);
    if (list < 0 || list >= NUM_IMAGE_LISTS || !g_himl[list])
        return;
    ImageList_Draw(g_himl[list], ICONREF_IMAGE(ref), hdc, x, y, ILD_NORMAL);
}

/* Prints a quantity right-aligned so that it ends QTY_RIGHT_EDGE pixels into the column
 * starting at x; quantities of 0 or below leave the cell empty. */
static void DrawQtyCell(HDC hdc, int qty, int x, int y, COLORREF color)
{
    if (qty < 1)
        return;
    char sz[16];
    int n = snprintf(sz, sizeof sz, "%i", qty);
    SetTextColor(hdc, color);
    SetTextAlign(hdc, TA_RIGHT);
    TextOutA(hdc, x + QTY_RIGHT_EDGE, y, sz, n);
    SetTextAlign(hdc, TA_LEFT);
}

/* Paints list entry i in its band: icons, quantity columns, the band behind the name and
 * the name.  Leaves g_xName at the start of the name area. */
static void PaintListRow(HDC hdc, int i)
{
    const int h = ListRowHeight();
    const int y = (i - g_iTop + 1) * h;
    const CardSlot *pSlot = &g_pSlots[i];
    const CardEntry *pCard = &g_pCards[pSlot->iCard];
    int x = 0;

    if (g_fIconExtra) {
        DrawIcon16(hdc, pCard->iconExtra3, x, y);
        DrawIcon16(hdc, pCard->iconExtra2, x + ICON_STEP, y);
        DrawIcon16(hdc, pCard->iconExtra1, x + 2 * ICON_STEP, y);
        x += 3 * ICON_STEP;
    }
    if (g_fIconSet) {
        DrawIcon16(hdc, pCard->iconSet, x, y);
        x += ICON_STEP;
    }
    if (g_fIconRarity) {
        DrawIcon16(hdc, pCard->iconRarity, x, y);
        x += ICON_STEP;
    }
    if (g_fIconDestiny) {
        DrawIcon16(hdc, pCard->iconDestiny1, x, y);
        DrawIcon16(hdc, pCard->iconDestiny2, x + ICON_STEP, y);
        x += 2 * ICON_STEP;
    }
    if (g_fIconType) {
        DrawIcon16(hdc, pCard->iconType, x, y);
        x += ICON_STEP;
    }

    g_xName = x;
    if (g_fShowBinderQty == 1) {
        DrawQtyCell(hdc, pSlot->nBinderQty, g_xName, y, COLOR_BINDER_QTY);
        g_xName += QTY_COLUMN_WIDTH;
    }
    if (g_fShowDeckQty == 1) {
        DrawQtyCell(hdc, pSlot->nDeckQty, g_xName, y, RGB(0, 0, 0));
        g_xName += QTY_COLUMN_WIDTH;
    }

    RECT rcBand;
    SetRect(&rcBand, g_xName, y, g_cxClient, y + h - 1);
    const int brush = g_fNameColor ? TypeBrushIndex(CardCodeChar(pCard, CODE_TYPE)) : 1;
    if (i == g_iSel) {
        SetTextColor(hdc, COLOR_SELECTED_TEXT);
        if (g_hbrType[brush])
            FillRect(hdc, &rcBand, g_hbrType[brush]);
    } else {
        if (CardCodeChar(pCard, CODE_SIDE) == 'd' && g_fDarkShaded && g_hbrShade)
            FillRect(hdc, &rcBand, g_hbrShade);
        SetTextColor(hdc, TypeColor(brush));
    }
    const char *name = pCard->pszName ? pCard->pszName : "";
    TextOutA(hdc, g_xName + NAME_INDENT, y, name, lstrlenA(name));
    SetTextColor(hdc, RGB(0, 0, 0));
}

/* WM_PAINT: paints the entries whose bands meet the update rectangle, with the list font
 * made for this paint ("Arial" 10 points, 9 points wide when compressed, bold by option).
 * The rest of the client area is left to the class background. */
void OnListPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (!hdc)
        return;
    HFONT hfont = CreateListFont(hdc);
    SelectObject(hdc, hfont);
    SetBkMode(hdc, TRANSPARENT);

    const int h = ListRowHeight();
    int first = ps.rcPaint.top / h + g_iTop - 1;
    if (first < 0)
        first = 0;
    /* rcPaint.bottom is exclusive: the last band it reaches is (bottom - 1) / h */
    int end = g_iTop + (ps.rcPaint.bottom - 1) / h;
    if (end > g_nVisible)
        end = g_nVisible;
    if (g_pSlots && g_pCards)
        for (int i = first; i < end; i++)
            PaintListRow(hdc, i);

    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    DeleteObject(hfont);
    EndPaint(hwnd, &ps);
}

/* WM_SIZE: keeps the client size and the window rectangle, and fits the scroll range. */
void OnListSize(HWND hwnd, int cx, int cy)
{
    g_cxClient = cx;
    g_cyClient = cy;
    GetWindowRect(hwnd, &g_rcMain);
    SetListScrollRange(hwnd);
}

/* WM_MOVE: keeps the window rectangle. */
void OnListMove(HWND hwnd)
{
    GetWindowRect(hwnd, &g_rcMain);
}

/* Fits the scroll state to the number of visible entries and the window height: g_iMaxTop
 * lets the last entry sit in the second-last whole band; g_iTop and g_iCursorTop are held
 * at or below it and g_iSel inside the list (0 for an empty list).  Sets the scroll bar's
 * range (no redraw) and position (redrawn).  Does not repaint the list. */
void SetListScrollRange(HWND hwnd)
{
    g_iMaxTop = g_nVisible - ListPageSize() + 2;
    if (g_iMaxTop < 0)
        g_iMaxTop = 0;
    if (g_iTop >= g_iMaxTop)
        g_iTop = g_iMaxTop;
    SetScrollRange(hwnd, SB_VERT, 0, g_iMaxTop, FALSE);
    SetScrollPos(hwnd, SB_VERT, g_iTop, TRUE);
    if (g_iSel > g_nVisible - 1)
        g_iSel = g_nVisible - 1;
    if (g_iSel < 0)
        g_iSel = 0;
    if (g_iCursorTop >= g_iMaxTop)
        g_iCursorTop = g_iMaxTop;
}

/* Invalidates (with erasing) the name area of the selected row when that row lies at least
 * partly inside the client area. */
void InvalidateSelRow(HWND hwnd)
{
    const int h = ListRowHeight();
    const int y = (g_iSel - g_iTop + 1) * h;
    if (y > -h && y < g_cyClient) {
        RECT rc;
        SetRect(&rc, g_xName, y, g_cxClient, y + h);
        InvalidateRect(hwnd, &rc, TRUE);
    }
}

/* The card the Card Information window was last asked to show (-1: none). */
static int s_iInfoCard = -1;

/* The card of the selected list entry, -1 when nothing is selected. */
static int SelectedCard(void)
{
    return HasSelectedSlot() ? g_pSlots[g_iSel].iCard : -1;
}

/* Paints what is pending in the list now, then has the Card Information window repaint for
 * the current selection (nothing when that window does not exist), and tells a listening
 * screen reader of the selection and of the card the Card Information window shows. */
void UpdateCardInfo(HWND hwnd)
{
    UpdateWindow(hwnd);
    s_iInfoCard = SelectedCard();
    if (g_hCardInfo)
        InvalidateRect(g_hCardInfo, NULL, TRUE);
    AnnounceSelection(hwnd);
    if (g_hCardInfo)
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, g_hCardInfo, OBJID_CLIENT, CHILDID_SELF);
}

/* Brings the Card Information window up to date when the selected entry holds another card
 * than the one it was last asked to show: a sort, a side filter or combining moves the
 * cards under an unchanged selection. */
void FollowSelectedCard(HWND hwnd)
{
    if (SelectedCard() != s_iInfoCard)
        UpdateCardInfo(hwnd);
}
