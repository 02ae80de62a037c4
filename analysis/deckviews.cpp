/* deckviews.cpp - the deck-level statistics views of the Deck Information window (Deck
 * Detail, Deck Summary, Deck Destiny, Card Probabilities): their figures and their rows. */
#include <cstdio>
#include "analysis/deckstats.h"
#include "carddb/cardtable.h"
#include "common/globals.h"

/* Deck Detail: a header, then quantity and name of each deck card (from the work slots). */
void BuildDeckDetail(const StatsDeck *deck)
{
    AddStatsRow("number\tcard");
    for (int k = 0; k < deck->nDeckCards; k++) {
        const CardSlot *slot = &g_pWorkSlots[k];
        char prefix[16];
        snprintf(prefix, sizeof prefix, "%d\t", slot->nDeckQty);
        AddCardRefRow(prefix, g_pCards[slot->iCard].pszName, slot->iCard);
    }
}

const char kSummaryTypes[SUMMARY_TYPE_COUNT + 1] = "LCRSVIEWDNJ";
const char *const kSummaryTypeNames[SUMMARY_TYPE_COUNT] = {
    "location", "character", "creature", "starship", "vehicle", "interrupt",
    "effect", "weapon", "device", "event", "jedi test",
};

/* Deck Summary: sides, the overall destiny range, and count, destiny range and chances of
 * each card type. */
void GetDeckSummary(int T, DeckSummary *p)
{
    p->nLight = TallyCountChar('l', CODE_SIDE);
    p->nDark = ClampTotal((long long)T - p->nLight);
    TallyFormatRange('*', '*', CODE_DESTINY, p->szRange);
    for (int k = 0; k < SUMMARY_TYPE_COUNT; k++) {
        SummaryRow *row = &p->rows[k];
        int n = TallyCountChar(kSummaryTypes[k], CODE_TYPE);
        row->n = n;
        TallyFormatRange(kSummaryTypes[k], '*', CODE_DESTINY, row->szRange);
        FormatDrawOdds(n, T, row->szDraw, row->szHand);
    }
}

void BuildDeckSummary(const StatsDeck *deck)
{
    static const char *const labels[SUMMARY_TYPE_COUNT] = {
        "location", "char.", "creature", "starship", "vehicle", "interrupt",
        "effect", "weapon", "device", "event", "jedi test",
    };
    DeckSummary s;
    GetDeckSummary(deck->T, &s);
    AddStatsRowF("%d light side\t%d dark side", s.nLight, s.nDark);
    AddStatsRowF("destiny: %s", s.szRange);
    AddStatsRow("type\tnumber\tdestiny\tdraw\thand");
    for (int k = 0; k < SUMMARY_TYPE_COUNT; k++) {
        const SummaryRow *row = &s.rows[k];
        AddStatsRowF("%s\t%li\t%s\t%s\t%s", labels[k], row->n, row->szRange, row->szDraw, row->szHand);
    }
}

/* Deck Destiny: the overall range, then count and chances of destinies 0 to 7. */
void GetDeckDestiny(int T, DeckDestiny *p)
{
    TallyFormatRange('*', '*', CODE_DESTINY, p->szRange);
    for (int k = 0; k <= 7; k++) {
        SummaryRow *row = &p->rows[k];
        int n = TallyCountChar((char)('0' + k), CODE_DESTINY);
        row->n = n;
        row->szRange[0] = '\0';
        FormatDrawOdds(n, T, row->szDraw, row->szHand);
    }
}

void BuildDeckDestiny(const StatsDeck *deck)
{
    DeckDestiny s;
    GetDeckDestiny(deck->T, &s);
    AddStatsRowF("Destiny: %s", s.szRange);
    AddStatsRow("destiny\tnumber\tdraw\thand");
    for (int k = 0; k <= 7; k++)
        AddStatsRowF("%d\t%li\t%s\t%s", k, s.rows[k].n, s.rows[k].szDraw, s.rows[k].szHand);
}

/* Card Probabilities: draw and hand chance of every visible card with a quantity. */
void BuildCardProbabilities(const StatsDeck *deck)
{
    const int T = deck->T;
    char draw[STATS_TEXT_MAX], hand[STATS_TEXT_MAX], prefix[3 * STATS_TEXT_MAX];
    AddStatsRow("draw\thand\tnumber\tcard");
    if (T == 0)
        AddStatsRow("(no cards)");
    for (int i = 0; i < g_nTally; i++) {
        const TallyEntry *t = &g_pTally[i];
        FormatDrawOdds(t->nQty, T, draw, hand);
        snprintf(prefix, sizeof prefix, "%s\t%s\t%d\t", draw, hand, t->nQty);
        AddCardRefRow(prefix, g_pCards[t->iCard].pszName, t->iCard);
    }
}
