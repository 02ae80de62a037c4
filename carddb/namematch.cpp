/* namematch.cpp - folding typed card names, the index of the card table's deck names by
 * their foldings (kept until the table is loaded again), and the closest names by a
 * bounded edit distance. */
#include "carddb/namematch.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "carddb/cardtable.h"
#include "carddb/decknames.h"

/* ---- folding ----------------------------------------------------------------------------- */

/* What one Windows-1252 byte becomes: nothing, a blank, or one or two letters. */
static bool IsBlankByte(unsigned char c) { return c <= 0x20 || c == 0xA0 || c == 0x7F; }

static bool IsMarkByte(unsigned char c) { return c == 0xB7 || c == 0xD7 || c == 0x95; }

/* The lower-case form of c (ASCII and the accented capitals of Windows-1252). */
static unsigned char LowerByte(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return (unsigned char)(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return (unsigned char)(c + 32);
    switch (c) {
    case 0x8A: return 0x9A;   /* S caron */
    case 0x8C: return 0x9C;   /* OE */
    case 0x8E: return 0x9E;   /* Z caron */
    case 0x9F: return 0xFF;   /* Y diaeresis */
    }
    return c;
}

static bool IsQuoteByte(unsigned char c)
{
    switch (c) {
    case '\'': case '"': case '`': case 0xB4: case 0x91: case 0x92: case 0x82: case 0x93:
    case 0x94: case 0x84: case 0xAB: case 0xBB: case 0x8B: case 0x9B: case 0xAD:
        return true;
    }
    return false;
}

static bool IsDashByte(unsigned char c) { return c == '-' || c == 0x96 || c == 0x97; }

/* The plain letters of a lower-case accented letter, or NULL when c is none. */
static const char *PlainLetters(unsigned char c)
{
    if (c >= 0xE0 && c <= 0xE5) return "a";
    if (c >= 0xE8 && c <= 0xEB) return "e";
    if (c >= 0xEC && c <= 0xEF) return "i";
    if ((c >= 0xF2 && c <= 0xF6) || c == 0xF8) return "o";
    if (c >= 0xF9 && c <= 0xFC) return "u";
    switch (c) {
    case 0xE6: return "ae";
    case 0xE7: return "c";
    case 0xF0: return "d";
    case 0xF1: return "n";
    case 0xFD: case 0xFF: return "y";
    case 0xFE: return "th";
    case 0xDF: return "ss";
    case 0x9A: return "s";
    case 0x9C: return "oe";
    case 0x9E: return "z";
    case 0x83: return "f";
    }
    return nullptr;
}

void FoldCardName(const char *s, size_t n, NameFolding folding, std::string *out)
{
    out->clear();
    bool fBlank = false;   /* a blank is owed before the next letter */
    for (size_t i = 0; i < n; i++) {
        unsigned char c = (unsigned char)s[i];
        if (IsMarkByte(c))
            continue;
        if (folding == FOLD_LOOSE && IsQuoteByte(c))
            continue;
        if (IsBlankByte(c) || (folding == FOLD_LOOSE && IsDashByte(c))) {
            fBlank = !out->empty();
            continue;
        }
        if (fBlank)
            out->push_back(' ');
        fBlank = false;
        c = LowerByte(c);
        const char *plain = folding == FOLD_LOOSE ? PlainLetters(c) : nullptr;
        if (plain)
            out->append(plain);
        else
            out->push_back((char)c);
    }
}

/* ---- the index ---------------------------------------------------------------------------- */

/* The table's deck names by their foldings: (hash of the folding, card) pairs sorted, and
 * each distinct loose folding once (its text and a card that has it), for the closest
 * names.  Built at the first look-up after the card table was loaded. */
struct NameIndex {
    unsigned nGeneration = 0;
    int nCards = -1;
    std::vector<std::pair<uint64_t, int>> byCase, byLoose;
    std::string looseText;                 /* the distinct loose foldings, one after another */
    struct Key { uint32_t start, len; int iCard; };
    std::vector<Key> looseKeys;
};
static NameIndex s_index;

static uint64_t HashText(const std::string &s)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s)
        h = (h ^ c) * 1099511628211ull;
    return h ^ (h >> 31);
}

