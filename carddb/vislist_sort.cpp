/* vislist_sort.cpp - sorting the card list: the sort key of a card, the sort of all cards by
 * their sort strings into nRank, and the reordering of the slots by rank that keeps the
 * visible cards in front of the hidden ones. */
#include "win32.h"
#include "carddb/cardtable.h"
#include "carddb/pagealloc.h"
#include "carddb/setlist.h"
#include "carddb/vislist.h"
#include "common/globals.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

/* Value a card without value (and a card whose value is not a number) sorts under. */
#define VALUE_KEY_BASE 900.0
/* Markers of the value keys outside the range "%3.2f" writes in six characters: below every
 * digit-led key for high values, above them for low ones. */
#define VALUE_KEY_HIGH '0'
#define VALUE_KEY_LOW ':'
/* The digits of such a key: every byte from 1 up except the upper-case letters, which the
 * comparison folds; 229 of them, in ascending order. */
#define VALUE_DIGIT_BASE 229

static char ValueKeyDigit(unsigned d)
{
    return (char)(unsigned char)(d < 64 ? d + 1 : d - 64 + 0x5B);
}

/* Writes the six characters of the "V" key of value flValue at pszOut (no NUL).  Higher
 * values give smaller keys.  Between 900 - 999.99 and 900 - 100 (value about -99.99 up to
 * 800) this is "%3.2f" of 900 - value; values above that range get the marker "0" and
 * values below it ":", each followed by five digits that order the float exactly, so the
 * key keeps its width and no value sorts out of place. */
static void WriteValueKey(char *pszOut, float flValue)
{
    if (std::isnan(flValue))
        flValue = 0.0f;
    double d = VALUE_KEY_BASE - flValue;
    char szNum[64];
    int len = snprintf(szNum, sizeof(szNum), "%3.2f", d);
    if (len == 6 && szNum[0] >= '1' && szNum[0] <= '9') {
        memcpy(pszOut, szNum, 6);
        return;
    }
    /* The float's bits as an unsigned number that grows with the value, then inverted so
     * that the key falls as the value rises. */
    uint32_t u;
    memcpy(&u, &flValue, sizeof(u));
    u = (u & 0x80000000u) ? ~u : (u | 0x80000000u);
    uint64_t w = (uint64_t)(~u);
    pszOut[0] = d < 500.0 ? VALUE_KEY_HIGH : VALUE_KEY_LOW;
    for (int i = 5; i >= 1; i--) {
        pszOut[i] = ValueKeyDigit((unsigned)(w % VALUE_DIGIT_BASE));
        w /= VALUE_DIGIT_BASE;
    }
}

/* Key character of a power or ability position: "9" gives byte 1 up to "0" giving byte 10,
 * so the highest digit sorts first; anything that is not a digit gives "0", after them. */
static char HighDigitFirst(char ch)
{
    return (ch >= '0' && ch <= '9') ? (char)(58 - ch) : '0';
}

/* Key character of a set letter: "A" + the first set-list row that holds it, "Z" for none. */
static char SetRowKey(char chSet)
{
    const int r = SetRowOfLetter(chSet);
    return r >= 0 ? (char)('A' + r) : 'Z';
}

/* Key character of a type letter: "A" + its first position in the type order, "Z" for none. */
static char TypeOrderKey(char chType)
{
    const char *p = chType != '\0' ? strchr(g_szTypeOrder, chType) : nullptr;
    return p ? (char)('A' + (p - g_szTypeOrder)) : 'Z';
}

static char RarityKey(char chRarity)
{
    switch (chRarity) {
    case 'R': return 'A';
    case 'U': return 'B';
    case 'C': return 'C';
    default: return 'D';
    }
}

static char SideKey(char chSide)
{
    return chSide == 'l' ? 'A' : chSide == 'd' ? 'B' : 'C';
}

/* Writes the key characters of card iCard for every letter of pszKey, most significant
 * first, and a closing NUL; an unloaded card or an empty key string gives an empty key.
 * pszOut must hold SORT_KEY_BUFFER(strlen(pszKey)) bytes.  Returns the characters written. */
