/* findresults.h - the Find Results view of the Deck Information window: the search of the
 * visible list written into its list. */
#ifndef QV_ANALYSIS_FINDRESULTS_H
#define QV_ANALYSIS_FINDRESULTS_H

#include "win32.h"

/* Searches the visible list for pszText as FindMatches does (carddb/textsearch.h) and
 * fills list box 1072 of the Deck Information dialog hwndDeckInfo with one row per match
 * in list order (name, eleven tabs, card index) and sets its caption strip 1084 to
 * "Matches Found: %d".  Returns 1, or 0 when the visible list is empty (then the list is
 * emptied and the caption reads "No Matches Found"). */
int FindText(HWND hwndDeckInfo, const char *pszText);

/* 1 while the Deck Information window shows the results of a search (from the title
 * ShowSearchTitle gives it until a view's refresh gives it the view's); Send Stats to then
 * reports the search. */
extern int g_fDeckInfoShowsSearch;

/* Titles the Deck Information window hwndDeckInfo "Find Results: <text>" and marks it as
 * showing the search. */
void ShowSearchTitle(HWND hwndDeckInfo, const char *pszText);

#endif /* QV_ANALYSIS_FINDRESULTS_H */
