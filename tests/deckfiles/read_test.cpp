/* read_test.cpp - reading deck and binder files: a table of card lines and the quantities
 * they leave, the header items (combining, side exclusion), the notes, an empty file, a
 * file that cannot be opened, and binder files. */
#include <string>
#include <vector>

#include "deckfiles_fixture.h"

namespace {

const char kHeader[] = TEST_HEADER "FALSE\n";

struct Qty {
    const char *title;
    char set;
    int deck, own;
};

/* Every card of the fixture; a case lists the ones it expects not to be 0/0. */
const std::vector<std::pair<const char *, char>> kAllCards = {
    {"Alpha Pilot", 'p'}, {"Alpha Pilot", 'U'}, {"Alpha Pilot", 'q'}, {"Charlie Trick", 'p'},
    {"Echo Officer", 'p'}, {"Foxtrot Ploy", 'p'}, {"Golf Cruiser", 'p'}, {"Golf Cruiser", 'U'},
};

struct ReadCase {
    const char *name;
    std::string file;
    std::vector<Qty> expected;
};

class ReadDeckLines : public DeckFilesTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadDeckLines, LeaveTheseQuantities)
{
    const ReadCase &c = GetParam();
    /* Quantities from before the read must all go. */
    for (int k = 0; k < g_nCards; k++)
        g_pSlots[k].nDeckQty = g_pSlots[k].nOwnQty = 9;
    dir->write("t.deck", c.file);
    ASSERT_EQ(ReadDeckFile(hwnd, dir->file("t.deck").c_str()), 1);
    for (const auto &card : kAllCards) {
        int deck = 0, own = 0;
        for (const Qty &q : c.expected)
            if (card.first == std::string(q.title) && card.second == q.set)
                deck = q.deck, own = q.own;
        const CardSlot &s = Slot(card.first, card.second);
        EXPECT_EQ(s.nDeckQty, deck) << card.first << " " << card.second;
        EXPECT_EQ(s.nOwnQty, own) << card.first << " " << card.second;
    }
}