int MakeSortKey(char *pszOut, const char *pszKey, int iCard)
{
    int n = 0;
    const CardEntry *pCard = &g_pCards[iCard];
    if (pCard->fLoaded && pszKey) {
        const char *c = pCard->pszCode;
        for (const char *k = pszKey; *k; k++) {
            switch (*k) {
            case 'S': pszOut[n++] = SideKey(c[CODE_SIDE]); break;
            case 'T': pszOut[n++] = SetRowKey(c[CODE_SET]); break;
            case 'Y': pszOut[n++] = TypeOrderKey(c[CODE_TYPE]); break;
            case 'Z': pszOut[n++] = c[CODE_SUBTYPE]; break;
            case 'R': pszOut[n++] = RarityKey(c[CODE_RARITY]); break;
            case '2': pszOut[n++] = c[CODE_RARITY2]; break;
            case 'D': pszOut[n++] = c[CODE_DESTINY]; break;
            case 'L': pszOut[n++] = c[3]; break;
            case 'F': pszOut[n++] = c[4]; break;
            case 'P': pszOut[n++] = HighDigitFirst(c[5]); break;
            case 'A': pszOut[n++] = HighDigitFirst(c[6]); break;
            case 'V':
                WriteValueKey(pszOut + n, pCard->flValue);
                n += 6;
                break;
            default: pszOut[n++] = 'Z'; break;
            }
        }
    }
    pszOut[n] = '\0';
    return n;
}

/* ASCII letters folded to lower case; every other byte stays. */
static unsigned char FoldCase(unsigned char ch)
{
    return (ch >= 'A' && ch <= 'Z') ? (unsigned char)(ch - 'A' + 'a') : ch;
}

static void RankCardsBySortString(int n, const char *key);

/* Sorts cards 0 .. g_nCards-1 by their sort strings (key, then name), compared byte by byte
 * as unsigned values with ASCII letters folded to lower case, a prefix first; equal strings
 * keep table order.  Every nRank becomes the card's sorted position, then the visible slots
 * are reordered.  The sort compares integers of eight folded bytes at a time (see
 * RankCardsBySortString). */
void SortCardList(const char *pszKey)
{
    if (g_nCards <= 1)
        return;
    HCURSOR hcurOld = SetCursor(LoadCursorA(NULL, IDC_WAIT));

    const int n = g_nCards;
    const char *key = pszKey ? pszKey : "";
    RankCardsBySortString(n, key);
    /* the sort's buffers are gone before the slots are reordered */
    ReorderSlots();
    SetCursor(hcurOld);
}

/* One card in the sort: eight bytes of its sort string from some depth on, and its index;
 * twelve bytes, so that a million cards sort in 12 MB. */
#pragma pack(push, 4)
struct SortEntry {
    uint64_t prefix;
    int i;
};
#pragma pack(pop)
static_assert(sizeof(SortEntry) == 12, "a sort entry is twelve bytes");

/* The eight bytes of a sort string from depth on as a big-endian number, zero from the
 * string's end on.  The string's first cellSize bytes are in cell (folded, NUL-padded when
 * it is shorter); beyond them it goes on in the card's name, from the name's byte
 * cellSize - keyLen on, folded as it is read.  The bytes before depth hold no NUL. */
static uint64_t EightBytesAt(const unsigned char *cell, size_t cellSize, size_t keyLen, const char *name,
                             size_t depth)
{
    uint64_t v = 0;
    for (int k = 0; k < 8; k++) {
        const size_t pos = depth + (size_t)k;
        const unsigned char ch = pos < cellSize ? cell[pos] : FoldCase((unsigned char)name[pos - keyLen]);
        if (!ch)
            break;
        v |= (uint64_t)ch << (56 - 8 * k);
    }
    return v;
}

/* Sets nRank of cards 0 .. n-1 to their places in the order of their sort strings (key
 * letters of pszKey, then name; see SortCardList).  Each card's string is written out only
 * as far as its first 24 bytes, or the key and the next eight bytes if that is longer (one
 * cell per card, a whole number of eight-byte steps); the strings that stay equal beyond
 * that are read on in the names where they lie in the card data. */
