/* groups_dlg.cpp - the Exclude (108) and Include (171) dialogs: a list of card groups (the
 * two sides, three rarities and every set of the set list) that hides or shows every card
 * of the chosen groups. */
#include "carddb/cardtable.h"
#include "carddb/setlist.h"
#include "carddb/vislist.h"
#include "decks/groupsort.h"
#include "resource.h"
#include "common/globals.h"

/* The fixed groups at the top of the list; the sets follow from item GROUP_FIRST_SET on. */
struct CardGroup {
    const char *pszText;
    int iPos;           /* code line position tested */
    char ch;            /* character it must hold */
};
static const CardGroup kFixedGroups[] = {
    {"Dark Side cards", CODE_SIDE, 'd'},
    {"Light Side cards", CODE_SIDE, 'l'},
    {"Rare cards", CODE_RARITY, 'R'},
    {"Uncommon cards", CODE_RARITY, 'U'},
    {"Common cards", CODE_RARITY, 'C'},
};
#define GROUP_FIRST_SET ((int)(sizeof kFixedGroups / sizeof kFixedGroups[0]))
#define GROUP_ITEMS_MAX (GROUP_FIRST_SET + SET_LIST_ROWS)

/* Adds the set names from row 0 to the first empty row (rows behind an empty row are not
 * offered, so item k of the names always stands for row k). */
int AddSetNames(HWND hList)
{
    int n = 0;
    while (n < SET_LIST_ROWS && g_aSetList[n][0] != '\0') {
        SendMessageA(hList, LB_ADDSTRING, 0, (LPARAM)(g_aSetList[n] + 1));
        n++;
    }
    return n;
}

/* Fills the group list: the five fixed groups, then the sets. */
static void FillGroupList(HWND hDlg)
{
    HWND hList = GetDlgItem(hDlg, IDC_GROUP_LIST);
    for (const CardGroup &g : kFixedGroups)
        SendMessageA(hList, LB_ADDSTRING, 0, (LPARAM)g.pszText);
    AddSetNames(hList);
}

/* The code line test of list item: position and character.  Returns 0 for an item that
 * stands for no group. */
static int GroupOfItem(int item, int *piPos, char *pch)
{
    if (item >= 0 && item < GROUP_FIRST_SET) {
        *piPos = kFixedGroups[item].iPos;
        *pch = kFixedGroups[item].ch;
        return 1;
    }
    int row = item - GROUP_FIRST_SET;
    if (row < 0 || row >= SET_LIST_ROWS || g_aSetList[row][0] == '\0')
        return 0;
    *piPos = CODE_SET;
    *pch = g_aSetList[row][0];
    return 1;
}

/* OK (or a double-click in the list): hides (fExclude) or shows every card of each selected
 * group, in ascending item order, and leaves the number of cards in g_nDlgResult.  Exclude
 * spares cards with a deck quantity while "Keep "used" cards" is checked. */
static void ApplyGroups(HWND hDlg, int fExclude)
{
    g_nDlgResult = 0;
    int aItems[GROUP_ITEMS_MAX];
    int nItems = (int)SendDlgItemMessageA(hDlg, IDC_GROUP_LIST, LB_GETSELITEMS, GROUP_ITEMS_MAX,
                                          (LPARAM)aItems);
    if (nItems <= 0)
        return;
    int fKeepUsed = fExclude && IsDlgButtonChecked(hDlg, IDC_KEEPUSED) == BST_CHECKED ? 1 : 0;
    for (int i = 0; i < nItems; i++) {
        int iPos;
        char ch;
        if (!GroupOfItem(aItems[i], &iPos, &ch))
            continue;
        g_nDlgResult += fExclude ? ExcludeCards(iPos, ch, fKeepUsed) : IncludeCards(iPos, ch);
    }
}

/* The procedure both dialogs share; fExclude tells which one runs. */
static INT_PTR GroupDlgProc(HWND hDlg, UINT msg, WPARAM wParam, int fExclude)
{
    switch (msg) {
    case WM_INITDIALOG:
        FillGroupList(hDlg);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_GROUP_LIST:
            if (HIWORD(wParam) != LBN_DBLCLK)
                return FALSE;
            [[fallthrough]];   /* a double-click acts as OK */
        case IDOK:
            ApplyGroups(hDlg, fExclude);
            EndDialog(hDlg, IDOK);
            return TRUE;
        case IDCANCEL:
            g_nDlgResult = 0;
            EndDialog(hDlg, IDCANCEL);
            return TRUE;
        case IDHELP:
            ShowHelpText(hDlg, fExclude ? g_szHelpExclude : g_szHelpInclude);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

/* Dialog 108: hides the cards of the chosen groups. */
INT_PTR CALLBACK ExcludeDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    return GroupDlgProc(hDlg, msg, wParam, 1);
}

/* Dialog 171: shows the hidden cards of the chosen groups again. */
INT_PTR CALLBACK IncludeDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    return GroupDlgProc(hDlg, msg, wParam, 0);
}
