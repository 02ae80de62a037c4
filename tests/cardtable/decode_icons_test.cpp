/* decode_icons_test.cpp - the icons each code line decodes to, as a table of cases. */
#include <gtest/gtest.h>

#include <cstring>
#include <cctype>
#include <cstdlib>
#include <string>

#include "carddb/cardtable.h"
#include "support/code_line.h"

namespace {

struct Icons {
    IconRef type, destiny1, destiny2, rarity, set, extra1, extra2, extra3;
};

constexpr IconRef I(int list, int image) { return MAKE_ICONREF(list, image); }

struct DecodeCase {
    const char *name;
    const char *edits; /* "pos=char ..." applied to a code line of seventeen "0" */
    Icons want;
};

/* A code line of seventeen "0" with the case's edits. */
std::string CodeLine(const char *edits) { return EditCodeLine(std::string(CODE_LEN, '0'), edits); }

const DecodeCase kCases[] = {
    {"light location, force 2 and 1", "1=L 2=P 5=2 6=1 9=R 10=1 11=p 12=l",
     {I(2, 0), I(1, 0), 0, I(4, 0), I(5, 0), I(6, 2), I(6, 4), 0}},
    {"dark location swaps the force icons", "1=L 2=P 5=2 6=1 9=R 10=1 11=p 12=d",
     {I(2, 0), I(1, 0), 0, I(4, 0), I(5, 0), I(6, 4), I(6, 2), 0}},
    {"location ignores both destiny positions", "0=5 1=L 2=M 9=U 10=2 11=U 12=l 15=3",
     {I(2, 3), I(1, 0), 0, I(4, 4), I(5, 1), I(6, 0), I(6, 0), 0}},
    {"exterior site with scomp link", "1=L 2=T 5=1 6=1 9=C 10=1 11=a 12=l 13=S 14=X",
     {I(2, 2), I(1, 0), 0, I(4, 6), I(5, 3), I(6, 1), I(6, 4), I(3, 3)}},
    {"site with another marker has no type icon", "1=L 2=T 9=C 10=2 11=A 12=l 14=Q",
     {0, I(1, 0), 0, I(4, 7), I(5, 4), I(6, 0), I(6, 0), 0}},
    {"interior site", "1=L 2=T 9=C 10=3 11=h 12=l 14=N",
     {I(2, 1), I(1, 0), 0, I(4, 8), I(5, 6), I(6, 0), I(6, 0), 0}},
    {"holosite", "1=L 2=T 9=C 10=3 11=H 12=d 14=D",
     {I(2, 4), I(1, 0), 0, I(4, 8), I(5, 7), I(6, 0), I(6, 0), 0}},
    {"mobile site", "1=L 2=V 9=C 10=x 11=d 12=d",
     {I(2, 1), I(1, 0), 0, I(4, 9), I(5, 8), I(6, 0), I(6, 0), I(2, 10)}},
    {"sector", "1=L 2=S 9=F 10=0 11=c 12=l",
     {I(2, 20), I(1, 0), 0, I(4, 11), I(5, 10), I(6, 0), I(6, 0), 0}},
    {"rebel pilot warrior astromech: astromech wins extra1", "0=2 1=C 2=R 7=Y 8=Y 9=R 10=1 11=p 12=l 13=Y 15=N",
     {I(2, 5), I(1, 3), 0, I(4, 0), I(5, 0), I(3, 1), I(3, 0), 0}},
    {"warrior only", "0=2 1=C 2=I 8=Y 9=R 10=1 11=p 12=d 15=N",
     {I(2, 6), I(1, 3), 0, I(4, 0), I(5, 0), I(3, 2), 0, 0}},
    {"character pi marker shows the pi destiny", "0=3 1=C 2=A 9=U 10=1 11=J 12=d 14=P 15=4",
     {I(2, 8), I(1, 9), I(1, 5), I(4, 3), I(5, 12), 0, 0, 0}},
    {"starship pi marker keeps the digit icon", "0=3 1=S 2=C 9=U 10=1 11=J 12=d 14=P 15=N",
     {I(2, 11), I(1, 4), 0, I(4, 3), I(5, 12), 0, 0, 0}},
    {"jedi master leader", "0=1 1=C 2=J 9=N 10=A 11=e 12=l 14=L 15=5",
     {I(2, 18), I(1, 2), I(1, 6), I(4, 10), I(5, 14), 0, 0, I(3, 5)}},
    {"droid spy with second destiny", "0=1 1=C 2=D 9=U 10=2 11=W 12=l 14=S 15=2",
     {I(2, 7), I(1, 2), I(1, 3), I(4, 4), I(5, 15), 0, 0, I(3, 4)}},
    {"bounty hunter", "0=4 1=C 2=A 9=C 10=1 11=z 12=d 14=B 15=N",
     {I(2, 8), I(1, 5), 0, I(4, 6), I(5, 16), 0, 0, I(3, 6)}},
    {"permanent weapon, other subtype", "0=4 1=C 2=X 9=C 10=1 11=R 12=d 14=p 15=N",
     {0, I(1, 5), 0, I(4, 6), I(5, 17), 0, 0, I(3, 8)}},
    {"special A", "0=4 1=C 2=A 9=C 11=p 12=d 14=A 15=N", {I(2, 8), I(1, 5), 0, I(4, 9), I(5, 0), 0, 0, I(2, 8)}},
    {"special W", "0=4 1=C 2=A 9=C 11=p 12=d 14=W 15=N", {I(2, 8), I(1, 5), 0, I(4, 9), I(5, 0), 0, 0, I(3, 2)}},
    {"special 2", "0=4 1=C 2=A 9=C 11=p 12=d 14=2 15=N", {I(2, 8), I(1, 5), 0, I(4, 9), I(5, 0), 0, 0, I(1, 3)}},
    {"variable destiny uses sets image 10", "0=* 1=I 2=B 9=U 10=1 11=s 12=l 15=*",
     {I(2, 21), I(5, 10), I(5, 10), I(4, 3), I(5, 18), I(3, 10), 0, 0}},
    {"other destiny character, lost interrupt, dejarik", "0=x 1=I 2=L 9=C 10=1 11=n 12=l 14=D 15=N",
     {I(2, 21), I(1, 0), 0, I(4, 6), I(5, 19), I(3, 13), 0, I(2, 4)}},
    {"interrupt used or starting", "0=3 1=I 2=S 9=R 10=2 11=P 12=l 15=N",
     {I(2, 21), I(1, 4), 0, I(4, 1), I(5, 20), I(2, 19), 0, 0}},
    {"creature", "0=2 1=R 9=R 10=1 11=j 12=d 15=N", {I(2, 9), I(1, 3), 0, I(4, 0), I(5, 21), 0, 0, 0}},
    {"enclosed vehicle with pilot", "0=2 1=V 2=S 8=Y 9=U 10=1 11=S 12=l 14=E 15=N",
     {I(2, 10), I(1, 3), 0, I(4, 3), I(5, 22), 0, I(3, 0), I(3, 7)}},
    {"starship astromech pilot scomp", "0=3 1=S 2=F 8=Y 9=U 10=1 11=U 12=l 13=Y 14=S 15=N",
     {I(2, 11), I(1, 4), 0, I(4, 3), I(5, 1), I(3, 1), I(3, 0), I(3, 3)}},
    {"independent starship", "0=3 1=S 2=C 9=U 10=1 11=U 12=l 14=I 15=N",
     {I(2, 11), I(1, 4), 0, I(4, 3), I(5, 1), 0, 0, I(3, 9)}},
    {"immediate effect, dejarik", "0=2 1=E 2=I 9=C 10=1 11=E 12=d 14=D 15=N",
     {I(2, 12), I(1, 3), 0, I(4, 6), I(5, 2), I(3, 12), 0, I(2, 4)}},
    {"mobile effect", "0=2 1=E 2=M 9=C 10=1 11=i 12=d 15=N", {I(2, 12), I(1, 3), 0, I(4, 6), I(5, 2), I(3, 14), 0, 0}},
    {"utinni effect, set letter D not listed", "0=2 1=E 2=U 9=C 10=1 11=D 12=d 15=N",
     {I(2, 12), I(1, 3), 0, I(4, 6), I(5, 5), I(3, 11), 0, 0}},
    {"light character weapon", "0=2 1=W 2=C 9=C 10=1 11=p 12=l 15=N", {I(2, 13), I(1, 3), 0, I(4, 6), I(5, 0), 0, 0, I(2, 5)}},
    {"dark character weapon", "0=2 1=W 2=C 9=C 10=1 11=p 12=d 15=N", {I(2, 13), I(1, 3), 0, I(4, 6), I(5, 0), 0, 0, I(2, 6)}},
    {"death star weapon", "0=2 1=W 2=D 9=C 10=1 11=p 12=d 15=N", {I(2, 13), I(1, 3), 0, I(4, 6), I(5, 0), 0, 0, I(2, 3)}},
    {"starship weapon", "0=2 1=W 2=S 9=C 10=1 11=p 12=d 15=N", {I(2, 13), I(1, 3), 0, I(4, 6), I(5, 0), 0, 0, I(2, 11)}},
    {"vehicle weapon", "0=2 1=W 2=V 9=C 10=1 11=p 12=d 15=N", {I(2, 13), I(1, 3), 0, I(4, 6), I(5, 0), 0, 0, I(2, 10)}},
    {"device", "0=5 1=D 9=R 10=1 11=p 12=l 15=N", {I(2, 14), I(1, 6), 0, I(4, 0), I(5, 0), 0, 0, 0}},
    {"epic event", "0=0 1=N 9=R 10=2 11=p 12=l 15=N", {I(2, 15), I(1, 1), 0, I(4, 1), I(5, 0), 0, 0, 0}},
    {"two-sided card", "0=0 1=O 9=R 10=3 11=p 12=l 15=N", {I(2, 16), I(1, 1), 0, I(4, 2), I(5, 0), 0, 0, 0}},
    {"jedi test number as destiny", "0=3 1=J 9=R 10=1 11=p 12=l 15=N", {I(2, 17), I(1, 4), 0, I(4, 0), I(5, 0), 0, 0, 0}},
    {"destiny 7 and 8", "0=7 1=D 9=U 10=3 11=p 12=l 15=8", {I(2, 14), I(1, 8), 0, I(4, 5), I(5, 0), 0, 0, 0}},
    {"unknown type, rarity F whatever follows", "0=1 1=0 9=F 10=3 11=p 12=l 15=N", {0, I(1, 2), 0, I(4, 11), I(5, 0), 0, 0, 0}},
    {"rarity NA", "0=1 1=I 2=U 9=N 10=A 11=p 12=l 15=N", {I(2, 21), I(1, 2), 0, I(4, 10), I(5, 0), 0, 0, 0}},
    {"rarity R with other digit", "0=1 1=D 9=R 10=4 11=H 12=l 15=N", {I(2, 14), I(1, 2), 0, I(4, 2), I(5, 7), 0, 0, 0}},
};

class DecodeIcons : public ::testing::TestWithParam<DecodeCase> {
protected:
    void SetUp() override { ASSERT_TRUE(AllocCardTables(4)); }
    void TearDown() override { FreeCardTables(); }
};

TEST_P(DecodeIcons, MatchesTable)
{
    const DecodeCase &c = GetParam();
    std::string code = CodeLine(c.edits);
    g_pCards[1].pszCode = code.c_str();
    g_pCards[1].fLoaded = 1;
    DecodeWholeCodeIcons(&g_pCards[1]);
    const CardEntry &e = g_pCards[1];
    EXPECT_EQ(e.iconType, c.want.type) << c.name;
    EXPECT_EQ(e.iconDestiny1, c.want.destiny1) << c.name;
    EXPECT_EQ(e.iconDestiny2, c.want.destiny2) << c.name;
    EXPECT_EQ(e.iconRarity, c.want.rarity) << c.name;
    EXPECT_EQ(e.iconSet, c.want.set) << c.name;
    EXPECT_EQ(e.iconExtra1, c.want.extra1) << c.name;
    EXPECT_EQ(e.iconExtra2, c.want.extra2) << c.name;
    EXPECT_EQ(e.iconExtra3, c.want.extra3) << c.name;
}

std::string CaseName(const ::testing::TestParamInfo<DecodeCase> &info)
{
    std::string name;
    for (const char *p = info.param.name; *p; p++)
        name += isalnum((unsigned char)*p) ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(CodeLines, DecodeIcons, ::testing::ValuesIn(kCases), CaseName);

TEST(CardTable, IconRefPacksListLowImageHigh)
{
    EXPECT_EQ(MAKE_ICONREF(2, 5), 0x00050002u);
    EXPECT_EQ(ICONREF_LIST(0x00050002u), 2);
    EXPECT_EQ(ICONREF_IMAGE(0x00050002u), 5);
}

TEST(CardTable, SpareCapacityIsZeroAndRedecodingClearsOldIcons)
{
    ASSERT_TRUE(AllocCardTables(3));
    const CardEntry zero = {};
    EXPECT_EQ(0, memcmp(&g_pCards[2], &zero, sizeof zero));
    g_pCards[0].pszCode = "2CR00001YR1plY0N0";
    DecodeWholeCodeIcons(&g_pCards[0]);
    EXPECT_NE(g_pCards[0].iconExtra1, 0u);
    g_pCards[0].pszCode = "5D0000000R1pl00N0";
    DecodeWholeCodeIcons(&g_pCards[0]);
    EXPECT_EQ(g_pCards[0].iconExtra1, 0u);
    EXPECT_EQ(g_pCards[0].iconExtra2, 0u);
    g_nCards = g_nVisible = 1;
    FreeCardTables();
    EXPECT_EQ(g_pCards, nullptr);
    EXPECT_EQ(g_nCards, 0) << "no card is left once the table is gone";
    EXPECT_EQ(g_nVisible, 0);
}

} // namespace
