/* deckviews.cpp - the deck-level statistics views of the Deck Information window (Deck
 * Detail, Deck Summary, Deck Destiny, Card Probabilities), Set Statistics' figures for the
 * reports (its view is setstats.cpp), the view titles, and finding the card a picked row
 * names. */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "analysis/deckstats.h"
#include "carddb/cardtable.h"
#include "carddb/setlist.h"
#include "common/globals.h"

const char *StatsViewTitle(int idView)
{
    switch (idView) {
    case VIEW_DECK_DETAIL: return "Deck Detail";
    case VIEW_DECK_SUMMARY: return "Deck Summary";
    case VIEW_DESTINY: return "Deck Destiny";
    case VIEW_SET_STATS: return "Set Statistics";
    case VIEW_PROBABILITIES: return "Card Probabilities";
    case VIEW_CHARACTERS: return "Character Statistics";
    case VIEW_LOCATIONS: return "Location Statistics";
    case VIEW_SHIPS: return "Ship/Vehicle Statistics";
    case VIEW_INTERRUPTS: return "Interrupt/Effect Statistics";
    case VIEW_WEAPONS: return "Weapon/Device Statistics";
    case VIEW_DECK_NOTES: return "Deck Notes";
    default: return "Deck Information";
    }
}

void BuildStatsView(int idView, int T, int nDeckCards)
{
    switch (idView) {
    case VIEW_DECK_DETAIL: BuildDeckDetail(nDeckCards); break;
    case VIEW_DECK_SUMMARY: BuildDeckSummary(T); break;
    case VIEW_DESTINY: BuildDeckDestiny(T); break;
    case VIEW_SET_STATS: BuildSetStatistics(); break;
    case VIEW_PROBABILITIES: BuildCardProbabilities(T); break;
    case VIEW_CHARACTERS: BuildCharacterStats(); break;
    case VIEW_LOCATIONS: BuildLocationStats(); break;
    case VIEW_SHIPS: BuildShipStats(); break;
    case VIEW_INTERRUPTS: BuildInterruptStats(); break;
    case VIEW_WEAPONS: BuildWeaponStats(); break;
    default: break;
    }
}

/* Deck Detail: a header, then quantity and name of each deck card (from the work slots). */
void BuildDeckDetail(int nDeckCards)
{
    AddStatsRow("number\tcard");
    for (int k = 0; k < nDeckCards; k++) {
        const CardSlot *slot = &g_pWorkSlots[k];
        char prefix[16];
        snprintf(prefix, sizeof prefix, "%d\t", slot->nDeckQty);
        AddCardRefRow(prefix, g_pCards[slot->iCard].pszName, slot->iCard);
    }
}

const char kSummaryTypes[SUMMARY_TYPE_COUNT + 1] = "LCRSVIEWDNJ";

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

void BuildDeckSummary(int T)
{
    static const char *const labels[SUMMARY_TYPE_COUNT] = {
        "location", "char.", "creature", "starship", "vehicle", "interrupt",
        "effect", "weapon", "device", "event", "jedi test",
    };
    DeckSummary s;
    GetDeckSummary(T, &s);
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

void BuildDeckDestiny(int T)
{
    DeckDestiny s;
    GetDeckDestiny(T, &s);
    AddStatsRowF("Destiny: %s", s.szRange);
    AddStatsRow("destiny\tnumber\tdraw\thand");
    for (int k = 0; k <= 7; k++)
        AddStatsRowF("%d\t%li\t%s\t%s", k, s.rows[k].n, s.rows[k].szDraw, s.rows[k].szHand);
}

/* Card Probabilities: draw and hand chance of every visible card with a quantity. */
void BuildCardProbabilities(int T)
{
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

/* ---- picking a row -------------------------------------------------------------------- */

bool IsCardRefText(const char *text, const char *name, int iCard)
{
    size_t cbName = strlen(name);
    if (strncmp(text, name, cbName) != 0)
        return false;
    text += cbName;
    if (strncmp(text, CARD_REF_TABS, CARD_REF_TAB_COUNT) != 0)
        return false;
    char digits[16];
    snprintf(digits, sizeof digits, "%d", iCard);
    return strcmp(text + CARD_REF_TAB_COUNT, digits) == 0;
}

/* Reads the number after the last tab of text into *pIndex: the only card index a row
 * naming a card can end with.  Returns false when the text cannot name a card. */
static bool RefIndexOf(const char *text, int *pIndex)
{
    const char *tab = strrchr(text, '\t');
    if (!tab || tab[1] == '\0')
        return false;
    char *end;
    long v = strtol(tab + 1, &end, 10);
    if (*end != '\0' || v < INT32_MIN || v > INT32_MAX)
        return false;
    *pIndex = (int)v;
    return true;
}

/* The key of a picked row: the text after the first tab in Deck Detail, after the third
 * in Card Probabilities, the whole row otherwise. */
static const char *PickKeyOf(const char *row, int idView)
{
    int skip = idView == VIEW_DECK_DETAIL ? 1 : idView == VIEW_PROBABILITIES ? 3 : 0;
    const char *p = row;
    for (int k = 0; k < skip; k++) {
        p = strchr(p, '\t');
        if (!p)
            return "";
        p++;
    }
    return p;
}

/* The first visible list index whose name-and-index text equals the row's key, or (in any
 * view but Find Results) the whole row; -1 when there is none.  The row is read as at most
 * STATS_ROW_MAX characters. */
int FindPickedCard(const char *row, int idView)
{
    char copy[STATS_ROW_MAX + 1];
    snprintf(copy, sizeof copy, "%s", row);
    const char *key = PickKeyOf(copy, idView);
    bool fCopyToo = idView != VIEW_FIND_RESULTS;
    int idxKey = 0, idxCopy = 0;
    bool fKey = RefIndexOf(key, &idxKey);
    bool fCopy = fCopyToo && RefIndexOf(copy, &idxCopy);
    if (!fKey && !fCopy)
        return -1;
    for (int i = 0; i < g_nVisible; i++) {
        int iCard = g_pSlots[i].iCard;
        if (fKey && iCard == idxKey && IsCardRefText(key, g_pCards[iCard].pszName, iCard))
            return i;
        if (fCopy && iCard == idxCopy && IsCardRefText(copy, g_pCards[iCard].pszName, iCard))
            return i;
    }
    return -1;
}
