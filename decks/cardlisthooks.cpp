/* cardlisthooks.cpp - the hooks through which the deck commands reach the card list. */
#include "decks/cardlisthooks.h"

CardListHooks g_cardListHooks = {NULL, NULL, NULL};

void CardListLengthChanged(HWND hwndMain)
{
    if (g_cardListHooks.listLengthChanged)
        g_cardListHooks.listLengthChanged(hwndMain);
}

void CardListSelectedCardChanged(HWND hwndMain)
{
    if (g_cardListHooks.selectedCardChanged)
        g_cardListHooks.selectedCardChanged(hwndMain);
}

void CardListSelectedQtyChanged(HWND hwndMain)
{
    if (g_cardListHooks.selectedQtyChanged)
        g_cardListHooks.selectedQtyChanged(hwndMain);
}
