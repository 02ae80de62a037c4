/* vislist_test.cpp - the visible list on small card tables: sort orders of the key letters,
 * the "V" key outside its six-character range, exclude and include, white-border merging,
 * splitting and hiding, and the slot lookups. */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "carddb/cardtable.h"
#include "carddb/setlist.h"
#include "carddb/vislist.h"
#include "common/globals.h"
#include "vislist_fixture.h"

namespace {

using Names = std::vector<std::string>;

FixtureCard Card(const char *name, const char *edits = "", float value = 0)
{
    FixtureCard c;
    c.code = FixtureCode(edits);
    c.name = name;
    c.flValue = value;
    return c;
}

/* ---- sorting ------------------------------------------------------------------------ */

struct SortCase {
    const char *what;
    const char *key;
    std::vector<FixtureCard> cards;
    Names want;  /* visible names after the sort */
};

void PrintTo(const SortCase &c, std::ostream *os) { *os << c.what << " by \"" << c.key << "\""; }

class SortOrder : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortOrder, ListsCardsInKeyOrder)
{
    const SortCase &c = GetParam();
    LoadFixtureCards(c.cards);
    SortCardList(c.key);
    EXPECT_EQ(VisibleNames(), c.want);
    for (int k = 0; k < g_nVisible; k++)
        EXPECT_EQ(g_pCards[g_pSlots[k].iCard].nRank, k) << "slot " << k;
}

INSTANTIATE_TEST_SUITE_P(
    KeyLetters, SortOrder,
    ::testing::Values(
        SortCase{"NameFoldsCaseAndPutsPrefixFirst", "",
                 {Card("abd "), Card("Abc"), Card("AB"), Card("aa\xB7")},
                 {"aa\xB7", "AB", "Abc", "abd "}},
        SortCase{"PowerNineFirstNonDigitsLast", "P",
                 {Card("a", "5=:"), Card("b", "5=1"), Card("c", "5=9"), Card("d", "5=X"),
                  Card("e", "5=?"), Card("f", "5=0"), Card("g", "5=5")},
                 {"c", "g", "b", "f", "a", "d", "e"}},
        SortCase{"AbilityLikePower", "A",
                 {Card("a", "6=2"), Card("b", "6=;"), Card("c", "6=7")},
                 {"c", "a", "b"}},
        SortCase{"ValueHighestFirstNoValueLast", "V",
                 {Card("none"), Card("cheap", "", 0.5f), Card("dear", "", 300.0f),
                  Card("mid", "", 12.25f), Card("also none")},
                 {"dear", "mid", "cheap", "also none", "none"}},
        SortCase{"RarityThenValue", "RV",
                 {Card("u cheap", "9=U", 1.0f), Card("r cheap", "9=R", 2.0f),
                  Card("c dear", "9=C", 90.0f), Card("r dear", "9=R", 50.0f),
                  Card("fixed", "9=F", 500.0f), Card("u dear", "9=U", 20.0f)},
                 {"r dear", "r cheap", "u dear", "u cheap", "c dear", "fixed"}},
        SortCase{"TypeOrderOthersLast", "Y",
                 {Card("weapon", "1=W"), Card("odd", "1=O"), Card("loc", "1=L"),
                  Card("char", "1=C"), Card("none", "1=0")},
                 {"loc", "char", "weapon", "none", "odd"}},
        SortCase{"SidesThenSets", "ST",
                 {Card("dark p", "12=d"), Card("light new", "11=x"), Card("light U", "11=U"),
                  Card("light p"), Card("other", "12=x")},
                 {"light p", "light U", "light new", "dark p", "other"}},
        SortCase{"UnknownLetterHasNoEffect", "Q",
                 {Card("b", "9=R"), Card("a", "9=C")},
                 {"a", "b"}}),
    [](const ::testing::TestParamInfo<SortCase> &info) { return std::string(info.param.what); });

TEST(SortCardList, EqualSortStringsKeepFileOrder)
{
    LoadFixtureCards({Card("Same ", "9=R 11=U 16=p"), Card("Other ", "9=R"), Card("Same ", "9=R 11=p"),
                      Card("same ", "9=R 11=a")});
    for (const char *key : {"R", "", "RZ2"}) {
        SortCardList(key);
        EXPECT_EQ(g_pSlots[0].iCard, 1) << key;
        EXPECT_EQ(g_pSlots[1].iCard, 0) << key;
        EXPECT_EQ(g_pSlots[2].iCard, 2) << key;
        EXPECT_EQ(g_pSlots[3].iCard, 3) << key;
    }
}

