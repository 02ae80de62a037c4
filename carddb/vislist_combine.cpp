/* vislist_combine.cpp - white-border combining: finding the reprint pairs among the
 * printings of each card, merging the reprints' deck quantities into the kept printing and
 * hiding the reprints, splitting them again, and hiding them again after an include.
 *
 * Two loaded cards a and b (b < a in table order) form a reprint pair when their names and
 * sides are equal, a's first-printing letter (code position 16) or a's set letter equals b's
 * set letter, and not both are first printings (position 16 "0").  The kept printing is b
 * when b is a first printing, otherwise a; the other one is the reprint.  Pairs are worked
 * through with a from the last card down and b upwards.
 *
 * Pairs only form within one name and side, so the cards are grouped by a hash of the two
 * and each group is worked through on its own, in time that grows with n log n instead of
 * with every pair of cards. */
#include "win32.h"
#include "carddb/cardtable.h"
#include "carddb/vislist.h"
#include "common/globals.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

/* role bits of a card */
#define ROLE_PAIRED 1   /* in at least one reprint pair */
#define ROLE_REPRINT 2  /* the reprint of at least one pair */

/* A card's set letter and first-printing letter (code positions 11 and 16). */
struct SetLetters {
    char chSet, chFirst;
    bool IsFirstPrinting(void) const { return chFirst == '0'; }
};

/* Cards that share a name and a side, each group's members in ascending table order; only
 * groups of two or more loaded cards are kept.  The letters of every card are read once, in
 * table order, with the grouping: the members of a group lie all over the table, and
 * reading them through the cards' entries was a fetch from a random place of the card data
 * for every look-up. */
struct PrintingGroups {
    std::vector<int> members;
    std::vector<int> start;  /* group g is members[start[g] .. start[g+1]-1] */
    std::vector<SetLetters> letters;  /* by card */
};

/* A set of code-line characters. */
struct LetterSet {
    uint64_t bits[4] = {0, 0, 0, 0};
    void Add(char ch) { unsigned char u = (unsigned char)ch; bits[u >> 6] |= (uint64_t)1 << (u & 63); }
    bool Has(char ch) const { unsigned char u = (unsigned char)ch; return (bits[u >> 6] >> (u & 63)) & 1; }
};

static char Code(int iCard, int iPos) { return g_pCards[iCard].pszCode[iPos]; }

/* Quantity sum that wraps like the machine's integers instead of overflowing. */
static int AddQty(int a, int b) { return (int)((unsigned)a + (unsigned)b); }

static uint64_t HashNameSide(const char *pszName, char chSide)
{
    uint64_t h = 1469598103934665603ull;
    for (const unsigned char *p = (const unsigned char *)pszName; *p; p++)
        h = (h ^ *p) * 1099511628211ull;
    h = (h ^ (unsigned char)chSide) * 1099511628211ull;
    return h ^ (h >> 29);
}

/* Groups the loaded cards 0 .. g_nCards-1 by exact name and side through an open-addressing
 * hash table. */
static void FindPrintingGroups(PrintingGroups *pg)
{
    const int n = g_nCards;
    size_t cap = 16;
    while (cap < (size_t)n * 2)
        cap <<= 1;
    std::vector<int> table(cap, -1);          /* first card of a group, or -1 */
    std::vector<int> groupOf((size_t)n, -1);
    std::vector<int> size;                    /* cards per group id */
    pg->letters.assign((size_t)n, SetLetters{0, 0});
    for (int i = 0; i < n; i++) {
        const CardEntry &e = g_pCards[i];
        if (!e.fLoaded || !e.pszName || !e.pszCode)
            continue;
        pg->letters[(size_t)i] = SetLetters{e.pszCode[CODE_SET], e.pszCode[CODE_FIRSTSET]};
        const char chSide = e.pszCode[CODE_SIDE];
        size_t h = (size_t)HashNameSide(e.pszName, chSide) & (cap - 1);
        while (table[h] >= 0) {
            const CardEntry &f = g_pCards[table[h]];
            if (f.pszCode[CODE_SIDE] == chSide && strcmp(f.pszName, e.pszName) == 0)
                break;
            h = (h + 1) & (cap - 1);
        }
        if (table[h] < 0) {
            table[h] = i;
            groupOf[(size_t)i] = (int)size.size();
            size.push_back(1);
        } else {
            groupOf[(size_t)i] = groupOf[(size_t)table[h]];
            size[(size_t)groupOf[(size_t)i]]++;
        }
    }
    /* Lay the groups of two or more out one after another, members in table order. */
    std::vector<int> offset(size.size(), -1);
    pg->members.clear();
    pg->start.clear();
    int total = 0;
    for (size_t g = 0; g < size.size(); g++) {
        if (size[g] >= 2) {
            offset[g] = total;
            pg->start.push_back(total);
            total += size[g];
        }
    }
    pg->start.push_back(total);
    pg->members.resize((size_t)total);
    for (int i = 0; i < n; i++) {
        int g = groupOf[(size_t)i];
        if (g >= 0 && offset[(size_t)g] >= 0)
            pg->members[(size_t)offset[(size_t)g]++] = i;
    }
}

