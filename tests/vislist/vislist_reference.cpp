/* vislist_reference.cpp - the quadratic visible-list procedures the tests compare with. */
#include "vislist_reference.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "carddb/cardtable.h"
#include "carddb/setlist.h"
#include "common/globals.h"

static const char *CodeOf(int i) { return g_pCards[i].pszCode; }

void RefMakeSortKey(char *pszOut, const char *pszKey, int iCard)
{
    int pos = 0;
    pszOut[0] = '\0';
    if (!g_pCards[iCard].fLoaded || !*pszKey)
        return;
    const char *c = CodeOf(iCard);
    for (const char *k = pszKey; *k; k++) {
        char ch = 'Z';
        switch (*k) {
        case 'S': ch = c[12] == 'l' ? 'A' : c[12] == 'd' ? 'B' : 'C'; break;
        case 'T':
            for (int r = 0; r < SET_LIST_ROWS; r++) {
                if (g_aSetList[r][0] == c[11]) {
                    ch = (char)('A' + r);
                    break;
                }
            }
            break;
        case 'Y': {
            size_t len = strlen(g_szTypeOrder);
            for (size_t p = 0; p < len; p++) {
                if (g_szTypeOrder[p] == c[1]) {
                    ch = (char)('A' + p);
                    break;
                }
            }
            break;
        }
        case 'Z': ch = c[2]; break;
        case 'R': ch = c[9] == 'R' ? 'A' : c[9] == 'U' ? 'B' : c[9] == 'C' ? 'C' : 'D'; break;
        case '2': ch = c[10]; break;
        case 'D': ch = c[0]; break;
        case 'L': ch = c[3]; break;
        case 'F': ch = c[4]; break;
        case 'P': ch = (c[5] >= '0' && c[5] <= '9') ? (char)(58 - c[5]) : '0'; break;
        case 'A': ch = (c[6] >= '0' && c[6] <= '9') ? (char)(58 - c[6]) : '0'; break;
        case 'V':
            sprintf(pszOut + pos, "%3.2f", 900.0 - g_pCards[iCard].flValue);
            pos += 6;
            continue;
        }
        pszOut[pos++] = ch;
        pszOut[pos] = '\0';
    }
    pszOut[pos] = '\0';
}

/* Case-insensitive byte comparison: ASCII letters folded, unsigned, a prefix first. */
static int RefCompare(const std::string &x, const std::string &y)
{
    size_t i = 0;
    for (;; i++) {
        unsigned char a = i < x.size() ? (unsigned char)x[i] : 0;
        unsigned char b = i < y.size() ? (unsigned char)y[i] : 0;
        if (a >= 'A' && a <= 'Z')
            a = (unsigned char)(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z')
            b = (unsigned char)(b - 'A' + 'a');
        if (a != b)
            return a < b ? -1 : 1;
        if (a == 0)
            return 0;
    }
}

void RefSortCardList(const char *pszKey)
{
    const int n = g_nCards;
    if (n <= 1)
        return;
    std::vector<std::string> s((size_t)n);
    for (int i = 0; i < n; i++) {
        char key[512], both[1024];
        RefMakeSortKey(key, pszKey, i);
        snprintf(both, sizeof(both), "%s%s", key, g_pCards[i].pszName);
        s[(size_t)i] = both;
    }
    std::vector<int> idx((size_t)n);
    for (int i = 0; i < n; i++)
        idx[(size_t)i] = i;
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int p = 0; p + 1 < n; p++) {
            if (RefCompare(s[(size_t)idx[(size_t)p]], s[(size_t)idx[(size_t)p + 1]]) > 0) {
                std::swap(idx[(size_t)p], idx[(size_t)p + 1]);
                swapped = true;
            }
        }
    }
    for (int p = 0; p < n; p++)
        g_pCards[idx[(size_t)p]].nRank = p;
    RefReorderSlots();
}

static int Weight(int k)
{
    return g_pCards[g_pSlots[k].iCard].nRank + (g_pSlots[k].fVisible != 1 ? g_nMaxCards : 0);
}

void RefReorderSlots(void)
{
    const int nVis = g_nVisible;
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int k = 0; k + 1 < nVis; k++) {
            if (Weight(k) > Weight(k + 1)) {
                std::swap(g_pSlots[k], g_pSlots[k + 1]);
                swapped = true;
            }
        }
    }
    for (int k = 0; k < nVis; k++) {
        if (g_pSlots[k].fVisible == 0) {
            g_nVisible = k;
            break;
        }
    }
}

void RefReorderAllSlots(void)
{
    g_nVisible = g_nCards;
    RefReorderSlots();
}

int RefExcludeCards(int iPos, char ch, int fKeepUsed)
{
    int count = 0;
    for (int k = 0; k < g_nVisible; k++) {
        if (CodeOf(g_pSlots[k].iCard)[iPos] == ch && !(fKeepUsed == 1 && g_pSlots[k].nDeckQty != 0)) {
            g_pSlots[k].fVisible = 0;
            count++;
        }
    }
    RefReorderSlots();
    return count;
}

