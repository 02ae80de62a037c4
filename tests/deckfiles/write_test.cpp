/* write_test.cpp - writing deck files: the exact bytes of a small deck, hidden cards with
 * quantities, and notes surviving a save and reopen unchanged. */
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <cstring>
#include <string>
#include <vector>

#include "carddb/vislist.h"
#include "deckfiles_fixture.h"

namespace {

TEST_F(DeckFilesTest, WritesHeaderCardLinesEndCardsAndNotes)
{
    Slot("Alpha Pilot", 'p').nDeckQty = 2;
    Slot("Alpha Pilot", 'q').nDeckQty = 1;
    Slot("Alpha Pilot", 'q').nOwnQty = 3;
    Slot("Charlie Trick", 'p').nOwnQty = 5;
    Slot("Foxtrot Ploy", 'p').nDeckQty = -4;
    Slot("Echo Officer", 'p').nDeckQty = 123456;
    ExcludeCards(CODE_SIDE, 'l', 0);            /* the light cards with quantities are hidden */
    g_fExLight = 1;
    ASSERT_FALSE(Visible("Alpha Pilot", 'p'));
    SetNotes("line one\r\n\r\nline three");
    ASSERT_EQ(WriteDeckFile(dir->file("t.deck").c_str()), 1);
    EXPECT_FALSE(dir->exists("t.deck.tmp"));

    std::vector<std::string> lines = CrLfLines(dir->read("t.deck"));
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], TEST_HEADER "FALSE;SIDEEXC=l");
    std::vector<std::string> cards(lines.begin() + 1, lines.begin() + 6);
    std::sort(cards.begin(), cards.end());
    EXPECT_EQ(cards, (std::vector<std::string>{
                         "Alpha Pilot;l;p;2;0;0", "Alpha Pilot;l;q;1;0;3",
                         "Charlie Trick;l;p;0;0;5", "Echo Officer;d;p;123456;0;0",
                         "Foxtrot Ploy;d;p;-4;0;0"}));
    /* Visible cards come first, in list order; the hidden ones behind them. */
    EXPECT_EQ(lines[1].find(";d;"), lines[1].find(';'));
    EXPECT_EQ(lines[2].find(";d;"), lines[2].find(';'));
    EXPECT_EQ(lines[6], "ENDCARDS");
    EXPECT_EQ(lines[7], "line one");
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], "line three");   /* no line end added */
}

TEST_F(DeckFilesTest, DarkExcludedAndCombiningInTheHeader)
{
    g_fCombineWB = 1;
    g_fExDark = 1;
    ASSERT_EQ(WriteDeckFile(dir->file("t.deck").c_str()), 1);
    EXPECT_EQ(dir->read("t.deck"), TEST_HEADER "TRUE;SIDEEXC=d\r\nENDCARDS\r\n");
}

class NotesRoundTrip : public DeckFilesTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(NotesRoundTrip, SurviveSaveAndReopenUnchanged)
{
    SetNotes(GetParam());
    ASSERT_EQ(WriteDeckFile(dir->file("t.deck").c_str()), 1);
    SetNotes("something else");
    ASSERT_EQ(ReadDeckFile(hwnd, dir->file("t.deck").c_str()), 1);
    EXPECT_EQ(Notes(), GetParam());
}

std::string LongNotes()
{
    std::string s;
    for (int i = 0; s.size() < 10000; i++)
        s += "note line " + std::to_string(i) + (i % 7 ? "\r\n" : "\r\n\r\n");
    return s + "tail";
}

INSTANTIATE_TEST_SUITE_P(Notes, NotesRoundTrip,
                         ::testing::Values(std::string(""), std::string("one line"),
                                           std::string("a\r\n\r\n\r\nb"),
                                           std::string("ends with a break\r\n"),
                                           std::string("\r\nstarts with a break"),
                                           std::string("ENDCARDS\r\nx;l;p;1;0;1"),
                                           LongNotes()));

}  // namespace