/* The "V" key stays six characters wide whatever the value, so the letters after it and the
 * name line up, and a higher value always sorts first. */
TEST(ValueKey, StaysSixWideAndOrderedOutsideTheUsualRange)
{
    const float values[] = {INFINITY, 1e30f, 9999999.0f, 1500.0f, 900.01f, 900.0f, 899.99f,
                            850.0f, 800.01f, 800.0f, 100.0f, 0.01f, 0.0f, -0.5f, -99.99f,
                            -100.0f, -150.0f, -1e6f, -INFINITY};
    std::vector<FixtureCard> cards;
    for (float v : values)
        cards.push_back(Card("card ", "9=U", v));
    cards.push_back(Card("not a number ", "9=U", NAN));
    LoadFixtureCards(cards);

    std::string prev;
    for (int i = 0; i < (int)cards.size(); i++) {
        char key[SORT_KEY_BUFFER(2)];
        ASSERT_EQ(MakeSortKey(key, "VR", i), 7) << "value " << cards[(size_t)i].flValue;
        EXPECT_EQ(key[6], 'B') << "value " << cards[(size_t)i].flValue;
        if (i > 0 && i < (int)std::size(values)) {
            EXPECT_LT(prev, std::string(key)) << "value " << cards[(size_t)i].flValue;
        }
        prev = key;
    }
    char key[SORT_KEY_BUFFER(1)];
    MakeSortKey(key, "V", 9);  /* 800: the six characters of 900 - value */
    EXPECT_STREQ(key, "100.00");
    MakeSortKey(key, "V", 12); /* no value */
    EXPECT_STREQ(key, "900.00");
    MakeSortKey(key, "V", 13); /* -0.5 */
    EXPECT_STREQ(key, "900.50");
    char nanKey[SORT_KEY_BUFFER(1)];
    MakeSortKey(nanKey, "V", (int)cards.size() - 1);
    EXPECT_STREQ(nanKey, "900.00");

    /* Sorted by value then rarity, the cards come out in the order of the table above. */
    SortCardList("VR");
    for (int i = 0; i + 1 < (int)std::size(values); i++)
        EXPECT_LT(g_pCards[i].nRank, g_pCards[i + 1].nRank) << "value " << values[i];
}

TEST(MakeSortKey, EmptyForUnloadedCardOrEmptyKey)
{
    LoadFixtureCards({Card("a", "9=R")}, 4);
    char key[SORT_KEY_BUFFER(3)] = "junk";
    EXPECT_EQ(MakeSortKey(key, "", 0), 0);
    EXPECT_STREQ(key, "");
    EXPECT_EQ(MakeSortKey(key, "RSV", 1), 0); /* spare capacity behind the last card */
    EXPECT_STREQ(key, "");
}

TEST(MakeSortKey, SetAndTypeRowsFromTheOrders)
{
    LoadFixtureCards({Card("a", "1=S 11=D"), Card("b", "1=Q 11=x")});
    g_aSetList[2][0] = 'D';  /* "D" now in rows 2 and 7: the first row counts */
    strcpy(g_szTypeOrder, "SCS");
    char key[SORT_KEY_BUFFER(2)];
    MakeSortKey(key, "TY", 0);
    EXPECT_STREQ(key, "CA");
    MakeSortKey(key, "TY", 1);
    EXPECT_STREQ(key, "ZZ");
}

TEST(SortCardList, LeavesHiddenSlotsBehindTheVisibleOnes)
{
    LoadFixtureCards({Card("d"), Card("c", "12=d"), Card("b"), Card("a", "12=d")});
    ExcludeCards(CODE_SIDE, 'd', 0);
    SortCardList("");
    EXPECT_EQ(VisibleNames(), (Names{"b", "d"}));
    EXPECT_EQ(g_nVisible, 2);
    EXPECT_EQ(g_pCards[3].nRank, 0);
    EXPECT_EQ(g_pSlots[2].fVisible, 0);
    EXPECT_EQ(g_pSlots[3].fVisible, 0);
}

/* ---- exclude and include -------------------------------------------------------------- */

