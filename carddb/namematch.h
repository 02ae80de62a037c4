/* namematch.h - card names as a person types them: the folding that makes a typed name and
 * a card's deck name compare equal (case, uniqueness marks and runs of blanks; then also
 * apostrophes, quotes, dashes and accented letters), the look-up of the cards a typed name
 * names, and the card names closest to one that names none (by edit distance).  The texts
 * are Windows-1252 bytes, as every text of the card table. */
#ifndef QV_CARDDB_NAMEMATCH_H
#define QV_CARDDB_NAMEMATCH_H

#include <cstddef>
#include <string>
#include <vector>

/* How far a name is folded. */
enum NameFolding {
    FOLD_CASE,    /* letters in lower case (accented ones too), the uniqueness marks (0xB7,
                     0xD7) and bullets (0x95) taken out, every run of blanks, tabs and
                     no-break spaces one blank, none at either end */
    FOLD_LOOSE,   /* FOLD_CASE, and apostrophes and quotes taken out, dashes made blanks,
                     accented letters made plain ones ("\xE9" e, "\xDF" ss, "\xE6" ae) */
};

/* The longest typed name that is looked up at all: no deck file line names a card by a
 * longer one, and the card names of the shipped data are a sixth of it. */
#define NAME_MATCH_MAX 255

/* Writes the folding of the n bytes at s into *out. */
void FoldCardName(const char *s, size_t n, NameFolding folding, std::string *out);

/* The loaded cards whose deck name (decknames.h) equals the typed name folded by case;
 * when none does, those equal to it folded loosely.  In table order; empty when no card
 * has the name or it is longer than NAME_MATCH_MAX.  *pFolding (may be NULL) receives the
 * folding that matched. */
std::vector<int> CardsNamed(const char *name, size_t n, NameFolding *pFolding = nullptr);

/* The number of loaded cards on card iCard's side (code position 12) whose deck name folds
 * by case to the same text as its own, itself included. */
int CardsSharingName(int iCard);

/* Up to nMax cards whose deck names are closest to the typed name by edit distance (the
 * fewest characters put in, taken out or changed, over the loose foldings), closest first,
 * one card for each name; none further away than a third of the name's length (at least
 * 2).  Names longer than NAME_MATCH_MAX get none. */
void ClosestCardNames(const char *name, size_t n, int nMax, std::vector<int> *cards);

/* The number of different card names (loose foldings) ClosestCardNames compares a name
 * with. */
size_t DistinctCardNames(void);

/* Edit distance of a and b when it is at most limit, else limit + 1 (a band of the table
 * around its diagonal is filled, so the time grows with the length times the limit). */
int BoundedEditDistance(const char *a, size_t na, const char *b, size_t nb, int limit);

#endif /* QV_CARDDB_NAMEMATCH_H */
