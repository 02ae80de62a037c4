/* deckcount.cpp - the counting and formatting routines of the deck statistics: counts,
 * sums and ranges of code-line positions over the tally of the cards with a deck quantity
 * that a refresh counts over, the count over the visible list that the deck listing
 * uses, and the draw and hand chances.
 *
 * Sums are kept in 64 bits and held within the int range (ClampTotal), so no quantity read
 * from a file makes a total wrap round to a negative number.  The average of a range and
 * the per-mille chances are computed in 64 bits too. */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include "analysis/deckstats.h"
#include "carddb/cardtable.h"
#include "common/globals.h"

TallyEntry *g_pTally = nullptr;
int g_nTally = 0;
static int s_nTallyAlloc = 0;

/* True when code line pszCode has type letter type (or type is '*') and subtype sub (or
 * sub is '*', or sub is 'z' and the subtype is 'I' or 'R'). */
static inline bool CodeMatches(const char *pszCode, char type, char sub)
{
    if (type != '*' && pszCode[1] != type)
        return false;
    char s = pszCode[2];
    return sub == '*' || s == sub || (sub == 'z' && (s == 'I' || s == 'R'));
}

/* Value of a character in a sum: 'Y' 1, '0'..'>' 0..14, anything else 0. */
static inline int SumValueOf(char c)
{
    if (c == 'Y')
        return 1;
    if (c >= '0' && c <= '>')
        return c - '0';
    return 0;
}

