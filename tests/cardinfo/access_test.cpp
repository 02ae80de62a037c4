/* access_test.cpp - the Card Information window as a screen reader reads it: its painted
 * fields as text in reading order (name and marks, type label, attribute row, icons in
 * words, set, value) by card type, their places, and no fields without a selected card. */
#include <cstring>

#include "accessible.h"
#include "cardinfo_fixture.h"

namespace {

std::vector<std::string> Fields(HWND h)
{
    std::vector<std::string> out;
    int n = (int)SendMessageA(h, WM_QV_ACCQUERY, QVACC_COUNT, 0);
    for (int i = 0; i < n; i++) {
        char buf[256];
        QVACCITEM it;
        memset(&it, 0, sizeof it);
        it.iItem = i;
        it.pszName = buf;
        it.cchName = (int)sizeof buf;
        EXPECT_TRUE(SendMessageA(h, WM_QV_ACCQUERY, QVACC_ITEM, (LPARAM)&it));
        EXPECT_EQ(it.dwRole, (DWORD)ROLE_SYSTEM_STATICTEXT);
        out.push_back(buf);
    }
    return out;
}

/* The code line with its rarity, and no second destiny ("N"), as the import writes it. */
std::string WithRarity(std::string code, char r, char r2)
{
    code[CODE_RARITY] = r;
    code[CODE_RARITY2] = r2;
    code[CODE_DESTINY2] = 'N';
    return code;
}

} // namespace

TEST_F(CardInfoTest, PaintedFieldsReadInOrderByCardType)
{
    std::string pilotWarrior = WithRarity(Code('C', 'R', "34520", '0', 'd', 'p', '4'), 'R', '2');
    pilotWarrior[7] = 'Y';
    pilotWarrior[8] = 'Y';
    struct Case {
        InfoCard card;
        std::vector<std::string> fields;
    } cases[] = {
        {{"Admiral Larkrider \xB7", pilotWarrior, "lore", "text", "1.50"},
         {"Admiral Larkrider, unique", "Rebel Character", "Power 5", "Ability 2", "dark side", "destiny 4", "rare 2",
          "deploy 3", "forfeit 4", "pilot, warrior", "Premiere", "value 1.50"}},
        {{"Gold Wing ", WithRarity(Code('S', 'F', "?3:44", '0', 'l', 'p', '2'), 'U', '0'), "", "", ""},
         {"Gold Wing", "Starfighter", "Power 10", "Manv 4", "Hyper 4", "light side", "destiny 2", "uncommon",
          "deploy unknown", "forfeit 3", "Premiere", "no value"}},
        {{"Hidden Valley ", WithRarity(Code('L', 'T', "00210", 'X', 'l', 'q', '0'), 'C', '1'), "", "", ""},
         {"Hidden Valley", "Exterior Site", "light side", "common 1", "force icons: light 2, dark 1",
          "New Set?", "no value"}},
        {{"Sand Hound ", WithRarity(Code('R', '0', "23450", '0', 'd', 'p', '5'), 'F', '0'), "", "", ""},
         {"Sand Hound", "creature", "Ferocity 4", "Defense 5", "dark side", "destiny 5", "fixed", "deploy 2",
          "forfeit 3", "Premiere", "no value"}},
    };
    for (const Case &c : cases) {
        LoadCards({c.card});
        EXPECT_EQ(Fields(hwnd), c.fields) << c.card.name;
    }
}

TEST_F(CardInfoTest, FieldsHaveTheirPlacesAndNoneWithoutACard)
{
    LoadCards({{"Admiral Larkrider \xB7", Code('C', 'R', "34520"), "", "", ""}});
    EXPECT_EQ(SendMessageA(hwnd, WM_QV_ACCQUERY, QVACC_ROLE, 0), ROLE_SYSTEM_PANE);
    char buf[64];
    QVACCITEM it;
    memset(&it, 0, sizeof it);
    it.pszName = buf;
    it.cchName = (int)sizeof buf;
    ASSERT_TRUE(SendMessageA(hwnd, WM_QV_ACCQUERY, QVACC_ITEM, (LPARAM)&it));
    EXPECT_EQ(it.rcItem.left, kX0);   /* the name line starts at x0, at the top */
    EXPECT_EQ(it.rcItem.top, 0);
    POINT onName = {kX0 + 5, 5};
    EXPECT_EQ(SendMessageA(hwnd, WM_QV_ACCQUERY, QVACC_HITTEST, (LPARAM)&onName), 0);
    int n = (int)SendMessageA(hwnd, WM_QV_ACCQUERY, QVACC_COUNT, 0);
    it.iItem = n;
    EXPECT_FALSE(SendMessageA(hwnd, WM_QV_ACCQUERY, QVACC_ITEM, (LPARAM)&it));
    LoadCards({});
    EXPECT_EQ(SendMessageA(hwnd, WM_QV_ACCQUERY, QVACC_COUNT, 0), 0);
}
