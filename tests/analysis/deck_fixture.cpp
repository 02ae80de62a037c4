/* deck_fixture.cpp - the in-memory card table and set table of the deck statistics tests. */
#include "deck_fixture.h"

#include <cstring>

#include "analysis/reports.h"
#include "carddb/cardtable.h"
#include "carddb/setlist.h"
#include "common/globals.h"

std::string Code(char destiny, char type, char sub, const char *p3to8, char set, char side, char p14)
{
    std::string code(17, '0');
    code[0] = destiny;
    code[1] = type;
    code[2] = sub;
    for (int i = 0; i < 6 && p3to8[i]; i++)
        code[3 + i] = p3to8[i];
    code[9] = 'C';
    code[11] = set;
    code[12] = side;
    code[14] = p14;
    code[15] = 'N';
    return code;
}

std::string WithAt(std::string code, int pos, char c)
{
    code[pos] = c;
    return code;
}

std::string Ref(const std::string &name, int iCard)
{
    return name + std::string(11, '\t') + std::to_string(iCard);
}

void DeckStatsTest::SetUp()
{
    SetDefaultGlobals();
    SetSets({{'p', "First Light"}, {'a', "Second Wave"}});
}

void DeckStatsTest::TearDown()
{
    FreeCardTables();
    g_nCards = 0;
}

void DeckStatsTest::SetSets(const std::vector<std::pair<char, std::string>> &sets)
{
    memset(g_aSetList, 0, sizeof g_aSetList);
    for (size_t r = 0; r < sets.size() && r < SET_LIST_ROWS; r++) {
        g_aSetList[r][0] = sets[r].first;
        snprintf(g_aSetList[r] + 1, SET_ROW_CHARS - 1, "%s", sets[r].second.c_str());
    }
}

void DeckStatsTest::Load(const std::vector<TestCard> &cards)
{
    int n = (int)cards.size();
    codes.clear();
    names.clear();
    for (const TestCard &c : cards) {
        codes.push_back(c.code);
        names.push_back(c.name);
    }
    ASSERT_EQ(1, AllocCardTables(n + 1));
    g_nCards = n;
    cardIndex.assign(n, -1);
    /* visible cards first in the given order, then the hidden ones */
    int slot = 0;
    for (int pass = 0; pass < 2; pass++) {
        for (int k = 0; k < n; k++) {
            if (cards[k].visible != (pass == 0))
                continue;
            int iCard = n - 1 - slot;
            cardIndex[k] = iCard;
            CardEntry *e = &g_pCards[iCard];
            e->pszCode = codes[k].c_str();
            e->pszName = names[k].c_str();
            e->pszLore = "";
            e->pszGameText = "";
            e->fLoaded = 1;
            e->flValue = cards[k].value;
            g_pSlots[slot] = CardSlot{iCard, cards[k].qty, 0, 0, cards[k].visible ? 1 : 0};
            slot++;
        }
        if (pass == 0)
            g_nVisible = slot;
    }
}

std::vector<std::string> DeckStatsTest::ViewRows(int idView, int *pT)
{
    int nDeck = 0;
    int T = BuildDeckTally(&nDeck);
    if (pT)
        *pT = T;
    ResetStatsRows();
    BuildStatsView(idView, T, nDeck);
    std::vector<std::string> rows;
    for (int i = 0; i < StatsRowCount(); i++)
        rows.push_back(StatsRow(i));
    return rows;
}

std::string DeckStatsTest::ReportText(int idView)
{
    std::string text;
    AppendViewReport(&text, idView);
    return text;
}

std::string Lines(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}
