/* decklist_write.cpp - the deck as a deck list: a side's header and "N Name" lines, each
 * printing with its own count, in the list's sort order, with the set after a name that
 * another card of the side shares. */
#include "decks/decklist.h"

#include <algorithm>
#include <cstdio>

#include "analysis/textoutput.h"
#include "carddb/cardtable.h"
#include "carddb/decknames.h"
#include "carddb/namematch.h"
#include "carddb/recombine.h"
#include "common/globals.h"

/* The list line of card iCard with qty copies ("2 Name", "2 Name (Set)"). */
static std::string ListLine(const DeckListSets &sets, int iCard, int qty)
{
    char name[DECK_NAME_MAX];
    GetDeckName(iCard, name, sizeof name);
    char count[16];
    snprintf(count, sizeof count, "%d ", qty);
    std::string line = std::string(count) + name;
    if (CardsSharingName(iCard) > 1) {
        std::string set = DeckListSetText(sets, g_pCards[iCard].pszCode[CODE_SET]);
        if (!set.empty())
            line += " (" + set + ")";
    }
    return line;
}

std::string DeckListText(void)
{
    /* every printing's own count: while combining is on, the kept printing holds its
       reprints' copies, which splitting gives back to them */
    std::vector<CardQty> qty = SlotQuantitiesByCard();
    RecombineQuantities(&qty, g_fCombineWB, 0);
    std::vector<int> sides[2];   /* light, dark */
    for (int i = 0; i < (int)qty.size(); i++)
        if (qty[(size_t)i].nDeck >= 1 && g_pCards[i].pszCode)
            sides[g_pCards[i].pszCode[CODE_SIDE] == 'l' ? 0 : 1].push_back(i);
    DeckListSets sets;
    ReadDeckListSets(&sets);
    static const char *const kHeaders[2] = {"Light Side", "Dark Side"};
    std::string text;
    for (int s = 0; s < 2; s++) {
        std::vector<int> &cards = sides[s];
        if (cards.empty())
            continue;
        std::sort(cards.begin(), cards.end(), [](int a, int b) { return g_pCards[a].nRank < g_pCards[b].nRank; });
        long long total = 0;
        for (int i : cards)
            total += qty[(size_t)i].nDeck;
        char header[64];
        snprintf(header, sizeof header, "%s (%lld)\n", kHeaders[s], total);
        if (!text.empty())
            text += "\n";
        text += header;
        for (int i : cards)
            text += ListLine(sets, i, qty[(size_t)i].nDeck) + "\n";
    }
    return text;
}

std::string DeckListBytes(void)
{
    return TextModeBytes(DeckListText());
}
