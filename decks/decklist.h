/* decklist.h - deck lists as plain text (read by carddb/decklist_read.h): a deck made of
 * one (File > Import Deck List, with its two dialogs), and the current deck made one (File >
 * Copy Deck List, --report decklist). */
#ifndef QV_DECKS_DECKLIST_H
#define QV_DECKS_DECKLIST_H

#include <cstddef>
#include <string>
#include <vector>

#include "win32.h"
#include "carddb/decklist_read.h"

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
