/* sort_commands_test.cpp - the Sort menu: the key each order builds with the side and set
 * prefixes, the single check mark of the order, and the list it sorts. */
#include "commands_fixture.h"

#include <cstring>

#include "shell/commands.h"

namespace {

const std::vector<int> kOrders = {IDM_SORT_NAME, IDM_SORT_TYPE, IDM_SORT_RARITY, IDM_SORT_DESTINY,
                                  IDM_SORT_CUSTOM};

TEST(SortKey, PrefixThenTheOrdersKey)
{
    struct Case { int sides, sets, id; const char *custom; const char *key; };
    const Case cases[] = {
        {0, 0, IDM_SORT_NAME, "YZR2V", ""},
        {1, 0, IDM_SORT_NAME, "YZR2V", "S"},
        {0, 1, IDM_SORT_TYPE, "YZR2V", "TY"},
        {1, 1, IDM_SORT_CUSTOM, "YZR2V", "STYZR2V"},
        {1, 0, IDM_SORT_RARITY, "YZR2V", "SR"},
        {0, 0, IDM_SORT_DESTINY, "YZR2V", "D"},
        {0, 1, IDM_SORT_CUSTOM, "ABCDEFGHIJKLMNO", "TABCDEFGHIJKLMNO"},
        {0, 0, IDM_SORT_CUSTOM, "", ""},
        {1, 1, 12345, "YZR2V", "ST"},   /* a damaged order adds nothing */
    };
    for (const Case &c : cases) {
        g_fSortSides = c.sides;
        g_fSortSets = c.sets;
        strcpy(g_szCustomKey, c.custom);
        char key[64];
        BuildSortKey(key, sizeof key, c.id);
        EXPECT_STREQ(key, c.key) << c.sides << c.sets << " " << c.id;
    }
    SetDefaultGlobals();
}

TEST_F(CommandsTest, OrdersAndPrefixesSortTheListAndMoveTheCheckMark)
{
    EXPECT_EQ(CheckedAmong(kOrders), std::vector<int>{IDM_SORT_NAME});

    Command(IDM_SORT_SIDES);
    EXPECT_EQ(g_fSortSides, 1);
    EXPECT_TRUE(Checked(IDM_SORT_SIDES));
    EXPECT_STREQ(g_szSortKey, "S");
    EXPECT_EQ(VisibleSides(), "lllllddd");

    Command(IDM_SORT_SETS);
    Command(IDM_SORT_CUSTOM);
    EXPECT_STREQ(g_szSortKey, "STYZR2V");
    EXPECT_EQ(g_idSort, IDM_SORT_CUSTOM);
    EXPECT_EQ(CheckedAmong(kOrders), std::vector<int>{IDM_SORT_CUSTOM});

    Command(IDM_SORT_SIDES);
    EXPECT_EQ(g_fSortSides, 0);
    EXPECT_FALSE(Checked(IDM_SORT_SIDES));
    EXPECT_STREQ(g_szSortKey, "TYZR2V");
    Command(IDM_SORT_TYPE);
    EXPECT_STREQ(g_szSortKey, "TY");
    EXPECT_EQ(CheckedAmong(kOrders), std::vector<int>{IDM_SORT_TYPE});

    /* By rarity: rares, then uncommons, then commons, each by name. */
    Command(IDM_SORT_SETS);
    Command(IDM_SORT_RARITY);
    EXPECT_STREQ(g_szSortKey, "R");
    EXPECT_EQ(VisibleNames(),
              (std::vector<std::string>{"Alpha Pilot", "Delta Plan", "Echo Officer", "Charlie Trick",
                                        "Golf Cruiser", "Bravo Scout", "Bravo Scout", "Foxtrot Ploy"}));
}

} // namespace
