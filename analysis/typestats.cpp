/* typestats.cpp - the five per-type views of the Deck Information window: characters,
 * locations, starships and vehicles, interrupts and effects, weapons and devices.  Each is
 * a fixed table of counts, ranges and sums over the tally of cards with a deck quantity,
 * counted into a figures record (which the statistics reports lay out too) and then added
 * as rows.  The spaces and tabs inside the row texts line the columns up at the list's tab
 * stops. */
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

/* The three columns (type, sub) of a ColumnStats: one range per position of ranges, one sum
 * per position of sums. */
static void CountColumns(ColumnStats *p, const char (*cols)[2], const int *ranges, int nRanges, const int *sums, int nSums)
{
    for (int r = 0; r < nRanges; r++)
        for (int c = 0; c < 3; c++)
            TallyFormatRange(cols[c][0], cols[c][1], ranges[r], p->szRange[r][c]);
    for (int s = 0; s < nSums; s++)
        for (int c = 0; c < 3; c++)
            p->sum[s][c] = (long)TallySumValues(cols[c][0], cols[c][1], sums[s]);
}

/* Count and destiny range of one type and subtype. */
static void CountWithRange(CountRange *p, char type, char sub)
{
    p->n = CountTS(type, sub);
    TallyFormatRange(type, sub, CODE_DESTINY, p->szRange);
}

/* Characters: columns imp/reb (subtype I or R), alien, droid. */
void GetCharacterStats(ColumnStats *p)
{
    static const char cols[3][2] = {{'C', 'z'}, {'C', 'A'}, {'C', 'D'}};
    static const int ranges[5] = {0, 5, 6, 3, 4};   /* destiny, power, ability, deploy, forfeit */
    static const int sums[2] = {7, 8};              /* pilot, warrior */
    p->number[0] = Add32(CountTS('C', 'I'), CountTS('C', 'R'));
    p->number[1] = CountTS('C', 'A');
    p->number[2] = CountTS('C', 'D');
    CountColumns(p, cols, ranges, 5, sums, 2);
}

/* Starships and vehicles: columns capital starships, starfighters, vehicles of any
 * subtype.  Starships of other subtypes fall in no column. */
void GetShipStats(ColumnStats *p)
{
    static const char cols[3][2] = {{'S', 'C'}, {'S', 'F'}, {'V', '*'}};
    static const int ranges[6] = {0, 5, 6, 7, 3, 4};   /* destiny, power, armor, speed, deploy, forfeit */
    static const int sums[1] = {8};                    /* pilot */
    p->number[0] = CountTS('S', 'C');
    p->number[1] = CountTS('S', 'F');
    p->number[2] = TallyCountChar('V', CODE_TYPE);
    CountColumns(p, cols, ranges, 6, sums, 1);
}

/* Locations: systems (subtypes M and P), sites, sectors with their force icons, the parsecs
 * of the fixed systems, interior and exterior sites, the force generation of all. */
void GetLocationStats(LocationStats *p)
{
    p->count[0] = Add32(CountTS('L', 'M'), CountTS('L', 'P'));
    p->dsForce[0] = Add32(TallySumValues('L', 'P', 6), TallySumValues('L', 'M', 6));
    p->lsForce[0] = Add32(TallySumValues('L', 'P', 5), TallySumValues('L', 'M', 5));
    static const char subs[2] = {'T', 'S'};
    for (int k = 0; k < 2; k++) {
        p->count[k + 1] = CountTS('L', subs[k]);
        p->dsForce[k + 1] = TallySumValues('L', subs[k], 6);
        p->lsForce[k + 1] = TallySumValues('L', subs[k], 5);
    }
    TallyFormatRange('L', 'P', 7, p->szParsec);
    p->nInterior = TallyCountPair('L', CODE_TYPE, 'N', CODE_SPECIAL);
    p->nExterior = TallyCountPair('L', CODE_TYPE, 'X', CODE_SPECIAL);
    p->nDarkForce = TallySumValues('L', '*', 6);
    p->nLightForce = TallySumValues('L', '*', 5);
}

/* Interrupts and effects: count and destiny range per subtype. */
void GetInterruptStats(InterruptStats *p)
{
    static const char interrupts[4] = {'U', 'L', 'B', 'S'};
    static const char effects[4] = {'0', 'U', 'I', 'M'};
    for (int k = 0; k < 4; k++) {
        CountWithRange(&p->interrupts[k], 'I', interrupts[k]);
        CountWithRange(&p->effects[k], 'E', effects[k]);
    }
}