TEST(ExcludeCards, RareHidesOnlyRarityR)
{
    LoadFixtureCards({Card("rare", "9=R 10=2"), Card("fixed", "9=F"), Card("other", "9=N 10=A"),
                      Card("uncommon", "9=U"), Card("rare too", "9=R")});
    EXPECT_EQ(ExcludeCards(CODE_RARITY, 'R', 0), 2);
    EXPECT_EQ(VisibleNames(), (Names{"fixed", "other", "uncommon"}));
}

TEST(ExcludeCards, KeepUsedKeepsCardsWithAnyDeckQuantity)
{
    LoadFixtureCards({Card("dark used", "12=d"), Card("dark unused", "12=d"), Card("light"),
                      Card("dark minus", "12=d")});
    SlotOfName("dark used")->nDeckQty = 2;
    SlotOfName("dark minus")->nDeckQty = -1;
    SlotOfName("dark unused")->nBinderQty = 7;
    EXPECT_EQ(ExcludeCards(CODE_SIDE, 'd', 1), 1);
    EXPECT_EQ(VisibleNames(), (Names{"dark used", "light", "dark minus"}));
    EXPECT_EQ(SlotOfName("dark unused")->nBinderQty, 7); /* hidden cards keep quantities */
    EXPECT_EQ(ExcludeCards(CODE_SIDE, 'd', 0), 2);
    EXPECT_EQ(VisibleNames(), (Names{"light"}));
}

TEST(ExcludeCards, LastVisibleCardLeavesAnEmptyList)
{
    LoadFixtureCards({Card("a", "12=d"), Card("b")});
    EXPECT_EQ(ExcludeCards(CODE_SIDE, 'd', 0), 1);
    EXPECT_EQ(g_nVisible, 1);
    EXPECT_EQ(ExcludeCards(CODE_SIDE, 'l', 0), 1);
    EXPECT_EQ(g_nVisible, 0);
    EXPECT_EQ(ExcludeCards(CODE_SIDE, 'l', 0), 0);
    EXPECT_EQ(g_nVisible, 0);
    EXPECT_EQ(IncludeCards(CODE_SIDE, '*'), 2);
    EXPECT_EQ(VisibleNames(), (Names{"a", "b"}));
}

TEST(IncludeCards, AllVisibleCategoryCountsNothingButReordersTheHidden)
{
    LoadFixtureCards({Card("c", "9=R"), Card("b", "9=R"), Card("a", "9=U"), Card("d")});
    ExcludeCards(CODE_RARITY, 'R', 0);
    SortCardList("");  /* the hidden slots keep their old order behind the visible */
    EXPECT_EQ(g_pCards[g_pSlots[2].iCard].nRank, 2);  /* "c" */
    EXPECT_EQ(IncludeCards(CODE_RARITY, 'U'), 0);
    EXPECT_EQ(VisibleNames(), (Names{"a", "d"}));
    EXPECT_EQ(g_pCards[g_pSlots[2].iCard].nRank, 1);  /* "b" now first among the hidden */
    EXPECT_EQ(g_pCards[g_pSlots[3].iCard].nRank, 2);

    SlotOfName("b")->nDeckQty = 4;
    EXPECT_EQ(IncludeCards(CODE_RARITY, 'R'), 2);
    EXPECT_EQ(VisibleNames(), (Names{"a", "b", "c", "d"}));
    EXPECT_EQ(SlotOfName("b")->nDeckQty, 4);
}

TEST(ReorderSlots, OnlyTheVisiblePartMoves)
{
    LoadFixtureCards({Card("a"), Card("b"), Card("c"), Card("d")});
    g_pCards[0].nRank = 3;
    g_pCards[3].nRank = 0;
    g_nVisible = 2;
    g_pSlots[0].fVisible = 1;
    ReorderSlots();
    EXPECT_EQ(g_pSlots[0].iCard, 1);
    EXPECT_EQ(g_pSlots[1].iCard, 0);
    EXPECT_EQ(g_pSlots[3].iCard, 3);  /* behind the visible part: untouched */
    g_pSlots[0].fVisible = 0;
    g_nVisible = 1;
    ReorderSlots();
    EXPECT_EQ(g_nVisible, 0);
    ReorderAllSlots();
    EXPECT_EQ(VisibleNames(), (Names{"d", "c", "a"}));
}