/* Sets the role bits of the g members m (ascending) of one group.  A card a pairs with a
 * lower b when b's set letter is a's set letter or a's first-printing letter (not both
 * first printings); the reprint of such a pair is a when b is a first printing, else b. */
static void MarkPairRoles(const int *m, int g, const SetLetters *L, unsigned char *role)
{
    /* Upwards: the set letters of the lower first printings and of the lower reprints. */
    LetterSet lowFirst, lowReprint;
    for (int j = 0; j < g; j++) {
        const int a = m[j];
        const char chSet = L[a].chSet, chFirst = L[a].chFirst;
        const bool first = L[a].IsFirstPrinting();
        const bool withFirst = lowFirst.Has(chSet) || lowFirst.Has(chFirst);
        const bool withReprint = lowReprint.Has(chSet) || lowReprint.Has(chFirst);
        if (first ? withReprint : (withFirst || withReprint))
            role[a] |= ROLE_PAIRED;
        if (!first && withFirst)
            role[a] |= ROLE_REPRINT;
        (first ? lowFirst : lowReprint).Add(chSet);
    }
    /* Downwards: the set and first-printing letters of the higher cards, by kind. */
    LetterSet highFirst, highReprint;
    for (int j = g - 1; j >= 0; j--) {
        const int b = m[j];
        const char chSet = L[b].chSet;
        const bool first = L[b].IsFirstPrinting();
        const bool byFirst = highFirst.Has(chSet), byReprint = highReprint.Has(chSet);
        if (first ? byReprint : (byFirst || byReprint))
            role[b] |= ROLE_PAIRED;
        if (!first && (byFirst || byReprint))
            role[b] |= ROLE_REPRINT;
        LetterSet &high = first ? highFirst : highReprint;
        high.Add(chSet);
        high.Add(L[b].chFirst);
    }
}

/* One group's printings sorted by set letter, then table order: the reprints and the first
 * printings apart, so that the members with a given set letter are one run. */
struct LetterRuns {
    const SetLetters *L;
    std::vector<int> reprints, firsts;
    std::vector<unsigned char> collected;  /* per reprints entry: its run was collected */

    std::pair<int, int> Run(const std::vector<int> &v, char chSet) const
    {
        const SetLetters *l = L;
        auto lo = std::lower_bound(v.begin(), v.end(), chSet, [l](int i, char ch) { return l[i].chSet < ch; });
        auto hi = std::upper_bound(lo, v.end(), chSet, [l](char ch, int i) { return ch < l[i].chSet; });
        return {(int)(lo - v.begin()), (int)(hi - v.begin())};
    }
};

/* Smallest first printing with a table index in (lo, hi) among the runs f1 and f2 of
 * runs.firsts; -1 when there is none. */
static int FirstPrintingBetween(const LetterRuns &runs, std::pair<int, int> f1, std::pair<int, int> f2,
                                int lo, int hi)
{
    int best = -1;
    for (const auto &f : {f1, f2}) {
        auto b = runs.firsts.begin() + f.first, e = runs.firsts.begin() + f.second;
        auto it = std::upper_bound(b, e, lo);
        if (it != e && *it < hi && (best < 0 || *it < best))
            best = *it;
    }
    return best;
}

/* The deck quantities flow of a merge within one group, pair by pair in the order above:
 * the kept printing takes the reprint's deck quantity and the reprint's becomes 0.
 *
 * For a card a, its partners below are the first printings and reprints whose set letter is
 * a's set or first-printing letter (only reprints when a is a first printing).  Going up
 * through them, a hands what it holds to each first printing and takes each reprint's.  A
 * reprint only ever loses its quantity until it is itself worked through as a, so once a
 * run of reprints has been collected for one a, every later (lower) a finds it all at 0 and
 * can pass it by: each run is collected once and the work stays n log n. */
