/* deckfiles.h - deck and binder files: reading a deck file into the slots, the settings
 * and the deck notes, writing it back safely, reading a binder file into the binder
 * quantities, the file dialogs for deck files, and the File menu commands built on them. */
#ifndef QV_DECKS_DECKFILES_H
#define QV_DECKS_DECKFILES_H

#include <cstddef>
#include <string>

#include "win32.h"
#include "analysis/deckcompare.h"
#include "analysis/decknotes.h"

/* Header written on line 1 of every deck file, before the COMBINE value. */
#define DECK_HEADER_PREFIX "GAME=tarvo;CREATORNAME=QUORVALIN;CREATORVERSION=3.21;VERSION=2.000.1;COMBINE="
/* The line that ends the card lines; the deck notes follow it. */
#define DECK_END_CARDS "ENDCARDS"
/* Card lines and the header are handled in pieces of at most this many characters. */
#define DECK_LINE_MAX 4095

/* Reads deck file path: every card visible again, deck and own quantities from the card
 * lines, the combine and side settings from the header (with their check marks), the notes
 * into the Deck Information notes control.  Returns 1 when the file was read, 0 when it
 * could not be opened (GetLastError gives ERROR_OPEN_FAILED) or is not a deck file - binary
 * data, or text without a header item, card line or ENDCARDS (ERROR_BAD_FORMAT); then
 * nothing has changed.  An empty file is a deck without cards. */
int ReadDeckFile(HWND hwndMain, const char *path);

/* Reads the card lines of deck file path, as ReadDeckFile would find them, into *out, with
 * the combine setting its quantities were written with; nothing else changes (the slots,
 * the settings and the notes stay as they are).  Returns 1, or 0 with the errors of
 * ReadDeckFile. */
int ReadDeckFileCards(const char *path, DeckFileCards *out);

/* Writes the deck to path through the safe save (platform/safesave.h): the old file, or
 * the file a link at path points to, is replaced only when the new one is whole and on the
 * disk, and keeps its permissions.  Returns 1 when the file is in place, 0 when it could
 * not be written (the old file, if any, is left whole; GetLastError tells why), and
 * SAFE_SAVE_UNCONFIRMED (2) when it is in place, whole, but the disk did not confirm its
 * folder (GetLastError tells why). */
int WriteDeckFile(const char *path);
/* The same with pszHeaderExtra (";KEY=value" items) added at the end of the header line,
 * which readers of deck files pass over. */
int WriteDeckFileWithHeader(const char *path, const char *pszHeaderExtra);

/* Reads binder file path into the binder quantities of the visible slots (first line
 * skipped, reading stops at ENDCARDS).  Returns 1, or 0 when it cannot be opened or is not
 * a deck file, with the same errors as ReadDeckFile (then nothing has changed). */
int ReadBinderFile(const char *path);


/* Rewrites a name ending in ".dec" (any case) to end in ".deck", within cchBuf bytes.
 * Returns 1 when it changed the name. */
int FixDeckExtension(char *pszName, size_t cchBuf);

/* The deck file dialogs on g_ofnDeck.  path (DECK_PATH_MAX + 1 bytes) holds the initial
 * name and receives the chosen path; title (DECK_TITLE_MAX + 1 bytes) the file title;
 * ".dec" becomes ".deck" in both.  Nonzero when a file was chosen, 0 when cancelled. */
int ChooseDeckToOpen(HWND hwndMain, char *path, char *title);
int ChooseDeckToSave(HWND hwndMain, char *path, char *title);

/* File menu: New All/Light/Dark, Open, Open Binder, Save, Save As.  Returns 1 when id is
 * one of them and *pResult the command's result (Save and Save As: 1 saved, 0 not; the
 * others 0); 0 for any other id. */
int OnFileCommand(HWND hwndMain, int id, LRESULT *pResult);

/* Brings the windows up to date after a deck was read into the slots: scroll range,
 * Deck Information, the list and the Card Information window. */
void ShowOpenedDeck(HWND hwndMain);

/* A file chosen by a dialog or given on the command line, read as File > Open and Open
 * Binder read it (no save prompt, no message: the caller tells the user).  path is a full
 * path.  OpenDeckFile: on success the file is the deck's file and title and the windows
 * are brought up to date; a file that cannot be read leaves the deck untitled with its
 * quantities; either way the deck is then unmodified; a file that is not a deck file
 * (ERROR_BAD_FORMAT) changes nothing.  OpenBinderFile: the binder quantities and their
 * column, the deck is not touched.  Both remember the file's folder for the deck file
 * dialogs.  Return 1 when the file was read, 0 when not, with the reason in the last error
 * (ERROR_BAD_FORMAT: not a deck file; ERROR_INVALID_NAME: a name too long). */
int OpenDeckFile(HWND hwndMain, const char *path);
int OpenBinderFile(HWND hwndMain, const char *path);

/* The deck the Deck Comparison view compares the current deck with.  LoadComparedDeck:
 * deck file path (a full path) read as ReadDeckFileCards reads it, titled by its file name;
 * 1, or 0 with the reason in the last error (the deck compared with before stays).
 * ChooseComparedDeck: Tools > Compare with Deck...: the file chosen in the deck Open
 * dialog (the deck's own file and title stay as they are), a file that cannot be
 * read told; 1 when a deck to compare with was read. */
int LoadComparedDeck(const char *path);
int ChooseComparedDeck(HWND hwndMain);

/* The single commands, for the dispatcher and tests.  NewDeck returns 0 when its save
 * prompt was cancelled, else 1. */
int NewDeck(HWND hwndMain, int id);
void OpenDeck(HWND hwndMain);
void OpenBinder(HWND hwndMain);
int SaveDeck(HWND hwndMain);
int SaveDeckAs(HWND hwndMain);

#endif /* QV_DECKS_DECKFILES_H */
