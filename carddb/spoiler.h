/* spoiler.h - turning one card line of a spoiler file ("*.dat", semicolon-separated fields)
 * into the four strings of a card data record: field extraction, stats, the 17-character
 * code line, the display name, the lore and the game text. */
#ifndef QV_CARDDB_SPOILER_H
#define QV_CARDDB_SPOILER_H

#include <cstddef>
#include <cstdio>
#include "safesave.h"

/* A spoiler line is read in pieces of at most this many characters. */
#define SPOILER_LINE_MAX 4095
/* Room for any string built from one line (a field, a name, a composed text). */
#define SPOILER_TEXT_MAX (SPOILER_LINE_MAX + 64)

/* Copies field n (1-based) of line into pszOut, every byte below 0x20 or above 0x7D
 * replaced by a blank.  A field that is missing, or starts at a ";", is empty.  pszOut must
 * hold SPOILER_TEXT_MAX bytes (a field is never longer than the line). */
void GetSpoilerField(int n, const char *line, char *pszOut);

/* Value character of a statistic in a stats text: the character two places after the last
 * occurrence of letter that still has one; 0 when there is none. */
char GetStatChar(char letter, const char *text);

/* Writes the 17-character code line of printing iSet (0 = first) of a card line into
 * pszOut (18 bytes).  Returns non-zero when another printing follows iSet. */
int BuildCodeLine(const char *line, char *pszOut, int iSet);

/* Display name: title, a blank, then the uniqueness marks (0xB7 per "*", 0xD7 for "<x"). */
void BuildCardName(const char *line, char *pszOut);
/* Lore and game text of the card, composed by type (both sides' texts for locations). */
void BuildCardLore(const char *line, char *pszOut);
void BuildGameText(const char *line, char *pszOut);

/* Adds s and one NUL byte to the card data file being saved; returns 1, or 0 once a write
 * has failed. */
int WriteCardString(SafeSave *out, const char *s);

#endif /* QV_CARDDB_SPOILER_H */
