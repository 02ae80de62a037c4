/* typestats.cpp - the five per-type views of the Deck Information window: characters,
 * locations, starships and vehicles, interrupts and effects, weapons and devices.  Each is
 * a fixed table of counts, ranges and sums over the tally of cards with a deck quantity.
 * The spaces and tabs inside the row texts line the columns up at the list's tab stops. */
#include <cstdint>
#include "analysis/deckstats.h"

/* Count(t, s): quantity of cards of type t and subtype s. */
static int CountTS(char type, char sub)
{
    return TallyCountPair(type, CODE_TYPE, sub, CODE_SUBTYPE);
}

/* a + b, held within the int range as the other totals are. */
static long Add32(int a, int b)
{
    return (long)ClampTotal((long long)a + b);
}

/* A row of three ranges at position pos, one per (type, sub) column. */
static void AddRangeRow(const char *fmt, const char (*cols)[2], int pos)
{
    char a[STATS_TEXT_MAX], b[STATS_TEXT_MAX], c[STATS_TEXT_MAX];
    TallyFormatRange(cols[0][0], cols[0][1], pos, a);
    TallyFormatRange(cols[1][0], cols[1][1], pos, b);
    TallyFormatRange(cols[2][0], cols[2][1], pos, c);
    AddStatsRowF(fmt, a, b, c);
}

/* A row of three sums at position pos, one per (type, sub) column. */
static void AddSumRow(const char *fmt, const char (*cols)[2], int pos)
{
    AddStatsRowF(fmt, (long)TallySumValues(cols[0][0], cols[0][1], pos),
                 (long)TallySumValues(cols[1][0], cols[1][1], pos),
                 (long)TallySumValues(cols[2][0], cols[2][1], pos));
}

/* A row of a count and the destiny range of one type and subtype. */
static void AddCountRangeRow(const char *fmt, char type, char sub)
{
    char range[STATS_TEXT_MAX];
    TallyFormatRange(type, sub, CODE_DESTINY, range);
    AddStatsRowF(fmt, (long)CountTS(type, sub), range);
}

/* Character Statistics: columns imp/reb (subtype I or R), alien, droid. */
void BuildCharacterStats(void)
{
    static const char cols[3][2] = {{'C', 'z'}, {'C', 'A'}, {'C', 'D'}};
    AddStatsRow("\timp/reb\talien\tdroid");
    AddStatsRowF("number\t%li\t%li\t%li", Add32(CountTS('C', 'I'), CountTS('C', 'R')),
                 (long)CountTS('C', 'A'), (long)CountTS('C', 'D'));
    AddRangeRow("destiny\t%s\t%s\t%s", cols, 0);
    AddRangeRow("power\t%s\t%s\t%s", cols, 5);
    AddRangeRow("ability*\t%s\t%s\t%s", cols, 6);
    AddRangeRow("deploy\t%s\t%s\t%s", cols, 3);
    AddRangeRow("forfeit\t%s\t%s\t%s", cols, 4);
    AddSumRow("pilots\t%li\t%li\t%li", cols, 7);
    AddSumRow("warrior\t%li\t%li\t%li", cols, 8);
    AddStatsRow("* armor for droids");
}

/* Location Statistics: systems, sites and sectors with their force icons, parsecs of the
 * fixed systems, interior and exterior sites, and the force generation of all locations. */
