/* testdraw_test.cpp - the test draw on F2 in the running program (eight small test cards,
 * quantities set on the list): the hands the draw deals for a given seed, a deck of exactly 8
 * and of 7, copies in adjacent rows, two draws differing, hidden cards, the Deck Notes view,
 * rows that select nothing, and decks of more than 32768 cards. */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/testdraw.h"
#include "carddb/cardtable.h"
#include "resource.h"
#include "common/globals.h"
#include "support/program/keyboard.h"
#include "support/program/running_program.h"
#include "testing.h"

namespace {

using Rows = std::vector<std::string>;

class TestDrawTest : public RunningProgramTest {
protected:
    void SetUp() override
    {
        StartIn((std::filesystem::path(TestDataDir()) / "commands").string());
        ASSERT_LE(status, 5);
        ASSERT_NE(g_hDeckInfo, nullptr);
        ASSERT_EQ(g_nVisible, 8);
        accel = LoadAcceleratorsA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDR_ACCEL));
        ASSERT_NE(accel, nullptr);
        SetDrawGeneratorState(1);
    }
    void TearDown() override
    {
        DestroyAcceleratorTable(accel);
        RunningProgramTest::TearDown();
    }
    /* Deck quantities of list entries 0, 1, ... (the rest 0), then the refresh. */
    void SetDeck(const std::vector<int> &qty)
    {
        for (int k = 0; k < g_nCards; k++)
            g_pSlots[k].nDeckQty = k < (int)qty.size() ? qty[k] : 0;
        RefreshDeckInfo();
    }
    void RefreshDeckInfo() { Command(IDM_STATS_DECKDETAIL); }
    /* F2, through the accelerator table, from the card list. */
    void PressF2() { ASSERT_TRUE(PressAccelerator(hwnd, accel, hwnd, VK_F2, false)); }
    static std::string Name(int k) { return g_pCards[g_pSlots[k].iCard].pszName; }
    static Rows NamesOf(const std::vector<int> &entries)
    {
        Rows rows;
        for (int k : entries)
            rows.push_back(Name(k));
        return rows;
    }
    static HWND List() { return GetDlgItem(g_hDeckInfo, IDC_DECKINFO_LIST); }
    static Rows ListRows()
    {
        Rows rows;
        int n = (int)SendMessageA(List(), LB_GETCOUNT, 0, 0);
        for (int i = 0; i < n; i++) {
            char sz[256] = "";
            SendMessageA(List(), LB_GETTEXT, i, (LPARAM)sz);
            rows.push_back(sz);
        }
        return rows;
    }
    static std::string Text(HWND h)
    {
        char sz[128] = "";
        GetWindowTextA(h, sz, (int)sizeof sz);
        return sz;
    }
    HACCEL accel = NULL;
};

TEST_F(TestDrawTest, DealsTheHandsOfTheGeneratorInListOrder)
{
    /* 100 cards: positions 0-9 on entry 0, 10-29 on entry 1, then 10 each, 20 on entry 7.
     * From state 1 the generator gives 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358,
     * that is positions 41, 67, 34, 0, 69, 24, 78, 58; then 26962, 24464, 5705, 28145,
     * 23281, 16827, 9961, 491: positions 62, 64, 5, 45, 81, 27, 61, 91. */
    SetDeck({10, 20, 10, 10, 10, 10, 10, 20});
    PressF2();
    EXPECT_EQ(Text(g_hDeckInfo), "Test Draw");
    EXPECT_EQ(ListRows(), NamesOf({0, 1, 2, 3, 4, 5, 5, 6}));
    EXPECT_EQ(Text(GetDlgItem(g_hDeckInfo, IDC_DECKINFO_CAPTION)), "Cards: 100")
        << "the caption strip keeps the count of the last refresh";
    PressF2();
    EXPECT_EQ(ListRows(), NamesOf({0, 1, 3, 5, 5, 5, 7, 7})) << "the next draw goes on from there";

    /* The next refresh gives the view back. */
    RefreshDeckInfo();
    EXPECT_EQ(Text(g_hDeckInfo), "Deck Detail");
}

TEST_F(TestDrawTest, ADeckOfEightIsDrawnWholeWithCopiesInAdjacentRows)
{
    SetDeck({1, 1, 1, 1, 1, 1, 1, 1});
    PressF2();
    EXPECT_EQ(ListRows(), NamesOf({0, 1, 2, 3, 4, 5, 6, 7}));
    SetDeck({0, 1, 0, 4, 0, 2, 1, 0});
    PressF2();
    EXPECT_EQ(ListRows(), NamesOf({1, 3, 3, 3, 3, 5, 5, 6}));
}

TEST_F(TestDrawTest, ADeckOfSevenGetsTheMessageAndKeepsItsTitle)
{
    SetDeck({1, 2, 0, 1, 1, 1, 1, 0});
    PressF2();
    EXPECT_EQ(ListRows(), (Rows{"The Test Draw will draw eight", "cards from your deck.  There",
                                "are currently less than eight.", "",
                                "Try again when you have at least", "eight cards."}));
    EXPECT_EQ(Text(g_hDeckInfo), "Deck Detail");
    EXPECT_EQ(Text(GetDlgItem(g_hDeckInfo, IDC_DECKINFO_CAPTION)), "Cards: 7");
}

