/* typestats_test.cpp - the five per-type views row by row (spaces and tabs included), and
 * the same figures in their statistics reports line by line:
 * which subtypes fall in which column, pilot marks and digits in the sums, "<" as 0 in a
 * range but 12 in a force sum, and a deck without any card of a view's types. */
#include "deck_fixture.h"

#include <cctype>

namespace {

using Rows = std::vector<std::string>;

/* Characters: positions 3..8 are deploy, forfeit, power, ability, pilot, warrior.  A Jedi
 * master, an immediate effect and an artillery weapon must stay out of every column. */
TEST_F(DeckStatsTest, CharacterStatistics)
{
    Load({{Code('2', 'C', 'I', "4532YY"), "Imperial ", 3},
          {Code('4', 'C', 'R', "23540Y"), "Rebel ", 1},
          {Code('1', 'C', 'A', "32<120"), "Alien ", 2},
          {Code('5', 'C', 'D', "110500"), "Droid ", 1},
          {Code('6', 'C', 'J', "9999YY"), "Master ", 2},
          {Code('7', 'E', 'I', "999999"), "Immediate ", 1},
          {Code('7', 'W', 'R', "999999"), "Artillery ", 1}});
    Rows expect = {
        "\timp/reb\talien\tdroid",
        "number\t4\t2\t1",
        "destiny\t2/2.5/4\t1\t5",
        "power\t3/3.5/5\t0\t0",
        "ability*\t2/2.5/4\t1\t5",
        "deploy\t2/3.5/4\t3\t1",
        "forfeit\t3/4.5/5\t2\t1",
        "pilots\t3\t4\t0",
        "warrior\t4\t0\t0",
        "* armor for droids",
    };
    EXPECT_EQ(expect, ViewRows(VIEW_CHARACTERS));
    EXPECT_EQ(Lines({
        "Character Statistics",
        "Cards: 11",
        "              imp/reb      alien      droid",
        "    number          4          2          1",
        "   destiny    2/2.5/4          1          5",
        "     power    3/3.5/5          0          0",
        " ability *    2/2.5/4          1          5",
        "    deploy    2/3.5/4          3          1",
        "   forfeit    3/4.5/5          2          1",
        "     pilot          3          4          0",
        "   warrior          4          0          0",
        "* armor for droids",
    }), ReportText(VIEW_CHARACTERS));
}

/* Locations: position 5 light side icons, 6 dark side icons, 7 parsec, 14 interior or
 * exterior.  The mobile system counts among the systems but not in the parsec range. */
TEST_F(DeckStatsTest, LocationStatistics)
{
    Load({{Code('0', 'L', 'P', "00215"), "Home System ", 1},
          {Code('0', 'L', 'M', "0011X"), "Moving System ", 1},
          {Code('0', 'L', 'T', "00<20", 'p', 'l', 'N'), "Inner Site ", 2},
          {Code('0', 'L', 'T', "00030", 'p', 'l', 'X'), "Outer Site ", 1},
          {Code('0', 'L', 'S', "00110"), "Sector ", 1},
          {Code('0', 'L', 'P', "00028"), "Far System ", 2},
          {Code('0', 'L', 'P', "00339"), "Spare System ", 0}});
    Rows expect = {
        "\tnumber\tds force\tls force",
        "systems\t4\t6\t3",
        "sites\t3\t7\t24",
        "sectors\t1\t1\t1",
        " ",
        "parsec\t5/7.0/8",
        "interior\t2\texterior\t1",
        "dark force generation\t14",
        "light force generation\t28",
    };
    EXPECT_EQ(expect, ViewRows(VIEW_LOCATIONS));
    EXPECT_EQ(Lines({
        "Location Statistics",
        "Cards: 8",
        "               number ds force ls force",
        "    system          4      6      3",
        "      site          3      7     24",
        "    sector          1      1      1",
        "",
        "parsec 5/7.0/8",
        "interior 2   exterior 1",
        "dark force generation  14",
        "light force generation 28",
    }), ReportText(VIEW_LOCATIONS));
}

/* Starships and vehicles: positions 3..8 are deploy, forfeit, power, armor or maneuver,
 * speed, pilot.  A squadron (subtype "S") falls in no column. */
TEST_F(DeckStatsTest, ShipVehicleStatistics)
{
    Load({{Code('3', 'S', 'C', "87654Y"), "Cruiser ", 1},
          {Code('2', 'S', 'F', "34235Y"), "Fighter ", 2},
          {Code('4', 'S', 'F', "233560"), "Interceptor ", 1},
          {Code('1', 'V', 'B', "21243Y"), "Walker ", 1},
          {Code('5', 'V', 'T', "435620"), "Hauler ", 1},
          {Code('9', 'S', 'S', "999999"), "Squadron ", 3}});
    Rows expect = {
        "\tcapital\tfighter\tvehicle",
        "number\t1\t3\t2",
        "destiny\t3\t2/2.6/4\t1/3.0/5",
        "power\t6\t2/2.3/3\t2/3.5/5",
        "armor*\t5\t3/3.6/5\t4/5.0/6",
        "speed\t4\t5/5.3/6\t2/2.5/3",
        "deploy\t8\t2/2.6/3\t2/3.0/4",
        "forfeit\t7\t3/3.6/4\t1/2.0/3",
        "pilots\t1\t2\t1",
        "* maneuver for starfighters",
    };
    EXPECT_EQ(expect, ViewRows(VIEW_SHIPS));
    EXPECT_EQ(Lines({
        "Ship/Vehicle Statistics",
        "Cards: 9",
        "              capital    fighter    vehicle",
        "    number          1          3          2",
        "   destiny          3    2/2.6/4    1/3.0/5",
        "     power          6    2/2.3/3    2/3.5/5",
        "   armor *          5    3/3.6/5    4/5.0/6",
        "     speed          4    5/5.3/6    2/2.5/3",
        "    deploy          8    2/2.6/3    2/3.0/4",
        "   forfeit          7    3/3.6/4    1/2.0/3",
        "     pilot          1          2          1",
        "* maneuver for starfighters",
    }), ReportText(VIEW_SHIPS));
}

TEST_F(DeckStatsTest, InterruptEffectStatistics)
{
    Load({{Code('3', 'I', 'U'), "Used ", 2},
          {Code('5', 'I', 'L'), "Lost ", 1},
          {Code('2', 'I', 'B'), "Either ", 1},
          {Code('4', 'I', 'B'), "Other Either ", 1},
          {Code('0', 'I', 'S'), "Starting ", 1},
          {Code('1', 'E', '0'), "Normal ", 1},
          {Code('6', 'E', 'U'), "Utinni ", 2},
          {Code('3', 'E', 'I'), "Immediate ", 1}});
    Rows expect = {
        "interrupts    \tnumber\tdestiny",
        "used\t\t2\t3",
        "lost\t\t1\t5",
        "used/lost    \t2\t2/3.0/4",
        "starting\t\t1\t0",
        " ",
        "effects\t\tnumber\tdestiny",
        "normal\t\t1\t1",
        "utinni\t\t2\t6",
        "immediate\t1\t3",
        "mobile\t\t0\t0",
    };
    EXPECT_EQ(expect, ViewRows(VIEW_INTERRUPTS));
    EXPECT_EQ(Lines({
        "Interrupt/Effect Statistics",
        "Cards: 10",
        "      interrupt     number    destiny",
        "           used          2          3",
        "           lost          1          5",
        "      used/lost          2    2/3.0/4",
        "       starting          1          0",
        "",
        "         effect     number    destiny",
        "         normal          1          1",
        "         utinni          2          6",
        "      immediate          1          3",
        "         mobile          0          0",
    }), ReportText(VIEW_INTERRUPTS));
}

/* A weapon of subtype "D" falls in no row; devices of any subtype count together. */
TEST_F(DeckStatsTest, WeaponDeviceStatistics)
{
    Load({{Code('3', 'W', 'C'), "Blade ", 2},
          {Code('4', 'W', 'S'), "Cannon ", 1},
          {Code('5', 'W', 'A'), "Turret ", 1},
          {Code('2', 'W', 'R'), "Battery ", 1},
          {Code('7', 'W', 'D'), "Superlaser ", 3},
          {Code('1', 'D', '0'), "Scanner ", 1},
          {Code('6', 'D', 'X'), "Beacon ", 1}});
    Rows expect = {
        "weapons   \tnumber\tdestiny",
        "character   \t2\t3",
        "starship   \t1\t4",
        "automated   \t1\t5",
        "artillery\t\t1\t2",
        " ",
        "devices\t\t2\t1/3.5/6",
    };
    EXPECT_EQ(expect, ViewRows(VIEW_WEAPONS));
    EXPECT_EQ(Lines({
        "Weapon/Device Statistics",
        "Cards: 10",
        "         weapon     number    destiny",
        "      character          2          3",
        "       starship          1          4",
        "      automated          1          5",
        "      artillery          1          2",
        "",
        "         device          2    1/3.5/6",
    }), ReportText(VIEW_WEAPONS));
}

/* A deck of one epic event: in every per-type view every count and sum is 0 and every
 * range "0", so no digit but 0 appears anywhere. */
TEST_F(DeckStatsTest, PerTypeViewsOfAnUnrelatedDeck)
{
    Load({{Code('5', 'N', '0', "555555"), "Event ", 4}});
    for (int view : {VIEW_CHARACTERS, VIEW_LOCATIONS, VIEW_SHIPS, VIEW_INTERRUPTS, VIEW_WEAPONS}) {
        Rows rows = ViewRows(view);
        EXPECT_GE(rows.size(), 7u) << view;
        for (const std::string &row : rows)
            for (char c : row)
                EXPECT_TRUE(!isdigit((unsigned char)c) || c == '0') << view << ": " << row;
    }
}

} // namespace
