/* find_dlg.cpp - the Find Criteria dialog: the five search options as check boxes, the
 * search text, the search into the Deck Information window under the title "Find Results:
 * <text>", and with Keep Find Results on, the Find Results view made the current one. */
#include <cstdio>

#include "analysis/deckinfo.h"
#include "analysis/findresults.h"
#include "carddb/textsearch.h"
#include "decks/navigation.h"
#include "resource.h"
#include "common/waitcursor.h"
#include "common/globals.h"

/* Each check box and the search option it shows and sets. */
static const struct {
    int id;
    int *pFlag;
} s_aFindBoxes[] = {
    {IDC_FIND_NAME, &g_fFindName}, {IDC_FIND_LORE, &g_fFindLore}, {IDC_FIND_TEXT, &g_fFindText},
    {IDC_FIND_LIGHT, &g_fFindLight}, {IDC_FIND_DARK, &g_fFindDark},
};

/* WM_INITDIALOG: the boxes from the options, an empty search text that takes no more than
 * the search reads, and the Deck Information window brought up to date. */
static BOOL OnFindInit(HWND hDlg)
{
    for (const auto &box : s_aFindBoxes)
        CheckDlgButton(hDlg, box.id, *box.pFlag ? BST_CHECKED : BST_UNCHECKED);
    SendDlgItemMessageA(hDlg, IDC_FIND_WORDS, EM_LIMITTEXT, SEARCH_TEXT_MAX, 0);
    RefreshDeckInfo(g_hDeckInfo);
    return TRUE;
}

/* Makes Find Results the Deck Information window's view: the check mark moves to it and
 * its menu item is enabled, so later refreshes leave the results alone.  The list is laid
 * out again, since the search may have come while the notes filled the window. */
static void KeepFindResults(void)
{
    CheckMenuItem(g_hMenu, (UINT)g_idStatsView, MF_BYCOMMAND | MF_UNCHECKED);
    g_idStatsView = IDM_STATS_FINDRESULTS;
    EnableMenuItem(g_hMenu, IDM_STATS_FINDRESULTS, MF_BYCOMMAND | MF_ENABLED);
    CheckMenuItem(g_hMenu, IDM_STATS_FINDRESULTS, MF_BYCOMMAND | MF_CHECKED);
    LayoutDeckInfo(g_hDeckInfo, 0);
}

/* Find: stores the boxes into the options, searches the visible list for the text into the
 * Deck Information window and titles it "Find Results: <text>". */
static void OnFindOk(HWND hDlg)
{
    for (const auto &box : s_aFindBoxes)
        *box.pFlag = IsDlgButtonChecked(hDlg, box.id) == BST_CHECKED ? 1 : 0;
    char text[SEARCH_TEXT_MAX + 1];
    text[0] = '\0';
    GetDlgItemTextA(hDlg, IDC_FIND_WORDS, text, (int)sizeof text);
    /* every visible card's texts are read: a moment on a large list */
    HCURSOR hcur = BeginWaitCursor();
    FindText(g_hDeckInfo, text);
    EndWaitCursor(hcur);
    ShowSearchTitle(g_hDeckInfo, text);
    if (g_fKeepFind)
        KeepFindResults();
}

/* The dialog procedure.  Cancel (also Escape and the close box) leaves the options as they
 * were, whatever the boxes show. */
INT_PTR CALLBACK FindDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_INITDIALOG:
        return OnFindInit(hDlg);
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            OnFindOk(hDlg);
            EndDialog(hDlg, IDOK);
            return TRUE;
        case IDCANCEL:
            EndDialog(hDlg, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
