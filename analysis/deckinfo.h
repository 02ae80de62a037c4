/* deckinfo.h - the Deck Information window (dialog 326) and the deck statistics it shows:
 * the dialog procedure, its refresh and layout, and the counting and formatting routines
 * that every statistics view and every statistics report shares.
 *
 * All counts run over the visible list: the first g_nVisible slots of g_pSlots, in list
 * order.  Code-line positions count from 0 (position 1 the type letter, 12 the side). */
#ifndef QV_ANALYSIS_DECKINFO_H
#define QV_ANALYSIS_DECKINFO_H

#include "win32.h"
#include "carddb/cardtable.h"

/* Room a caller gives each text of FormatDrawOdds and of a range (deckstats.h). */
#define STATS_TEXT_MAX 64

/* The edit-box font that the Card Information window and this dialog share: each window
 * stores here the font it made last (defined with the dialog, deckinfo_dlg.cpp). */
extern HFONT g_hfontEdit;

/* The dialog procedure of the modeless Deck Information dialog (template 326), created
 * once at start-up with the main window as owner. */
INT_PTR CALLBACK DeckInfoDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);

/* Rebuilds the current statistics view (g_idStatsView) in the dialog.  Returns 1 after
 * filling the list, 0 when it stopped early (Find Results view, Deck Notes view, empty
 * visible list) or hDlg is NULL (then it does nothing at all). */
int RefreshDeckInfo(HWND hDlg);

/* The visible list is about to change as a whole (a sort, white-border combining): a view
 * that lists every visible card (Set Statistics) gives its rows and what it kept of the
 * list back now, so that they never take memory beside the step's own buffers.  Nothing is
 * drawn in the list until the next RefreshDeckInfo, which makes the rows anew at the same
 * top row (the step's refresh would make them anew anyway).  Other views keep their rows. */
void ReleaseDeckInfoRows(HWND hDlg);

/* Lays out the dialog: caption strip on top (g_nRowHeight high), below it the notes edit
 * when fNotes is set, else the picture of a view that paints one (Deck Charts), else the
 * list; the others are shrunk to nothing.  Copies the dialog's window rectangle into
 * g_rcStats.  Does nothing for a NULL window. */
void LayoutDeckInfo(HWND hDlg, int fNotes);

/* A search or the test draw has written its rows into the list of dialog hDlg: while the
 * view paints a picture, the list takes the picture's place until the view's next refresh,
 * so that the rows are seen. */
void ShowListOverPicture(HWND hDlg);

/* A row that names card iCard: pszName, eleven tabs and iCard in decimal (the tabs push the
 * index out of sight; picking the row selects the card).  FormatCardRef writes it into out
 * when cbOut bytes hold it, NUL included, and returns the bytes it needs; AddCardRefItem
 * appends it to list box hList. */
size_t FormatCardRef(char *out, size_t cbOut, const char *pszName, int iCard);
void AddCardRefItem(HWND hList, const char *pszName, int iCard);

/* Sum of nDeckQty over the visible slots whose code line holds ch at pos. */
int CountCodeChar(char ch, int pos);

/* Writes the chance (percent, one decimal) that the top card of a deck of total cards is
 * one of n cards into draw, and that a hand of eight holds at least one of them into hand
 * (both STATS_TEXT_MAX bytes; "---" when not computable).  Returns 1 when the hand chance
 * was computed, 0 otherwise.  Both are DrawChancePerMille's figures. */
int FormatDrawOdds(int n, int total, char *draw, char *hand);

/* The cards of the opening hand, whose chance FormatDrawOdds gives. */
#define HAND_CARDS 8
/* What DrawChancePerMille gives when there is no chance to tell. */
#define NO_CHANCE (-2147483647 - 1)
/* The chance, in per mille truncated toward zero, that at least one of n cards of a deck of
 * total cards is among the first nDrawn cards drawn (without replacement): for one card
 * n / total, else 1 - the product over k < nDrawn of (total - n - k) / (total - k), in
 * double precision.  NO_CHANCE when the deck holds fewer than nDrawn cards (or none). */
int DrawChancePerMille(int n, int total, int nDrawn);
/* Writes per-mille value d as "%i.%i" (d / 10, d % 10), "---" for NO_CHANCE, into out
 * (STATS_TEXT_MAX bytes). */
void FormatPerMille(int d, char *out);

#endif /* QV_ANALYSIS_DECKINFO_H */
