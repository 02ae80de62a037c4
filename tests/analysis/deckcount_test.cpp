/* deckcount_test.cpp - the counting and formatting routines of the deck statistics: draw
 * and hand chances, ranges in the three styles, the matching rule, counts and sums, and
 * what hidden cards and negative quantities do to them. */
#include "deck_fixture.h"
#include "deckcount_reference.h"

#include "carddb/cardtable.h"
#include "common/globals.h"

namespace {

struct OddsCase {
    int n, total;
    const char *draw, *hand;
    int ret;
};

TEST(FormatDrawOdds, Examples)
{
    const OddsCase cases[] = {
        {1, 60, "1.6", "13.3", 1},  {4, 60, "6.6", "44.4", 1}, {3, 40, "7.5", "49.7", 1},
        {5, 7, "71.4", "---", 0},   {1, 8, "12.5", "100.0", 1}, {0, 60, "0.0", "0.0", 1},
        {51, 60, "85.0", "99.9", 1}, {0, 0, "---", "---", 0},  {3, -2, "---", "---", 0},
    };
    for (const OddsCase &c : cases) {
        char draw[STATS_TEXT_MAX] = "x", hand[STATS_TEXT_MAX] = "x";
        int ret = FormatDrawOdds(c.n, c.total, draw, hand);
        EXPECT_STREQ(c.draw, draw) << c.n << " of " << c.total;
        EXPECT_STREQ(c.hand, hand) << c.n << " of " << c.total;
        EXPECT_EQ(c.ret, ret) << c.n << " of " << c.total;
    }
}

TEST(FormatDrawOdds, TotalsOneToSevenHaveNoHandChance)
{
    for (int total = 1; total <= 7; total++) {
        for (int n = 0; n <= total; n++) {
            char draw[STATS_TEXT_MAX], hand[STATS_TEXT_MAX];
            EXPECT_EQ(0, FormatDrawOdds(n, total, draw, hand));
            EXPECT_STREQ("---", hand);
            char expect[STATS_TEXT_MAX];
            int d = (int)((double)n / total * 1000.0);
            snprintf(expect, sizeof expect, "%d.%d", d / 10, d % 10);
            EXPECT_STREQ(expect, draw) << n << " of " << total;
        }
    }
}

struct TypeSubCase {
    char type, sub;     /* the card's */
    char wantType, wantSub;
    bool match;
};
const TypeSubCase kTypeSubCases[] = {
    {'C', 'I', 'C', 'z', true},  {'C', 'R', 'C', 'z', true},  {'C', 'A', 'C', 'z', false},
    {'E', 'I', 'C', 'z', false}, {'W', 'R', 'C', 'z', false}, {'E', 'I', '*', 'z', true},
    {'C', 'J', 'C', '*', true},  {'S', 'S', 'S', 'C', false}, {'L', 'P', '*', '*', true},
    {'c', 'I', 'C', 'I', false}, {'C', 'i', 'C', 'I', false}, {'V', 'B', 'V', '*', true},
};

TEST(MatchesTypeSub, Rule)
{
    for (const TypeSubCase &c : kTypeSubCases) {
        std::string code = Code('1', c.type, c.sub);
        CardEntry card = {};
        card.pszCode = code.c_str();
        EXPECT_EQ(c.match, MatchesTypeSub(&card, c.wantType, c.wantSub))
            << c.type << c.sub << " against " << c.wantType << c.wantSub;
    }
}

/* The tally's sums and ranges take the cards of the same rule: one card with a pilot 'Y'
 * and destiny 1 counts for the sum and the range exactly when it matches. */
TEST_F(DeckStatsTest, TallyMatchesTypeAndSubtypeByTheRule)
{
    for (const TypeSubCase &c : kTypeSubCases) {
        Load({{Code('1', c.type, c.sub, "0000Y0"), "Card ", 1}});
        BuildDeckTally(nullptr);
        char range[STATS_TEXT_MAX];
        TallyFormatRange(c.wantType, c.wantSub, CODE_DESTINY, range);
        EXPECT_EQ(c.match ? 1 : 0, TallySumValues(c.wantType, c.wantSub, 7))
            << c.type << c.sub << " against " << c.wantType << c.wantSub;
        EXPECT_STREQ(c.match ? "1" : "0", range) << c.type << c.sub << " against " << c.wantType << c.wantSub;
        FreeCardTables();
    }
}

class RangeTest : public DeckStatsTest {};

/* Destiny 1 twice, 3 once, 6 once: 1/2.7/6 in the three styles.  A card with quantity 0
 * and a hidden card with a quantity stay out of the range. */
TEST_F(RangeTest, ThreeStyles)
{
    Load({{Code('1', 'C', 'I'), "One ", 2},
          {Code('3', 'C', 'R'), "Three ", 1},
          {Code('9', 'C', 'I'), "Unused ", 0},
          {Code('6', 'C', 'A'), "Six ", 1},
          {Code('0', 'C', 'I'), "Hidden ", 5, 0.0f, false}});
    BuildDeckTally(nullptr);
    struct {
        int style;
        const char *text;
    } cases[] = {{40049, "1/2.7/6"}, {40050, "1 > 6"}, {40051, "2.7"}, {40072, "-"}};
    for (const auto &c : cases) {
        g_idRange = c.style;
        char out[STATS_TEXT_MAX], tally[STATS_TEXT_MAX];
        FormatCodeRange('C', '*', CODE_DESTINY, out);
        TallyFormatRange('C', '*', CODE_DESTINY, tally);
        EXPECT_STREQ(c.text, out) << c.style;
        EXPECT_STREQ(c.text, tally) << c.style;
        /* one matching card, or none: the value alone in every style */
        FormatCodeRange('C', 'A', CODE_DESTINY, out);
        EXPECT_STREQ("6", out) << c.style;
        FormatCodeRange('W', '*', CODE_DESTINY, out);
        EXPECT_STREQ("0", out) << c.style;
    }
}

TEST_F(RangeTest, ValuesOfOddCharacters)
{
    struct Case {
        const char *what;
        std::vector<std::pair<char, int>> cards; /* destiny, quantity */
        const char *range;
    } cases[] = {
        {"non-digit destiny counts 0", {{'*', 1}, {'4', 1}}, "0/2.0/4"},
        {"destiny 8 enters", {{'8', 1}, {'2', 1}}, "2/5.0/8"},
        {"'<' counts 0", {{'<', 1}, {'2', 1}}, "0/1.0/2"},
        {"one value shared", {{'5', 3}, {'5', 2}}, "5"},
        {"negative quantity taken in", {{'2', 3}, {'6', -1}}, "2/0.0/6"},
        {"quantities cancelling out", {{'3', 1}, {'5', -1}}, "0/0.0/5"},
    };
    for (const Case &c : cases) {
        std::vector<TestCard> cards;
        for (const auto &d : c.cards)
            cards.push_back({Code(d.first, 'E', 'U'), "Effect ", d.second});
        Load(cards);
        BuildDeckTally(nullptr);
        char out[STATS_TEXT_MAX], tally[STATS_TEXT_MAX];
        FormatCodeRange('E', 'U', CODE_DESTINY, out);
        TallyFormatRange('E', 'U', CODE_DESTINY, tally);
        EXPECT_STREQ(c.range, out) << c.what;
        EXPECT_STREQ(c.range, tally) << c.what;
        FreeCardTables();
    }
}

/* The count and sum routines over a deck with a pilot of quantity 3, a digit at the pilot
 * position, a '<' force icon, a negative quantity and a hidden card. */
class CountTest : public DeckStatsTest {
protected:
    void SetUp() override
    {
        DeckStatsTest::SetUp();
        Load({{Code('2', 'C', 'I', "3000YY"), "Pilot ", 3},
              {Code('1', 'C', 'R', "000020"), "Rebel ", 2},
              {Code('0', 'L', 'P', "00<100", 'p', 'd'), "System ", 1},
              {Code('4', 'C', 'A', "000400"), "Alien ", -2},
              {Code('5', 'C', 'I', "0000YY"), "Hidden ", 4, 0.0f, false},
              {Code('6', 'C', 'D', "0000YY"), "Idle ", 0}});
        BuildDeckTally(nullptr);
    }
};

TEST_F(CountTest, CountsAndSums)
{
    struct Case {
        const char *what;
        int value, tally, expect;
    } cases[] = {
        {"light side", CountCodeChar('l', CODE_SIDE), TallyCountChar('l', CODE_SIDE), 3},
        {"characters", CountCodeChar('C', CODE_TYPE), TallyCountChar('C', CODE_TYPE), 3},
        {"imperials", CountCodePair('C', 1, 'I', 2), TallyCountPair('C', 1, 'I', 2), 3},
        {"'*' is no wildcard", CountCodePair('*', 1, '*', 2), TallyCountPair('*', 1, '*', 2), 0},
        {"pilots: Y and a digit", SumCodeValues('C', 'z', 7), TallySumValues('C', 'z', 7), 7},
        {"warriors", SumCodeValues('C', '*', 8), TallySumValues('C', '*', 8), 3},
        {"'<' is 12 in a sum", SumCodeValues('L', '*', 5), TallySumValues('L', '*', 5), 12},
        {"negative quantity summed", SumCodeValues('C', 'A', 6), TallySumValues('C', 'A', 6), -8},
        {"droid with quantity 0", SumCodeValues('C', 'D', 7), TallySumValues('C', 'D', 7), 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.expect, c.value) << c.what;
        EXPECT_EQ(c.expect, c.tally) << c.what;
    }
    char out[STATS_TEXT_MAX];
    FormatCodeRange('L', '*', 5, out);
    EXPECT_STREQ("0", out) << "'<' is 0 in a range";
}

TEST_F(CountTest, TallyAndDeckList)
{
    int nDeck = -1;
    int T = BuildDeckTally(&nDeck);
    EXPECT_EQ(6, T); /* 3 + 2 + 1: neither the negative nor the hidden quantity */
    ASSERT_EQ(3, nDeck);
    EXPECT_EQ(CardIndex(0), g_pWorkSlots[0].iCard);
    EXPECT_EQ(CardIndex(1), g_pWorkSlots[1].iCard);
    EXPECT_EQ(CardIndex(2), g_pWorkSlots[2].iCard);
    EXPECT_EQ(1, g_pWorkSlots[2].nDeckQty);
    EXPECT_EQ(4, g_nTally); /* the negative card is in the tally, the hidden one not */
}

} // namespace
