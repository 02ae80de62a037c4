/* cardlist_fixture.h - the test fixture of the card list tests: a window of its own class
 * whose procedure hands every list message to the card list routines (as the main window
 * does), a small card table built in memory, the type and shade brushes, and helpers that
 * send the window its messages and read the draw record. */
#ifndef QV_TESTS_CARDLIST_FIXTURE_H
#define QV_TESTS_CARDLIST_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "carddb/cardtable.h"
#include "shell/cardlist.h"
#include "common/globals.h"
#include "support/draw_ops.h"
#include "testing.h"

/* One card of a fixture: its name, type letter and side letter ('l' or 'd'). */
struct FixtureCard {
    std::string name;
    char type;
    char side;
};

/* Row height and window size used by every test: 20 whole bands of 20 pixels. */
constexpr int kRowH = 20;
constexpr int kBands = 20;
constexpr int kClientW = 400;

/* WM_COMMAND numbers that reached the test window and were not popup commands. */
extern std::vector<int> g_testOtherCommands;

class CardListTest : public ::testing::Test {
protected:
    HWND hwnd = NULL;
    std::vector<std::string> names;
    std::vector<std::string> codes;

    void SetUp() override;
    void TearDown() override;

    /* Fills the card table and the visible list with these cards, in this order, all
     * quantities 0, and fits the scroll range. */
    void LoadCards(const std::vector<FixtureCard> &cards);
    /* n cards named "Card 0000", "Card 0001", ... (characters, light side). */
    void LoadNumberedCards(int n);
    /* Sizes the window so that its client area is cx x cy (WM_SIZE follows). */
    void SizeClient(int cx, int cy);

    void Key(int vk, int repeat = 1);
    void Char(int ch, int repeat = 1);
    void Click(int x, int y);
    void RightClick(int x, int y);
    void Drag(int x, int y);
    void Scroll(int code, int pos = 0);
    /* y in the middle of band b. */
    static int BandY(int b) { return b * kRowH + kRowH / 2; }

    /* Paints the window (whole client area or rc) and returns what was drawn; the record
     * stays valid until the next Paint, so pointers found in it may be kept until then. */
    const std::vector<QvDrawOp> &Paint(const RECT *rc = NULL);
    CardSlot &Slot(int i) { return g_pSlots[i]; }

private:
    std::vector<QvDrawOp> lastPaint_;
};


#endif /* QV_TESTS_CARDLIST_FIXTURE_H */
