/* recombine.h - the deck quantities of every printing as white-border combining on or off
 * holds them, worked out from how the other setting holds them, without changing the list:
 * a deck file written with one setting compared with, or added to, a deck held with the
 * other, and a deck list written printing by printing while combining is on. */
#ifndef QV_CARDDB_RECOMBINE_H
#define QV_CARDDB_RECOMBINE_H

#include <vector>

/* A card's deck quantity and its own count (CardSlot's nDeckQty and nOwnQty). */
struct CardQty {
    int nDeck;
    int nOwn;
};

/* byCard holds g_nCards entries, the quantities of every card (by table index) as they are
 * held with combining fFrom (1 on, 0 off, as g_fCombineWB); afterwards, as combining fTo
 * holds them: merging gives each kept printing its reprints' deck quantities (and each
 * paired printing its own count), splitting gives each printing its own count back, exactly
 * as the View menu's Combine White Border moves the slots' quantities.  The slots, the
 * visible list and g_fCombineWB are left as they were.  Nothing happens when fFrom is fTo. */
void RecombineQuantities(std::vector<CardQty> *byCard, int fFrom, int fTo);

/* The quantities of every card (by table index) as the slots hold them now. */
std::vector<CardQty> SlotQuantitiesByCard(void);

#endif /* QV_CARDDB_RECOMBINE_H */