/* The folding of card iCard's deck name. */
static void FoldDeckName(int iCard, NameFolding folding, std::string *out)
{
    char name[DECK_NAME_MAX];
    GetDeckName(iCard, name, sizeof name);
    FoldCardName(name, strlen(name), folding, out);
}

static const NameIndex &CurrentIndex(void)
{
    NameIndex &ix = s_index;
    if (ix.nCards == g_nCards && ix.nGeneration == g_nCardTableGeneration)
        return ix;
    ix = NameIndex();
    ix.nGeneration = g_nCardTableGeneration;
    ix.nCards = g_nCards;
    ix.byCase.reserve((size_t)g_nCards);
    ix.byLoose.reserve((size_t)g_nCards);
    std::string folded;
    for (int i = 0; i < g_nCards; i++) {
        if (!g_pCards[i].fLoaded || !g_pCards[i].pszName)
            continue;
        FoldDeckName(i, FOLD_CASE, &folded);
        ix.byCase.emplace_back(HashText(folded), i);
        FoldDeckName(i, FOLD_LOOSE, &folded);
        ix.byLoose.emplace_back(HashText(folded), i);
    }
    std::sort(ix.byCase.begin(), ix.byCase.end());
    std::sort(ix.byLoose.begin(), ix.byLoose.end());
    /* one key per distinct loose folding (equal foldings have equal hashes, so they are
       neighbours), in the order of their texts: closest names at the same distance come
       in that order */
    std::vector<std::pair<std::string, int>> keys;
    for (size_t k = 0; k < ix.byLoose.size(); k++) {
        FoldDeckName(ix.byLoose[k].second, FOLD_LOOSE, &folded);
        bool fRepeat = k > 0 && ix.byLoose[k - 1].first == ix.byLoose[k].first && !keys.empty() &&
                       keys.back().first == folded;
        if (!fRepeat && !folded.empty())
            keys.emplace_back(folded, ix.byLoose[k].second);
    }
    std::sort(keys.begin(), keys.end());
    for (const auto &key : keys) {
        ix.looseKeys.push_back({(uint32_t)ix.looseText.size(), (uint32_t)key.first.size(), key.second});
        ix.looseText += key.first;
    }
    return ix;
}

/* The cards of pairs whose folding (by folding) is text, in table order. */
static std::vector<int> CardsWithFolding(const std::vector<std::pair<uint64_t, int>> &pairs, const std::string &text,
                                         NameFolding folding)
{
    std::vector<int> cards;
    uint64_t h = HashText(text);
    auto it = std::lower_bound(pairs.begin(), pairs.end(), std::make_pair(h, -1));
    static std::string folded;   /* kept between calls: a list looks up every line */
    for (; it != pairs.end() && it->first == h; ++it) {
        FoldDeckName(it->second, folding, &folded);
        if (folded == text)
            cards.push_back(it->second);
    }
    return cards;
}

std::vector<int> CardsNamed(const char *name, size_t n, NameFolding *pFolding)
{
    std::vector<int> cards;
    if (n > NAME_MATCH_MAX)
        return cards;
    const NameIndex &ix = CurrentIndex();
    static std::string folded;   /* kept between calls: a list looks up every line */
    FoldCardName(name, n, FOLD_CASE, &folded);
    if (folded.empty())
        return cards;
    cards = CardsWithFolding(ix.byCase, folded, FOLD_CASE);
    NameFolding matched = FOLD_CASE;
    if (cards.empty()) {
        FoldCardName(name, n, FOLD_LOOSE, &folded);
        cards = CardsWithFolding(ix.byLoose, folded, FOLD_LOOSE);
        matched = FOLD_LOOSE;
    }
    if (pFolding)
        *pFolding = matched;
    return cards;
}

