/* decknames.cpp - deck names (the bare title of a card), the look-up of a card line among
 * the visible slots, and the open-addressing index that bulk readers (deck, binder, price
 * guide) open around a run of look-ups so that reading a file stays linear. */
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include "carddb/cardtable.h"
#include "carddb/decknames.h"

/* Length of the deck name inside a card name: up to the character before the first 0xB7
 * or 0xD7 found from the second character on, else the whole name but its last character. */
static size_t DeckNameLength(const char *name)
{
    if (!name || !name[0])
        return 0;
    for (size_t k = 1; name[k]; k++) {
        unsigned char c = (unsigned char)name[k];
        if (c == 0xB7 || c == 0xD7)
            return k - 1;
    }
    return strlen(name) - 1;
}

/* Writes card iCard's deck name into pszOut, cut to cchOut - 1 characters. */
void GetDeckName(int iCard, char *pszOut, size_t cchOut)
{
    if (cchOut == 0)
        return;
    const char *name = g_pCards[iCard].pszName;
    size_t len = DeckNameLength(name);
    if (len >= cchOut)
        len = cchOut - 1;
    if (len)
        memcpy(pszOut, name, len);
    pszOut[len] = '\0';
}

/* 1 when card iCard has the deck name (len bytes), side letter and set letter. */
static int CardMatches(int iCard, const char *pszName, size_t len, char chSide, char chSet)
{
    const CardEntry *e = &g_pCards[iCard];
    if (!e->pszCode || memchr(e->pszCode, '\0', CODE_SIDE + 1))
        return 0;
    if (e->pszCode[CODE_SIDE] != chSide || e->pszCode[CODE_SET] != chSet)
        return 0;
    return DeckNameLength(e->pszName) == len && memcmp(e->pszName, pszName, len) == 0;
}

/* ---- the index: open addressing over list positions, keyed by name, side and set ---- */

/* One bucket: list position + 1 (0 = empty) and the key's hash, which spares reading the
 * card of a bucket whose key differs. */
struct DeckIndexBucket {
    int iPos1;
    uint32_t uHash;
};
static DeckIndexBucket *s_aIndex = NULL;
static size_t s_nBuckets = 0;     /* a power of two, or 0 when no index is built */
static bool s_fWanted = false;    /* a run of look-ups is open and has no index yet */
static bool s_fAllSlots = false;  /* the run's look-ups find hidden slots too */

/* The slots the look-ups search: the visible list, or every slot in a run that asked. */
static int SearchedSlots(void) { return s_fAllSlots ? g_nCards : g_nVisible; }

static uint32_t HashKey(const char *name, size_t len, char chSide, char chSet)
{
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < len; i++)
        h = (h ^ (unsigned char)name[i]) * 16777619u;
    h = (h ^ (unsigned char)chSide) * 16777619u;
    h = (h ^ (unsigned char)chSet) * 16777619u;
    return h;
}

int BeginDeckCardLookups(int fAllSlots)
{
    EndDeckCardLookups();
    s_fWanted = true;
    s_fAllSlots = fAllSlots != 0;
    return 1;
}

/* Builds the index of the searched slots: each key maps to its first list position.
 * Returns 0 when memory is short. */
static int BuildDeckIndex(void)
{
    const int nSlots = SearchedSlots();
    size_t n = 16;
    while (n < (size_t)nSlots * 2)
        n *= 2;
    s_aIndex = (DeckIndexBucket *)calloc(n, sizeof *s_aIndex);
    if (!s_aIndex)
        return 0;
    s_nBuckets = n;
    for (int k = 0; k < nSlots; k++) {
        const CardEntry *e = &g_pCards[g_pSlots[k].iCard];
        if (!e->pszCode || memchr(e->pszCode, '\0', CODE_SIDE + 1))
            continue;
        size_t len = DeckNameLength(e->pszName);
        char chSide = e->pszCode[CODE_SIDE], chSet = e->pszCode[CODE_SET];
        uint32_t h = HashKey(e->pszName, len, chSide, chSet);
        size_t b = h & (n - 1);
        for (;;) {
            if (s_aIndex[b].iPos1 == 0) {
                s_aIndex[b].iPos1 = k + 1;
                s_aIndex[b].uHash = h;
                break;
            }
            /* an earlier position with the same key stays: the first match wins */
            if (s_aIndex[b].uHash == h &&
                CardMatches(g_pSlots[s_aIndex[b].iPos1 - 1].iCard, e->pszName, len, chSide, chSet))
                break;
            b = (b + 1) & (n - 1);
        }
    }
    return 1;
}

void EndDeckCardLookups(void)
{
    free(s_aIndex);
    s_aIndex = NULL;
    s_nBuckets = 0;
    s_fWanted = false;
    s_fAllSlots = false;
}

/* First list position whose card has this deck name, side and set letter; -1 when none.
 * Hidden slots are found only in a run that asked for them. */
int FindDeckCard(const char *pszName, char chSide, char chSet)
{
    size_t len = strlen(pszName);
    if (s_fWanted) {
        s_fWanted = false;
        BuildDeckIndex();
    }
    if (s_nBuckets) {
        uint32_t h = HashKey(pszName, len, chSide, chSet);
        size_t b = h & (s_nBuckets - 1);
        while (s_aIndex[b].iPos1) {
            int k = s_aIndex[b].iPos1 - 1;
            if (s_aIndex[b].uHash == h && k < SearchedSlots() &&
                CardMatches(g_pSlots[k].iCard, pszName, len, chSide, chSet))
                return k;
            b = (b + 1) & (s_nBuckets - 1);
        }
        return -1;
    }
    for (int k = 0; k < SearchedSlots(); k++)
        if (CardMatches(g_pSlots[k].iCard, pszName, len, chSide, chSet))
            return k;
    return -1;
}