std::string H(const std::string &lines) { return kHeader + lines; }

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadDeckLines,
    ::testing::Values(
        ReadCase{"BareTitleNamesMarkedAndUnmarkedCards",
                 H("Alpha Pilot;l;p;2;0;0\nAlpha Pilot;l;q;3;0;4\nENDCARDS\n"),
                 {{"Alpha Pilot", 'p', 2, 0}, {"Alpha Pilot", 'q', 3, 4}}},
        ReadCase{"ReprintToldApartBySetLetter", H("Golf Cruiser;d;U;6;0;1\n"),
                 {{"Golf Cruiser", 'U', 6, 1}}},
        ReadCase{"UpperCaseSideLetterMatchesNothing", H("Charlie Trick;L;p;2;0;0\n"), {}},
        ReadCase{"LaterLineWins", H("Charlie Trick;l;p;2;0;5\nCharlie Trick;l;p;7;0;1\n"),
                 {{"Charlie Trick", 'p', 7, 1}}},
        ReadCase{"QuantitiesStoredAsRead",
                 H("Charlie Trick;l;p;-3;0;123456\nFoxtrot Ploy;d;p;  12x;0; 7\n"
                   "Echo Officer;d;p;99999999999;0;-99999999999\n"),
                 {{"Charlie Trick", 'p', -3, 123456}, {"Foxtrot Ploy", 'p', 12, 7},
                  {"Echo Officer", 'p', 2147483647, -2147483647 - 1}}},
        ReadCase{"MissingFieldsGiveZero",
                 H("Charlie Trick;l;p;4\nFoxtrot Ploy;d;p\nEcho Officer;d;p;;0;\n"),
                 {{"Charlie Trick", 'p', 4, 0}}},
        ReadCase{"MalformedLinesSkipped",
                 H("\nno separator here\nNobody;l;p;9;0;9\nCharlie Trick;l\n"
                   "Charlie Trick;l;p;3;0;2;extra;9\n" + std::string(300, 'x') + ";l;p;5;0;5\n"),
                 {{"Charlie Trick", 'p', 3, 2}}},
        ReadCase{"CrLfLineEnds",
                 TEST_HEADER "FALSE\r\nCharlie Trick;l;p;3;0;2\r\nENDCARDS\r\nFoxtrot Ploy;d;p;1;0;0\r\n",
                 {{"Charlie Trick", 'p', 3, 2}}},
        ReadCase{"CardLinesEndAtEndCards", H("ENDCARDS\nCharlie Trick;l;p;3;0;0\n"), {}},
        ReadCase{"EarlierReleaseSideLetterLowered",
                 "GAME=tarvo;CREATORVERSION=3.20;COMBINE=FALSE\nCharlie Trick;\x8C;p;3;0;0\n"
                 "Foxtrot Ploy;d;p;2;0;0\n",
                 {{"Charlie Trick", 'p', 3, 0}, {"Foxtrot Ploy", 'p', 2, 0}}},
        ReadCase{"CurrentReleaseSideLetterAsWritten", H("Charlie Trick;\x8C;p;3;0;0\n"), {}}),
    [](const ::testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

TEST_F(DeckFilesTest, CombineTrueHidesReprintsWithoutAddingTheirQuantitiesAgain)
{
    ASSERT_EQ(g_fCombineWB, 0);
    dir->write("t.deck", TEST_HEADER "TRUE\nAlpha Pilot;l;p;3;0;2\nAlpha Pilot;l;U;1;0;1\nENDCARDS\n");
    ASSERT_EQ(ReadDeckFile(hwnd, dir->file("t.deck").c_str()), 1);
    EXPECT_EQ(g_fCombineWB, 1);
    EXPECT_TRUE(Checked(IDM_VIEW_COMBINEWB));
    EXPECT_EQ(g_nVisible, 6);
    EXPECT_FALSE(Visible("Alpha Pilot", 'U'));
    EXPECT_FALSE(Visible("Golf Cruiser", 'U'));
    EXPECT_EQ(Slot("Alpha Pilot", 'p').nDeckQty, 3);
    EXPECT_EQ(Slot("Alpha Pilot", 'p').nOwnQty, 2);
    EXPECT_EQ(Slot("Alpha Pilot", 'U').nDeckQty, 1);

    /* COMBINE=FALSE turns it off again and shows every card. */
    dir->write("f.deck", TEST_HEADER "FALSE\nENDCARDS\n");
    ASSERT_EQ(ReadDeckFile(hwnd, dir->file("f.deck").c_str()), 1);
    EXPECT_EQ(g_fCombineWB, 0);
    EXPECT_FALSE(Checked(IDM_VIEW_COMBINEWB));
    EXPECT_EQ(g_nVisible, 8);
}

TEST_F(DeckFilesTest, HeaderWithoutCombineItemKeepsTheSetting)
{
    dir->write("t.deck", "GAME=tarvo\nGolf Cruiser;d;p;2;0;0\nENDCARDS\n");
    for (int combine : {0, 1}) {
        g_fCombineWB = combine;
        ASSERT_EQ(ReadDeckFile(hwnd, dir->file("t.deck").c_str()), 1);
        EXPECT_EQ(g_fCombineWB, combine);
        EXPECT_EQ(g_nVisible, combine ? 6 : 8);
        EXPECT_EQ(Slot("Golf Cruiser", 'p').nDeckQty, 2);
    }
}

TEST_F(DeckFilesTest, LightExcludedShowsDarkCardsAndLightCardsInUse)
{
    dir->write("t.deck", TEST_HEADER "FALSE;SIDEEXC=l\nCharlie Trick;l;p;2;0;0\n"
                         "Alpha Pilot;l;q;0;0;3\nENDCARDS\n");
    ASSERT_EQ(ReadDeckFile(hwnd, dir->file("t.deck").c_str()), 1);
    EXPECT_EQ(g_fExLight, 1);
    EXPECT_EQ(g_fExDark, 0);
    EXPECT_EQ(g_nVisible, 5);
    EXPECT_TRUE(Visible("Charlie Trick", 'p'));
    EXPECT_FALSE(Visible("Alpha Pilot", 'q'));   /* only an own count: not in use */
    for (int k = 0; k < g_nVisible; k++) {
        const char *code = g_pCards[g_pSlots[k].iCard].pszCode;
        EXPECT_TRUE(code[CODE_SIDE] == 'd' || g_pSlots[k].nDeckQty != 0) << k;
    }
    EXPECT_TRUE(Checked(IDM_VIEW_DARKONLY));
    EXPECT_FALSE(Checked(IDM_VIEW_LIGHTONLY));
    EXPECT_FALSE(Checked(IDM_VIEW_BOTHSIDES));

    /* Both items: dark is the one excluded. */
    dir->write("b.deck", TEST_HEADER "FALSE;SIDEEXC=l;SIDEEXC=d\nENDCARDS\n");
    ASSERT_EQ(ReadDeckFile(hwnd, dir->file("b.deck").c_str()), 1);
    EXPECT_EQ(g_fExLight, 0);
    EXPECT_EQ(g_fExDark, 1);
    EXPECT_TRUE(Checked(IDM_VIEW_LIGHTONLY));
    EXPECT_EQ(g_nVisible, 4);
}

TEST_F(DeckFilesTest, EmptyFileGivesADeckWithoutCardsAndKeepsCombineAndNotes)
{
    Command(IDM_VIEW_DARKONLY);
    ASSERT_EQ(g_fExLight, 1);
    Command(IDM_VIEW_COMBINEWB);
    ASSERT_EQ(g_fCombineWB, 1);
    Slot("Echo Officer", 'p').nDeckQty = 4;
    SetNotes("keep me");
    dir->write("empty.deck", "");
    ASSERT_EQ(ReadDeckFile(hwnd, dir->file("empty.deck").c_str()), 1);
    EXPECT_EQ(g_fExLight, 0);
    EXPECT_EQ(g_fExDark, 0);
    EXPECT_TRUE(Checked(IDM_VIEW_BOTHSIDES));
    EXPECT_EQ(g_fCombineWB, 1);
    EXPECT_EQ(g_nVisible, 6);   /* every card, the two reprints hidden again */
    for (int k = 0; k < g_nCards; k++) {
        EXPECT_EQ(g_pSlots[k].nDeckQty, 0);
        EXPECT_EQ(g_pSlots[k].nOwnQty, 0);
    }
    EXPECT_EQ(Notes(), "keep me");
}

TEST_F(DeckFilesTest, NotesFollowEndCardsWithLineBreaksForTheControl)
{
    SetNotes("old");
    dir->write("t.deck", H("ENDCARDS\nfirst\n\nthird\r\nlast"));
    ASSERT_EQ(ReadDeckFile(hwnd, dir->file("t.deck").c_str()), 1);
    EXPECT_EQ(Notes(), "first\r\n\r\nthird\r\nlast");

    /* Without ENDCARDS the notes stay. */
    dir->write("n.deck", H("Charlie Trick;l;p;1;0;0\n"));
    ASSERT_EQ(ReadDeckFile(hwnd, dir->file("n.deck").c_str()), 1);
    EXPECT_EQ(Notes(), "first\r\n\r\nthird\r\nlast");
}

TEST_F(DeckFilesTest, FileThatCannotBeOpenedChangesNothing)
{
    Command(IDM_VIEW_DARKONLY);
    Slot("Echo Officer", 'p').nDeckQty = 4;
    int nVisible = g_nVisible;
    EXPECT_EQ(ReadDeckFile(hwnd, dir->file("missing.deck").c_str()), 0);
    EXPECT_EQ(ReadDeckFile(hwnd, dir->path().c_str()), 0);   /* a folder */
    EXPECT_EQ(ReadBinderFile(dir->file("missing.deck").c_str()), 0);
    EXPECT_EQ(g_nVisible, nVisible);
    EXPECT_EQ(g_fExLight, 1);
    EXPECT_EQ(Slot("Echo Officer", 'p').nDeckQty, 4);
}

TEST_F(DeckFilesTest, BinderSkipsLineOneAndLeavesHiddenCardsAndTheDeckAlone)
{
    Command(IDM_VIEW_DARKONLY);           /* light cards hidden */
    Slot("Charlie Trick", 'p').nBinderQty = 4;
    Slot("Echo Officer", 'p').nBinderQty = 9;
    Slot("Foxtrot Ploy", 'p').nDeckQty = 2;
    Slot("Golf Cruiser", 'p').nOwnQty = 1;
    dir->write("b.deck", "Foxtrot Ploy;d;p;8;0;0\nGolf Cruiser;d;p;3;0;5\n"
                         "Charlie Trick;l;p;6;0;0\nENDCARDS\nEcho Officer;d;p;1;0;0\n");
    ASSERT_EQ(ReadBinderFile(dir->file("b.deck").c_str()), 1);
    EXPECT_EQ(Slot("Foxtrot Ploy", 'p').nBinderQty, 0);    /* line 1 */
    EXPECT_EQ(Slot("Golf Cruiser", 'p').nBinderQty, 3);
    EXPECT_EQ(Slot("Charlie Trick", 'p').nBinderQty, 4);   /* hidden: untouched */
    EXPECT_EQ(Slot("Echo Officer", 'p').nBinderQty, 0);    /* after ENDCARDS */
    EXPECT_EQ(Slot("Foxtrot Ploy", 'p').nDeckQty, 2);
    EXPECT_EQ(Slot("Golf Cruiser", 'p').nDeckQty, 0);
    EXPECT_EQ(Slot("Golf Cruiser", 'p').nOwnQty, 1);
    EXPECT_EQ(g_fExLight, 1);
}

}  // namespace