int CardsSharingName(int iCard)
{
    if (iCard < 0 || iCard >= g_nCards || !g_pCards[iCard].pszCode)
        return 0;
    const NameIndex &ix = CurrentIndex();
    std::string folded;
    FoldDeckName(iCard, FOLD_CASE, &folded);
    const char chSide = g_pCards[iCard].pszCode[CODE_SIDE];
    int n = 0;
    for (int other : CardsWithFolding(ix.byCase, folded, FOLD_CASE))
        if (g_pCards[other].pszCode && g_pCards[other].pszCode[CODE_SIDE] == chSide)
            n++;
    return n;
}

/* ---- the closest names -------------------------------------------------------------------- */

size_t DistinctCardNames(void) { return CurrentIndex().looseKeys.size(); }

int BoundedEditDistance(const char *a, size_t na, const char *b, size_t nb, int limit)
{
    if (limit < 0)
        return 0;
    const size_t diff = na > nb ? na - nb : nb - na;
    if (diff > (size_t)limit)
        return limit + 1;
    const int kFar = limit + 1;
    /* rows over b; row i holds the distances of a[0..i) to b[0..j) for j within the band
       (kept between calls: the closest names compare one name with thousands) */
    static std::vector<int> prev, cur;
    prev.assign(nb + 1, kFar);
    cur.assign(nb + 1, kFar);
    for (size_t j = 0; j <= nb; j++)
        prev[j] = j <= (size_t)limit ? (int)j : kFar;
    for (size_t i = 1; i <= na; i++) {
        const size_t lo = i > (size_t)limit ? i - (size_t)limit : 0;
        const size_t hi = std::min(nb, i + (size_t)limit);
        int rowMin = kFar;
        if (lo == 0)
            cur[0] = i <= (size_t)limit ? (int)i : kFar;
        else
            cur[lo - 1] = kFar;
        for (size_t j = std::max<size_t>(lo, 1); j <= hi; j++) {
            int best = prev[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            if (j < i + (size_t)limit)   /* prev[j] lies inside the band of row i - 1 */
                best = std::min(best, prev[j] + 1);
            best = std::min(best, cur[j - 1] + 1);
            cur[j] = std::min(best, kFar);
        }
        for (size_t j = lo; j <= hi; j++)
            rowMin = std::min(rowMin, cur[j]);
        if (rowMin > limit)
            return kFar;
        if (hi < nb)
            cur[hi + 1] = kFar;
        std::swap(prev, cur);
    }
    return std::min(prev[nb], kFar);
}

void ClosestCardNames(const char *name, size_t n, int nMax, std::vector<int> *cards)
{
    cards->clear();
    if (n > NAME_MATCH_MAX || nMax <= 0)
        return;
    std::string folded;
    FoldCardName(name, n, FOLD_LOOSE, &folded);
    if (folded.empty())
        return;
    const NameIndex &ix = CurrentIndex();
    const int cap = std::max(2, (int)folded.size() / 3);
    /* the best nMax so far, closest first; a further key must beat the last of them */
    std::vector<std::pair<int, int>> best;   /* (distance, key) */
    for (size_t k = 0; k < ix.looseKeys.size(); k++) {
        const NameIndex::Key &key = ix.looseKeys[k];
        int limit = (int)best.size() == nMax ? best.back().first - 1 : cap;
        if (limit < 0)
            break;
        int d = BoundedEditDistance(folded.data(), folded.size(), ix.looseText.data() + key.start, key.len, limit);
        if (d > limit)
            continue;
        auto at = std::upper_bound(best.begin(), best.end(), std::make_pair(d, (int)k));
        best.insert(at, std::make_pair(d, (int)k));
        if ((int)best.size() > nMax)
            best.pop_back();
    }
    for (const auto &b : best)
        cards->push_back(ix.looseKeys[(size_t)b.second].iCard);
}
