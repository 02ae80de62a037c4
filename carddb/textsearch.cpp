/* textsearch.cpp - the Find command's search: the case-folded substring test, the side
 * options, and the search of the visible list for the entries that match. */
#include "carddb/textsearch.h"
#include "carddb/pagealloc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "carddb/cardtable.h"
#include "resource.h"

#include "common/globals.h"

/* Where the processor has SSE2 (every x86-64 one) the search looks at sixteen haystack
 * positions at a time: the positions whose byte matches the needle's first byte and whose
 * byte m - 1 further on matches its last byte are found together, and only those are
 * compared in full.  A letter matches in either case because setting bit 0x20 turns A-Z
 * into a-z and leaves a-z as they are. */
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define QV_SEARCH_SSE2 1
#endif

/* The letters A-Z to a-z; every other byte, 0x80 and up included, as it is. */
static inline unsigned char FoldAscii(unsigned char c)
{
    return (unsigned char)((unsigned)(c - 'A') < 26u ? c + ('a' - 'A') : c);
}

/* A search text prepared for many haystacks: its first and last byte folded, and whether
 * each is a letter (then a haystack byte matches it in either case). */
struct PreparedNeedle {
    const unsigned char *p;
    size_t len;
    unsigned char first, last;
    bool firstLetter, lastLetter;
};

static void PrepareNeedle(PreparedNeedle *n, const char *pszNeedle)
{
    n->p = (const unsigned char *)pszNeedle;
    n->len = strlen(pszNeedle);
    n->first = n->len ? FoldAscii(n->p[0]) : 0;
    n->last = n->len ? FoldAscii(n->p[n->len - 1]) : 0;
    n->firstLetter = n->first >= 'a' && n->first <= 'z';
    n->lastLetter = n->last >= 'a' && n->last <= 'z';
}

/* 1 when the first cb bytes of a and b are equal with A-Z folded. */
static int SameFolded(const unsigned char *a, const unsigned char *b, size_t cb)
{
    for (size_t i = 0; i < cb; i++)
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return 0;
    return 1;
}

/* 1 when the prepared needle occurs in pszHaystack (a NULL text holds nothing but the empty
 * needle). */
static int NeedleIn(const PreparedNeedle *n, const char *pszHaystack)
{
    const size_t m = n->len;
    if (m == 0)
        return 1;
    if (pszHaystack == NULL)
        return 0;
    const unsigned char *h = (const unsigned char *)pszHaystack;
    const size_t len = strlen(pszHaystack);
    if (len < m)
        return 0;
    const size_t lastStart = len - m;
    size_t pos = 0;
#ifdef QV_SEARCH_SSE2
    const __m128i vFirst = _mm_set1_epi8((char)n->first), vLast = _mm_set1_epi8((char)n->last);
    const __m128i orFirst = _mm_set1_epi8(n->firstLetter ? 0x20 : 0);
    const __m128i orLast = _mm_set1_epi8(n->lastLetter ? 0x20 : 0);
    /* the sixteen starts pos ... pos + 15 all lie at or before lastStart, so both loads stay
       inside the text */
    for (; pos + 15 <= lastStart; pos += 16) {
        __m128i a = _mm_or_si128(_mm_loadu_si128((const __m128i *)(h + pos)), orFirst);
        __m128i b = _mm_or_si128(_mm_loadu_si128((const __m128i *)(h + pos + m - 1)), orLast);
        unsigned bits = (unsigned)_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(a, vFirst), _mm_cmpeq_epi8(b, vLast)));
        for (size_t j = 0; bits != 0; j++, bits >>= 1)
            if ((bits & 1) && SameFolded(h + pos + j, n->p, m))
                return 1;
    }
#endif
    for (; pos <= lastStart; pos++)
        if (FoldAscii(h[pos]) == n->first && SameFolded(h + pos, n->p, m))
            return 1;
    return 0;
}

