/* deckfile_state.h - the current deck's file: the modified flag's save prompt, the one
 * file-dialog record all deck dialogs share, and the file's identity when it was read or
 * saved (its path and title, and the window title, are in common/deckname.h). */
#ifndef QV_DECKS_DECKFILE_STATE_H
#define QV_DECKS_DECKFILE_STATE_H

#include "win32.h"
#include "common/deckname.h"

extern OPENFILENAMEA g_ofnDeck;
/* The folder of the last deck or binder file opened or saved, where the deck file dialogs
 * start; kept in the settings file; empty until one was. */
extern char g_szDeckFolder[DECK_PATH_MAX + 1];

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

/* The deck's file as it was when the deck was opened or last saved: its identity (volume
 * and file index), size and last write time.  fKnown is 0 while nothing is remembered. */
struct DeckFileStamp {
    int fKnown;
    BY_HANDLE_FILE_INFORMATION info;
};
/* The stamp remembered now, and putting one back (the deck history gives a deck its file
 * back with the stamp it had). */
DeckFileStamp GetDeckFileStamp(void);
void SetDeckFileStamp(const DeckFileStamp &stamp);

/* Remembers what the deck's file path is now (its identity, size and last write time),
 * after it was opened or saved; NULL or "" forgets it (the deck has no file). */
void RememberDeckFileStamp(const char *path);
/* 1 when the file at path is no longer the one remembered: another program replaced or
 * changed it since the deck was opened or last saved.  0 when it is the same, when it is
 * gone (saving over it loses nothing) or when nothing is remembered. */
int IsDeckFileChanged(const char *path);

#endif /* QV_DECKS_DECKFILE_STATE_H */
