/* findresults.cpp - the Find Results view: the matches of the text search as rows of the
 * Deck Information list. */
#include "analysis/findresults.h"

#include <cstdio>

#include "analysis/deckinfo.h"
#include "carddb/cardtable.h"
#include "carddb/textsearch.h"
#include "common/globals.h"
#include "resource.h"

int g_fDeckInfoShowsSearch = 0;

/* One row of the list for the match at list index k (the list box is the context). */
static void AddFoundRow(int k, void *context)
{
    int iCard = g_pSlots[k].iCard;
    AddCardRefItem((HWND)context, g_pCards[iCard].pszName, iCard);
}

int FindText(HWND hwndDeckInfo, const char *pszText)
{
    HWND hList = GetDlgItem(hwndDeckInfo, IDC_DECKINFO_LIST);
    if (g_nVisible <= 0) {
        SendMessageA(hList, LB_RESETCONTENT, 0, 0);
        SetDlgItemTextA(hwndDeckInfo, IDC_DECKINFO_CAPTION, "No Matches Found");
        ShowListOverPicture(hwndDeckInfo);
        return 0;
    }
    SendMessageA(hList, WM_SETREDRAW, FALSE, 0);
    SendMessageA(hList, LB_RESETCONTENT, 0, 0);
    int count = FindMatches(pszText, AddFoundRow, (void *)hList);
    SendMessageA(hList, WM_SETREDRAW, TRUE, 0);
    char caption[40];
    snprintf(caption, sizeof caption, "Matches Found: %d", count);
    SetDlgItemTextA(hwndDeckInfo, IDC_DECKINFO_CAPTION, caption);
    ShowListOverPicture(hwndDeckInfo);
    return 1;
}

void ShowSearchTitle(HWND hwndDeckInfo, const char *pszText)
{
    char title[SEARCH_TEXT_MAX + 32];
    snprintf(title, sizeof title, "Find Results: %s", pszText);
    SetWindowTextA(hwndDeckInfo, title);
    g_fDeckInfoShowsSearch = 1;
}
