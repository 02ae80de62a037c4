/* vislist_fixture.cpp - builds the in-memory card tables of the visible-list tests. */
#include "vislist_fixture.h"
#include "support/code_line.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "carddb/setlist.h"
#include "common/globals.h"

/* The strings the table points into; kept until the next load. */
static std::deque<std::string> s_strings;

std::string FixtureCode(const char *edits)
{
    return EditCodeLine("0C0000000C1pl00N0", edits);
}

void SetBuiltinSetList(void)
{
    LoadBuiltinSetList();
}

void LoadFixtureCards(const std::vector<FixtureCard> &cards, int nMaxCards)
{
    SetDefaultGlobals();
    SetBuiltinSetList();
    const int n = (int)cards.size();
    if (nMaxCards < n)
        nMaxCards = n;
    if (!AllocCardTables(nMaxCards))
        abort();
    s_strings.clear();
    for (int i = 0; i < n; i++) {
        CardEntry &e = g_pCards[i];
        s_strings.push_back(cards[(size_t)i].code);
        e.pszCode = s_strings.back().c_str();
        s_strings.push_back(cards[(size_t)i].name);
        e.pszName = s_strings.back().c_str();
        e.pszLore = "";
        e.pszGameText = "";
        e.fLoaded = 1;
        e.flValue = cards[(size_t)i].flValue;
        if (e.flValue > 0)
            snprintf(e.szValue, sizeof(e.szValue), "%.2f", (double)e.flValue);
        else
            strcpy(e.szValue, "---");
        e.nRank = i;
        g_pSlots[i] = CardSlot{i, 0, 0, 0, 1};
        g_pWorkSlots[i] = g_pSlots[i];
    }
    g_nCards = n;
    g_nVisible = n;
}

ListState CaptureListState(void)
{
    ListState st;
    st.slots.assign(g_pSlots, g_pSlots + g_nCards);
    for (int i = 0; i < g_nCards; i++)
        st.ranks.push_back(g_pCards[i].nRank);
    st.nVisible = g_nVisible;
    return st;
}

void RestoreListState(const ListState &st)
{
    std::copy(st.slots.begin(), st.slots.end(), g_pSlots);
    for (int i = 0; i < g_nCards; i++)
        g_pCards[i].nRank = st.ranks[(size_t)i];
    g_nVisible = st.nVisible;
}

bool SameListState(const ListState &a, const ListState &b, std::string *pWhy)
{
    char sz[200];
    if (a.nVisible != b.nVisible) {
        snprintf(sz, sizeof(sz), "visible count %d vs %d", a.nVisible, b.nVisible);
        *pWhy = sz;
        return false;
    }
    for (size_t i = 0; i < a.ranks.size(); i++) {
        if (a.ranks[i] != b.ranks[i]) {
            snprintf(sz, sizeof(sz), "rank of card %zu: %d vs %d", i, a.ranks[i], b.ranks[i]);
            *pWhy = sz;
            return false;
        }
    }
    for (size_t k = 0; k < a.slots.size(); k++) {
        const CardSlot &x = a.slots[k], &y = b.slots[k];
        if (x.iCard != y.iCard || x.nDeckQty != y.nDeckQty || x.nOwnQty != y.nOwnQty ||
            x.nBinderQty != y.nBinderQty || x.fVisible != y.fVisible) {
            snprintf(sz, sizeof(sz), "slot %zu: {%d,%d,%d,%d,%d} vs {%d,%d,%d,%d,%d}", k, x.iCard,
                     x.nDeckQty, x.nOwnQty, x.nBinderQty, x.fVisible, y.iCard, y.nDeckQty,
                     y.nOwnQty, y.nBinderQty, y.fVisible);
            *pWhy = sz;
            return false;
        }
    }
    return true;
}

std::vector<std::string> VisibleNames(void)
{
    std::vector<std::string> names;
    for (int k = 0; k < g_nVisible; k++)
        names.push_back(g_pCards[g_pSlots[k].iCard].pszName);
    return names;
}

CardSlot *SlotOfName(const char *name, int nth)
{
    for (int i = 0; i < g_nCards; i++) {
        if (strcmp(g_pCards[i].pszName, name) == 0 && nth-- == 0) {
            for (int k = 0; k < g_nCards; k++)
                if (g_pSlots[k].iCard == i)
                    return &g_pSlots[k];
        }
    }
    return nullptr;
}

int SlotOfCard(int iCard)
{
    for (int k = 0; k < g_nCards; k++)
        if (g_pSlots[k].iCard == iCard)
            return k;
    return 0;
}
