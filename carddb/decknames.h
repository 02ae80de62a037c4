/* decknames.h - the bare title of a card as deck, binder and price guide files name it, the
 * lookup of such a line (title, side letter, set letter) among the visible slots, and an
 * index over the visible list that makes many look-ups in a row linear in time. */
#ifndef QV_CARDDB_DECKNAMES_H
#define QV_CARDDB_DECKNAMES_H

#include <cstddef>

/* Room for any deck name (a card name from the card data file can be long). */
#define DECK_NAME_MAX 4096

/* Writes the deck name of card iCard into pszOut (cchOut bytes): the name without the
 * blank and uniqueness marks behind the title.  Cut to fit cchOut; called without a size
 * the buffer must hold DECK_NAME_MAX bytes. */
void GetDeckName(int iCard, char *pszOut, size_t cchOut = DECK_NAME_MAX);

/* List index of the first visible slot (of any slot, in a run of look-ups opened with
 * fAllSlots) whose card has this deck name (exact, case-sensitive), side letter and set
 * letter; -1 when none.  Uses the index while one is open (BeginDeckCardLookups), else
 * scans the visible list. */
int FindDeckCard(const char *pszName, char chSide, char chSet);

/* Opens a run of FindDeckCard calls (a deck, binder or price guide file): the index of the
 * visible list is built at the run's first look-up (a file without card lines builds none)
 * and kept until EndDeckCardLookups.  The visible list must not change in between.
 * fAllSlots: the run's look-ups find hidden slots too (all g_nCards of them, the visible
 * ones first), as for a deck file read to be compared with, which changes no list.
 * Returns 1; should memory for the index be short, the look-ups scan. */
int BeginDeckCardLookups(int fAllSlots = 0);
void EndDeckCardLookups(void);

#endif /* QV_CARDDB_DECKNAMES_H */
