/* decknames_test.cpp - deck names and the look-up of (title, side, set) among the visible
 * slots, with and without the index that bulk readers open. */
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "support/carddb_fixture.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"
#include "carddb/decknames.h"

class DeckNameTest : public CardDbTest {
protected:
    /* Loads cards given as (name, side, set). */
    void LoadCards(const std::vector<std::vector<std::string>> &cards)
    {
        for (size_t f = 0; f <= cards.size() / 640; f++) {
            Put("set" + std::to_string(f) + ".dat", "\n");
            Age("set" + std::to_string(f) + ".dat", 3600);
        }
        std::string file;
        for (auto &c : cards)
            file += CardRecord("2CA000000R1" + c[2] + c[1] + "00N0", c[0], "", "");
        Put(CARD_DATA_FILE_NAME, file);
        ASSERT_EQ(Load(), CARDDATA_OK);
    }
};

TEST_F(DeckNameTest, StripsTheBlankAndMarks)
{
    struct Case { const char *name, *want; } cases[] = {
        {"Kell Ardan ", "Kell Ardan"},
        {"Kell Ardan \xb7", "Kell Ardan"},
        {"Kell Ardan \xb7\xb7\xb7", "Kell Ardan"},
        {"Kell Ardan \xd7", "Kell Ardan"},
        {"", ""},
        {" ", ""},
        {"\xb7", ""},                 /* the search starts at the second character */
        {"A\xb7", ""},
        {"Mid\xb7word ", "Mi"},        /* a mark inside the title cuts before the character ahead of it */
        {"NoBlank", "NoBlan"},
    };
    std::vector<std::vector<std::string>> cards;
    for (const Case &c : cases)
        cards.push_back({c.name, "l", "p"});
    LoadCards(cards);
    for (int i = 0; i < (int)(sizeof cases / sizeof cases[0]); i++) {
        char buf[DECK_NAME_MAX];
        GetDeckName(i, buf, sizeof buf);
        EXPECT_STREQ(buf, cases[i].want) << cases[i].name;
    }
    char small[5];
    GetDeckName(0, small, sizeof small);
    EXPECT_STREQ(small, "Kell");
}

TEST_F(DeckNameTest, FindsFirstVisibleMatchInListOrder)
{
    LoadCards({{"Kell Ardan ", "l", "p"},       /* 0 */
               {"Kell Ardan \xb7", "l", "p"},   /* 1: same deck name, side and set */
               {"Kell Ardan ", "d", "p"},       /* 2 */
               {"Kell Ardan ", "l", "U"},       /* 3 */
               {"Moro ", "l", "p"}});           /* 4 */
    /* list order: 4 3 1 0 2, the last one hidden */
    int order[] = {4, 3, 1, 0, 2};
    for (int k = 0; k < 5; k++)
        g_pSlots[k] = {order[k], 0, 0, 0, k < 4};
    g_nVisible = 4;

    struct Case { const char *name; char side, set; int want; } cases[] = {
        {"Kell Ardan", 'l', 'p', 2},     /* card 1 comes first in list order */
        {"Kell Ardan", 'l', 'U', 1},
        {"Kell Ardan", 'd', 'p', -1},    /* hidden */
        {"Moro", 'l', 'p', 0},
        {"Moro", 'd', 'p', -1},
        {"moro", 'l', 'p', -1},          /* case-sensitive */
        {"Kell", 'l', 'p', -1},
        {"Kell Ardan ", 'l', 'p', -1},
        {"", 'l', 'p', -1},
        {"Moro", '\0', '\0', -1},
    };
    for (int pass = 0; pass < 2; pass++) {
        if (pass == 1) {
            ASSERT_EQ(BeginDeckCardLookups(), 1);
        }
        for (const Case &c : cases)
            EXPECT_EQ(FindDeckCard(c.name, c.side, c.set), c.want) << c.name << " " << c.side << c.set
                                                                   << (pass ? " indexed" : " scanned");
        EndDeckCardLookups();
    }
}

TEST_F(DeckNameTest, IndexAgreesWithScanOnManyCards)
{
    std::vector<std::vector<std::string>> cards;
    const char *sets = "pUaAhH";
    for (int i = 0; i < 3000; i++)
        cards.push_back({"Card " + std::to_string(i % 700) + (i % 3 ? " " : " \xb7"), i % 2 ? "l" : "d",
                         std::string(1, sets[i % 6])});
    LoadCards(cards);
    ASSERT_EQ(g_nCards, 3000);
    std::reverse(g_pSlots, g_pSlots + g_nCards);
    g_nVisible = 2500;
    std::vector<int> scanned;
    for (int i = 0; i < 700; i++)
        for (char side : {'l', 'd'})
            for (int s = 0; s < 6; s++)
                scanned.push_back(FindDeckCard(("Card " + std::to_string(i)).c_str(), side, sets[s]));
    ASSERT_EQ(BeginDeckCardLookups(), 1);
    size_t n = 0;
    int nFound = 0;
    for (int i = 0; i < 700; i++)
        for (char side : {'l', 'd'})
            for (int s = 0; s < 6; s++, n++) {
                int k = FindDeckCard(("Card " + std::to_string(i)).c_str(), side, sets[s]);
                EXPECT_EQ(k, scanned[n]);
                nFound += k >= 0;
            }
    EndDeckCardLookups();
    EXPECT_GT(nFound, 1000);
}