static void RankCardsBySortString(int n, const char *key)
{
    /* every loaded card's key has the same length */
    std::vector<char> keyBuf(SORT_KEY_BUFFER(strlen(key)));
    const size_t keyLen = (size_t)MakeSortKey(keyBuf.data(), key, 0);
    const size_t cellSize = std::max<size_t>(24, (keyLen + 8 + 7) / 8 * 8);
    PageVector<unsigned char> cells(cellSize * (size_t)n);
    /* cards whose key is shorter (a NUL in it: a code line short of characters), in index
     * order with their key's length */
    std::vector<std::pair<int, size_t>> odd;
    for (int i = 0; i < n; i++) {
        unsigned char *cell = cells.data() + cellSize * (size_t)i;
        size_t len = (size_t)MakeSortKey(keyBuf.data(), key, i);
        /* the key ends at its first NUL, as a string would, then the name follows */
        len = strnlen(keyBuf.data(), len);
        size_t k = 0;
        for (; k < len && k < cellSize; k++)
            cell[k] = FoldCase((unsigned char)keyBuf[k]);
        const char *name = g_pCards[i].pszName ? g_pCards[i].pszName : "";
        for (; k < cellSize && *name; k++)
            cell[k] = FoldCase((unsigned char)*name++);
        if (len != keyLen)
            odd.push_back({i, len});
    }
    auto cellOf = [&](int i) { return cells.data() + cellSize * (size_t)i; };
    auto nameOf = [](int i) -> const char * { return g_pCards[i].pszName ? g_pCards[i].pszName : ""; };
    auto keyLenOf = [&](int i) {
        if (odd.empty())
            return keyLen;
        auto it = std::lower_bound(odd.begin(), odd.end(), std::pair<int, size_t>(i, 0));
        return it != odd.end() && it->first == i ? it->second : keyLen;
    };
    auto bytesAt = [&](int i, size_t depth) {
        return EightBytesAt(cellOf(i), cellSize, keyLenOf(i), nameOf(i), depth);
    };

    /* The strings are sorted eight bytes at a time, each eight held as one big-endian
     * number: first by their first eight bytes, then every run of equal ones that goes on
     * (its eighth byte is not the end) by the next eight, and so on.  Comparisons are of
     * integers only, and each string is read once per level, not once per comparison (at a
     * million cards the strings do not fit in the processor's caches).  Equal strings keep
     * table order. */
    PageVector<SortEntry> order((size_t)n);
    for (int i = 0; i < n; i++)
        order[(size_t)i] = SortEntry{bytesAt(i, 0), i};
    struct Run {
        size_t first, last, depth;
    };
    std::vector<Run> runs = {{0, (size_t)n, 0}};
    while (!runs.empty()) {
        const Run r = runs.back();
        runs.pop_back();
        SortEntry *first = order.data() + r.first, *last = order.data() + r.last;
        std::sort(first, last, [](const SortEntry &a, const SortEntry &b) {
            return a.prefix != b.prefix ? a.prefix < b.prefix : a.i < b.i;
        });
        for (SortEntry *p = first; p < last;) {
            SortEntry *q = p + 1;
            while (q < last && q->prefix == p->prefix)
                q++;
            if (q - p > 1 && (p->prefix & 0xFF) != 0) {
                for (SortEntry *e = p; e < q; e++)
                    e->prefix = bytesAt(e->i, r.depth + 8);
                runs.push_back(Run{(size_t)(p - order.data()), (size_t)(q - order.data()), r.depth + 8});
            }
            p = q;
        }
    }
    for (int p = 0; p < n; p++)
        g_pCards[order[(size_t)p].i].nRank = p;
}

/* Moves slot k of the first n slots to place dest[k], for every k (dest a permutation of
 * 0 .. n-1, used up on the way): one swap puts one slot in its place. */
static void PermuteSlots(uint32_t *dest, int n)
{
    for (int k = 0; k < n; k++) {
        while (dest[k] != (uint32_t)k) {
            const uint32_t j = dest[k];
            std::swap(g_pSlots[k], g_pSlots[j]);
            std::swap(dest[k], dest[j]);
        }
    }
}