static void FlowGroupQuantities(const int *m, int g, const SetLetters *L, const std::vector<int> &slotOf)
{
    LetterRuns runs;
    runs.L = L;
    for (int j = 0; j < g; j++)
        (L[m[j]].IsFirstPrinting() ? runs.firsts : runs.reprints).push_back(m[j]);
    auto bySet = [L](int x, int y) { return L[x].chSet < L[y].chSet; };
    std::stable_sort(runs.reprints.begin(), runs.reprints.end(), bySet);
    std::stable_sort(runs.firsts.begin(), runs.firsts.end(), bySet);
    runs.collected.assign(runs.reprints.size(), 0);

    auto deck = [&](int iCard) -> int & { return g_pSlots[slotOf[(size_t)iCard]].nDeckQty; };
    std::vector<int> gathered;

    for (int j = g - 1; j >= 0; j--) {
        const int a = m[j];
        if (slotOf[(size_t)a] < 0)
            continue;
        const char chSet = L[a].chSet, chFirst = L[a].chFirst;
        const bool first = L[a].IsFirstPrinting();

        /* The reprints below a in runs not yet collected, in table order. */
        gathered.clear();
        std::pair<int, int> r1 = runs.Run(runs.reprints, chSet);
        std::pair<int, int> r2 = chFirst != chSet ? runs.Run(runs.reprints, chFirst)
                                                  : std::pair<int, int>(0, 0);
        for (const auto &r : {r1, r2}) {
            if (r.first >= r.second || runs.collected[(size_t)r.first])
                continue;
            runs.collected[(size_t)r.first] = 1;
            for (int q = r.first; q < r.second && runs.reprints[(size_t)q] < a; q++)
                if (slotOf[(size_t)runs.reprints[(size_t)q]] >= 0)
                    gathered.push_back(runs.reprints[(size_t)q]);
        }
        std::sort(gathered.begin(), gathered.end());

        int x = deck(a);
        if (first) {
            for (int b : gathered) {
                x = AddQty(x, deck(b));
                deck(b) = 0;
            }
        } else {
            std::pair<int, int> f1 = runs.Run(runs.firsts, chSet);
            std::pair<int, int> f2 = chFirst != chSet ? runs.Run(runs.firsts, chFirst)
                                                      : std::pair<int, int>(0, 0);
            int prev = -1;
            for (int b : gathered) {
                int f = FirstPrintingBetween(runs, f1, f2, prev, b);
                if (f >= 0 && slotOf[(size_t)f] >= 0) {
                    deck(f) = AddQty(deck(f), x);
                    x = 0;
                }
                x = AddQty(x, deck(b));
                deck(b) = 0;
                prev = b;
            }
            int f = FirstPrintingBetween(runs, f1, f2, prev, a);
            if (f >= 0 && slotOf[(size_t)f] >= 0) {
                deck(f) = AddQty(deck(f), x);
                x = 0;
            }
        }
        deck(a) = x;
    }
}

/* Finds every card's role in the reprint pairs.  slotOf receives each card's list index
 * (-1 for none).  Returns 1 when at least one pair exists. */
static int FindReprintPairs(PrintingGroups *pg, std::vector<unsigned char> *role, std::vector<int> *slotOf)
{
    const int n = g_nCards;
    FindPrintingGroups(pg);
    role->assign((size_t)n, 0);
    for (size_t g = 0; g + 1 < pg->start.size(); g++)
        MarkPairRoles(pg->members.data() + pg->start[g], pg->start[g + 1] - pg->start[g], pg->letters.data(),
                      role->data());

    slotOf->assign((size_t)n, -1);
    for (int k = n - 1; k >= 0; k--) {
        int i = g_pSlots[k].iCard;
        if (i >= 0 && i < n)
            (*slotOf)[(size_t)i] = k;
    }
    for (int i = 0; i < n; i++)
        if ((*role)[(size_t)i] & ROLE_PAIRED)
            return 1;
    return 0;
}

/* Whether the one-side view currently hides the side of card iCard. */
static bool SideExcluded(int iCard)
{
    const char chSide = Code(iCard, CODE_SIDE);
    return (chSide == 'l' && g_fExLight == 1) || (chSide == 'd' && g_fExDark == 1);
}