/* Ranks that repeat or lie outside the table (only set by hand) still order the slots by
 * weight, equal weights in their list order. */
TEST(ReorderSlots, RepeatedOrStrayRanksKeepEqualWeightsInOrder)
{
    LoadFixtureCards({Card("a"), Card("b"), Card("c"), Card("d"), Card("e")});
    const int ranks[] = {2, 0, 2, -5, 4};
    for (int i = 0; i < 5; i++)
        g_pCards[i].nRank = ranks[i];
    g_pSlots[1].fVisible = 0;
    ReorderSlots();
    EXPECT_EQ(VisibleNames(), (Names{"d", "a", "c", "e"}));
    EXPECT_EQ(g_pSlots[4].iCard, 1) << "the hidden slot behind the visible ones";
}

/* ---- white-border combining ----------------------------------------------------------- */

TEST(CombineWhiteBorder, MergesTwoAndThreeThenSplitsBack)
{
    LoadFixtureCards({Card("Pellowen ", "11=p"), Card("Pellowen ", "11=U 16=p"), Card("Tesmenor ", "11=p"),
                      Card("Tesmenor ", "11=U 16=p"), Card("Tesmenor ", "11=i 16=p"), Card("Bavantis ", "11=U 16=p")});
    const int qty[] = {2, 3, 1, 2, 4, 6};
    for (int i = 0; i < 6; i++)
        g_pSlots[i].nDeckQty = qty[i];

    g_fCombineWB = 1;
    EXPECT_EQ(CombineWhiteBorder(), 1);
    EXPECT_EQ(VisibleNames(), (Names{"Pellowen ", "Tesmenor ", "Bavantis "}));
    EXPECT_EQ(SlotOfName("Pellowen ")->nDeckQty, 5);
    EXPECT_EQ(SlotOfName("Tesmenor ")->nDeckQty, 7);
    EXPECT_EQ(SlotOfName("Bavantis ")->nDeckQty, 6);  /* a reprint without its first printing */
    EXPECT_EQ(SlotOfName("Pellowen ", 1)->nDeckQty, 0);

    g_fCombineWB = 0;
    EXPECT_EQ(CombineWhiteBorder(), 1);
    EXPECT_EQ(g_nVisible, 6);
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(g_pSlots[SlotOfCard(i)].nDeckQty, qty[i]) << "card " << i;
        EXPECT_EQ(g_pSlots[SlotOfCard(i)].nOwnQty, 0) << "card " << i;
    }
}

TEST(CombineWhiteBorder, EditsWhileMergedReachTheKeptPrinting)
{
    LoadFixtureCards({Card("Pellowen ", "11=p"), Card("Pellowen ", "11=U 16=p")});
    g_pSlots[0].nDeckQty = 2;
    g_pSlots[1].nDeckQty = 3;
    g_fCombineWB = 1;
    CombineWhiteBorder();
    g_pSlots[0].nDeckQty++;  /* as the list input does while combining */
    g_pSlots[0].nOwnQty++;
    g_fCombineWB = 0;
    CombineWhiteBorder();
    EXPECT_EQ(SlotOfName("Pellowen ")->nDeckQty, 3);
    EXPECT_EQ(SlotOfName("Pellowen ", 1)->nDeckQty, 3);
}

TEST(CombineWhiteBorder, NoPairsAndDifferentSidesOrNames)
{
    LoadFixtureCards({Card("Pellowen ", "11=p"), Card("Pellowen ", "11=U 16=p 12=d"), Card("Pellowen", "11=U 16=p"),
                      Card("Pellowen ", "11=a")});
    g_fCombineWB = 1;
    EXPECT_EQ(CombineWhiteBorder(), 0);
    EXPECT_EQ(g_nVisible, 4);
}

/* Combining toggled while nothing is visible (a one-side view of the other side's cards,
 * or everything excluded) still merges, so the split after showing the cards again gives
 * every printing its own quantity back instead of the zero a skipped merge left. */
