/* massadd_dlg.cpp - the Mass Card Add/Remove dialog (356): adds a signed amount to the deck
 * quantities of every visible card of the chosen rarities, sides and sets, as often as the
 * user presses Apply. */
#include <cstdlib>

#include "analysis/deckinfo.h"
#include "carddb/cardtable.h"
#include "carddb/quantity.h"
#include "carddb/setlist.h"
#include "decks/deckfile_state.h"
#include "decks/deckhistory.h"
#include "decks/groupsort.h"
#include "decks/qtytools.h"
#include "resource.h"

#include "common/globals.h"

/* Characters of the amount box that are read. */
#define MASS_QTY_CHARS 7
#define RARITY_ITEMS 11

/* The rarity list: item text and the code line characters at positions 9 and 10. */
static const struct {
    const char *pszText;
    char ch, ch2;
} kRarities[RARITY_ITEMS] = {
    {"R", 'R', '0'},  {"R1", 'R', '1'}, {"R2", 'R', '2'}, {"U", 'U', '0'},
    {"U1", 'U', '1'}, {"U2", 'U', '2'}, {"C", 'C', '0'},  {"C1", 'C', '1'},
    {"C2", 'C', '2'}, {"C3", 'C', '3'}, {"PM", 'N', 'A'},
};

/* Adds amount to every visible card of one rarity and side in each selected set (see
 * qtytools.h).  Hidden cards are never touched. */
int MassAdjustSets(HWND hSetList, char chRarity, char chRarity2, char chSide, int amount)
{
    int aSets[SET_LIST_ROWS];
    int nSets = (int)SendMessageA(hSetList, LB_GETSELITEMS, SET_LIST_ROWS, (LPARAM)aSets);
    int nChanged = 0;
    for (int i = 0; i < nSets; i++) {
        int row = aSets[i];
        if (row < 0 || row >= SET_LIST_ROWS || g_aSetList[row][0] == '\0')
            continue;
        char chSet = g_aSetList[row][0];
        for (int k = 0; k < g_nVisible; k++) {
            CardSlot &s = g_pSlots[k];
            const char *code = g_pCards[s.iCard].pszCode;
            if (code[CODE_SET] != chSet || code[CODE_SIDE] != chSide ||
                code[CODE_RARITY] != chRarity || code[CODE_RARITY2] != chRarity2)
                continue;
            int deck = ClampQty((long long)s.nDeckQty + amount);
            int own = ClampQty((long long)s.nOwnQty + amount);
            if (deck != s.nDeckQty || own != s.nOwnQty)
                nChanged++;
            s.nDeckQty = deck;
            s.nOwnQty = own;
        }
    }
    return nChanged;
}

/* Opening: the eleven rarities, the sets, both sides checked, an empty amount box that
 * takes no more characters than are read. */
static void InitMassAdd(HWND hDlg)
{
    HWND hRarity = GetDlgItem(hDlg, IDC_MASS_RARITY);
    for (const auto &r : kRarities)
        SendMessageA(hRarity, LB_ADDSTRING, 0, (LPARAM)r.pszText);
    AddSetNames(GetDlgItem(hDlg, IDC_MASS_SETS));
    CheckDlgButton(hDlg, IDC_MASS_LIGHT, BST_CHECKED);
    CheckDlgButton(hDlg, IDC_MASS_DARK, BST_CHECKED);
    SendDlgItemMessageA(hDlg, IDC_MASS_QTY, EM_LIMITTEXT, MASS_QTY_CHARS, 0);
}

/* Apply: the amount (a signed decimal; no digits give 0) goes to every visible card of each
 * selected rarity, on each checked side, in each selected set.  Then the statistics and the
 * whole list are redrawn; when a quantity changed the deck is marked modified, so that the
 * change is offered for saving like any other. */
static void ApplyMassAdd(HWND hDlg)
{
    char sz[MASS_QTY_CHARS + 1] = "";
    GetDlgItemTextA(hDlg, IDC_MASS_QTY, sz, (int)sizeof sz);
    int amount = (int)strtol(sz, NULL, 10);
    int aItems[RARITY_ITEMS];
    int nItems = (int)SendDlgItemMessageA(hDlg, IDC_MASS_RARITY, LB_GETSELITEMS, RARITY_ITEMS,
                                          (LPARAM)aItems);
    if (nItems <= 0)
        return;
    HWND hSets = GetDlgItem(hDlg, IDC_MASS_SETS);
    int fLight = IsDlgButtonChecked(hDlg, IDC_MASS_LIGHT) == BST_CHECKED;
    int fDark = IsDlgButtonChecked(hDlg, IDC_MASS_DARK) == BST_CHECKED;
    int nChanged = 0;
    BeginBulkStep(DECK_STEP_MASS_ADD);   /* one Apply, one step */
    for (int i = 0; i < nItems; i++) {
        int item = aItems[i];
        if (item < 0 || item >= RARITY_ITEMS)
            continue;
        if (fLight)
            nChanged += MassAdjustSets(hSets, kRarities[item].ch, kRarities[item].ch2, 'l', amount);
        if (fDark)
            nChanged += MassAdjustSets(hSets, kRarities[item].ch, kRarities[item].ch2, 'd', amount);
    }
    EndBulkStep(0);
    if (nChanged > 0)
        SetDeckModified(1);
    RefreshDeckInfo(g_hDeckInfo);
    InvalidateRect(g_hMainWnd, NULL, TRUE);
}

/* The dialog procedure: Apply keeps the dialog open, Close (or Escape) ends it, Help shows
 * the help text over it. */
INT_PTR CALLBACK MassAddDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    switch (msg) {
    case WM_INITDIALOG:
        InitMassAdd(hDlg);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            ApplyMassAdd(hDlg);
            return TRUE;
        case IDCANCEL:
            EndDialog(hDlg, IDCANCEL);
            return TRUE;
        case IDC_MASS_HELP:
            ShowHelpText(hDlg, g_szHelpMassAdd);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}