/* The quantities of a merge (fMerge 1) or a split (0) over the pairs found: merging keeps
 * every paired printing's own deck quantity in nOwnQty, then the kept printings take their
 * reprints' deck quantities and the reprints keep 0; splitting gives every paired printing
 * its own quantity back (nOwnQty becomes 0).  Which slots are visible is not touched.
 *
 * The own quantities are taken once, before any quantity moves, and given back once: a
 * first printing with two reprints (or any printing in two pairs) gets exactly its own
 * count back, where storing and restoring them pair by pair would overwrite and lose it. */
static void MoveWhiteBorderQuantities(const PrintingGroups &pg, const std::vector<unsigned char> &role,
                                      const std::vector<int> &slotOf, int fMerge)
{
    const int n = g_nCards;
    if (fMerge) {
        for (int i = 0; i < n; i++)
            if ((role[(size_t)i] & ROLE_PAIRED) && slotOf[(size_t)i] >= 0)
                g_pSlots[slotOf[(size_t)i]].nOwnQty = g_pSlots[slotOf[(size_t)i]].nDeckQty;
        for (size_t g = 0; g + 1 < pg.start.size(); g++)
            FlowGroupQuantities(pg.members.data() + pg.start[g], pg.start[g + 1] - pg.start[g], pg.letters.data(),
                                slotOf);
    } else {
        for (int i = 0; i < n; i++) {
            if (!(role[(size_t)i] & ROLE_PAIRED) || slotOf[(size_t)i] < 0)
                continue;
            CardSlot &s = g_pSlots[slotOf[(size_t)i]];
            s.nDeckQty = s.nOwnQty;
            s.nOwnQty = 0;
        }
    }
}

/* Merging (g_fCombineWB 1): the quantities move as above and the reprints are hidden.
 * Splitting (0): the quantities move back and the reprints become visible again unless
 * their side is excluded.  Both run over every loaded card, hidden or not, also when
 * nothing is visible: each split finds the own quantities that the merge before it stored,
 * so no deck quantity is ever lost to a toggle made while the list was empty.  Then every
 * slot is reordered.  Returns 1 when a pair was found. */
int CombineWhiteBorder(void)
{
    PrintingGroups pg;
    std::vector<unsigned char> role;
    std::vector<int> slotOf;
    const int fFound = FindReprintPairs(&pg, &role, &slotOf);
    const int n = g_nCards;

    MoveWhiteBorderQuantities(pg, role, slotOf, g_fCombineWB);
    for (int i = 0; i < n; i++) {
        if (!(role[(size_t)i] & ROLE_REPRINT) || slotOf[(size_t)i] < 0)
            continue;
        if (g_fCombineWB)
            g_pSlots[slotOf[(size_t)i]].fVisible = 0;
        else if (!SideExcluded(i))
            g_pSlots[slotOf[(size_t)i]].fVisible = 1;
    }
    ReorderAllSlots();
    return fFound;
}

/* The quantities of CombineWhiteBorder alone (see vislist.h). */
void MoveWhiteBorderQuantities(int fMerge)
{
    PrintingGroups pg;
    std::vector<unsigned char> role;
    std::vector<int> slotOf;
    FindReprintPairs(&pg, &role, &slotOf);
    MoveWhiteBorderQuantities(pg, role, slotOf, fMerge);
}

/* Hides the reprint of every reprint pair (exactly the cards a merge hides), leaving every
 * quantity as it is; used after all cards were made visible while combining is on, so the
 * list looks as it did after the merge.  Nothing happens with an empty visible list.
 * Reorders every slot and returns 1 when a visible card was hidden. */
int HideWhiteBorder(void)
{
    if (g_nVisible == 0)
        return 0;
    PrintingGroups pg;
    std::vector<unsigned char> role;
    std::vector<int> slotOf;
    FindReprintPairs(&pg, &role, &slotOf);
    int fHid = 0;
    for (int i = 0; i < g_nCards; i++) {
        if (!(role[(size_t)i] & ROLE_REPRINT) || slotOf[(size_t)i] < 0)
            continue;
        CardSlot &s = g_pSlots[slotOf[(size_t)i]];
        if (s.fVisible) {
            s.fVisible = 0;
            fHid = 1;
        }
    }
    ReorderAllSlots();
    return fHid;
}