TEST(CombineWhiteBorder, ToggledWhileNothingIsVisibleKeepsQuantities)
{
    LoadFixtureCards({Card("Pellowen ", "11=p"), Card("Pellowen ", "11=U 16=p")});
    g_pSlots[0].nDeckQty = 2;
    g_pSlots[1].nDeckQty = 3;
    ExcludeCards(CODE_SIDE, 'l', 0);
    ASSERT_EQ(g_nVisible, 0);
    g_fCombineWB = 1;
    EXPECT_EQ(CombineWhiteBorder(), 1);
    EXPECT_EQ(g_nVisible, 0);
    IncludeCards(CODE_SIDE, '*');
    HideWhiteBorder();
    EXPECT_EQ(VisibleNames(), (Names{"Pellowen "}));
    EXPECT_EQ(SlotOfName("Pellowen ")->nDeckQty, 5);
    g_fCombineWB = 0;
    EXPECT_EQ(CombineWhiteBorder(), 1);
    EXPECT_EQ(SlotOfName("Pellowen ")->nDeckQty, 2);
    EXPECT_EQ(SlotOfName("Pellowen ", 1)->nDeckQty, 3);
    EXPECT_EQ(g_nVisible, 2);
}

TEST(CombineWhiteBorder, SplitLeavesReprintsOfAnExcludedSideHidden)
{
    LoadFixtureCards({Card("Zanmenor ", "11=p 12=d"), Card("Zanmenor ", "11=U 16=p 12=d"),
                      Card("Pellowen ", "11=p"), Card("Pellowen ", "11=U 16=p")});
    g_pSlots[1].nDeckQty = 3;
    g_fCombineWB = 1;
    CombineWhiteBorder();
    g_fExDark = 1;
    g_fCombineWB = 0;
    CombineWhiteBorder();
    EXPECT_EQ(VisibleNames(), (Names{"Zanmenor ", "Pellowen ", "Pellowen "}));
    EXPECT_EQ(SlotOfName("Zanmenor ", 1)->nDeckQty, 3);
    EXPECT_EQ(SlotOfName("Zanmenor ", 1)->fVisible, 0);
}

/* After an include, exactly the reprints a merge hid are hidden again: a reprint that follows
 * its first printing in the table (as the import writes them) is hidden, while another first
 * printing of the same name, earlier in the table but later in the set order, stays visible,
 * and so does the kept printing that holds the merged count. */
TEST(HideWhiteBorder, HidesTheReprintsAgainWithoutTouchingQuantities)
{
    LoadFixtureCards({Card("Pellowen ", "11=a"), Card("Pellowen ", "11=p"), Card("Pellowen ", "11=U 16=p"),
                      Card("Tesmenor ", "11=a"), Card("Tesmenor ", "11=A 16=a")});
    CardSlot *keptLuke = SlotOfName("Pellowen ", 1), *reprintLuke = SlotOfName("Pellowen ", 2);
    keptLuke->nDeckQty = 2;
    reprintLuke->nDeckQty = 3;
    g_fCombineWB = 1;
    CombineWhiteBorder();
    IncludeCards(CODE_SIDE, '*');  /* as a side view or a deck open does */
    EXPECT_EQ(g_nVisible, 5);
    EXPECT_EQ(HideWhiteBorder(), 1);
    EXPECT_EQ(VisibleNames(), (Names{"Pellowen ", "Pellowen ", "Tesmenor "}));
    EXPECT_EQ(SlotOfName("Pellowen ", 0)->fVisible, 1);  /* another first printing stays */
    keptLuke = SlotOfName("Pellowen ", 1);
    reprintLuke = SlotOfName("Pellowen ", 2);
    EXPECT_EQ(keptLuke->fVisible, 1);
    EXPECT_EQ(keptLuke->nDeckQty, 5);
    EXPECT_EQ(keptLuke->nOwnQty, 2);
    EXPECT_EQ(reprintLuke->fVisible, 0);
    EXPECT_EQ(reprintLuke->nOwnQty, 3);
    EXPECT_EQ(SlotOfName("Tesmenor ", 1)->fVisible, 0);
    EXPECT_EQ(HideWhiteBorder(), 0);
}

/* ---- lookups -------------------------------------------------------------------------- */

TEST(SlotOfCard, FindsTheListIndexOrGivesZero)
{
    LoadFixtureCards({Card("b"), Card("a"), Card("c")});
    SortCardList("");
    EXPECT_EQ(SlotOfCard(0), 1);
    EXPECT_EQ(SlotOfCard(1), 0);
    EXPECT_EQ(SlotOfCard(2), 2);
    EXPECT_EQ(SlotOfCard(3), 0);
    EXPECT_EQ(SlotOfCard(-1), 0);
}

} // namespace
