/* deckviews_test.cpp - the deck-level views (Deck Detail, Deck Summary, Deck Destiny, Set
 * Statistics, Card Probabilities) row by row and their statistics reports line by line, and
 * finding the card a picked row names. */
#include "deck_fixture.h"

#include "carddb/cardtable.h"
#include "common/globals.h"

namespace {

using Rows = std::vector<std::string>;

/* A deck of 6: two characters (one unique), a system, a starship of the dark side; an
 * interrupt with quantity 0, a droid with a negative quantity and a hidden effect. */
class DeckViewTest : public DeckStatsTest {
protected:
    void SetUp() override
    {
        DeckStatsTest::SetUp();
        Load({{Code('2', 'C', 'I', "300000"), "Varn Tessek \xB7", 2},
              {Code('0', 'L', 'P', "000000", 'a'), "Orbital Yard ", 1},
              {Code('4', 'I', 'U'), "Quiet Hour ", 0},
              {Code('1', 'C', 'D', "000000", 'a'), "Grey Drone ", -1},
              {Code('3', 'S', 'F', "000000", 'p', 'd'), "Dark Lancer ", 3},
              {Code('5', 'E', 'U'), "Hidden Effect ", 4, 0.0f, false}});
    }
    std::string R(int k) const { return Ref(names[k], CardIndex(k)); }
};

TEST_F(DeckViewTest, DeckDetail)
{
    int T = 0;
    Rows rows = ViewRows(VIEW_DECK_DETAIL, &T);
    EXPECT_EQ(6, T);
    EXPECT_EQ((Rows{"number\tcard", "2\t" + R(0), "1\t" + R(1), "3\t" + R(4)}), rows);
    EXPECT_EQ(Lines({
        "Deck Detail",
        "Cards: 6",
        "    number card",
        "         2 Varn Tessek \xB7",
        "         1 Orbital Yard ",
        "         3 Dark Lancer ",
    }), ReportText(VIEW_DECK_DETAIL));
}

TEST_F(DeckViewTest, DeckSummary)
{
    Rows expect = {
        "2 light side\t4 dark side",
        "destiny: 0/2.4/3",
        "type\tnumber\tdestiny\tdraw\thand",
        "location\t1\t0\t16.6\t---",
        "char.\t1\t1/3.0/2\t16.6\t---",
        "creature\t0\t0\t0.0\t---",
        "starship\t3\t3\t50.0\t---",
        "vehicle\t0\t0\t0.0\t---",
        "interrupt\t0\t0\t0.0\t---",
        "effect\t0\t0\t0.0\t---",
        "weapon\t0\t0\t0.0\t---",
        "device\t0\t0\t0.0\t---",
        "event\t0\t0\t0.0\t---",
        "jedi test\t0\t0\t0.0\t---",
    };
    EXPECT_EQ(expect, ViewRows(VIEW_DECK_SUMMARY));
    EXPECT_EQ(Lines({
        "Deck Summary",
        "Cards: 6",
        "2 light side  4 dark side",
        "destiny: 0/2.4/3",
        "      type     number    destiny   draw   hand",
        "  location          1          0   16.6    ---",
        " character          1    1/3.0/2   16.6    ---",
        "  creature          0          0    0.0    ---",
        "  starship          3          3   50.0    ---",
        "   vehicle          0          0    0.0    ---",
        " interrupt          0          0    0.0    ---",
        "    effect          0          0    0.0    ---",
        "    weapon          0          0    0.0    ---",
        "    device          0          0    0.0    ---",
        "     event          0          0    0.0    ---",
        " jedi test          0          0    0.0    ---",
    }), ReportText(VIEW_DECK_SUMMARY));
}

TEST_F(DeckViewTest, CardProbabilitiesTakeNegativeQuantities)
{
    Rows expect = {
        "draw\thand\tnumber\tcard",
        "33.3\t---\t2\t" + R(0),
        "16.6\t---\t1\t" + R(1),
        "-16.-6\t---\t-1\t" + R(3),
        "50.0\t---\t3\t" + R(4),
    };
    EXPECT_EQ(expect, ViewRows(VIEW_PROBABILITIES));
    EXPECT_EQ(Lines({
        "Card Probabilities",
        "Cards: 6",
        "  draw   hand     number card",
        "  33.3    ---          2 Varn Tessek \xB7",
        "  16.6    ---          1 Orbital Yard ",
        "-16.-6    ---         -1 Grey Drone ",
        "  50.0    ---          3 Dark Lancer ",
    }), ReportText(VIEW_PROBABILITIES));
}

/* A report of a view without lines (Find Results, Deck Notes, any other number) is titled
 * "Deck Information" and holds the deck total only; with no visible card any report is its
 * title and "no cards". */
TEST_F(DeckViewTest, ReportsWithoutLines)
{
    for (int view : {VIEW_FIND_RESULTS, VIEW_DECK_NOTES, 12345})
        EXPECT_EQ(Lines({"Deck Information", "Cards: 6"}), ReportText(view)) << view;
    g_nVisible = 0;
    EXPECT_EQ(Lines({"Deck Summary", "no cards"}), ReportText(VIEW_DECK_SUMMARY));
    EXPECT_EQ(Lines({"Set Statistics", "no cards"}), ReportText(VIEW_SET_STATS));
}

TEST_F(DeckViewTest, ViewsWithoutRowsAddNothing)
{
    EXPECT_TRUE(ViewRows(VIEW_FIND_RESULTS).empty());
    EXPECT_TRUE(ViewRows(VIEW_DECK_NOTES).empty());
    EXPECT_TRUE(ViewRows(VIEW_CHARTS).empty()) << "a picture in place of rows";
    EXPECT_TRUE(ViewRows(12345).empty());
}

TEST_F(DeckViewTest, Titles)
{
    const std::pair<int, const char *> titles[] = {
        {40072, "Deck Detail"},          {40073, "Deck Summary"},
        {40081, "Deck Destiny"},         {40074, "Set Statistics"},
        {40075, "Card Probabilities"},   {40076, "Character Statistics"},
        {40077, "Location Statistics"},  {40078, "Ship/Vehicle Statistics"},
        {40079, "Interrupt/Effect Statistics"}, {40080, "Weapon/Device Statistics"},
        {40240, "Deck Charts"},          {40089, "Deck Notes"},
        {40001, "Deck Information"},
    };
    for (const auto &t : titles)
        EXPECT_STREQ(t.second, StatsViewTitle(t.first)) << t.first;
}

/* Visible cards, but none in the deck. */
TEST_F(DeckStatsTest, TotalZero)
{
    Load({{Code('3', 'C', 'I'), "Nobody ", 0}, {Code('2', 'S', 'C', "000000", 'p', 'd'), "Hull ", 0}});
    int T = -1;
    EXPECT_EQ((Rows{"number\tcard"}), ViewRows(VIEW_DECK_DETAIL, &T));
    EXPECT_EQ(0, T);
    Rows summary = ViewRows(VIEW_DECK_SUMMARY);
    ASSERT_EQ(14u, summary.size());
    EXPECT_EQ("0 light side\t0 dark side", summary[0]);
    EXPECT_EQ("destiny: 0", summary[1]);
    EXPECT_EQ("location\t0\t0\t---\t---", summary[3]);
    EXPECT_EQ("jedi test\t0\t0\t---\t---", summary[13]);
    EXPECT_EQ((Rows{"draw\thand\tnumber\tcard", "(no cards)"}), ViewRows(VIEW_PROBABILITIES));
    EXPECT_EQ(Lines({"Card Probabilities", "Cards: 0", "  draw   hand     number card", "(no cards)"}),
              ReportText(VIEW_PROBABILITIES));
    Rows destiny = ViewRows(VIEW_DESTINY);
    EXPECT_EQ("Destiny: 0", destiny[0]);
    EXPECT_EQ("0\t0\t---\t---", destiny[2]);
}

/* A 60-card deck: destiny rows 0 to 7 only; "*" and 8 enter the range but get no row. */
TEST_F(DeckStatsTest, DeckDestiny)
{
    Load({{Code('1', 'C', 'I'), "One ", 4},
          {Code('3', 'C', 'I'), "Three ", 3},
          {Code('7', 'E', 'U'), "Seven ", 51},
          {Code('*', 'J', '0'), "Variable ", 1},
          {Code('8', 'N', '0'), "Eight ", 1},
          {Code('2', 'C', 'R'), "Two ", 0}});
    Rows expect = {
        "Destiny: 0/6.3/8",
        "destiny\tnumber\tdraw\thand",
        "0\t0\t0.0\t0.0",
        "1\t4\t6.6\t44.4",
        "2\t0\t0.0\t0.0",
        "3\t3\t5.0\t35.4",
        "4\t0\t0.0\t0.0",
        "5\t0\t0.0\t0.0",
        "6\t0\t0.0\t0.0",
        "7\t51\t85.0\t99.9",
    };
    EXPECT_EQ(expect, ViewRows(VIEW_DESTINY));
    EXPECT_EQ(Lines({
        "Deck Destiny",
        "Cards: 60",
        "Destiny: 0/6.3/8",
        "   destiny     number   draw   hand",
        "         0          0    0.0    0.0",
        "         1          4    6.6   44.4",
        "         2          0    0.0    0.0",
        "         3          3    5.0   35.4",
        "         4          0    0.0    0.0",
        "         5          0    0.0    0.0",
        "         6          0    0.0    0.0",
        "         7         51   85.0   99.9",
    }), ReportText(VIEW_DESTINY));
}

/* Sets in table order: one whose deck quantities cancel out (no summary row, "(none)"
 * needed), one with deck and needed cards, one entirely outside the deck, and one with a
 * deck quantity on a hidden card only (no row at all). */
TEST_F(DeckStatsTest, SetStatistics)
{
    SetSets({{'a', "Second Wave"}, {'p', "First Light"}, {'\0', ""}, {'b', "Far Reach"}, {'x', "Third Moon"}});
    Load({{Code('1', 'C', 'I', "000000", 'p'), "Alpha ", 2, 1.5f},
          {Code('1', 'C', 'I', "000000", 'p'), "Beta ", 0, 0.5f},
          {Code('1', 'C', 'I', "000000", 'a'), "Gamma ", 1, 4.0f},
          {Code('1', 'C', 'I', "000000", 'b'), "Delta ", 0, 1.25f},
          {Code('1', 'C', 'I', "000000", 'x'), "Hidden ", 3, 9.0f, false},
          {Code('1', 'C', 'I', "000000", 'b'), "Epsilon ", 0, 0.0f},
          {Code('1', 'C', 'I', "000000", 'a'), "Zeta ", -1, 2.0f}});
    Rows expect = {
        "cards\tneed\tset",
        "2\t1\tFirst Light",
        "0\t2\tFar Reach",
        " ",
        "estimated value: 5.00",
        "value of cards needed: 1.75",
        " ",
        "Second Wave cards needed:",
        "(none)",
        " ",
        "First Light cards needed:",
        Ref("Beta ", CardIndex(1)),
        " ",
        "Far Reach cards needed:",
        Ref("Delta ", CardIndex(3)),
        Ref("Epsilon ", CardIndex(5)),
    };
    EXPECT_EQ(expect, ViewRows(VIEW_SET_STATS));
    EXPECT_EQ(Lines({
        "Set Statistics",
        "Cards: 3",
        "     cards       need set",
        "         2          1 First Light",
        "         0          2 Far Reach",
        "estimated value: 5.00",
        "value of cards needed: 1.75",
        "",
        "Second Wave cards needed:",
        "(none)",
        "",
        "First Light cards needed:",
        "Beta ",
        "",
        "Far Reach cards needed:",
        "Delta ",
        "Epsilon ",
    }), ReportText(VIEW_SET_STATS));
}

/* ---- picking a row ------------------------------------------------------------------ */

TEST_F(DeckViewTest, PickedRowSelectsItsCard)
{
    struct Case {
        const char *what;
        int view;
        std::string row;
        int index; /* list index, -1 for none */
    } cases[] = {
        {"detail row", VIEW_DECK_DETAIL, "2\t" + R(0), 0},
        {"detail header", VIEW_DECK_DETAIL, "number\tcard", -1},
        {"probabilities row", VIEW_PROBABILITIES, "16.6\t---\t1\t" + R(1), 1},
        {"probabilities header", VIEW_PROBABILITIES, "draw\thand\tnumber\tcard", -1},
        {"needed card row", VIEW_SET_STATS, R(3), 3},
        {"set row", VIEW_SET_STATS, "2\t1\tFirst Light", -1},
        {"empty line", VIEW_SET_STATS, " ", -1},
        {"search result in another view", VIEW_DECK_DETAIL, R(4), 4},
        {"search result", VIEW_FIND_RESULTS, R(2), 2},
        {"detail row under Find Results", VIEW_FIND_RESULTS, "2\t" + R(0), -1},
        {"name with a wrong index", VIEW_SET_STATS, Ref(names[0], CardIndex(1)), -1},
        {"index with a wrong name", VIEW_SET_STATS, Ref("Varn Tessek ", CardIndex(0)), -1},
        {"hidden card", VIEW_SET_STATS, R(5), -1},
        {"extra text after the index", VIEW_SET_STATS, R(3) + "0", -1},
        {"test draw row", VIEW_DECK_DETAIL, "Varn Tessek \xB7", -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.index, FindPickedCard(c.row.c_str(), c.view)) << c.what;
}

/* Two cards of the same name: the row's index decides. */
TEST_F(DeckStatsTest, PickedRowWithSharedName)
{
    Load({{Code('1', 'C', 'I'), "Twin ", 1}, {Code('1', 'C', 'I', "000000", 'a'), "Twin ", 1}});
    EXPECT_EQ(1, FindPickedCard(("1\t" + Ref("Twin ", CardIndex(1))).c_str(), VIEW_DECK_DETAIL));
    EXPECT_EQ(0, FindPickedCard(("1\t" + Ref("Twin ", CardIndex(0))).c_str(), VIEW_DECK_DETAIL));
}

} // namespace