/* The slot of card i, searching all g_nCards slots. */
static CardSlot &SlotOf(int i)
{
    for (int k = 0; k < g_nCards; k++)
        if (g_pSlots[k].iCard == i)
            return g_pSlots[k];
    return g_pSlots[0];
}

int RefIncludeCards(int iPos, char ch)
{
    int count = 0;
    for (int i = 0; i < g_nCards; i++) {
        if (ch == '*' || CodeOf(i)[iPos] == ch) {
            CardSlot &s = SlotOf(i);
            if (s.fVisible == 0) {
                s.fVisible = 1;
                count++;
            }
        }
    }
    RefReorderAllSlots();
    return count;
}

bool RefIsReprintPair(int a, int b)
{
    const char *ca = CodeOf(a), *cb = CodeOf(b);
    return strcmp(g_pCards[a].pszName, g_pCards[b].pszName) == 0 && ca[12] == cb[12] &&
           (ca[16] == cb[11] || ca[11] == cb[11]) && !(ca[16] == '0' && cb[16] == '0');
}

/* Kept printing and reprint of the pair (a, b). */
static void KeptAndReprint(int a, int b, int *pK, int *pR)
{
    if (CodeOf(b)[16] == '0') {
        *pK = b;
        *pR = a;
    } else {
        *pK = a;
        *pR = b;
    }
}

static int Add(int a, int b) { return (int)((unsigned)a + (unsigned)b); }

int RefMostPairsOfOneCard(void)
{
    std::vector<int> pairs((size_t)g_nCards, 0);
    int most = 0;
    for (int a = g_nCards - 1; a >= 0; a--)
        for (int b = 0; b < a; b++)
            if (RefIsReprintPair(a, b)) {
                most = std::max(most, ++pairs[(size_t)a]);
                most = std::max(most, ++pairs[(size_t)b]);
            }
    return most;
}

/* Merges and splits over every loaded card, also while nothing is visible, so merge and
 * split always alternate over the same cards. */
int RefCombineWhiteBorder(int fPairwiseOwnQty)
{
    const int n = g_nCards;
    int found = 0;
    std::vector<char> paired((size_t)n, 0), reprint((size_t)n, 0);
    for (int a = n - 1; a >= 0; a--) {
        for (int b = 0; b < a; b++) {
            if (RefIsReprintPair(a, b)) {
                int K, R;
                KeptAndReprint(a, b, &K, &R);
                paired[(size_t)K] = paired[(size_t)R] = 1;
                reprint[(size_t)R] = 1;
                found = 1;
            }
        }
    }
    if (g_fCombineWB) {
        if (!fPairwiseOwnQty)
            for (int i = 0; i < n; i++)
                if (paired[(size_t)i])
                    SlotOf(i).nOwnQty = SlotOf(i).nDeckQty;
        for (int a = n - 1; a >= 0; a--) {
            for (int b = 0; b < a; b++) {
                if (!RefIsReprintPair(a, b))
                    continue;
                int K, R;
                KeptAndReprint(a, b, &K, &R);
                CardSlot &k = SlotOf(K), &r = SlotOf(R);
                if (fPairwiseOwnQty)
                    k.nOwnQty = k.nDeckQty;
                k.nDeckQty = Add(k.nDeckQty, r.nDeckQty);
                if (fPairwiseOwnQty)
                    r.nOwnQty = r.nDeckQty;
                r.nDeckQty = 0;
                r.fVisible = 0;
            }
        }
    } else {
        std::vector<char> restored((size_t)n, 0);
        for (int a = n - 1; a >= 1; a--) {
            for (int b = 0; b < a; b++) {
                if (!RefIsReprintPair(a, b))
                    continue;
                int K, R;
                KeptAndReprint(a, b, &K, &R);
                for (int i : {K, R}) {
                    if (fPairwiseOwnQty || !restored[(size_t)i]) {
                        SlotOf(i).nDeckQty = SlotOf(i).nOwnQty;
                        SlotOf(i).nOwnQty = 0;
                        restored[(size_t)i] = 1;
                    }
                }
                const char side = CodeOf(R)[12];
                if (!((side == 'l' && g_fExLight == 1) || (side == 'd' && g_fExDark == 1)))
                    SlotOf(R).fVisible = 1;
            }
        }
    }
    RefReorderAllSlots();
    return found;
}

int RefHideWhiteBorder(void)
{
    if (g_nVisible == 0)
        return 0;
    int hid = 0;
    for (int a = g_nCards - 1; a >= 1; a--) {
        for (int b = 0; b < a; b++) {
            if (!RefIsReprintPair(a, b))
                continue;
            int K, R;
            KeptAndReprint(a, b, &K, &R);
            if (SlotOf(R).fVisible) {
                SlotOf(R).fVisible = 0;
                hid = 1;
            }
        }
    }
    RefReorderAllSlots();
    return hid;
}
