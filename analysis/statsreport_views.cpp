/* statsreport_views.cpp - the report of a statistics view: the same figures as the view in
 * the Deck Information list (deckviews.cpp, setstats.cpp, typestats.cpp), laid out as
 * fixed-width text lines for the clipboard, a text file or the printer; the table of views
 * (viewtable.cpp) names each view's report.  The lines are built in the row buffer
 * of the views (each row one or more whole lines with their LFs) and then joined. */
#include <string>

#include "analysis/deckstats.h"
#include "analysis/reports.h"
#include "carddb/cardtable.h"
#include "common/globals.h"

void ReportDeckDetail(const StatsDeck *deck)
{
    AddStatsRowF("%10s card\n", "number");
    for (int k = 0; k < deck->nDeckCards; k++) {
        const CardSlot *slot = &g_pWorkSlots[k];
        AddStatsRowF("%10d %s\n", slot->nDeckQty, g_pCards[slot->iCard].pszName);
    }
}

void ReportDeckSummary(const StatsDeck *deck)
{
    DeckSummary s;
    GetDeckSummary(deck->T, &s);
    AddStatsRowF("%d light side  %d dark side\n", s.nLight, s.nDark);
    AddStatsRowF("destiny: %s\n", s.szRange);
    AddStatsRowF("%10s %10s %10s %6s %6s\n", "type", "number", "destiny", "draw", "hand");
    for (int k = 0; k < SUMMARY_TYPE_COUNT; k++) {
        const SummaryRow *row = &s.rows[k];
        AddStatsRowF("%10s %10li %10s %6s %6s\n", kSummaryTypeNames[k], row->n, row->szRange, row->szDraw, row->szHand);
    }
}

void ReportDeckDestiny(const StatsDeck *deck)
{
    DeckDestiny s;
    GetDeckDestiny(deck->T, &s);
    AddStatsRowF("Destiny: %s\n", s.szRange);
    AddStatsRowF("%10s %10s %6s %6s\n", "destiny", "number", "draw", "hand");
    for (int k = 0; k <= 7; k++) {
        char label[2] = {(char)('0' + k), '\0'};
        AddStatsRowF("%10s %10li %6s %6s\n", label, s.rows[k].n, s.rows[k].szDraw, s.rows[k].szHand);
    }
}

void ReportSetStatistics(const StatsDeck *)
{
    SetStats s;
    if (!GetSetStats(&s))
        return;
    AddStatsRowF("%10s %10s %s\n", "cards", "need", "set");
    for (int r = 0; r < SET_LIST_ROWS; r++) {
        const SetGroup *g = &s.sets[r];
        if (g->nCards != 0 || g->nNeed != 0)
            AddStatsRowF("%10li %10d %s\n", g->nCards, g->nNeed, g_aSetList[r] + 1);
    }
    AddStatsRowF("estimated value: %.2f\n", s.flEstimated);
    AddStatsRowF("value of cards needed: %.2f\n", s.flNeeded);
    for (int r = 0; r < SET_LIST_ROWS; r++) {
        const SetGroup *g = &s.sets[r];
        if (g->nVisible == 0)
            continue;
        AddStatsRowF("\n%s cards needed:\n", g_aSetList[r] + 1);
        for (int k = g->iFirst; k < g->iFirst + g->nVisible; k++) {
            if (s.pnQty[k] == 0)
                AddStatsRowF("%s\n", g_pCards[s.piCard[k]].pszName);
        }
        if (g->nNeed == 0)
            AddStatsRow("(none)\n");
    }
}

void ReportCardProbabilities(const StatsDeck *deck)
{
    const int T = deck->T;
    char draw[STATS_TEXT_MAX], hand[STATS_TEXT_MAX];
    AddStatsRowF("%6s %6s %10s %s\n", "draw", "hand", "number", "card");
    if (T == 0)
        AddStatsRow("(no cards)\n");
    for (int i = 0; i < g_nTally; i++) {
        const TallyEntry *t = &g_pTally[i];
        FormatDrawOdds(t->nQty, T, draw, hand);
        AddStatsRowF("%6s %6s %10d %s\n", draw, hand, t->nQty, g_pCards[t->iCard].pszName);
    }
}

/* The rows of a ColumnStats below its header: number, one row per range, one per sum. */
static void ReportColumns(const ColumnStats *s, const char *const *rangeLabels, int nRanges,
                          const char *const *sumLabels, int nSums)
{
    AddStatsRowF("%10s %10li %10li %10li\n", "number", s->number[0], s->number[1], s->number[2]);
    for (int r = 0; r < nRanges; r++)
        AddStatsRowF("%10s %10s %10s %10s\n", rangeLabels[r], s->szRange[r][0], s->szRange[r][1], s->szRange[r][2]);
    for (int k = 0; k < nSums; k++)
        AddStatsRowF("%10s %10li %10li %10li\n", sumLabels[k], s->sum[k][0], s->sum[k][1], s->sum[k][2]);
}

