/* decklist.h - deck lists as plain text, as players post and trade them ("2 Name", "2x Name",
 * "Name x2", "Name (2)", with a set after the name and side headers): reading one into
 * quantities by card with a note of every line that was not read as a card (File > Import
 * Deck List), making the current deck one (File > Copy Deck List, --report decklist), and
 * the import's two dialogs. */
#ifndef QV_DECKS_DECKLIST_H
#define QV_DECKS_DECKLIST_H

#include <cstddef>
#include <string>
#include <vector>

#include "win32.h"
#include "carddb/setlist.h"

/* The most characters a deck list may hold: what the import dialog's box takes and the
 * largest list file it reads.  A list of every card of the shipped data is a tenth of it. */
#define DECK_LIST_TEXT_MAX 1000000

/* The notes a read keeps (every line is counted; the notes past this many are only
 * counted), and the unmatched names that get closest names (the edit distance over every
 * card name is the dearest part of a read). */
#define DECK_LIST_NOTES_MAX 1000
#define DECK_LIST_SUGGESTED_MAX 100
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

/* The deck as a list (LF line ends): the light side's cards under "Light Side (N)", then
 * the dark side's under "Dark Side (N)", each in the list's sort order, a line "N Name" for
 * every printing with a deck quantity of 1 or more, the name its deck name, followed by its
 * set in parentheses when another card of its side has the same name.  Hidden cards count;
 * while white-border combining is on, every printing has its own count, so reading the
 * list back gives the same deck.  Empty for a deck without cards. */
std::string DeckListText(void);
/* The same as a text file holds it (CR LF), for the clipboard and --report decklist. */
std::string DeckListBytes(void);

/* Makes the deck of the list in the n bytes of text (read by ReadDeckList): a new untitled
 * deck of its cards (after the save prompt of File > New; Cancel there returns 0 and
 * changes nothing), or, with fAdd, its quantities added to the current deck's, each held at
 * 99999 (the user is told of any held).  A hidden card whose quantity rose is shown, the
 * deck is modified and the windows follow.  Returns 1 when the deck was made. */
int ApplyDeckList(HWND hwndMain, const char *text, size_t n, int fAdd);

/* File > Copy Deck List: the deck's list on the clipboard as CF_TEXT.  Returns 1 when it is
 * there; a deck without cards, or a clipboard that does not take it, is told. */
int CopyDeckList(HWND hwndMain);

/* File > Import Deck List: the dialog (filled from the clipboard when it holds text), its
 * results and the deck made of them. */
void ImportDeckListCommand(HWND hwndMain);

/* The File menu's deck list commands; 1 when id is one of them. */
int OnDeckListCommand(HWND hwndMain, int id);

/* The import dialog (template 410): lParam points at the std::string of text it starts
 * with (the clipboard's, or empty).  OK reads the list; a list with
 * notes shows the result dialog first; the deck is made once the user goes on. */
INT_PTR CALLBACK ImportListDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);

/* What the result dialog shows and what the user chose there. */
struct ImportResultAsk {
    const DeckListRead *pList;
    int nBackToLine;   /* after IDCANCEL: the line to select in the list (its note's line:
                          the one double-clicked or selected, else the first), 0 for none */
};
/* The result dialog (template 411): lParam points at an ImportResultAsk.  It shows the
 * totals and every note with the closest names.  Ends with IDOK to make the deck (only
 * when a card was read), IDCANCEL to go back to the list. */
INT_PTR CALLBACK ImportResultDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);

#endif /* QV_DECKS_DECKLIST_H */