int TextContains(const char *pszNeedle, const char *pszHaystack)
{
    PreparedNeedle n;
    PrepareNeedle(&n, pszNeedle);
    return NeedleIn(&n, pszHaystack);
}

int TextBeginsWith(const char *pszPrefix, const char *pszText)
{
    const unsigned char *p = (const unsigned char *)pszPrefix;
    const unsigned char *t = (const unsigned char *)(pszText ? pszText : "");
    for (; *p; p++, t++)
        if (FoldAscii(*p) != FoldAscii(*t))   /* the text's NUL ends it before the prefix */
            return 0;
    return 1;
}

uint64_t FoldedPrefix8(const char *pszText)
{
    const unsigned char *t = (const unsigned char *)(pszText ? pszText : "");
    uint64_t v = 0;
    for (int j = 0; j < 8 && t[j]; j++)
        v |= (uint64_t)FoldAscii(t[j]) << (8 * j);
    return v;
}

int SideSearched(int iCard)
{
    char side = CardCodeChar(&g_pCards[iCard], CODE_SIDE);
    if (side == 'l' && !g_fFindLight)
        return 0;
    if (side == 'd' && !g_fFindDark)
        return 0;
    return 1;
}

/* 1 when card iCard matches the prepared text in one of the fields the options choose:
 * the name first, then the lore, then the game text. */
static int CardMatches(const PreparedNeedle *n, int iCard)
{
    if (!SideSearched(iCard))
        return 0;
    const CardEntry *c = &g_pCards[iCard];
    return (g_fFindName && NeedleIn(n, c->pszName)) || (g_fFindLore && NeedleIn(n, c->pszLore)) ||
           (g_fFindText && NeedleIn(n, c->pszGameText));
}

/* The marks of one search.  The cards are searched in table order, which is the order of
 * their texts in memory, so that the texts stream through the cache instead of being
 * fetched one card at a time in list order; each matching card is marked at its list
 * index, and the marks are then reported in list order.  The marks live as long as one
 * search, so a search over a million cards leaves nothing behind it. */
struct SearchMarks {
    PageArray<int> listAt;             /* list index of each card, -1 when not visible */
    PageArray<unsigned char> matched;  /* 1 at each matching list index (zero: no match) */
    SearchMarks(int nCards, int nVisible) : listAt((size_t)nCards), matched((size_t)nVisible) {}
    bool Allocated(void) const { return listAt.data() && matched.data(); }
};

/* Searches the visible cards in table order and marks the matching ones by list index. */
static void MarkMatches(const PreparedNeedle *n, SearchMarks *marks)
{
    const int nCards = g_nCards, nVisible = g_nVisible;
    int *listAt = marks->listAt.data();
    unsigned char *matched = marks->matched.data();
    for (int i = 0; i < nCards; i++)
        listAt[i] = -1;
    for (int k = 0; k < nVisible; k++) {
        int iCard = g_pSlots[k].iCard;
        if (iCard >= 0 && iCard < nCards)
            listAt[iCard] = k;
    }
    for (int i = 0; i < nCards; i++) {
        if (i + 4 < nCards)
            PREFETCH(g_pCards[i + 4].pszCode);
        int k = listAt[i];
        if (k >= 0 && CardMatches(n, i))
            matched[k] = 1;
    }
}

int FindMatches(const char *pszText, void (*pfnFound)(int k, void *context), void *context)
{
    PreparedNeedle n;
    PrepareNeedle(&n, pszText);
    /* without the memory for the marks the cards are searched in list order instead */
    SearchMarks marks(g_nCards, g_nVisible > 0 ? g_nVisible : 0);
    const bool fMarked = g_nVisible > 0 && marks.Allocated();
    if (fMarked)
        MarkMatches(&n, &marks);
    int count = 0;
    for (int k = 0; k < g_nVisible; k++) {
        if (fMarked ? marks.matched.data()[k] == 0 : !CardMatches(&n, g_pSlots[k].iCard))
            continue;
        pfnFound(k, context);
        count++;
    }
    return count;
}
