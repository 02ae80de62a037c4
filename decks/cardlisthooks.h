/* cardlisthooks.h - what the deck commands ask of the main window's card list, which lies
 * above this folder: the shell points these hooks at its routines when the main window is
 * created.  A hook not set does nothing (no card list to bring up to date). */
#ifndef QV_DECKS_CARDLISTHOOKS_H
#define QV_DECKS_CARDLISTHOOKS_H

#include "win32.h"

struct CardListHooks {
    void (*listLengthChanged)(HWND hwndMain);  /* the visible list's length changed */
    void (*selectedCardChanged)(HWND hwndMain); /* the selected slot may hold another card */
    void (*selectedQtyChanged)(HWND hwndMain);  /* the selected card's deck quantity changed */
};
extern CardListHooks g_cardListHooks;

/* Each calls its hook when it is set. */
void CardListLengthChanged(HWND hwndMain);
void CardListSelectedCardChanged(HWND hwndMain);
void CardListSelectedQtyChanged(HWND hwndMain);

#endif /* QV_DECKS_CARDLISTHOOKS_H */
