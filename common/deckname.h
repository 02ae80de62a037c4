/* deckname.h - the current deck's and binder's file paths and titles, and the main window's
 * title that shows the deck's title and whether it is modified. */
#ifndef QV_COMMON_DECKNAME_H
#define QV_COMMON_DECKNAME_H

#include "win32.h"

/* The longest full path of a deck or binder file: the longest the system takes (4096 bytes
 * with the NUL on Linux), so a file name of 255 bytes deep in folders still opens. */
#define DECK_PATH_MAX 4095
#define DECK_TITLE_MAX 264

extern char g_szDeckPath[DECK_PATH_MAX + 1];     /* empty = untitled */
extern char g_szDeckTitle[DECK_TITLE_MAX + 1];
extern char g_szBinderPath[DECK_PATH_MAX + 1];
extern char g_szBinderTitle[DECK_TITLE_MAX + 1];

/* Sets the main window caption to "Quorvalin 3.5 - <title>", "(untitled)" for an empty title,
 * followed by " *" while the deck is modified. */
void SetDeckTitle(HWND hwndMain, LPCSTR title);
/* Sets or clears the deck's modified flag (g_bDeckModified) and brings the main window's
 * caption up to date with it.  Every change of the flag goes through here. */
void SetDeckModified(int fModified);

#endif /* QV_COMMON_DECKNAME_H */
