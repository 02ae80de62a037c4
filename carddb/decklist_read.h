/* decklist_read.h - reading a deck list as players post and trade them, as plain text
 * ("2 Name", "2x Name", "Name x2", "Name (2)", with a set after the name and side
 * headers): the quantity of every card it names, and a note of every line that was not
 * read as a card, with the closest card names for a name no card has; and how such a list
 * names a set.  The import of File > Import Deck List (decks/decklist.h) reads with it. */
#ifndef QV_CARDDB_DECKLIST_READ_H
#define QV_CARDDB_DECKLIST_READ_H

#include <cstddef>
#include <string>
#include <vector>

#include "carddb/setlist.h"

/* The most characters a deck list may hold: what the import dialog's box takes and the
 * largest list file it reads.  A list of every card of the shipped data is a tenth of it. */
#define DECK_LIST_TEXT_MAX 1000000

/* The notes a read keeps (every line is counted; the notes past this many are only
 * counted), and the unmatched names that get closest names: the first 100, and no more
 * than make DECK_LIST_SUGGEST_BUDGET comparisons of a name with a card name in all (the
 * edit distance over every card name is the dearest part of a read: about 0.2
 * microseconds a card name, so the closest names of a read take at most a few seconds
 * whatever the card table's size, 100 names up to 100,000 card names, 10 at a million). */
#define DECK_LIST_NOTES_MAX 1000
#define DECK_LIST_SUGGESTED_MAX 100
#define DECK_LIST_SUGGEST_BUDGET 10000000
/* Closest names given for an unmatched name. */
#define DECK_LIST_CLOSEST 3
/* Characters of a line a note quotes. */
#define DECK_LIST_QUOTE_MAX 120

/* What a note says of its line. */
enum DeckListNoteKind {
    LIST_NOT_MATCHED,     /* no card has the name: nothing added */
    LIST_NOT_READ,        /* not a card line (a negative quantity, no name): nothing added */
    LIST_ZERO,            /* a quantity of 0: nothing added */
    LIST_CLAMPED,         /* more than 99999 copies: held at 99999 */
    LIST_OTHER_PRINTING,  /* the set named has no printing of the card: another was taken */
    LIST_OTHER_SIDE,      /* the card is not on the side of its header, or the name is on
                             both sides: the card read is named */
};

struct DeckListNote {
    int nLine;                 /* counted from 1 */
    int kind;                  /* DeckListNoteKind */
    std::string quote;         /* the line, cut to DECK_LIST_QUOTE_MAX characters */
    std::string detail;        /* what was done with it, in words */
    std::vector<int> closest;  /* LIST_NOT_MATCHED: the cards with the closest names */
};

/* A list read: the quantity of every card (by table index) it names, and what it said. */
struct DeckListRead {
    std::vector<int> qtyByCard;     /* g_nCards entries, each within 0 ... MAX_QTY */
    long long nCards = 0;           /* copies read */
    int nLinesRead = 0;             /* lines read as a card */
    int nLinesNotMatched = 0;       /* lines with a name no card has */
    int nLinesNotRead = 0;          /* other lines that were neither a card, a header, a
                                       comment nor empty */
    int nNotesLeftOut = 0;          /* notes past DECK_LIST_NOTES_MAX, only counted */
    std::vector<DeckListNote> notes;
};

/* How a list names a set: by its name in the set list (folded loosely, namematch.h), or by
 * its letter, any letter a printing of the card table has. */
struct DeckListSets {
    std::string folded[SET_LIST_ROWS];   /* the rows' names folded; "" for an empty row */
    bool fLetter[256];                   /* the letters of the printings */
};
/* Fills *sets from the set list and the card table. */
void ReadDeckListSets(DeckListSets *sets);
/* The set letter the n bytes of text name: a set name of the set list, else a letter of a
 * printing exactly; '\0' when they name no set. */
char DeckListSetNamed(const DeckListSets &sets, const char *text, size_t n);
/* What a list writes in parentheses after a name for set chSet: its name in the set list
 * when that reads back as the set (no parentheses or brackets in it, not a number, no
 * other row of the same name), else its letter when that does; "" when neither does. */
std::string DeckListSetText(const DeckListSets &sets, char chSet);

/* Reads the n bytes of text (Windows-1252; lines end with LF, CR LF or CR) as a deck list.
 * A line is one of:
 *   - empty, or holding no letter or digit: skipped;
 *   - a comment, starting with "#" or "//": skipped;
 *   - a header: a side ("Light Side", "Dark Side:", "Light (30)"), which makes the cards
 *     below it that side's when their name is on both sides, or a group of cards ("Deck",
 *     "Locations (6)", "Characters: 12", "Total 60"): skipped;
 *   - a card: "N Name", "Nx Name", "N x Name", "Name xN", "Name (N)" (x also X or the
 *     multiplication sign; no quantity is 1), the name optionally followed by its set in
 *     parentheses or brackets, a set name of the set list or a set letter; a list bullet
 *     ("-", "*", the bullet sign) in front is passed over.
 * A name is the deck name of a card compared without case, uniqueness marks and runs of
 * blanks, else also without apostrophes, quotes, dashes and accents (namematch.h); with a
 * set, the card's printing of that set; without one, the card's first printing that comes
 * first in the set order (the one white-border combining keeps).  Every line not read as a
 * card, and every quantity held or printing changed, gets a note. */
void ReadDeckList(const char *text, size_t n, DeckListRead *out);

/* "58 cards read from 31 lines; 2 lines not matched" (the parts that are 0 left out). */
std::string DeckListTotals(const DeckListRead &list);

#endif /* QV_CARDDB_DECKLIST_READ_H */