/* Weapons per subtype (other subtypes fall in no row), then all devices. */
void GetWeaponStats(WeaponStats *p)
{
    static const char weapons[4] = {'C', 'S', 'A', 'R'};
    for (int k = 0; k < 4; k++)
        CountWithRange(&p->weapons[k], 'W', weapons[k]);
    p->devices.n = TallyCountChar('D', CODE_TYPE);
    TallyFormatRange('D', '*', CODE_DESTINY, p->devices.szRange);
}

/* ---- the views ------------------------------------------------------------------------ */

/* The rows of a ColumnStats: the number row, one row per range and per sum. */
static void AddColumnRows(const ColumnStats *s, const char *const *rangeLabels, int nRanges,
                          const char *const *sumLabels, int nSums)
{
    AddStatsRowF("number\t%li\t%li\t%li", s->number[0], s->number[1], s->number[2]);
    for (int r = 0; r < nRanges; r++)
        AddStatsRowF("%s\t%s\t%s\t%s", rangeLabels[r], s->szRange[r][0], s->szRange[r][1], s->szRange[r][2]);
    for (int k = 0; k < nSums; k++)
        AddStatsRowF("%s\t%li\t%li\t%li", sumLabels[k], s->sum[k][0], s->sum[k][1], s->sum[k][2]);
}

void BuildCharacterStats(const StatsDeck *)
{
    static const char *const ranges[5] = {"destiny", "power", "ability*", "deploy", "forfeit"};
    static const char *const sums[2] = {"pilots", "warrior"};
    ColumnStats s;
    GetCharacterStats(&s);
    AddStatsRow("\timp/reb\talien\tdroid");
    AddColumnRows(&s, ranges, 5, sums, 2);
    AddStatsRow("* armor for droids");
}

void BuildLocationStats(const StatsDeck *)
{
    static const char *const labels[3] = {"systems", "sites", "sectors"};
    LocationStats s;
    GetLocationStats(&s);
    AddStatsRow("\tnumber\tds force\tls force");
    for (int k = 0; k < 3; k++)
        AddStatsRowF("%s\t%li\t%li\t%li", labels[k], s.count[k], s.dsForce[k], s.lsForce[k]);
    AddStatsRow(" ");
    AddStatsRowF("parsec\t%s", s.szParsec);
    AddStatsRowF("interior\t%li\texterior\t%li", s.nInterior, s.nExterior);
    AddStatsRowF("dark force generation\t%li", s.nDarkForce);
    AddStatsRowF("light force generation\t%li", s.nLightForce);
}

void BuildShipStats(const StatsDeck *)
{
    static const char *const ranges[6] = {"destiny", "power", "armor*", "speed", "deploy", "forfeit"};
    static const char *const sums[1] = {"pilots"};
    ColumnStats s;
    GetShipStats(&s);
    AddStatsRow("\tcapital\tfighter\tvehicle");
    AddColumnRows(&s, ranges, 6, sums, 1);
    AddStatsRow("* maneuver for starfighters");
}

void BuildInterruptStats(const StatsDeck *)
{
    static const char *const interrupts[4] = {"used\t", "lost\t", "used/lost    ", "starting\t"};
    static const char *const effects[4] = {"normal\t", "utinni\t", "immediate", "mobile\t"};
    InterruptStats s;
    GetInterruptStats(&s);
    AddStatsRow("interrupts    \tnumber\tdestiny");
    for (int k = 0; k < 4; k++)
        AddStatsRowF("%s\t%li\t%s", interrupts[k], s.interrupts[k].n, s.interrupts[k].szRange);
    AddStatsRow(" ");
    AddStatsRow("effects\t\tnumber\tdestiny");
    for (int k = 0; k < 4; k++)
        AddStatsRowF("%s\t%li\t%s", effects[k], s.effects[k].n, s.effects[k].szRange);
}

void BuildWeaponStats(const StatsDeck *)
{
    static const char *const weapons[4] = {"character   ", "starship   ", "automated   ", "artillery\t"};
    WeaponStats s;
    GetWeaponStats(&s);
    AddStatsRow("weapons   \tnumber\tdestiny");
    for (int k = 0; k < 4; k++)
        AddStatsRowF("%s\t%li\t%s", weapons[k], s.weapons[k].n, s.weapons[k].szRange);
    AddStatsRow(" ");
    AddStatsRowF("devices\t\t%li\t%s", s.devices.n, s.devices.szRange);
}
