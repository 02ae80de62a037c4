/* deckcharts.cpp - the Deck Charts view's figures: destiny and card type counts by side,
 * and the chance of a card type among the first cards drawn; the figures the picture was
 * last painted from (chartpaint.cpp), and the report of the same figures as three tables. */
#include <cstdio>
#include <cstring>
#include <string>

#include "analysis/deckstats.h"
#include "carddb/cardtable.h"
#include "common/globals.h"

/* The side letters of code line position 12, by side index. */
static const char kSideLetters[3] = "ld";

void GetDeckCharts(int T, DeckCharts *p)
{
    memset(p, 0, sizeof *p);
    p->T = T;
    /* one pass each: destinies by side, types by side, the sides, the types */
    int destiny[8][2], types[SUMMARY_TYPE_COUNT][2], sides[2], typeTotal[SUMMARY_TYPE_COUNT];
    TallyCountPairs("01234567", CODE_DESTINY, kSideLetters, CODE_SIDE, &destiny[0][0]);
    TallyCountPairs(kSummaryTypes, CODE_TYPE, kSideLetters, CODE_SIDE, &types[0][0]);
    TallyCountChars(kSideLetters, CODE_SIDE, sides);
    TallyCountChars(kSummaryTypes, CODE_TYPE, typeTotal);
    for (int side = 0; side < 2; side++) {
        long inDigits = 0;
        for (int k = 0; k <= 7; k++) {
            p->destiny[side][k] = destiny[k][side];
            inDigits += destiny[k][side];
        }
        p->destiny[side][CHART_DESTINY_OTHER] = sides[side] - inDigits;
        for (int k = 0; k < SUMMARY_TYPE_COUNT; k++)
            p->types[side][k] = types[k][side];
    }
    for (int k = 0; k < SUMMARY_TYPE_COUNT; k++) {
        int n = typeTotal[k];
        p->typeTotal[k] = n;
        for (int d = 1; d <= CHART_DRAWS; d++)
            p->odds[k][d - 1] = DrawChancePerMille(n, T, d);
    }
}

void ChartTypeOrder(int order[SUMMARY_TYPE_COUNT])
{
    bool placed[SUMMARY_TYPE_COUNT] = {};
    int n = 0;
    for (const char *c = g_szTypeOrder; *c && n < SUMMARY_TYPE_COUNT; c++) {
        const char *at = strchr(kSummaryTypes, *c);
        if (!at)
            continue;
        int k = (int)(at - kSummaryTypes);
        if (!placed[k]) {
            placed[k] = true;
            order[n++] = k;
        }
    }
    for (int k = 0; k < SUMMARY_TYPE_COUNT; k++)
        if (!placed[k])
            order[n++] = k;
}

/* ---- the figures of the picture ------------------------------------------------------ */

static DeckCharts s_shown;   /* counted by the last refresh of the view (T 0: "no cards") */

const DeckCharts *ShownDeckCharts(void) { return &s_shown; }

void CountDeckCharts(const StatsDeck *deck)
{
    GetDeckCharts(deck ? deck->T : 0, &s_shown);
}

/* ---- the report ---------------------------------------------------------------------- */

void ReportDeckCharts(const StatsDeck *deck)
{
    DeckCharts c;
    GetDeckCharts(deck->T, &c);
    AddStatsRowF("%10s %10s %10s\n", "destiny", "light", "dark");
    for (int k = 0; k < CHART_DESTINIES; k++) {
        char label[8] = "other";
        if (k < CHART_DESTINY_OTHER)
            label[0] = (char)('0' + k), label[1] = '\0';
        AddStatsRowF("%10s %10li %10li\n", label, c.destiny[0][k], c.destiny[1][k]);
    }
    int order[SUMMARY_TYPE_COUNT];
    ChartTypeOrder(order);
    AddStatsRowF("\n%10s %10s %10s\n", "type", "light", "dark");
    for (int k : order)
        AddStatsRowF("%10s %10li %10li\n", kSummaryTypeNames[k], c.types[0][k], c.types[1][k]);
    AddStatsRow("\nchance of at least one card of the type in the first n cards drawn\n");
    std::string line;
    char cell[STATS_TEXT_MAX + 8];
    snprintf(cell, sizeof cell, "%10s", "n");
    line = cell;
    for (int d = 1; d <= CHART_DRAWS; d++) {
        snprintf(cell, sizeof cell, " %5d", d);
        line += cell;
    }
    AddStatsRowF("%s\n", line.c_str());
    for (int k : order) {
        if (c.typeTotal[k] < 1)
            continue;   /* the chart draws the types the deck holds */
        snprintf(cell, sizeof cell, "%10s", kSummaryTypeNames[k]);
        line = cell;
        for (int d = 0; d < CHART_DRAWS; d++) {
            char chance[STATS_TEXT_MAX];
            FormatPerMille(c.odds[k][d], chance);
            snprintf(cell, sizeof cell, " %5s", chance);
            line += cell;
        }
        AddStatsRowF("%s\n", line.c_str());
    }
}
