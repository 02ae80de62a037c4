/* cardwords.h - a card's attributes in words, as a screen reader speaks what the card list
 * and the Card Information window show as marks and icons: the title with its uniqueness
 * marks named, the side, the set's name, the rarity, the type and the destiny. */
#ifndef QV_CARDDB_CARDWORDS_H
#define QV_CARDDB_CARDWORDS_H

#include "carddb/cardtable.h"

/* Appends text to the NUL-ended text in out (cchOut bytes with the NUL), cut to fit;
 * a non-empty out gets ", " before it.  Does nothing for an empty text. */
void AppendWords(char *out, int cchOut, const char *text);

/* The card's title and its uniqueness marks as words: "Title", "Title, unique",
 * "Title, 2 uniqueness marks", "Title, restricted". */
void FormatSpokenTitle(int iCard, char *out, int cchOut);
/* "light side" or "dark side" (by code-line position 12). */
const char *CardSideWords(const CardEntry *pCard);
/* The name of the card's set from the set table, "New Set?" for a letter no row has. */
const char *CardSetName(const CardEntry *pCard);
/* The rarity: "common", "uncommon", "rare", "fixed" or "promotional", with the second
 * rarity character after a blank when it is not "0" ("rare 2"). */
void FormatRarityWords(const CardEntry *pCard, char *out, int cchOut);
/* The type letter's name ("character", "location", ...); "" for an unknown letter. */
const char *CardTypeWords(char chType);
/* The destiny: "destiny 3", with a second destiny "destinies 3 and 4"; "" for a card
 * without one (a location). */
void FormatDestinyWords(const CardEntry *pCard, char *out, int cchOut);

/* The marks the extra icons show, in words: "pilot", "warrior", "astromech" for the
 * characters, starships and vehicles that carry them; a location's force icons ("force
 * icons: light 2, dark 1").  "" when there are none. */
void FormatIconWords(const CardEntry *pCard, char *out, int cchOut);

#endif /* QV_CARDDB_CARDWORDS_H */
