/* recombine.cpp - moving deck quantities between the combined and the split form of the
 * white-border printings on a copy: the slots are given the quantities, combined or split
 * by the very routine the View menu uses, read back, and put back as they were. */
#include "carddb/recombine.h"

#include <algorithm>

#include "carddb/cardtable.h"
#include "carddb/vislist.h"
#include "common/globals.h"

std::vector<CardQty> SlotQuantitiesByCard(void)
{
    std::vector<CardQty> byCard((size_t)(g_nCards > 0 ? g_nCards : 0), CardQty{0, 0});
    for (int k = 0; k < g_nCards; k++) {
        const CardSlot &s = g_pSlots[k];
        if (s.iCard >= 0 && s.iCard < g_nCards)
            byCard[(size_t)s.iCard] = CardQty{s.nDeckQty, s.nOwnQty};
    }
    return byCard;
}

void RecombineQuantities(std::vector<CardQty> *byCard, int fFrom, int fTo)
{
    if ((fFrom != 0) == (fTo != 0) || g_nCards <= 0 || byCard->size() != (size_t)g_nCards)
        return;
    const std::vector<CardSlot> saved(g_pSlots, g_pSlots + g_nCards);
    const int nVisible = g_nVisible, fCombine = g_fCombineWB;
    /* every slot visible, so that nothing the routine leaves out for the view is missed */
    for (int k = 0; k < g_nCards; k++) {
        CardSlot &s = g_pSlots[k];
        const CardQty q = (*byCard)[(size_t)s.iCard];
        s.nDeckQty = q.nDeck;
        s.nOwnQty = q.nOwn;
        s.fVisible = 1;
    }
    g_nVisible = g_nCards;
    g_fCombineWB = fTo ? 1 : 0;
    CombineWhiteBorder();
    for (int k = 0; k < g_nCards; k++)
        (*byCard)[(size_t)g_pSlots[k].iCard] = CardQty{g_pSlots[k].nDeckQty, g_pSlots[k].nOwnQty};
    std::copy(saved.begin(), saved.end(), g_pSlots);
    g_nVisible = nVisible;
    g_fCombineWB = fCombine;
}