TEST_F(TestDrawTest, HiddenCardsAreNeverDrawn)
{
    /* Five light printings hold eight cards; the three dark ones hold five each. */
    SetDeck({2, 2, 1, 2, 1, 5, 5, 5});
    Command(IDM_VIEW_LIGHTONLY);
    ASSERT_EQ(g_nVisible, 5);
    for (int draw = 0; draw < 3; draw++) {
        PressF2();
        EXPECT_EQ(ListRows(), NamesOf({0, 0, 1, 1, 2, 3, 3, 4}));
    }
}

TEST_F(TestDrawTest, TwoDrawsInARowDiffer)
{
    SetDeck({5, 5, 5, 5, 5, 5, 5, 5});
    PressF2();
    Rows first = ListRows();
    PressF2();
    EXPECT_NE(ListRows(), first);
    EXPECT_EQ(ListRows().size(), 8u);
}

TEST_F(TestDrawTest, DrawsIntoTheHiddenListWhileTheNotesShowAndRowsSelectNothing)
{
    SetDeck({1, 1, 1, 1, 1, 1, 1, 1});
    Command(IDM_TOOLS_DECKNOTES);
    PressF2();
    EXPECT_EQ(Text(g_hDeckInfo), "Test Draw");
    EXPECT_EQ(ListRows(), NamesOf({0, 1, 2, 3, 4, 5, 6, 7}));

    Command(IDM_TOOLS_DECKNOTES);   /* back to Deck Detail, then a fresh hand */
    PressF2();
    SendMessageA(hwnd, WM_USER, 4, 0);
    ASSERT_EQ(g_iSel, 4);
    for (int row = 0; row < 8; row++) {
        SendMessageA(List(), LB_SETCURSEL, row, 0);
        SendMessageA(g_hDeckInfo, WM_COMMAND, MAKEWPARAM(IDC_DECKINFO_LIST, LBN_SELCHANGE), (LPARAM)List());
        EXPECT_EQ(g_iSel, 4) << row;
    }
}

TEST_F(TestDrawTest, ANegativeQuantityTakesNoCardOutOfTheDraw)
{
    /* Eight real cards beside a quantity of -3 (only a damaged deck file holds one). */
    SetDeck({-3, 1, 1, 1, 1, 1, 1, 2});
    PressF2();
    EXPECT_EQ(Text(g_hDeckInfo), "Test Draw");
    EXPECT_EQ(ListRows(), NamesOf({1, 2, 3, 4, 5, 6, 7, 7}));
}

TEST_F(TestDrawTest, DecksUpTo32768CardsUseOneNumberPerCard)
{
    /* 8 x 4096 = 32768 positions: 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358 lie on
     * entries 0, 4, 1, 6, 4, 3, 2, 7. */
    SetDeck({4096, 4096, 4096, 4096, 4096, 4096, 4096, 4096});
    PressF2();
    EXPECT_EQ(ListRows(), NamesOf({0, 1, 2, 3, 4, 4, 6, 7}));
}

TEST_F(TestDrawTest, EveryCardOfALargerDeckCanBeDrawn)
{
    /* 65536 cards, the second half on entry 7: the 15-bit numbers alone would never reach
     * it.  Over 32 hands about half the cards come from it. */
    SetDeck({32768, 0, 0, 0, 0, 0, 0, 32768});
    int fromSecondHalf = 0;
    for (int draw = 0; draw < 32; draw++) {
        PressF2();
        Rows rows = ListRows();
        ASSERT_EQ(rows.size(), 8u);
        for (const std::string &row : rows)
            fromSecondHalf += row == Name(7);
    }
    EXPECT_GT(fromSecondHalf, 128 - 40);
    EXPECT_LT(fromSecondHalf, 128 + 40);

    /* Positions run to the deck's last card, whatever its size. */
    SetDeck({1000000000, 0, 0, 0, 0, 0, 0, 1000000000});
    int lastEntry = 0;
    for (int draw = 0; draw < 4; draw++) {
        PressF2();
        for (const std::string &row : ListRows())
            lastEntry += row == Name(7);
    }
    EXPECT_GT(lastEntry, 0);
    EXPECT_LT(lastEntry, 32);
}

TEST(DrawPositionToSlot, FindsTheEntryHoldingAPosition)
{
    CardSlot slots[4] = {{0, 2, 0, 0, 1}, {1, 0, 0, 0, 1}, {2, -5, 0, 0, 1}, {3, 3, 0, 0, 1}};
    CardSlot *savedSlots = g_pSlots;
    int savedVisible = g_nVisible;
    g_pSlots = slots;
    g_nVisible = 4;
    struct Case { int64_t position; int entry; };
    for (const Case &c : {Case{0, 0}, Case{1, 0}, Case{2, 3}, Case{4, 3}, Case{5, 0}, Case{-1, 0}})
        EXPECT_EQ(DrawPositionToSlot(c.position), c.entry) << c.position;
    g_pSlots = savedSlots;
    g_nVisible = savedVisible;
}

}  // namespace
