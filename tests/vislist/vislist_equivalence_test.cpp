/* vislist_equivalence_test.cpp - random card tables and random sequences of sorts,
 * excludes, includes, merges, splits, hides and quantity edits, each run both through the
 * program's visible-list operations and through the quadratic reference procedures; ranks,
 * slots, quantities, visibility and results must be identical after every step. */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "carddb/cardtable.h"
#include "carddb/setlist.h"
#include "carddb/vislist.h"
#include "common/globals.h"
#include "vislist_fixture.h"
#include "vislist_reference.h"

namespace {

struct Rng {
    std::mt19937 gen;
    explicit Rng(unsigned seed) : gen(seed) {}
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); }
    bool Chance(int percent) { return Uniform(1, 100) <= percent; }
    char Pick(const char *s) { return s[Uniform(0, (int)strlen(s) - 1)]; }
};

/* Set letters the cards use: known ones, "x" and "Q" which no row holds, and "0". */
const char kSetLetters[] = "pUaAhHdDxQ0";

/* A card table where names repeat a lot (many printings of one name, also differing only in
 * letter case), set and first-printing letters overlap, and values repeat. */
std::vector<FixtureCard> RandomCards(Rng &r, int n)
{
    const int nNames = r.Uniform(1, n / 3 + 1);
    std::vector<std::string> names;
    for (int k = 0; k < nNames; k++) {
        std::string name = "Name" + std::to_string(r.Uniform(0, nNames));
        if (r.Chance(30))
            name[0] = 'n';                 /* same name apart from letter case */
        name += ' ';
        if (r.Chance(40))
            name += '\xB7';                /* a uniqueness mark */
        names.push_back(name);
    }
    static const float kValues[] = {0.0f, 0.0f, 0.25f, 1.5f, 1.5f, 12.0f, 99.99f, 250.0f, 799.5f, -40.0f};
    std::vector<FixtureCard> cards;
    for (int i = 0; i < n; i++) {
        std::string c(CODE_LEN, '0');
        c[0] = r.Pick("0123457*X");
        c[1] = r.Pick("CDEIJLNORSVWQ0");
        c[2] = r.Pick("0ABCDIJMPRSTUV");
        c[3] = r.Pick("0123456789:;");
        c[4] = r.Pick("0123456789:;");
        c[5] = r.Pick("0123456789:;<=>?X");
        c[6] = r.Pick("0123456789:;?");
        c[7] = r.Pick("0Y");
        c[8] = r.Pick("0Y");
        c[9] = r.Pick("CURFN");
        c[10] = r.Pick("0123A");
        c[11] = r.Pick(kSetLetters);
        c[12] = r.Chance(5) ? 'x' : r.Pick("ld");
        c[13] = r.Pick("0YS");
        c[14] = r.Pick("0PRDNX");
        c[15] = r.Pick("N0123");
        c[16] = r.Chance(50) ? '0' : r.Pick(kSetLetters);
        FixtureCard fc;
        fc.code = c;
        fc.name = names[(size_t)r.Uniform(0, nNames - 1)];
        fc.flValue = r.Chance(50) ? kValues[r.Uniform(0, 9)] : (float)r.Uniform(-9999, 80000) / 100.0f;
        cards.push_back(fc);
    }
    return cards;
}

/* Shuffles the set table now and then: empty rows, a letter in two rows. */
void RandomSetList(Rng &r)
{
    SetBuiltinSetList();
    if (r.Chance(30))
        g_aSetList[r.Uniform(0, 5)][0] = '\0';
    if (r.Chance(30))
        g_aSetList[r.Uniform(6, 23)][0] = r.Pick(kSetLetters);
}

std::string RandomKey(Rng &r)
{
    std::string key;
    const int len = r.Uniform(0, 5);
    for (int k = 0; k < len; k++)
        key += r.Pick("STYZR2DLFPAVQ");
    return key;
}

void RandomTypeOrder(Rng &r)
{
    std::string order = "LCRVSIEWDNJ";
    std::shuffle(order.begin(), order.end(), r.gen);
    order.resize((size_t)r.Uniform(0, (int)order.size()));
    snprintf(g_szTypeOrder, sizeof(g_szTypeOrder), "%s", order.c_str());
}

/* Gives some slots new deck, own and binder quantities, as list input or a deck file would. */
void RandomQuantities(Rng &r)
{
    for (int k = 0; k < g_nCards; k++) {
        if (r.Chance(20))
            g_pSlots[k].nDeckQty = r.Chance(50) ? 0 : r.Uniform(-2, 9); /* a deck file may hold any number */
        if (r.Chance(5))
            g_pSlots[k].nOwnQty = r.Uniform(0, 9);
        if (r.Chance(5))
            g_pSlots[k].nBinderQty = r.Uniform(0, 9);
    }
}

/* Runs op on the current state through the program (fast) and the reference (slow), from
 * the same starting state; both results and end states must agree.  The program's end
 * state is kept. */
template <typename Fast, typename Slow>
void RunBoth(const char *what, Fast fast, Slow slow)
{
    const ListState before = CaptureListState();
    const int fastResult = fast();
    const ListState afterFast = CaptureListState();
    RestoreListState(before);
    const int slowResult = slow();
    const ListState afterSlow = CaptureListState();
    std::string why;
    ASSERT_EQ(fastResult, slowResult) << what;
    ASSERT_TRUE(SameListState(afterFast, afterSlow, &why)) << what << ": " << why;
    RestoreListState(afterFast);
}

