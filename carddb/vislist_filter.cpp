/* vislist_filter.cpp - hiding and showing groups of cards by one character of their code
 * line (Exclude, Include and the one-side views). */
#include "win32.h"
#include "carddb/cardtable.h"
#include "carddb/vislist.h"

#include <vector>

/* Character iPos of card iCard's code line; NUL for a position outside the line. */
static char CodeChar(int iCard, int iPos)
{
    if (iPos < 0 || iPos >= CODE_LEN)
        return '\0';
    return g_pCards[iCard].pszCode[iPos];
}

/* Hides every visible slot whose card holds ch at code line position iPos, except, when
 * fKeepUsed is 1, slots whose deck quantity is not 0.  Hidden slots keep their quantities.
 * Reorders the slots and returns the number hidden. */
int ExcludeCards(int iPos, char ch, int fKeepUsed)
{
    int nHidden = 0;
    for (int k = 0; k < g_nVisible; k++) {
        CardSlot &s = g_pSlots[k];
        if (ch != '\0' && CodeChar(s.iCard, iPos) == ch && !(fKeepUsed == 1 && s.nDeckQty != 0)) {
            s.fVisible = 0;
            nHidden++;
        }
    }
    ReorderSlots();
    return nHidden;
}

/* Makes visible the hidden slot of every card (in table order) that holds ch at code line
 * position iPos, or of every card when ch is "*".  Then every slot is reordered (g_nVisible
 * = g_nCards first).  Returns the number of slots made visible. */
int IncludeCards(int iPos, char ch)
{
    const int n = g_nCards;
    /* slotOf[i]: list index of card i's slot; the first slot holding the card wins. */
    std::vector<int> slotOf((size_t)(n > 0 ? n : 0), -1);
    for (int k = n - 1; k >= 0; k--) {
        int i = g_pSlots[k].iCard;
        if (i >= 0 && i < n)
            slotOf[(size_t)i] = k;
    }
    int nShown = 0;
    for (int i = 0; i < n; i++) {
        if (ch != '*' && (ch == '\0' || CodeChar(i, iPos) != ch))
            continue;
        int k = slotOf[(size_t)i];
        if (k >= 0 && g_pSlots[k].fVisible == 0) {
            g_pSlots[k].fVisible = 1;
            nShown++;
        }
    }
    ReorderAllSlots();
    return nShown;
}
