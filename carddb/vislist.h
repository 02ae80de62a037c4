/* vislist.h - the visible list: sorting the cards by a sort key string, keeping the visible
 * slots in rank order in front of the hidden ones, excluding and including cards by one
 * character of their code line, and combining the white-border reprints of a card with its
 * first printing.
 *
 * The slot invariant every routine here ends with: g_pSlots[0 .. g_nVisible-1] are the
 * visible cards (fVisible 1) in ascending nRank, and every hidden slot lies behind them.
 * Quantities belong to the slots and follow their card through every reordering. */
#ifndef QV_CARDDB_VISLIST_H
#define QV_CARDDB_VISLIST_H

/* Characters one key letter appends at most ("V" appends six, every other letter one). */
#define SORT_KEY_LETTER_MAX 6
/* Size of a MakeSortKey output buffer for a key string of nLetters letters. */
#define SORT_KEY_BUFFER(nLetters) ((nLetters) * SORT_KEY_LETTER_MAX + 1)

/* Sorts all loaded cards by the key string (most significant letter first, the card name
 * always last), rewrites every card's nRank with its sorted position and reorders the
 * slots.  Cards with equal sort strings keep their table order.  Shows the wait cursor. */
void SortCardList(const char *pszKey);

/* Writes the sort key characters of card iCard for the key string pszKey into pszOut, which
 * must hold SORT_KEY_BUFFER(strlen(pszKey)) bytes, and returns their number. */
int MakeSortKey(char *pszOut, const char *pszKey, int iCard);

/* Restores the slot invariant within the first g_nVisible slots and recounts g_nVisible. */
void ReorderSlots(void);
/* Takes every slot into account (g_nVisible = g_nCards), then ReorderSlots. */
void ReorderAllSlots(void);

/* Hides every visible card whose code line holds ch at position iPos, except, when fKeepUsed
 * is 1, cards with a deck quantity.  Returns the number of cards hidden. */
int ExcludeCards(int iPos, char ch, int fKeepUsed);
/* Makes every hidden card whose code line holds ch at position iPos (every card for "*")
 * visible again.  Returns the number of cards made visible. */
int IncludeCards(int iPos, char ch);

/* Merges (g_fCombineWB 1) or splits (0) the deck quantities of every card's white-border
 * reprints with its first printing; merging hides the reprints.  Returns 1 when at least one
 * reprint pair was found; with an empty visible list it changes nothing and returns 0. */
int CombineWhiteBorder(void);
/* Only the quantities of CombineWhiteBorder: merges (fMerge 1) or splits (0) the deck
 * quantities of every reprint pair as it would, leaving every slot's visibility and place
 * as they are (the deck history replays a toggle with it). */
void MoveWhiteBorderQuantities(int fMerge);
/* Hides the reprints again after every card was made visible, leaving the (still merged)
 * quantities alone.  Returns 1 when it hid at least one card. */
int HideWhiteBorder(void);


#endif /* QV_CARDDB_VISLIST_H */
