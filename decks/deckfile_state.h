/* deckfile_state.h - the current deck's file: its path and title, the modified flag's save
 * prompt, the window title, and the one file-dialog record all deck dialogs share. */
#ifndef QV_DECKS_DECKFILE_STATE_H
#define QV_DECKS_DECKFILE_STATE_H

#include "win32.h"

/* The longest full path of a deck or binder file: the longest the system takes (4096 bytes
 * with the NUL on Linux), so a file name of 255 bytes deep in folders still opens. */
#define DECK_PATH_MAX 4095
#define DECK_TITLE_MAX 264

extern char g_szDeckPath[DECK_PATH_MAX + 1];     /* empty = untitled */
extern char g_szDeckTitle[DECK_TITLE_MAX + 1];
extern char g_szBinderPath[DECK_PATH_MAX + 1];
extern char g_szBinderTitle[DECK_TITLE_MAX + 1];
extern OPENFILENAMEA g_ofnDeck;
/* The folder of the last deck or binder file opened or saved, where the deck file dialogs
 * start; kept in the settings file; empty until one was. */
extern char g_szDeckFolder[DECK_PATH_MAX + 1];

/* Sets the main window caption to "Quorvalin 3.5 - <title>", "(untitled)" for an empty title,
 * followed by " *" while the deck is modified. */
void SetDeckTitle(HWND hwndMain, LPCSTR title);
/* Sets or clears the deck's modified flag (g_bDeckModified) and brings the main window's
 * caption up to date with it.  Every change of the flag goes through here. */
void SetDeckModified(int fModified);
/* Asks "Save current changes in <title>?" (Yes/No/Cancel).  Yes sends the Save command to
 * the main window; when the save does not succeed the answer becomes IDCANCEL, so the
 * caller keeps the deck.  Returns IDYES, IDNO or IDCANCEL. */
int AskSaveChanges(HWND hwndMain, LPCSTR title);
/* Fills g_ofnDeck once, at main window creation (after the settings were read): the
 * dialogs start in g_szDeckFolder, or in the user's documents folder while it is empty or
 * no longer a folder. */
void InitDeckFileDialog(HWND hwndMain);
/* Makes the folder of the file pszPath (a full path) the one the deck file dialogs start
 * in, and g_szDeckFolder. */
void RememberDeckFolder(const char *pszPath);

/* Remembers what the deck's file path is now (its identity, size and last write time),
 * after it was opened or saved; NULL or "" forgets it (the deck has no file). */
void RememberDeckFileStamp(const char *path);
/* 1 when the file at path is no longer the one remembered: another program replaced or
 * changed it since the deck was opened or last saved.  0 when it is the same, when it is
 * gone (saving over it loses nothing) or when nothing is remembered. */
int IsDeckFileChanged(const char *path);

#endif /* QV_DECKS_DECKFILE_STATE_H */