/* Value of a character in a range: a digit, or 0. */
static inline int DigitValueOf(char c)
{
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

/* Running low, high, quantity and weighted sum of a range. */
struct RangeAcc {
    int low, high;
    int64_t q, w;
};

static inline void RangeAdd(RangeAcc *acc, int qty, int v)
{
    if (v < acc->low)
        acc->low = v;
    if (v > acc->high)
        acc->high = v;
    acc->q += qty;
    acc->w += (int64_t)qty * v;
}

/* Writes the range text of acc in the style g_idRange. */
static void FormatRangeText(const RangeAcc *acc, char *out)
{
    int low = acc->low, high = acc->high;
    int64_t q = acc->q, w = acc->w;
    long long a;
    if (q != 0) {
        a = (long long)w * 10 / q;
    } else {
        low = 0;
        a = 0;
    }
    if (low == high) {
        snprintf(out, STATS_TEXT_MAX, "%i", low);
        return;
    }
    switch (g_idRange) {
    case RANGE_LOW_AVG_HIGH:
        snprintf(out, STATS_TEXT_MAX, "%i/%lld.%lld/%i", low, a / 10, a % 10, high);
        break;
    case RANGE_LOW_HIGH:
        snprintf(out, STATS_TEXT_MAX, "%i > %i", low, high);
        break;
    case RANGE_AVERAGE:
        snprintf(out, STATS_TEXT_MAX, "%lld.%lld", a / 10, a % 10);
        break;
    default:
        snprintf(out, STATS_TEXT_MAX, "-");
        break;
    }
}

/* Sum of nDeckQty over the visible slots whose code line holds ch at pos.  A slot with
 * quantity 0 adds nothing, so its card is not even looked at. */
int CountCodeChar(char ch, int pos)
{
    int64_t sum = 0;
    for (int i = 0; i < g_nVisible; i++) {
        int qty = g_pSlots[i].nDeckQty;
        if (qty != 0 && g_pCards[g_pSlots[i].iCard].pszCode[pos] == ch)
            sum += qty;
    }
    return ClampTotal(sum);
}

/* A per-mille value truncated toward zero, held within the int range (a negative quantity
 * read from a file can make the product of a chance grow without bound). */
static int PerMilleOf(double chance)
{
    double v = chance * 1000.0;
    if (v > 1e9)
        return 1000000000;
    if (v < -1e9)
        return -1000000000;
    return (int)v;
}

int DrawChancePerMille(int n, int total, int nDrawn)
{
    if (total < 1 || nDrawn < 1 || total < nDrawn)
        return NO_CHANCE;
    if (nDrawn == 1)   /* the top card: n out of total, as the draw column has it */
        return PerMilleOf((double)n / (double)total);
    long long m = (long long)total - n;
    double p = 1.0;
    for (int k = 0; k < nDrawn; k++)
        p *= (double)(m - k) / (double)(total - k);
    return PerMilleOf(1.0 - p);
}

void FormatPerMille(int d, char *out)
{
    if (d == NO_CHANCE)
        snprintf(out, STATS_TEXT_MAX, "---");
    else
        snprintf(out, STATS_TEXT_MAX, "%i.%i", d / 10, d % 10);
}

/* Draw chance of n cards among total and the chance of at least one in a hand of eight,
 * each "%i.%i" of a per-mille value truncated toward zero, or "---".  Returns 1 when the
 * hand chance was computed (total of at least 8). */
int FormatDrawOdds(int n, int total, char *draw, char *hand)
{
    int d = DrawChancePerMille(n, total, 1);
    int e = DrawChancePerMille(n, total, HAND_CARDS);
    FormatPerMille(d, draw);
    FormatPerMille(d == NO_CHANCE ? NO_CHANCE : e, hand);
    return e != NO_CHANCE;
}

/* ---- the tally ------------------------------------------------------------------------ */

/* Collects the visible slots with a nonzero quantity and copies the deck cards to the
 * work slots; returns T.  Should memory for the tally run short, the tally keeps what fit
 * (the deck list and T are complete all the same).
 *
 * Two passes: the slots first (read front to back), then the code lines of the tally's
 * cards.  Those lie wherever the list order scatters them in the table and the card texts,
 * so the second pass asks for the entry of a card PREFETCH_AHEAD entries ahead and for the
 * code line of one half as far ahead, whose entry has arrived by then: the reads overlap
 * instead of each waiting for memory. */
int BuildDeckTally(int *pnDeckCards)
{
    g_nTally = 0;
    int nDeck = 0;
    int64_t total = 0;
    const CardSlot *slots = g_pSlots;   /* held here: the stores below cannot change them */
    const int nVisible = g_nVisible;
    for (int i = 0; i < nVisible; i++) {
        const CardSlot *slot = &slots[i];
        if (slot->nDeckQty == 0)
            continue;
        if (g_nTally == s_nTallyAlloc) {
            int n = s_nTallyAlloc ? s_nTallyAlloc * 2 : 256;
            TallyEntry *p = (TallyEntry *)realloc(g_pTally, (size_t)n * sizeof(TallyEntry));
            if (p) {
                g_pTally = p;
                s_nTallyAlloc = n;
            }
        }
        if (g_nTally < s_nTallyAlloc) {
            TallyEntry *t = &g_pTally[g_nTally++];
            t->nQty = slot->nDeckQty;
            t->iCard = slot->iCard;
        }
        if (slot->nDeckQty >= 1 && slot->fVisible != 0) {
            if (g_pWorkSlots)
                g_pWorkSlots[nDeck] = *slot;
            nDeck++;
            total += slot->nDeckQty;
        }
    }
    for (int i = 0; i < g_nTally; i++) {
        if (i + PREFETCH_AHEAD < g_nTally)
            PREFETCH(&g_pCards[g_pTally[i + PREFETCH_AHEAD].iCard]);
        if (i + PREFETCH_AHEAD / 2 < g_nTally)
            PREFETCH(g_pCards[g_pTally[i + PREFETCH_AHEAD / 2].iCard].pszCode);
        TallyEntry *t = &g_pTally[i];
        const char *code = g_pCards[t->iCard].pszCode;
        int k = 0;
        for (; k < CODE_LEN && code[k]; k++)
            t->szCode[k] = code[k];
        for (; k <= CODE_LEN; k++)
            t->szCode[k] = '\0';
    }
    if (pnDeckCards)
        *pnDeckCards = nDeck;
    return ClampTotal(total);
}

int TallyCountChar(char ch, int pos)
{
    if (ch == '\0')
        return 0;   /* a code line holds no NUL */
    const char one[2] = {ch, '\0'};
    int n = 0;
    TallyCountChars(one, pos, &n);
    return n;
}

/* Each character's place in the list chars (the first, when it is listed twice), -1 for
 * the others; returns the list's length. */
static int PlacesOf(const char *chars, int at[256])
{
    for (int c = 0; c < 256; c++)
        at[c] = -1;
    int n = 0;
    for (; chars[n]; n++)
        if (at[(unsigned char)chars[n]] < 0)
            at[(unsigned char)chars[n]] = n;
    return n;
}

void TallyCountChars(const char *chars, int pos, int *out)
{
    int at[256];
    int n = PlacesOf(chars, at);
    int64_t sums[TALLY_PAIRS_MAX] = {};
    for (int i = 0; i < g_nTally; i++) {
        int a = at[(unsigned char)g_pTally[i].szCode[pos]];
        if (a >= 0 && a < TALLY_PAIRS_MAX)
            sums[a] += g_pTally[i].nQty;
    }
    for (int a = 0; a < n; a++) {
        int first = at[(unsigned char)chars[a]];
        out[a] = first < TALLY_PAIRS_MAX ? ClampTotal(sums[first]) : 0;
    }
}

int TallyCountPair(char ch1, int pos1, char ch2, int pos2)
{
    if (ch1 == '\0' || ch2 == '\0')
        return 0;   /* a code line holds no NUL */
    const char one1[2] = {ch1, '\0'}, one2[2] = {ch2, '\0'};
    int n = 0;
    TallyCountPairs(one1, pos1, one2, pos2, &n);
    return n;
}

void TallyCountPairs(const char *chars1, int pos1, const char *chars2, int pos2, int *out)
{
    int at1[256], at2[256];
    int n1 = PlacesOf(chars1, at1), n2 = PlacesOf(chars2, at2);
    int64_t sums[TALLY_PAIRS_MAX] = {};
    for (int i = 0; i < g_nTally; i++) {
        const char *code = g_pTally[i].szCode;
        int a = at1[(unsigned char)code[pos1]], b = at2[(unsigned char)code[pos2]];
        if (a >= 0 && b >= 0 && a * n2 + b < TALLY_PAIRS_MAX)
            sums[a * n2 + b] += g_pTally[i].nQty;
    }
    for (int a = 0; a < n1; a++)
        for (int b = 0; b < n2; b++) {
            int fa = at1[(unsigned char)chars1[a]], fb = at2[(unsigned char)chars2[b]];
            out[a * n2 + b] = fa * n2 + fb < TALLY_PAIRS_MAX ? ClampTotal(sums[fa * n2 + fb]) : 0;
        }
}

int TallySumValues(char type, char sub, int pos)
{
    int64_t sum = 0;
    for (int i = 0; i < g_nTally; i++) {
        const char *code = g_pTally[i].szCode;
        if (CodeMatches(code, type, sub))
            sum += (int64_t)g_pTally[i].nQty * SumValueOf(code[pos]);
    }
    return ClampTotal(sum);
}

void TallyFormatRange(char type, char sub, int pos, char *out)
{
    RangeAcc acc = {20, 0, 0, 0};
    for (int i = 0; i < g_nTally; i++) {
        const char *code = g_pTally[i].szCode;
        if (CodeMatches(code, type, sub))
            RangeAdd(&acc, g_pTally[i].nQty, DigitValueOf(code[pos]));
    }
    FormatRangeText(&acc, out);
}