void BuildLocationStats(void)
{
    char range[STATS_TEXT_MAX];
    AddStatsRow("\tnumber\tds force\tls force");
    AddStatsRowF("systems\t%li\t%li\t%li", Add32(CountTS('L', 'M'), CountTS('L', 'P')),
                 Add32(TallySumValues('L', 'P', 6), TallySumValues('L', 'M', 6)),
                 Add32(TallySumValues('L', 'P', 5), TallySumValues('L', 'M', 5)));
    AddStatsRowF("sites\t%li\t%li\t%li", (long)CountTS('L', 'T'), (long)TallySumValues('L', 'T', 6),
                 (long)TallySumValues('L', 'T', 5));
    AddStatsRowF("sectors\t%li\t%li\t%li", (long)CountTS('L', 'S'), (long)TallySumValues('L', 'S', 6),
                 (long)TallySumValues('L', 'S', 5));
    AddStatsRow(" ");
    TallyFormatRange('L', 'P', 7, range);
    AddStatsRowF("parsec\t%s", range);
    AddStatsRowF("interior\t%li\texterior\t%li", (long)TallyCountPair('L', CODE_TYPE, 'N', CODE_SPECIAL),
                 (long)TallyCountPair('L', CODE_TYPE, 'X', CODE_SPECIAL));
    AddStatsRowF("dark force generation\t%li", (long)TallySumValues('L', '*', 6));
    AddStatsRowF("light force generation\t%li", (long)TallySumValues('L', '*', 5));
}

/* Ship/Vehicle Statistics: columns capital starships, starfighters, vehicles of any
 * subtype.  Starships of other subtypes fall in no column. */
void BuildShipStats(void)
{
    static const char cols[3][2] = {{'S', 'C'}, {'S', 'F'}, {'V', '*'}};
    AddStatsRow("\tcapital\tfighter\tvehicle");
    AddStatsRowF("number\t%li\t%li\t%li", (long)CountTS('S', 'C'), (long)CountTS('S', 'F'),
                 (long)TallyCountChar('V', CODE_TYPE));
    AddRangeRow("destiny\t%s\t%s\t%s", cols, 0);
    AddRangeRow("power\t%s\t%s\t%s", cols, 5);
    AddRangeRow("armor*\t%s\t%s\t%s", cols, 6);
    AddRangeRow("speed\t%s\t%s\t%s", cols, 7);
    AddRangeRow("deploy\t%s\t%s\t%s", cols, 3);
    AddRangeRow("forfeit\t%s\t%s\t%s", cols, 4);
    AddSumRow("pilots\t%li\t%li\t%li", cols, 8);
    AddStatsRow("* maneuver for starfighters");
}

/* Interrupt/Effect Statistics: count and destiny range per subtype. */
void BuildInterruptStats(void)
{
    AddStatsRow("interrupts    \tnumber\tdestiny");
    AddCountRangeRow("used\t\t%li\t%s", 'I', 'U');
    AddCountRangeRow("lost\t\t%li\t%s", 'I', 'L');
    AddCountRangeRow("used/lost    \t%li\t%s", 'I', 'B');
    AddCountRangeRow("starting\t\t%li\t%s", 'I', 'S');
    AddStatsRow(" ");
    AddStatsRow("effects\t\tnumber\tdestiny");
    AddCountRangeRow("normal\t\t%li\t%s", 'E', '0');
    AddCountRangeRow("utinni\t\t%li\t%s", 'E', 'U');
    AddCountRangeRow("immediate\t%li\t%s", 'E', 'I');
    AddCountRangeRow("mobile\t\t%li\t%s", 'E', 'M');
}

/* Weapon/Device Statistics: count and destiny range per weapon subtype, then all devices.
 * Weapons of other subtypes fall in no row. */
void BuildWeaponStats(void)
{
    char range[STATS_TEXT_MAX];
    AddStatsRow("weapons   \tnumber\tdestiny");
    AddCountRangeRow("character   \t%li\t%s", 'W', 'C');
    AddCountRangeRow("starship   \t%li\t%s", 'W', 'S');
    AddCountRangeRow("automated   \t%li\t%s", 'W', 'A');
    AddCountRangeRow("artillery\t\t%li\t%s", 'W', 'R');
    AddStatsRow(" ");
    TallyFormatRange('D', '*', CODE_DESTINY, range);
    AddStatsRowF("devices\t\t%li\t%s", (long)TallyCountChar('D', CODE_TYPE), range);
}
