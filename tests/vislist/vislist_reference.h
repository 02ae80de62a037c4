/* vislist_reference.h - the visible-list operations done the slow, obvious way: exchange
 * sorts by neighbour swaps and pair searches over every two cards, pair by pair in the
 * order a from the last card down, b upwards.  The tests hold the fast operations of
 * carddb/vislist to the same ranks, slots, quantities and visibility. */
#ifndef QV_TESTS_VISLIST_REFERENCE_H
#define QV_TESTS_VISLIST_REFERENCE_H

/* Key of one card; "V" written as "%3.2f" of 900 - value, six characters on (values from
 * about -99 to 800 only). */
void RefMakeSortKey(char *pszOut, const char *pszKey, int iCard);
void RefSortCardList(const char *pszKey);
void RefReorderSlots(void);
void RefReorderAllSlots(void);
int RefExcludeCards(int iPos, char ch, int fKeepUsed);
int RefIncludeCards(int iPos, char ch);

/* Merge or split by g_fCombineWB.  fPairwiseOwnQty 1 also sets the own quantities pair by
 * pair (each pair overwrites the kept printing's nOwnQty, each split pair restores from it
 * and zeroes it, which loses counts once a printing is in two pairs); 0 keeps every paired
 * printing's own quantity as it was before the merge and gives each printing exactly that
 * back on the split, which is what the program does. */
int RefCombineWhiteBorder(int fPairwiseOwnQty);
/* Hides the reprint of every reprint pair, quantities untouched: the cards a merge hides.
 * (The program does not choose by set order here: with a reprint stored after its first
 * printing, as the import stores it, a set-order rule would leave the reprint showing with
 * its count held by the first printing, and could hide the kept printing itself.) */
int RefHideWhiteBorder(void);

/* Whether cards a and b (b < a) form a reprint pair; the most pairs any one card is in. */
bool RefIsReprintPair(int a, int b);
int RefMostPairsOfOneCard(void);

#endif /* QV_TESTS_VISLIST_REFERENCE_H */
