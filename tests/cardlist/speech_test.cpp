/* speech_test.cpp - the card list as a screen reader hears it: each row's words by the
 * columns shown (marks, side, set, rarity, type, destiny, quantities), and the window's
 * answers to the accessibility questions (count, role, selected row, place, hit test). */
#include <cstring>

#include "accessible.h"
#include "carddb/setlist.h"
#include "cardlist_fixture.h"

class CardListSpeechTest : public CardListTest {
protected:
    void SetUp() override
    {
        CardListTest::SetUp();
        LoadBuiltinSetList();
        LoadCards({{"Admiral Larkrider \xB7", 'C', 'd'}, {"Blue Squadron \xB7\xB7", 'S', 'l'},
                   {"Court of the Pit \xD7", 'L', 'd'}, {"Fallen Star ", 'I', 'l'}});
        for (std::string &c : codes) {
            c[CODE_SET] = 'p';
            c[CODE_RARITY] = 'R';
            c[CODE_RARITY2] = '2';
            c[CODE_DESTINY] = '3';
            c[CODE_DESTINY2] = 'N';
        }
        codes[1][CODE_DESTINY2] = '5';
        codes[3][CODE_RARITY] = 'C';
        codes[3][CODE_RARITY2] = '0';
        g_pSlots[0].nDeckQty = 2;
        g_pSlots[0].nBinderQty = 1;
    }
    static void Columns(int set, int rarity, int type, int destiny, int deck, int binder)
    {
        g_fIconSet = set, g_fIconRarity = rarity, g_fIconType = type, g_fIconDestiny = destiny;
        g_fShowDeckQty = deck, g_fShowBinderQty = binder;
    }
    static std::string Row(int i)
    {
        char buf[512];
        FormatRowSpeech(i, buf, (int)sizeof buf);
        return buf;
    }
};

TEST_F(CardListSpeechTest, RowsReadAsTheirShownColumns)
{
    struct Case {
        int set, rarity, type, destiny, deck, binder, row;
        const char *words;
    } cases[] = {
        {1, 1, 0, 0, 1, 1, 0, "Admiral Larkrider, unique, dark side, Premiere, rare 2, deck 2, binder 1"},
        {0, 0, 0, 0, 0, 0, 0, "Admiral Larkrider, unique, dark side"},
        {0, 0, 1, 1, 0, 0, 0, "Admiral Larkrider, unique, dark side, character, destiny 3"},
        {0, 0, 1, 1, 0, 0, 1, "Blue Squadron, 2 uniqueness marks, light side, starship, destinies 3 and 5"},
        {0, 0, 1, 1, 0, 0, 2, "Court of the Pit, restricted, dark side, location"},
        {0, 1, 0, 0, 1, 0, 3, "Fallen Star, light side, common, deck 0"},
    };
    for (const Case &c : cases) {
        Columns(c.set, c.rarity, c.type, c.destiny, c.deck, c.binder);
        EXPECT_EQ(Row(c.row), c.words);
    }
    char small[12];
    FormatRowSpeech(0, small, (int)sizeof small);
    EXPECT_EQ(std::string(small), "Admiral Lar") << "cut to the room given";
    EXPECT_EQ(Row(4), "") << "no such row";
}

TEST_F(CardListSpeechTest, TheWindowAnswersForItsRows)
{
    Columns(0, 0, 0, 0, 1, 0);
    EXPECT_EQ(OnListAccQuery(hwnd, QVACC_COUNT, 0), 4);
    EXPECT_EQ(OnListAccQuery(hwnd, QVACC_ROLE, 0), ROLE_SYSTEM_LIST);
    g_iSel = 2;
    EXPECT_EQ(OnListAccQuery(hwnd, QVACC_FOCUS, 0), 2);
    char buf[128];
    QVACCITEM it;
    memset(&it, 0, sizeof it);
    it.iItem = 2;
    it.pszName = buf;
    it.cchName = (int)sizeof buf;
    ASSERT_TRUE(OnListAccQuery(hwnd, QVACC_ITEM, (LPARAM)&it));
    EXPECT_STREQ(buf, "Court of the Pit, restricted, dark side, deck 0");
    EXPECT_EQ(it.dwRole, (DWORD)ROLE_SYSTEM_LISTITEM);
    EXPECT_EQ(it.dwState, (DWORD)STATE_SYSTEM_SELECTED);
    /* entry 2 is painted in band 3 while the list is at its top */
    EXPECT_EQ(it.rcItem.top, 3 * kRowH);
    EXPECT_EQ(it.rcItem.bottom, 4 * kRowH);
    it.iItem = 1;
    ASSERT_TRUE(OnListAccQuery(hwnd, QVACC_ITEM, (LPARAM)&it));
    EXPECT_EQ(it.dwState, 0u);
    it.iItem = 4;
    EXPECT_FALSE(OnListAccQuery(hwnd, QVACC_ITEM, (LPARAM)&it));
    POINT in = {10, BandY(2)}, empty = {10, BandY(0)}, below = {10, BandY(9)};
    EXPECT_EQ(OnListAccQuery(hwnd, QVACC_HITTEST, (LPARAM)&in), 1);
    EXPECT_EQ(OnListAccQuery(hwnd, QVACC_HITTEST, (LPARAM)&empty), -1);
    EXPECT_EQ(OnListAccQuery(hwnd, QVACC_HITTEST, (LPARAM)&below), -1);
    LoadCards({});
    EXPECT_EQ(OnListAccQuery(hwnd, QVACC_COUNT, 0), 0);
    EXPECT_EQ(OnListAccQuery(hwnd, QVACC_FOCUS, 0), -1);
}
