/* deckhistory.h - the deck's history of changes, for Edit > Undo and Redo: every change to
 * the deck is one step, kept by card (the card table's entry), never by list row, so that an
 * undo after a sort, a filter or white-border combining gives back exactly what the step
 * changed.
 *
 * A step keeps, for each card it changed, the quantities that card had before it (deck,
 * own and binder quantity); undo and redo swap them with the slot's, so a step takes
 * memory for the cards it changed and nothing for the others.  White-border combining is a
 * view change, not a step, but it moves quantities between printings: while there is
 * something to undo, each toggle is kept in the history as a marker with the quantities it
 * overwrote.  Undoing or redoing a step takes the toggles made after it back, swaps the
 * step, and makes the toggles again on the result: the deck is what it would be had the step
 * never been made (or been made), with every view change since.
 *
 * The history belongs to the deck: New, Open and a restored recovery copy begin a new one;
 * Save keeps it and marks the state saved, so undoing or redoing back to it clears the
 * modified flag and every other state sets it.  A binder is no part of the deck file: its
 * step leaves the modified flag alone. */
#ifndef QV_DECKS_DECKHISTORY_H
#define QV_DECKS_DECKHISTORY_H

#include <cstddef>
#include <string>

#include "win32.h"

/* The kinds of step; each names its step in the Edit menu. */
enum DeckStepKind {
    DECK_STEP_QTY = 1,    /* a key or click on the selected card: "quantity of <name>"; the
                             steps of one card that follow each other are one step */
    DECK_STEP_ENTER_QTY,  /* "Enter Qty of <name>" */
    DECK_STEP_ZERO_QTY,   /* "Zero Qty of <name>" */
    DECK_STEP_MASS_ADD,   /* "Mass Add/Remove", one Apply */
    DECK_STEP_WANT_LIST,  /* "Create Want List", the deck's file and title with it */
    DECK_STEP_BINDER,     /* "Open Binder": binder quantities only */
    DECK_STEP_NOTES,      /* "Deck Notes": an edit of the notes, once they lose the focus */
    DECK_STEP_IMPORT,     /* "Import Deck List": the copies a list gave the deck */
};

/* ---- recording ------------------------------------------------------------------------- */

/* A step of kind (DECK_STEP_QTY, _ENTER_QTY or _ZERO_QTY) on the card of list index
 * iSlot, about to change: call before its quantities change.  A DECK_STEP_QTY on the card of
 * the step before it, with no other command in between, joins that step. */
void RecordCardStep(int kind, int iSlot);

/* A step that may change many cards (DECK_STEP_MASS_ADD, _WANT_LIST, _BINDER, _IMPORT): Begin
 * before the change keeps every card's quantities for the while, End records the cards that
 * changed (nothing when none did, unless fAlways), Cancel records nothing.  A want list's
 * step also keeps the deck's file and title as they were at Begin. */
void BeginBulkStep(int kind);
void EndBulkStep(int fAlways);
void CancelBulkStep(void);

/* White-border combining about to merge or split (Begin) and done (End, fMerge as the
 * toggle did): kept as a marker while there is a step it stands after or before. */
void BeginWhiteBorderToggle(void);
void EndWhiteBorderToggle(int fMerge);

/* A command other than a quantity step ran: the next key step starts a step of its own. */
void EndStepMerge(void);

/* The notes were changed by the user (pending until they lose the focus), and the pending
 * edit becomes a step (nothing when the text is as before).  Every step, undo, redo and
 * save takes a pending edit first, so the steps stay in the order they were made. */
void DeckNotesEdited(void);
void CommitDeckNotes(void);

/* ---- the deck's life -------------------------------------------------------------------- */

/* A new deck (New, Open, a recovery copy restored, a new main window): no step to undo or
 * redo.  fSaved: the deck as it is now is the one in its file (Open, New); 0 for a deck that
 * stays modified (a restored copy). */
void ClearDeckHistory(int fSaved);
/* The deck was saved (or declared unmodified): the state now is the saved one. */
void MarkDeckHistorySaved(void);
/* 1 while the deck differs from the saved state: a step done or undone since, or a
 * pending notes edit. */
int IsDeckHistoryModified(void);

/* ---- undo and redo ---------------------------------------------------------------------- */

/* Edit > Undo and Redo: the last step done is undone, the first undone is made again, and
 * the windows follow (the list, the Deck Information view, the card of a one-card step
 * selected, the title and its modified mark, the Edit menu).  Return 1 when a step was
 * undone or redone, 0 when there was none. */
int UndoDeckStep(HWND hwndMain);
int RedoDeckStep(HWND hwndMain);

/* What Undo and Redo would do, as the Edit menu names it ("Mass Add/Remove", "quantity of
 * Alpha Pilot"); "" when there is nothing to undo or redo. */
std::string UndoStepName(void);
std::string RedoStepName(void);
/* Brings the Edit menu's Undo and Redo items of the main menu up to date (text and gray). */
void UpdateEditMenu(void);

/* Bytes the history holds: its entries and what they keep. */
size_t DeckHistoryBytes(void);

#endif /* QV_DECKS_DECKHISTORY_H */