void ReportCharacterStats(const StatsDeck *)
{
    static const char *const ranges[5] = {"destiny", "power", "ability *", "deploy", "forfeit"};
    static const char *const sums[2] = {"pilot", "warrior"};
    ColumnStats s;
    GetCharacterStats(&s);
    AddStatsRowF("%10s %10s %10s %10s\n", " ", "imp/reb", "alien", "droid");
    ReportColumns(&s, ranges, 5, sums, 2);
    AddStatsRow("* armor for droids\n");
}

void ReportLocationStats(const StatsDeck *)
{
    static const char *const labels[3] = {"system", "site", "sector"};
    LocationStats s;
    GetLocationStats(&s);
    AddStatsRowF("%10s %10s %6s %6s\n", " ", "number", "ds force", "ls force");
    for (int k = 0; k < 3; k++)
        AddStatsRowF("%10s %10li %6li %6li\n", labels[k], s.count[k], s.dsForce[k], s.lsForce[k]);
    AddStatsRowF("\nparsec %s\n", s.szParsec);
    AddStatsRowF("interior %li   exterior %li\n", s.nInterior, s.nExterior);
    AddStatsRowF("dark force generation  %li\n", s.nDarkForce);
    AddStatsRowF("light force generation %li\n", s.nLightForce);
}

void ReportShipStats(const StatsDeck *)
{
    static const char *const ranges[6] = {"destiny", "power", "armor *", "speed", "deploy", "forfeit"};
    static const char *const sums[1] = {"pilot"};
    ColumnStats s;
    GetShipStats(&s);
    AddStatsRowF("%10s %10s %10s %10s\n", " ", "capital", "fighter", "vehicle");
    ReportColumns(&s, ranges, 6, sums, 1);
    AddStatsRow("* maneuver for starfighters\n");
}

/* A block of count-and-range rows under a header naming its group. */
static void ReportCountRanges(const char *group, const char *const *labels, const CountRange *rows, int n)
{
    AddStatsRowF("%15s %10s %10s\n", group, "number", "destiny");
    for (int k = 0; k < n; k++)
        AddStatsRowF("%15s %10li %10s\n", labels[k], rows[k].n, rows[k].szRange);
}

void ReportInterruptStats(const StatsDeck *)
{
    static const char *const interrupts[4] = {"used", "lost", "used/lost", "starting"};
    static const char *const effects[4] = {"normal", "utinni", "immediate", "mobile"};
    InterruptStats s;
    GetInterruptStats(&s);
    ReportCountRanges("interrupt", interrupts, s.interrupts, 4);
    AddStatsRow("\n");
    ReportCountRanges("effect", effects, s.effects, 4);
}

void ReportWeaponStats(const StatsDeck *)
{
    static const char *const weapons[4] = {"character", "starship", "automated", "artillery"};
    WeaponStats s;
    GetWeaponStats(&s);
    ReportCountRanges("weapon", weapons, s.weapons, 4);
    AddStatsRowF("\n%15s %10li %10s\n", "device", s.devices.n, s.devices.szRange);
}

/* The lines of view idView into the row buffer: its title (DECK_INFO_TITLE for a view
 * without a report of its own), "no cards" for an empty visible list, else the deck total
 * and the view's lines. */
static void AddViewReportRows(int idView)
{
    const DeckInfoView *view = FindDeckInfoView(idView);
    bool fReport = view && view->pfnReport;
    AddStatsRowF("%s\n", fReport ? view->pszTitle : DECK_INFO_TITLE);
    if (g_nVisible == 0) {
        AddStatsRow("no cards\n");
        return;
    }
    StatsDeck deck;
    deck.T = BuildDeckTally(&deck.nDeckCards);
    AddStatsRowF("Cards: %d\n", deck.T);
    if (fReport)
        view->pfnReport(&deck);
}

/* The report of view idView (AddViewReportRows).  The row buffer is the views' scratch
 * space: the list holds its own copies of the rows, so reusing it changes nothing on the
 * screen. */
void AppendViewReport(std::string *out, int idView)
{
    ResetStatsRows();
    AddViewReportRows(idView);
    for (int i = 0; i < StatsRowCount(); i++)
        out->append(StatsRow(i));
    ResetStatsRows();
}
