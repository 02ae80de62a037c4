/* cardinfo_fixture.h - the test fixture of the Card Information window tests: the window
 * made with its real class and procedure, a small card table built in memory, the built-in
 * set list, ten image lists cut from one test strip, and helpers that size the window,
 * paint it and read the drawing record. */
#ifndef QV_TESTS_CARDINFO_FIXTURE_H
#define QV_TESTS_CARDINFO_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "carddb/cardtable.h"
#include "decks/cardinfo.h"
#include "common/globals.h"
#include "support/draw_ops.h"
#include "testing.h"

/* Row height of every test (so x0 = 24) and the client size the window starts with. */
constexpr int kRowH = 20;
constexpr int kX0 = kRowH + 4;
constexpr int kClientW = 320;
constexpr int kClientH = 400;

/* One card of a fixture. */
struct InfoCard {
    std::string name;
    std::string code;        /* the 17-character code line */
    std::string lore;
    std::string text;
    std::string value;       /* "---" when empty */
};

/* A code line: type and subtype letter, positions 3 to 7 (deploy, forfeit, power,
 * ability, speed) as a five-character string, the special letter (position 14), the side
 * letter, the set letter and the destiny character (position 0); every other position "0". */
std::string Code(char type, char sub, const char *nums = "00000", char special = '0',
                 char side = 'l', char set = 'p', char destiny = '2');

class CardInfoTest : public ::testing::Test {
protected:
    HWND hwnd = NULL;
    std::vector<InfoCard> cards;

    void SetUp() override;
    void TearDown() override;

    /* Fills the card table and the visible list with these cards in this order and selects
     * the first. */
    void LoadCards(const std::vector<InfoCard> &list);
    /* Sizes the window so that its client area is cx x cy (WM_SIZE follows). */
    void SizeClient(int cx, int cy);
    /* Paints the whole window and returns what was drawn (valid until the next Paint). */
    const std::vector<QvDrawOp> &Paint();
    /* The text of a window (edit box). */
    static std::string TextOf(HWND h);

private:
    std::vector<QvDrawOp> lastPaint_;
};

/* The ICON operations drawn from image list g_himl[list]. */
std::vector<QvDrawOp> IconsOf(const std::vector<QvDrawOp> &ops, int list);

#endif /* QV_TESTS_CARDINFO_FIXTURE_H */
