/* enterqty_dlg.cpp - the Enter Qty dialog: one digits-only edit box that sets the selected
 * card's deck quantity when Enter is pressed. */
#include <cstdio>
#include <cstdlib>

#include "analysis/deckinfo.h"
#include "decks/cardlisthooks.h"
#include "carddb/cardtable.h"
#include "carddb/quantity.h"
#include "decks/qtytools.h"
#include "resource.h"

#include "common/globals.h"

/* The typed number: a signed decimal (leading blanks skipped, text without digits gives 0),
 * held inside 0 ... MAX_QTY, so a number too long to convert still counts as too large. */
static int ParseEnteredQty(const char *text)
{
    return ClampQty(strtoll(text, NULL, 10));
}

/* Shows the selected card's deck quantity in the edit box. */
static BOOL OnEnterQtyInit(HWND hDlg)
{
    char sz[16];
    int qty = HasSelectedSlot() ? g_pSlots[g_iSel].nDeckQty : 0;
    snprintf(sz, sizeof sz, "%d", qty);
    SetDlgItemTextA(hDlg, IDC_ENTERQTY_EDIT, sz);
    SendDlgItemMessageA(hDlg, IDC_ENTERQTY_EDIT, EM_SETSEL, 0, -1);
    return TRUE;
}

/* Enter: stores the number (at most 30 characters are read) as the selected card's deck
 * quantity, even when unchanged, marks the deck modified, refreshes the Deck Information
 * window and closes. */
static void OnEnterQtyOk(HWND hDlg)
{
    char sz[31];
    sz[0] = '\0';
    GetDlgItemTextA(hDlg, IDC_ENTERQTY_EDIT, sz, (int)sizeof sz);
    if (HasSelectedSlot()) {
        g_pSlots[g_iSel].nDeckQty = ParseEnteredQty(sz);
        CardListSelectedQtyChanged(g_hMainWnd);
        RefreshDeckInfo(g_hDeckInfo);
    }
    EndDialog(hDlg, IDOK);
}

/* The dialog procedure.  Only Enter (IDOK) closes the dialog: it has no Cancel button, and
 * Escape and the close box leave it open. */
INT_PTR CALLBACK EnterQtyDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_INITDIALOG:
        return OnEnterQtyInit(hDlg);
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            OnEnterQtyOk(hDlg);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}
