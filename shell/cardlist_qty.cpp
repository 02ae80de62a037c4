/* cardlist_qty.cpp - quantity changes from the card list: the single steps of keys and
 * clicks, the repaint of the quantity cell, and the card popup's commands (Enter Qty, Zero
 * Qty, Edit Value). */
#include "analysis/deckinfo.h"
#include "carddb/cardtable.h"
#include "carddb/quantity.h"
#include "decks/cardlisthooks.h"
#include "decks/deckfile_state.h"
#include "decks/deckhistory.h"
#include "decks/qtytools.h"
#include "decks/valueedit.h"
#include "resource.h"
#include "shell/cardlist.h"
#include "common/globals.h"

/* The deck commands, below the card list, reach it through their hooks: set here as the
 * program starts, so that they hold wherever the card list is linked in. */
namespace {
struct CardListHooksSetter {
    CardListHooksSetter() { g_cardListHooks = {SetListScrollRange, UpdateCardInfo, MarkQtyChanged}; }
} s_cardListHooksSetter;
}

/* Marks the deck modified, tells a listening screen reader that the selected row reads
 * differently and, while the deck quantity column is shown, repaints the selected row's
 * deck quantity cell at once. */
void MarkQtyChanged(HWND hwnd)
{
    SetDeckModified(1);
    AnnounceSelectedRowText(hwnd);
    if (g_fShowDeckQty == 1) {
        const int h = ListRowHeight();
        const int y = (g_iSel - g_iTop + 1) * h;
        RECT rc;
        SetRect(&rc, g_xName - QTY_COLUMN_WIDTH, y, g_xName, y + h);
        InvalidateRect(hwnd, &rc, TRUE);
        UpdateWindow(hwnd);
    }
}

/* Raises the selected card's deck quantity by one, held at MAX_QTY; while white-border
 * combining is on the printing's own count follows.  Then repaints the cell and refreshes
 * the Deck Information window.  Nothing happens without a selected card. */
void IncDeckQty(void)
{
    if (!HasSelectedSlot())
        return;
    RecordCardStep(DECK_STEP_QTY, g_iSel);
    CardSlot *pSlot = &g_pSlots[g_iSel];
    pSlot->nDeckQty = pSlot->nDeckQty >= MAX_QTY ? MAX_QTY : pSlot->nDeckQty + 1;
    if (g_fCombineWB)
        pSlot->nOwnQty = pSlot->nOwnQty >= MAX_QTY ? MAX_QTY : pSlot->nOwnQty + 1;
    MarkQtyChanged(g_hMainWnd);
    RefreshDeckInfo(g_hDeckInfo);
}

/* Lowers the selected card's deck quantity by one, held at 0; otherwise as IncDeckQty. */
void DecDeckQty(void)
{
    if (!HasSelectedSlot())
        return;
    RecordCardStep(DECK_STEP_QTY, g_iSel);
    CardSlot *pSlot = &g_pSlots[g_iSel];
    pSlot->nDeckQty = pSlot->nDeckQty <= 0 ? 0 : pSlot->nDeckQty - 1;
    if (g_fCombineWB)
        pSlot->nOwnQty = pSlot->nOwnQty <= 0 ? 0 : pSlot->nOwnQty - 1;
    MarkQtyChanged(g_hMainWnd);
    RefreshDeckInfo(g_hDeckInfo);
}

/* Enter Qty: the dialog sets the deck quantity; the own count then moves by the same
 * amount (whether or not combining is on), held inside 0 ... MAX_QTY. */
static void EnterQtyCommand(HWND hwnd)
{
    const int before = g_pSlots[g_iSel].nDeckQty;
    RecordCardStep(DECK_STEP_ENTER_QTY, g_iSel);
    DialogBoxParamA(g_hInst, MAKEINTRESOURCEA(IDD_ENTERQTY), hwnd, EnterQtyDlgProc, 0);
    if (!HasSelectedSlot())
        return;
    CardSlot *pSlot = &g_pSlots[g_iSel];
    pSlot->nOwnQty = ClampQty((long long)pSlot->nOwnQty + pSlot->nDeckQty - before);
}

/* Zero Qty: both quantities of the selected card become 0. */
static void ZeroQtyCommand(HWND hwnd)
{
    RecordCardStep(DECK_STEP_ZERO_QTY, g_iSel);
    CardSlot *pSlot = &g_pSlots[g_iSel];
    pSlot->nDeckQty = 0;
    pSlot->nOwnQty = 0;
    MarkQtyChanged(hwnd);
    RefreshDeckInfo(g_hDeckInfo);
}

/* Edit Value: the Card Value Editor for the selected card; the value shows in the Deck
 * Information and Card Information windows, so both are refreshed after it, however it
 * was closed. */
static void EditValueCommand(HWND hwnd)
{
    DialogBoxParamA(g_hInst, MAKEINTRESOURCEA(IDD_VALUEEDIT), hwnd, ValueEditDlgProc, 0);
    RefreshDeckInfo(g_hDeckInfo);
    UpdateCardInfo(hwnd);
}

/* WM_COMMAND of the card popup's commands.  Returns 1 for Enter Qty, Zero Qty and Edit
 * Value (which do nothing while no card is selected), 0 for every other command. */
int OnPopupCommand(HWND hwnd, int id)
{
    switch (id) {
    case IDM_POPUP_ENTERQTY:
        if (HasSelectedSlot())
            EnterQtyCommand(hwnd);
        return 1;
    case IDM_POPUP_ZEROQTY:
        if (HasSelectedSlot())
            ZeroQtyCommand(hwnd);
        return 1;
    case IDM_POPUP_EDITVALUE:
        if (HasSelectedSlot())
            EditValueCommand(hwnd);
        return 1;
    default:
        return 0;
    }
}
