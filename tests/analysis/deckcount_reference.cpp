/* deckcount_reference.cpp - the deck statistics' counts, sums and ranges over the visible
 * list, the obvious way (see deckcount_reference.h). */
#include "deckcount_reference.h"

#include <cstdint>
#include <cstdio>

#include "analysis/deckstats.h"
#include "common/globals.h"

bool MatchesTypeSub(const CardEntry *pCard, char type, char sub)
{
    const char *code = pCard->pszCode;
    if (type != '*' && code[CODE_TYPE] != type)
        return false;
    char s = code[CODE_SUBTYPE];
    return sub == '*' || s == sub || (sub == 'z' && (s == 'I' || s == 'R'));
}

int CountCodePair(char ch1, int pos1, char ch2, int pos2)
{
    int64_t sum = 0;
    for (int i = 0; i < g_nVisible; i++) {
        const char *code = g_pCards[g_pSlots[i].iCard].pszCode;
        if (code[pos1] == ch1 && code[pos2] == ch2)
            sum += g_pSlots[i].nDeckQty;
    }
    return ClampTotal(sum);
}

int SumCodeValues(char type, char sub, int pos)
{
    int64_t sum = 0;
    for (int i = 0; i < g_nVisible; i++) {
        const CardEntry *card = &g_pCards[g_pSlots[i].iCard];
        if (g_pSlots[i].nDeckQty == 0 || !MatchesTypeSub(card, type, sub))
            continue;
        char c = card->pszCode[pos];
        int value = c == 'Y' ? 1 : c >= '0' && c <= '>' ? c - '0' : 0;
        sum += (int64_t)g_pSlots[i].nDeckQty * value;
    }
    return ClampTotal(sum);
}

void FormatCodeRange(char type, char sub, int pos, char *out)
{
    int low = 0, high = 0;
    bool fAny = false;
    int64_t quantities = 0, weighted = 0;
    for (int i = 0; i < g_nVisible; i++) {
        const CardEntry *card = &g_pCards[g_pSlots[i].iCard];
        int qty = g_pSlots[i].nDeckQty;
        if (qty == 0 || !MatchesTypeSub(card, type, sub))
            continue;
        char c = card->pszCode[pos];
        int v = c >= '0' && c <= '9' ? c - '0' : 0;
        low = fAny && low < v ? low : v;
        high = fAny && high > v ? high : v;
        fAny = true;
        quantities += qty;
        weighted += (int64_t)qty * v;
    }
    if (quantities == 0)
        low = 0;   /* quantities that cancel out leave no low value */
    long long tenths = quantities == 0 ? 0 : (long long)(weighted * 10 / quantities);
    if (low == high)
        snprintf(out, STATS_TEXT_MAX, "%d", low);
    else if (g_idRange == RANGE_LOW_AVG_HIGH)
        snprintf(out, STATS_TEXT_MAX, "%d/%lld.%lld/%d", low, tenths / 10, tenths % 10, high);
    else if (g_idRange == RANGE_LOW_HIGH)
        snprintf(out, STATS_TEXT_MAX, "%d > %d", low, high);
    else if (g_idRange == RANGE_AVERAGE)
        snprintf(out, STATS_TEXT_MAX, "%lld.%lld", tenths / 10, tenths % 10);
    else
        snprintf(out, STATS_TEXT_MAX, "-");
}