void CheckSlotInvariant(void)
{
    for (int k = 0; k < g_nVisible; k++) {
        ASSERT_EQ(g_pSlots[k].fVisible, 1) << "slot " << k;
        if (k > 0) {
            ASSERT_LT(g_pCards[g_pSlots[k - 1].iCard].nRank, g_pCards[g_pSlots[k].iCard].nRank);
        }
    }
    for (int k = g_nVisible; k < g_nCards; k++)
        ASSERT_EQ(g_pSlots[k].fVisible, 0) << "slot " << k;
}

/* One random operation; returns its description for failure messages. */
void RandomOperation(Rng &r, int step)
{
    char what[160];
    switch (r.Uniform(0, 9)) {
    case 0:
    case 1: {
        std::string key = RandomKey(r);
        if (r.Chance(20))
            RandomTypeOrder(r);
        /* The keys themselves first, card by card. */
        char fastKey[SORT_KEY_BUFFER(8)], slowKey[SORT_KEY_BUFFER(8)];
        for (int i = 0; i < g_nCards; i++) {
            int len = MakeSortKey(fastKey, key.c_str(), i);
            RefMakeSortKey(slowKey, key.c_str(), i);
            ASSERT_STREQ(fastKey, slowKey) << "key \"" << key << "\" of card " << i;
            ASSERT_EQ(len, (int)strlen(slowKey));
        }
        snprintf(what, sizeof(what), "step %d: sort by \"%s\"", step, key.c_str());
        RunBoth(what, [&] { SortCardList(key.c_str()); return 0; },
                [&] { RefSortCardList(key.c_str()); return 0; });
        break;
    }
    case 2:
    case 3: {
        static const int kPos[] = {9, 11, 12, 12, 0, 1, 10, 16};
        const int pos = kPos[r.Uniform(0, 7)];
        const char ch = pos == 12 ? r.Pick("ldx") : pos == 9 ? r.Pick("CURFN") : r.Pick("pUaAhH0CL*");
        const int keep = r.Uniform(0, 1);
        snprintf(what, sizeof(what), "step %d: exclude (%d, %c, keep %d)", step, pos, ch, keep);
        RunBoth(what, [&] { return ExcludeCards(pos, ch, keep); },
                [&] { return RefExcludeCards(pos, ch, keep); });
        break;
    }
    case 4: {
        static const int kIncludePos[] = {9, 11, 12, 12};
        const int pos = kIncludePos[r.Uniform(0, 3)];
        const char ch = r.Chance(40) ? '*' : pos == 12 ? r.Pick("ldx") : r.Pick("pUaACURF");
        snprintf(what, sizeof(what), "step %d: include (%d, %c)", step, pos, ch);
        RunBoth(what, [&] { return IncludeCards(pos, ch); }, [&] { return RefIncludeCards(pos, ch); });
        break;
    }
    case 5:
    case 6: {
        g_fCombineWB = r.Chance(70) ? !g_fCombineWB : g_fCombineWB;
        g_fExLight = r.Chance(20);
        g_fExDark = !g_fExLight && r.Chance(20);
        snprintf(what, sizeof(what), "step %d: %s (ExLight %d, ExDark %d)", step,
                 g_fCombineWB ? "merge" : "split", g_fExLight, g_fExDark);
        /* Where no card is in two pairs, pair-by-pair own quantities agree with the program. */
        const int fPairwise = RefMostPairsOfOneCard() <= 1 && r.Chance(50);
        RunBoth(what, [&] { return CombineWhiteBorder(); },
                [&] { return RefCombineWhiteBorder(fPairwise); });
        break;
    }
    case 7:
        snprintf(what, sizeof(what), "step %d: hide white border", step);
        RunBoth(what, [&] { return HideWhiteBorder(); }, [&] { return RefHideWhiteBorder(); });
        break;
    case 8:
        RandomQuantities(r);
        return;
    case 9:
        RandomSetList(r);
        return;
    }
}

TEST(VisibleListEquivalence, RandomOperationsMatchTheQuadraticProcedures)
{
    /* 250 tables of up to 160 cards, 24 random steps each. */
    for (unsigned seed = 1; seed <= 250; seed++) {
        Rng r(seed);
        const int n = r.Chance(10) ? r.Uniform(0, 3) : r.Uniform(4, 160);
        LoadFixtureCards(RandomCards(r, n), n + r.Uniform(0, 50));
        RandomSetList(r);
        if (r.Chance(50))
            RandomTypeOrder(r);
        RandomQuantities(r);
        for (int step = 0; step < 24; step++) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            RandomOperation(r, step);
            if (HasFatalFailure())
                return;
            CheckSlotInvariant();
            if (HasFatalFailure())
                return;
        }
    }
}

/* One name with many printings in every relation to each other: the merge flow, the
 * reprint roles and the split must still match pair by pair. */
TEST(VisibleListEquivalence, ManyPrintingsOfOneName)
{
    for (unsigned seed = 1000; seed < 1100; seed++) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Rng r(seed);
        const int n = r.Uniform(2, 60);
        std::vector<FixtureCard> cards = RandomCards(r, n);
        for (FixtureCard &c : cards) {
            c.name = "Same ";
            c.code[12] = 'l';
            c.code[11] = r.Pick("pUa");
            c.code[16] = r.Chance(40) ? '0' : r.Pick("pUa");
        }
        LoadFixtureCards(cards);
        for (int round = 0; round < 6; round++) {
            RandomQuantities(r);
            g_fCombineWB = !g_fCombineWB;
            RunBoth("merge/split", [] { return CombineWhiteBorder(); },
                    [] { return RefCombineWhiteBorder(0); });
            if (HasFatalFailure())
                return;
            if (r.Chance(30))
                RunBoth("hide", [] { return HideWhiteBorder(); }, [] { return RefHideWhiteBorder(); });
            if (HasFatalFailure())
                return;
        }
    }
}

} // namespace