/* The places of slots 0 .. nVis-1 when every rank is one of 0 .. g_nCards-1 and no two
 * slots of a group share one (as a sort or a load numbers the cards): the visible slots
 * in rank order, then the others in rank order.  A slot's place is the number of ranks of
 * its group below its own: one bit per rank marks them, and a count per 64 ranks turns
 * that into a place in one pass, with no comparison sort.  Returns false (dest undefined)
 * when a rank is out of range or repeated. */
static bool PlacesByRank(uint32_t *dest, int nVis)
{
    const size_t nWords = ((size_t)g_nCards + 63) / 64;
    PageVector<uint64_t> bits(2 * nWords);      /* visible ranks, then the others' */
    PageVector<uint32_t> below(2 * nWords);     /* ranks of the group in the words before */
    for (int k = 0; k < nVis; k++) {
        if (k + PREFETCH_AHEAD < nVis)
            PREFETCH(&g_pCards[g_pSlots[k + PREFETCH_AHEAD].iCard]);
        const CardSlot &s = g_pSlots[k];
        const int r = g_pCards[s.iCard].nRank;
        if (r < 0 || r >= g_nCards)
            return false;
        uint64_t &w = bits[(s.fVisible != 1 ? nWords : 0) + (size_t)r / 64];
        const uint64_t bit = (uint64_t)1 << (r % 64);
        if (w & bit)
            return false;
        w |= bit;
        /* the rank and the group, so that the second pass reads no card */
        dest[k] = (uint32_t)r | (s.fVisible != 1 ? 0x80000000u : 0);
    }
    uint32_t n = 0;
    for (size_t i = 0; i < 2 * nWords; i++) {
        below[i] = n;
        n += (uint32_t)__builtin_popcountll(bits[i]);
    }
    for (int k = 0; k < nVis; k++) {
        const uint32_t r = dest[k] & 0x7FFFFFFFu;
        const size_t i = (dest[k] >> 31 ? nWords : 0) + r / 64;
        dest[k] = below[i] + (uint32_t)__builtin_popcountll(bits[i] & (((uint64_t)1 << (r % 64)) - 1));
    }
    return true;
}

/* The same places for any ranks: sorted by weight (the card's nRank, plus g_nMaxCards for a
 * hidden slot), slots of equal weight keeping their order. */
static void PlacesBySorting(uint32_t *dest, int nVis)
{
    /* Weight and list index packed into one number: the weight (at most 33 bits once moved
     * above zero) over the 31 bits of the index, so equal weights keep their order. */
    PageVector<uint64_t> w((size_t)nVis);
    for (int k = 0; k < nVis; k++) {
        const CardSlot &s = g_pSlots[k];
        const long long weight = (long long)g_pCards[s.iCard].nRank + (s.fVisible != 1 ? g_nMaxCards : 0);
        w[(size_t)k] = ((uint64_t)(weight - (long long)INT_MIN) << 31) | (uint64_t)k;
    }
    std::sort(w.begin(), w.end());
    for (int p = 0; p < nVis; p++)
        dest[w[(size_t)p] & 0x7FFFFFFFu] = (uint32_t)p;
}

/* Sorts slots 0 .. g_nVisible-1 by weight (the card's nRank, plus g_nMaxCards for a hidden
 * slot), keeping slots of equal weight in their order; slots behind g_nVisible stay.  Then
 * g_nVisible becomes the index of the first hidden slot among them, if there is one. */
void ReorderSlots(void)
{
    const int nVis = g_nVisible;
    if (nVis <= 0 || !g_pSlots)
        return;

    PageVector<uint32_t> dest((size_t)nVis);
    if (!PlacesByRank(dest.data(), nVis))
        PlacesBySorting(dest.data(), nVis);
    PermuteSlots(dest.data(), nVis);

    for (int k = 0; k < nVis; k++) {
        if (g_pSlots[k].fVisible == 0) {
            g_nVisible = k;
            break;
        }
    }
}

/* Reorders every slot of a loaded card: visible ones first in rank order, then the hidden. */
void ReorderAllSlots(void)
{
    g_nVisible = g_nCards;
    ReorderSlots();
}
