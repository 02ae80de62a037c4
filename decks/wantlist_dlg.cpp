/* wantlist_dlg.cpp - Create Want List: the dialog (358) that turns the visible deck into
 * the cards still missing to reach a wanted count, and the Tools command around it that
 * detaches the result from the deck's file. */
#include <cstdlib>

#include "analysis/deckinfo.h"
#include "carddb/cardtable.h"
#include "carddb/quantity.h"
#include "decks/deckfile_state.h"
#include "decks/deckhistory.h"
#include "decks/qtytools.h"
#include "resource.h"

#include "common/globals.h"

/* Characters of the number box that are read (and that it takes). */
#define WANT_QTY_CHARS 7

/* OK: the deck is marked modified; with a wanted number N other than 0, every visible
 * card's deck quantity becomes N minus what it holds (held inside 0 ... 99999) and its
 * own count 0, then the statistics and the list are redrawn. */
static void MakeWantList(HWND hDlg)
{
    SetDeckModified(1);
    char sz[WANT_QTY_CHARS + 1] = "";
    GetDlgItemTextA(hDlg, IDC_WANT_QTY, sz, (int)sizeof sz);
    long wanted = strtol(sz, NULL, 10);
    if (wanted == 0)
        return;
    for (int k = 0; k < g_nVisible; k++) {
        CardSlot &s = g_pSlots[k];
        long long missing = (long long)wanted - s.nDeckQty;
        s.nOwnQty = 0;
        s.nDeckQty = ClampQty(missing);
    }
    RefreshDeckInfo(g_hDeckInfo);
    InvalidateRect(g_hMainWnd, NULL, TRUE);
}

/* The dialog procedure: OK makes the want list, Cancel (also Escape and the close box)
 * changes nothing, the modified flag included: changes the user chose not to save before
 * are still unsaved, and a later Exit asks about them; both close the dialog. */
INT_PTR CALLBACK WantListDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    switch (msg) {
    case WM_INITDIALOG:
        SendDlgItemMessageA(hDlg, IDC_WANT_QTY, EM_LIMITTEXT, WANT_QTY_CHARS, 0);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            MakeWantList(hDlg);
            EndDialog(hDlg, IDOK);
            return TRUE;
        case IDCANCEL:
            EndDialog(hDlg, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

/* Tools > Create Want List (see qtytools.h). */
void CreateWantList(HWND hwndMain)
{
    if (g_bDeckModified && AskSaveChanges(hwndMain, g_szDeckTitle) == IDCANCEL)
        return;
    /* the want list is a new deck: it leaves the file the deck came from; one step, which
       gives the deck back with its file and title */
    BeginBulkStep(DECK_STEP_WANT_LIST);
    if (DialogBoxParamA(g_hInst, MAKEINTRESOURCEA(IDD_WANTLIST), hwndMain, WantListDlgProc, 0) == IDOK) {
        g_szDeckPath[0] = '\0';
        g_szDeckTitle[0] = '\0';
        SetDeckTitle(hwndMain, g_szDeckTitle);
        EndBulkStep(1);
    } else {
        CancelBulkStep();
    }
}
