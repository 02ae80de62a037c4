/* listing_test.cpp - the deck listing of Print Deck to line by line: the header, both
 * quantity layouts, the code fields, the four kinds of group headers with their whole-list
 * counts, negative quantities, the legend of a full set list, a deck without cards; the
 * date text and the removal of carriage returns. */
#include "deck_fixture.h"

#include <cstdio>
#include <cstring>

#include "analysis/reports.h"
#include "carddb/setlist.h"
#include "decks/deckfile_state.h"
#include "common/globals.h"

namespace {

const char kDate[] = "Wed Jun 02 14:07:09 2004";

class ListingTest : public DeckStatsTest {
protected:
    void SetUp() override
    {
        DeckStatsTest::SetUp();
        g_szDeckTitle[0] = '\0';
    }
    static std::string Listing()
    {
        std::string text;
        AppendDeckListing(&text, kDate);
        return text;
    }
    /* Only the card lines: no header. */
    static std::string CardLines()
    {
        g_fPrintHeader = 0;
        return Listing();
    }
};

/* Default options, untitled deck: the header with the date and an empty line, then each
 * bare title with its blank, "x2" behind the one of quantity 2; cards with quantity 0 are
 * left out, a negative quantity is listed without one. */
TEST_F(ListingTest, DefaultOptions)
{
    Load({{Code('2', 'C', 'I'), "Varn Tessek \xB7\xB7", 2},
          {Code('1', 'C', 'R'), "Quiet Hour ", 0},
          {Code('0', 'L', 'P'), "Orbital Yard \xD7", 1},
          {Code('1', 'C', 'D'), "Grey Drone ", -3}});
    EXPECT_EQ(Lines({"(untitled) - Wed Jun 02 14:07:09 2004", "", "Varn Tessek  x2", "Orbital Yard ", "Grey Drone "}),
              Listing());
    snprintf(g_szDeckTitle, sizeof g_szDeckTitle, "%s", "Fleet - Spring.deck");
    EXPECT_EQ("Fleet - Spring.deck - Wed Jun 02 14:07:09 2004\n\n", Listing().substr(0, 48));
}

/* "Qty Card": a quantity above 1 right-aligned in six places and a blank before the name,
 * otherwise seven blanks. */
TEST_F(ListingTest, QtyCardLayout)
{
    Load({{Code('2', 'C', 'I'), "Varn Tessek \xB7", 12}, {Code('0', 'L', 'P'), "Orbital Yard ", 1}});
    g_fPrintCardQty = 0;
    EXPECT_EQ(Lines({"    12 Varn Tessek ", "       Orbital Yard "}), CardLines());
}

/* The four fields in order side, set, rarity, type; a "0" second rarity character is a
 * blank. */
TEST_F(ListingTest, Fields)
{
    Load({{WithAt(WithAt(Code('0', 'L', 'P', "000000", 'p', 'l'), 9, 'R'), 10, '2'), "Orbital Yard ", 2},
          {Code('3', 'S', 'F', "000000", 'a', 'd'), "Dark Lancer ", 1}});
    g_fFieldSide = g_fFieldSet = g_fFieldRarity = g_fFieldType = 1;
    EXPECT_EQ(Lines({"lS p R2 L Orbital Yard  x2", "dS a C  S Dark Lancer "}), CardLines());
    g_fFieldSide = g_fFieldRarity = 0;
    EXPECT_EQ(Lines({"p L Orbital Yard  x2", "a S Dark Lancer "}), CardLines());
}

/* Separate by Type on a list sorted by name: a header each time the type changes, each with
 * the count of its type over the whole list. */
TEST_F(ListingTest, TypeHeadersRepeatWithWholeCounts)
{
    Load({{Code('1', 'C', 'I'), "Alpha ", 2},
          {Code('1', 'E', 'U'), "Bravo ", 1},
          {Code('1', 'C', 'I'), "Charlie ", 3},
          {Code('1', 'C', 'I'), "Delta ", 0},
          {Code('1', 'Q', 'I'), "Echo ", 1}});
    g_fSepType = 1;
    EXPECT_EQ(Lines({"", "Characters (5)", "Alpha  x2", "", "Effects (1)", "Bravo ", "", "Characters (5)", "Charlie  x3",
                     "", "Unknown Type:", "Echo "}),
              CardLines());
}

/* Separate by Side and Type on a list sorted by side and type: when the dark cards begin
 * with the type the light ones ended with, only the side header comes before them. */
TEST_F(ListingTest, SideAndTypeHeaders)
{
    Load({{Code('1', 'L', 'P', "000000", 'p', 'l'), "Home ", 1},
          {Code('1', 'C', 'I', "000000", 'p', 'l'), "Pilot ", 2},
          {Code('1', 'C', 'I', "000000", 'p', 'd'), "Trooper ", 4},
          {Code('1', 'S', 'C', "000000", 'p', 'd'), "Cruiser ", 1}});
    g_fSepSide = g_fSepType = 1;
    EXPECT_EQ(Lines({"", "Light Side (3)", "", "Locations (1)", "Home ", "", "Characters (6)", "Pilot  x2",
                     "", "Dark Side (5)", "Trooper  x4", "", "Starships (1)", "Cruiser "}),
              CardLines());
}

/* Separate by Set and Rarity: the set's name from the set list (a letter without a row gets
 * no header) and the rarity's name; every letter other than C, R and U is "Promotional",
 * counted together. */
TEST_F(ListingTest, SetAndRarityHeaders)
{
    SetSets({{'p', "First Light"}, {'a', "Second Wave"}});
    Load({{WithAt(Code('1', 'C', 'I', "000000", 'p'), 9, 'R'), "Rare One ", 1},
          {WithAt(Code('1', 'C', 'I', "000000", 'p'), 9, 'U'), "Uncommon One ", 1},
          {WithAt(Code('1', 'C', 'I', "000000", 'a'), 9, 'C'), "Common One ", 2},
          {WithAt(Code('1', 'C', 'I', "000000", 'a'), 9, 'F'), "Foil One ", 1},
          {WithAt(Code('1', 'C', 'I', "000000", 'a'), 9, 'N'), "Promo One ", 2},
          {WithAt(Code('1', 'C', 'I', "000000", 'q'), 9, 'N'), "Stray ", 1}});
    g_fSepSet = g_fSepRarity = 1;
    EXPECT_EQ(Lines({"", "First Light (2)", "", "Rare (1)", "Rare One ", "", "Uncommon (1)", "Uncommon One ",
                     "", "Second Wave (5)", "", "Common (2)", "Common One  x2", "", "Promotional (4)", "Foil One ",
                     "", "Promotional (4)", "Promo One  x2", "Stray "}),
              CardLines());
}

/* The legend of the 24 sets of the built-in list: the type codes, then eight lines of three
 * sets each and an empty line.  A deck without cards lists only what was chosen around
 * them. */
TEST_F(ListingTest, LegendOfAFullSetList)
{
    LoadBuiltinSetList();
    Load({{Code('1', 'C', 'I'), "Nobody ", 0}});
    g_fPrintLegend = 1;
    EXPECT_EQ(Lines({
                  "(untitled) - Wed Jun 02 14:07:09 2004",
                  "",
                  "",
                  "Type codes:",
                  "L Location        C Character       S Starship       ",
                  "I Interrupt       E Effect          V Vehicle        ",
                  "N Epic Event      D Device          W Weapon         ",
                  "R Creature        J Jedi Test      ",
                  "Set codes:",
                  "p Premiere               U Unlimited Premiere     a A New Hope             ",
                  "A Unlimited A New Hope   h Hoth                   H Unlimited Hoth         ",
                  "d Dagobah                D Unlimited Dagobah      c Cloud City             ",
                  "C Unlimited Cloud City   J Jabba's Palace         L Unlimited Jabba's Palace ",
                  "n Anthology              s Special Edition        P Enhanced Premiere Pack ",
                  "i Premiere 2-Player      E ESB 2-Player           r Rebel Leader           ",
                  "j Jedi Pack              S Official Sealed Deck   e Endor                  ",
                  "W Unlimited Endor        z Death Star             R Unlimited Death Star   ",
                  "",
              }),
              Listing());
    g_fPrintHeader = g_fPrintLegend = 0;
    EXPECT_EQ("", Listing());
}

TEST(ListingDate, TwentyFourCharacters)
{
    const struct {
        SYSTEMTIME st;
        const char *text;
    } cases[] = {
        {{2004, 6, 3, 2, 14, 7, 9, 0}, "Wed Jun 02 14:07:09 2004"},
        {{2023, 1, 0, 1, 0, 0, 0, 999}, "Sun Jan 01 00:00:00 2023"},
        {{1999, 12, 5, 31, 23, 59, 59, 0}, "Fri Dec 31 23:59:59 1999"},
    };
    for (const auto &c : cases) {
        char out[25];
        FormatListingDate(&c.st, out);
        EXPECT_STREQ(c.text, out);
    }
}

/* Every CR goes, whatever the text's length: notes are never cut. */
TEST(ListingNotes, CarriageReturnsRemovedWhole)
{
    std::string text = "Hold\r\nthe\r\r\nline\r";
    StripCarriageReturns(&text[0]);
    EXPECT_STREQ("Hold\nthe\nline", text.c_str());
    std::string longText;
    for (int i = 0; i < 3000; i++)
        longText += "ab\r\n";
    StripCarriageReturns(&longText[0]);
    EXPECT_EQ(9000u, strlen(longText.c_str()));
}

} // namespace
