/* typeblock_test.cpp - the type block of the Card Information window, checked on the
 * drawing record for every card type letter: the attribute row (left, centre, right), the
 * deploy and forfeit pictures, and the type label chosen by the subtype letter. */
#include "cardinfo_fixture.h"

namespace {

struct TypeCase {
    const char *what;
    std::string code;
    const char *left, *middle, *right;   /* "" = nothing at that place */
    const char *label;                   /* "" = no label */
    int deploy, forfeit;                 /* cost pictures; -1 = none drawn */
};

const TypeCase kCases[] = {
    /* characters: power; ability unless "0", armor for droids */
    {"rebel", Code('C', 'R', "45340"), "Power 3", "Ability 4", "", "Rebel Character", 4, 5},
    {"droid", Code('C', 'D', "21020"), "Power 0", "Armor 2", "", "Droid Character", 2, 1},
    {"alien, no ability", Code('C', 'A', "33200"), "Power 2", "", "", "Alien Character", 3, 3},
    {"imperial", Code('C', 'I', "54650"), "Power 6", "Ability 5", "", "Imperial Character", 5, 4},
    {"jedi master", Code('C', 'J', "77670"), "Power 6", "Ability 7", "", "Jedi Master", 7, 7},
    {"other character", Code('C', 'Q', "12110"), "Power 1", "Ability 1", "", "Character", 1, 2},
    {"character cost above 9", Code('C', 'R', ":;111"), "Power 1", "Ability 1", "", "Rebel Character", 10, 10},
    /* cards without an attribute row */
    {"device", Code('D', '0', "34000"), "", "", "", "Device", -1, -1},
    {"immediate effect", Code('E', 'I'), "", "", "", "Immediate Effect", -1, -1},
    {"mobile effect", Code('E', 'M'), "", "", "", "Mobile Effect", -1, -1},
    {"utinni effect", Code('E', 'U'), "", "", "", "Utinni Effect", -1, -1},
    {"effect", Code('E', '0'), "", "", "", "Effect", -1, -1},
    {"used or lost", Code('I', 'B'), "", "", "", "Used or Lost Interrupt", -1, -1},
    {"lost", Code('I', 'L'), "", "", "", "Lost Interrupt", -1, -1},
    {"used or starting", Code('I', 'S'), "", "", "", "Used or Starting Interrupt", -1, -1},
    {"used", Code('I', 'U'), "", "", "", "Used Interrupt", -1, -1},
    {"interrupt", Code('I', '0'), "", "", "", "Interrupt", -1, -1},
    {"jedi test", Code('J', '0', "00000", '0', 'l', 'j', '5'), "", "", "", "Jedi Test # 5", -1, -1},
    {"epic event", Code('N', '0'), "", "", "", "Epic Event", -1, -1},
    /* locations: parsec of systems, marker of exterior sites with a number */
    {"mobile system", Code('L', 'M', "00217"), "", "Parsec 7", "", "Mobile System", -1, -1},
    {"system", Code('L', 'P', "00120"), "", "Parsec 0", "", "System", -1, -1},
    {"sector", Code('L', 'S', "00114"), "", "", "", "Sector", -1, -1},
    {"exterior site", Code('L', 'T', "00113", 'X'), "", "Marker # 3", "", "Exterior Site", -1, -1},
    {"exterior site, no marker", Code('L', 'T', "00110", 'X'), "", "", "", "Exterior Site", -1, -1},
    {"interior site", Code('L', 'T', "00113", 'N'), "", "", "", "Interior Site", -1, -1},
    {"dejarik holosite", Code('L', 'T', "00000", 'D'), "", "", "", "Dejarik Holosite", -1, -1},
    {"site", Code('L', 'T'), "", "", "", "Site", -1, -1},
    {"mobile site", Code('L', 'V', "00113", 'X'), "", "", "", "Mobile Site", -1, -1},
    {"location", Code('L', '0'), "", "", "", "Location", -1, -1},
    /* creatures: ferocity and defense, cost pictures, no label */
    {"creature", Code('R', '0', "62430"), "Ferocity 4", "Defense 3", "", "", 6, 2},
    /* starships: power and armor by number, maneuver and hyperspeed by character */
    {"capital", Code('S', 'C', "87:56"), "Power 10", "Armor 5", "Hyper 6", "Capital Starship", 8, 7},
    {"starfighter", Code('S', 'F', "33345"), "Power 3", "Manv 4", "Hyper 5", "Starfighter", 3, 3},
    {"squadron", Code('S', 'S', "9;<*4"), "Power 12", "Manv *", "Hyper 4", "Starfighter Squadron", 9, 10},
    {"starship", Code('S', '0', "11111"), "Power 1", "Manv 1", "Hyper 1", "Starship", 1, 1},
    {"unknown deploy", Code('S', 'C', "?5755"), "Power 7", "Armor 5", "Hyper 5", "Capital Starship", 11, 11},
    /* vehicles */
    {"combat vehicle", Code('V', 'B', "34452"), "Power 4", "Armor 5", "Land 2", "Combat Vehicle", 3, 4},
    {"creature vehicle", Code('V', 'C', "22121"), "Power 1", "Armor 2", "Land 1", "Creature Vehicle", 2, 2},
    {"shuttle vehicle", Code('V', 'S', "22121"), "Power 1", "Armor 2", "Land 1", "Shuttle Vehicle", 2, 2},
    {"transport vehicle", Code('V', 'T', "22121"), "Power 1", "Armor 2", "Land 1", "Transport Vehicle", 2, 2},
    {"vehicle", Code('V', '0', "22121"), "Power 1", "Armor 2", "Land 1", "Vehicle", 2, 2},
    /* weapons: only artillery shows its costs */
    {"automated weapon", Code('W', 'A', "12000"), "", "", "", "Automated Weapon", -1, -1},
    {"character weapon", Code('W', 'C', "12000"), "", "", "", "Character Weapon", -1, -1},
    {"death star weapon", Code('W', 'D', "12000"), "", "", "", "Death Star Weapon", -1, -1},
    {"artillery weapon", Code('W', 'R', "36000"), "", "", "", "Artillery Weapon", 3, 6},
    {"starship weapon", Code('W', 'S', "12000"), "", "", "", "Starship Weapon", -1, -1},
    {"vehicle weapon", Code('W', 'V', "12000"), "", "", "", "Vehicle Weapon", -1, -1},
    {"weapon", Code('W', '0', "12000"), "", "", "", "Weapon", -1, -1},
    /* anything else draws no type block */
    {"two-sided card", Code('O', '0', "12345"), "", "", "", "", -1, -1},
    {"unrecognised type", Code('0', '0', "12345"), "", "", "", "", -1, -1},
};

TEST_F(CardInfoTest, TypeBlockFollowsTypeAndSubtypeLetters)
{
    const int yM = kClientH / 2, xR = kClientW - kX0, xC = kX0 + (xR - kX0) / 2;
    for (const TypeCase &c : kCases) {
        SCOPED_TRACE(c.what);
        LoadCards({{"Some Card ", c.code, "", "", ""}});
        const std::vector<QvDrawOp> &ops = Paint();

        struct Place { const char *text; int x; UINT align; } places[] = {
            {c.left, kX0, TA_LEFT}, {c.middle, xC, TA_CENTER}, {c.right, xR, TA_RIGHT},
        };
        std::vector<QvDrawOp> row = TextsAt(ops, yM - kRowH);
        size_t k = 0;
        for (const Place &p : places) {
            if (!*p.text)
                continue;
            ASSERT_LT(k, row.size()) << p.text;
            EXPECT_EQ(row[k].text, p.text);
            EXPECT_EQ(row[k].x, p.x) << p.text;
            EXPECT_EQ(row[k].align & TA_CENTER, p.align) << p.text;
            k++;
        }
        EXPECT_EQ(row.size(), k);

        std::vector<QvDrawOp> label = TextsAt(ops, yM - 2 * kRowH);
        if (*c.label) {
            ASSERT_EQ(label.size(), 1u);
            EXPECT_EQ(label[0].text, c.label);
            EXPECT_EQ(label[0].x, xC);
            EXPECT_EQ(label[0].align & TA_CENTER, (UINT)TA_CENTER);
        } else {
            EXPECT_TRUE(label.empty());
        }

        std::vector<QvDrawOp> deploy = IconsOf(ops, IML_DEPLOY), forfeit = IconsOf(ops, IML_FORFEIT);
        if (c.deploy < 0) {
            EXPECT_TRUE(deploy.empty());
            EXPECT_TRUE(forfeit.empty());
        } else {
            ASSERT_EQ(deploy.size(), 1u);
            ASSERT_EQ(forfeit.size(), 1u);
            EXPECT_EQ(deploy[0].image, c.deploy);
            EXPECT_EQ(forfeit[0].image, c.forfeit);
            EXPECT_EQ(deploy[0].x, 2);
            EXPECT_EQ(deploy[0].y, kClientH - 38);
            EXPECT_EQ(forfeit[0].x, 2);
            EXPECT_EQ(forfeit[0].y, kClientH - 18);
        }
    }
}

TEST(CardInfoDigits, DigitIconIndexIsTheDigitOrTen)
{
    for (char ch = '0'; ch <= '9'; ch++)
        EXPECT_EQ(DigitIconIndex(ch), ch - '0');
    for (char ch : {':', '?', '*', 'X', '/', '\0'})
        EXPECT_EQ(DigitIconIndex(ch), 10) << (int)ch;
}

}  // namespace
