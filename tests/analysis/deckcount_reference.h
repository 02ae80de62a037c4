/* deckcount_reference.h - the deck statistics' counts, sums and ranges worked out the
 * obvious way, straight over the visible list (every slot read, its card's code line looked
 * up), which the tests hold the program's tally routines (analysis/deckstats.h) to. */
#ifndef QV_TESTS_ANALYSIS_DECKCOUNT_REFERENCE_H
#define QV_TESTS_ANALYSIS_DECKCOUNT_REFERENCE_H

#include "carddb/cardtable.h"

/* True when the card's type letter (position 1) is type or type is '*', and its subtype
 * (position 2) is sub, or sub is '*', or sub is 'z' and the subtype is 'I' or 'R'. */
bool MatchesTypeSub(const CardEntry *pCard, char type, char sub);

/* Sum of nDeckQty over the visible slots whose code line holds ch1 at pos1 and ch2 at pos2
 * (exact comparisons; '*' is an ordinary character here). */
int CountCodePair(char ch1, int pos1, char ch2, int pos2);

/* Sum of nDeckQty x value of the character at pos over the visible slots with a nonzero
 * deck quantity matching type and sub.  Values: 'Y' is 1, '0'..'>' are 0..14, else 0. */
int SumCodeValues(char type, char sub, int pos);

/* Writes into out (STATS_TEXT_MAX bytes) the range text of the digit at pos over the
 * visible slots with a nonzero deck quantity matching type and sub, in the range style
 * g_idRange: "low/avg/high", "low > high" or "avg" (the average of the quantities' values
 * cut to one decimal), "-" for another style; a single value when low equals high ("0" when
 * nothing matches).  Non-digits count as 0. */
void FormatCodeRange(char type, char sub, int pos, char *out);

#endif /* QV_TESTS_ANALYSIS_DECKCOUNT_REFERENCE_H */
