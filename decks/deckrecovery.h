/* deckrecovery.h - the recovery copy of a deck with unsaved changes.  While the deck is
 * modified, a copy of it (quantities, settings, notes and the file it belongs to) is kept
 * in the user's state folder, written through the safe save a second or two after the last
 * change, from the main window's timer, so no key press waits for it.  A save, "No" at the
 * save prompt or a clean exit removes it.  At the next start after a crash the program
 * offers to restore it. */
#ifndef QV_DECKS_DECKRECOVERY_H
#define QV_DECKS_DECKRECOVERY_H

#include <cstddef>
#include <cstdint>
#include "win32.h"

/* The main window's timer that looks after the copy, and its interval. */
#define RECOVERY_TIMER_ID 0x5152
#define RECOVERY_TICK_MS 1000
/* Longest a copy waits for a quiet moment while changes keep coming. */
#define RECOVERY_MAX_WAIT_MS 10000
/* The program's folder inside the user's state folder. */
#define RECOVERY_FOLDER_NAME "quorvalin"

/* Starts the timer of the main window (at its creation). */
void StartDeckRecovery(HWND hwndMain);
/* One tick of the timer: writes the copy once the deck has changed and then stayed the same
 * for a tick (or has kept changing for RECOVERY_MAX_WAIT_MS); removes it once the deck is
 * no longer modified.  A copy that cannot be written is reported once per run. */
void OnDeckRecoveryTimer(void);
/* The deck's changes were saved or given up: the copy goes at once. */
void DiscardDeckRecovery(void);
/* A clean exit: the timer stops, the copy and this run's lock go. */
void EndDeckRecovery(HWND hwndMain);
/* The session ends and the program with it: a modified deck's copy is written now, however
 * recently it changed, and kept for the next start to offer back (its lock goes with the
 * process); an unmodified deck ends as at a clean exit.  A copy that cannot be written is
 * told on the standard error.  Returns 1 when nothing of the deck is lost. */
int KeepDeckRecoveryAtSessionEnd(HWND hwndMain);
/* At start-up: offers the copies that programs which ended without a clean exit left behind,
 * newest first, until one is restored.  Yes reads it as the current deck, belonging to its
 * old file and still modified; No discards it.  Returns 1 when a deck was restored. */
int OfferDeckRecovery(HWND hwndMain);

/* The folder of the copies (the user's state folder + RECOVERY_FOLDER_NAME) into out;
 * fCreate makes it when missing.  0 when there is none. */
int GetRecoveryFolder(char *out, size_t cchOut, int fCreate);
/* A number that changes whenever the deck's content does (quantities, combining, side,
 * file, notes). */
uint64_t DeckFingerprint(void);

#endif /* QV_DECKS_DECKRECOVERY_H */
