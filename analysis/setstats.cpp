/* setstats.cpp - the Set Statistics view: per set the deck cards and the cards still
 * needed, the estimated value of the deck and the value of the needed cards, then per set
 * the list of its needed cards.
 *
 * The view keeps what it read of the visible list (each slot's set letter by list index;
 * each slot's card and quantity grouped by set letter, every group in list order; the
 * counts per set: 9 bytes a visible card) and what it left in the Deck Information list.
 * When nothing but quantities changed since, UpdateSetStatistics brings the list up to date
 * in the rows those changes touch: at a million visible cards a quantity key then costs
 * milliseconds instead of the second a list of every needed card takes to make anew.  Anything else (another order or filter, a value, the set list, a new
 * load, a list filled by someone else) makes the view build its rows anew. */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "analysis/deckstats.h"
#include "carddb/cardtable.h"
#include "carddb/pagealloc.h"
#include "carddb/priceguide.h"
#include "carddb/setlist.h"
#include "common/globals.h"

/* ---- what the view read of the visible list ------------------------------------------ */
static bool s_fRead = false;          /* the arrays below describe the last build */
static int s_nRead = 0;               /* g_nVisible then */
static int s_nAlloc = 0;
static unsigned char *s_aSetOf = nullptr; /* by list index: the set letter of its card */
static int *s_aiCard = nullptr;       /* by group place: the slot's card */
static int *s_anQty = nullptr;        /* by group place: its deck quantity */
static int s_aStart[257];             /* group of letter c: places s_aStart[c] ... s_aStart[c + 1] - 1,
                                         the slots of that letter in list order */
static long long s_aCards[256];       /* by set letter: the sum of the deck quantities */
static int s_aNeed[256];              /* by set letter: the slots without a quantity */
static SetListRow s_aSetList[SET_LIST_ROWS];
static unsigned s_nTableGen = 0, s_nValueGen = 0;

/* ---- what it left in a list box ------------------------------------------------------- */
#define TOP_ROWS_MAX (1 + SET_LIST_ROWS + 3)
#define TOP_ROW_CHARS 128
static HWND s_hList = NULL;           /* the list the rows were last written into */
static LPARAM s_stamp = 0;            /* the item data given to its first row */
static LPARAM s_nStamps = 0x5e750000;
static int s_nListRows = 0;           /* its rows then */
static int s_nTop = 0;                /* rows of the summary at its top */
static char s_aszTop[TOP_ROWS_MAX][TOP_ROW_CHARS];

/* Most quantity changes brought into the list one by one; beyond, the rows are made anew. */
#define MAX_QTY_CHANGES 64

/* A visible slot whose quantity is no longer the one read: its set letter c, its place k
 * in that set's group and its quantity now. */
struct QtyChange {
    unsigned char c;
    int k;
    int qty;
};

static unsigned char SetLetterOf(int iCard)
{
    return (unsigned char)g_pCards[iCard].pszCode[CODE_SET];
}

/* The list no longer shows what the view left there; what it read is dropped too. */
void ForgetSetStatistics(void)
{
    s_hList = NULL;
    s_fRead = false;
    FreePageArray(s_aSetOf);
    FreePageArray(s_aiCard);
    FreePageArray(s_anQty);
    s_aSetOf = nullptr;
    s_aiCard = s_anQty = nullptr;
    s_nAlloc = 0;
}

/* Reads every visible slot's set letter in list order, with the next cards fetched ahead,
 * counting each set's quantities and needed cards; then puts each slot's card and quantity
 * at its place in its set's group.  Returns 0 when memory is short (nothing is kept then). */
static int ReadVisibleList(void)
{
    const int n = g_nVisible;
    s_fRead = false;
    if (n > s_nAlloc) {
        ForgetSetStatistics();
        s_aSetOf = (unsigned char *)AllocPageArray((size_t)n, 1);
        s_aiCard = (int *)AllocPageArray((size_t)n, sizeof(int));
        s_anQty = (int *)AllocPageArray((size_t)n, sizeof(int));
        if (!s_aSetOf || !s_aiCard || !s_anQty) {
            ForgetSetStatistics();
            return 0;
        }
        s_nAlloc = n;
    }
    memset(s_aCards, 0, sizeof s_aCards);
    memset(s_aNeed, 0, sizeof s_aNeed);
    int count[257] = {0};
    for (int i = 0; i < n; i++) {
        if (i + PREFETCH_AHEAD < n)
            PREFETCH(&g_pCards[g_pSlots[i + PREFETCH_AHEAD].iCard]);
        if (i + PREFETCH_AHEAD / 2 < n)
            PREFETCH(g_pCards[g_pSlots[i + PREFETCH_AHEAD / 2].iCard].pszCode + CODE_SET);
        const CardSlot *slot = &g_pSlots[i];
        const unsigned char c = SetLetterOf(slot->iCard);
        s_aSetOf[i] = c;
        count[c + 1]++;
        s_aCards[c] += slot->nDeckQty;
        s_aNeed[c] += slot->nDeckQty == 0;
    }
    s_aStart[0] = 0;
    for (int c = 0; c < 256; c++)
        s_aStart[c + 1] = s_aStart[c] + count[c + 1];
    int fill[256];
    memcpy(fill, s_aStart, sizeof fill);
    for (int i = 0; i < n; i++) {
        const int k = fill[s_aSetOf[i]]++;
        s_aiCard[k] = g_pSlots[i].iCard;
        s_anQty[k] = g_pSlots[i].nDeckQty;
    }

    s_nRead = n;
    memcpy(s_aSetList, g_aSetList, sizeof s_aSetList);
    s_nTableGen = g_nCardTableGeneration;
    s_nValueGen = g_nValueGeneration;
    s_fRead = true;
    return 1;
}

/* The value of the deck (each card's value times its quantity) and of the needed cards,
 * summed set by set in set-list order and within a set in list order, in single
 * precision.  The values are read from the cards, fetched ahead: keeping a copy would cost
 * the view 4 bytes a visible card for the time it is shown. */
static void SumValues(float *pEstimated, float *pNeeded)
{
    float estimated = 0.0f, needed = 0.0f;
    for (int r = 0; r < SET_LIST_ROWS; r++) {
        unsigned char c = (unsigned char)g_aSetList[r][0];
        if (c == 0)
            continue;
        const int end = s_aStart[c + 1];
        for (int k = s_aStart[c]; k < end; k++) {
            if (k + PREFETCH_AHEAD < end)
                PREFETCH(&g_pCards[s_aiCard[k + PREFETCH_AHEAD]].flValue);
            const int qty = s_anQty[k];
            const float value = g_pCards[s_aiCard[k]].flValue;
            if (qty == 0)
                needed += value;
            else
                estimated += qty * value;
        }
    }
    *pEstimated = estimated;
    *pNeeded = needed;
}

/* The summary at the top of the view (header, a row per set with cards or needed cards,
 * a blank row and the two values) into rows; returns their number. */
static int FormatSummaryRows(char rows[TOP_ROWS_MAX][TOP_ROW_CHARS])
{
    int n = 0;
    snprintf(rows[n++], TOP_ROW_CHARS, "cards\tneed\tset");
    float estimated, needed;
    SumValues(&estimated, &needed);
    for (int r = 0; r < SET_LIST_ROWS; r++) {
        unsigned char c = (unsigned char)g_aSetList[r][0];
        if (c != 0 && (s_aCards[c] != 0 || s_aNeed[c] != 0))
            snprintf(rows[n++], TOP_ROW_CHARS, "%li\t%d\t%s", (long)ClampTotal(s_aCards[c]), s_aNeed[c],
                     g_aSetList[r] + 1);
    }
    snprintf(rows[n++], TOP_ROW_CHARS, " ");
    snprintf(rows[n++], TOP_ROW_CHARS, "estimated value: %.2f", estimated);
    snprintf(rows[n++], TOP_ROW_CHARS, "value of cards needed: %.2f", needed);
    return n;
}

/* Set Statistics into the row buffer: the summary, then for each set of the set list that
 * has visible cards a blank row, "<set> cards needed:" and a row naming each of its
 * visible cards without a quantity, in list order, or "(none)". */
void BuildSetStatistics(const StatsDeck *)
{
    s_hList = NULL;
    if (!ReadVisibleList())
        return;
    s_nTop = FormatSummaryRows(s_aszTop);
    for (int k = 0; k < s_nTop; k++)
        AddStatsRow(s_aszTop[k]);
    for (int r = 0; r < SET_LIST_ROWS; r++) {
        unsigned char c = (unsigned char)g_aSetList[r][0];
        if (c == 0 || s_aStart[c] == s_aStart[c + 1])
            continue;
        AddStatsRow(" ");
        AddStatsRowF("%s cards needed:", g_aSetList[r] + 1);
        const int end = s_aStart[c + 1];
        for (int k = s_aStart[c]; k < end; k++) {
            if (k + PREFETCH_AHEAD < end)
                PREFETCH(&g_pCards[s_aiCard[k + PREFETCH_AHEAD]]);
            if (k + PREFETCH_AHEAD / 2 < end)
                PREFETCH(g_pCards[s_aiCard[k + PREFETCH_AHEAD / 2]].pszName);
            if (s_anQty[k] == 0)
                AddCardRefRow("", g_pCards[s_aiCard[k]].pszName, s_aiCard[k]);
        }
        if (s_aNeed[c] == 0)
            AddStatsRow("(none)");
    }
}

/* The rows of Set Statistics, just built, are all in list hList: from now on the view
 * updates them there.  Its first row is marked with item data of its own, which any new
 * filling of the list clears. */
void SetStatisticsShownIn(HWND hList)
{
    s_hList = NULL;
    if (!s_fRead || !hList)
        return;
    s_stamp = ++s_nStamps;
    SendMessageA(hList, LB_SETITEMDATA, 0, s_stamp);
    if (SendMessageA(hList, LB_GETITEMDATA, 0, 0) != s_stamp)
        return;
    s_nListRows = (int)SendMessageA(hList, LB_GETCOUNT, 0, 0);
    s_hList = hList;
}

/* List row of the first needed card (or "(none)") of set-list row r's block, with the
 * needed counts as they are now. */
static int NeededRowsStart(int r)
{
    int row = s_nTop;
    for (int r2 = 0; r2 < r; r2++) {
        unsigned char c = (unsigned char)s_aSetList[r2][0];
        if (c == 0 || s_aStart[c] == s_aStart[c + 1])
            continue;
        row += 2 + (s_aNeed[c] > 0 ? s_aNeed[c] : 1);
    }
    return row + 2;
}

/* Brings the rows of a changed slot (at place k of set c's group, its quantity now qty)
 * into the list and the counts: when the card joins or leaves its set's needed cards, its row
 * goes in or out of every block of its set (and "(none)" out or in). */
static void ApplyQtyChange(HWND hList, const QtyChange &change)
{
    const unsigned char c = change.c;
    const int k = change.k, qty = change.qty;
    const int old = s_anQty[k];
    const int iCard = s_aiCard[k];
    s_aCards[c] += (long long)qty - old;
    if ((old == 0) != (qty == 0)) {
        /* the card's place among its set's needed cards */
        int pos = 0;
        for (int j = s_aStart[c]; j < k; j++)
            pos += s_anQty[j] == 0;
        char buf[256];
        const char *name = g_pCards[iCard].pszName ? g_pCards[iCard].pszName : "";
        size_t cb = FormatCardRef(NULL, 0, name, iCard);
        char *row = cb <= sizeof buf ? buf : (char *)malloc(cb);
        if (row)
            FormatCardRef(row, cb, name, iCard);
        const int needOld = s_aNeed[c];
        /* the blocks from the last up, so that each block's start is counted over blocks
         * not yet changed */
        for (int r = SET_LIST_ROWS - 1; r >= 0; r--) {
            if ((unsigned char)s_aSetList[r][0] != c)
                continue;
            int first = NeededRowsStart(r);
            if (qty != 0) {
                SendMessageA(hList, LB_DELETESTRING, (WPARAM)(first + pos), 0);
                if (needOld == 1)
                    SendMessageA(hList, LB_INSERTSTRING, (WPARAM)first, (LPARAM) "(none)");
            } else {
                if (needOld == 0)
                    SendMessageA(hList, LB_DELETESTRING, (WPARAM)first, 0);
                SendMessageA(hList, LB_INSERTSTRING, (WPARAM)(first + pos), (LPARAM)(row ? row : ""));
            }
        }
        if (row != buf)
            free(row);
        s_aNeed[c] = needOld + (qty == 0 ? 1 : -1);
    }
    s_anQty[k] = qty;
}

/* Makes the summary at the top of the list what the counts give now: the rows between the
 * unchanged ones at its start and its end are replaced. */
static void UpdateSummaryRows(HWND hList)
{
    char rows[TOP_ROWS_MAX][TOP_ROW_CHARS];
    const int n = FormatSummaryRows(rows);
    int same = 0;
    while (same < n && same < s_nTop && strcmp(rows[same], s_aszTop[same]) == 0)
        same++;
    int sameEnd = 0;
    while (sameEnd < n - same && sameEnd < s_nTop - same &&
           strcmp(rows[n - 1 - sameEnd], s_aszTop[s_nTop - 1 - sameEnd]) == 0)
        sameEnd++;
    for (int k = same; k < s_nTop - sameEnd; k++)
        SendMessageA(hList, LB_DELETESTRING, (WPARAM)same, 0);
    for (int k = same; k < n - sameEnd; k++)
        SendMessageA(hList, LB_INSERTSTRING, (WPARAM)k, (LPARAM)rows[k]);
    memcpy(s_aszTop, rows, sizeof rows);
    s_nTop = n;
}

/* Whether what the view read is of the same table, values, set list and visible length. */
static bool ReadIsOfTheseTables(void)
{
    return s_fRead && g_nVisible == s_nRead && s_nTableGen == g_nCardTableGeneration &&
           s_nValueGen == g_nValueGeneration && memcmp(s_aSetList, g_aSetList, sizeof s_aSetList) == 0;
}

/* Compares the visible slots, of the tables read (ReadIsOfTheseTables), with what was read,
 * walking the list and each slot's group together.  Returns the number of slots whose
 * quantity changed, their changes in a (in list order); -1 when more than nMax did, or
 * when a slot holds another card or one whose set letter reads otherwise now (it would
 * belong to another group). */
static int FindQtyChanges(QtyChange *a, int nMax)
{
    const int n = g_nVisible;
    int nChanged = 0;
    int fill[256];
    memcpy(fill, s_aStart, sizeof fill);
    for (int i = 0; i < n; i++) {
        const CardSlot *slot = &g_pSlots[i];
        const unsigned char c = s_aSetOf[i];
        const int k = fill[c]++;
        if (slot->iCard != s_aiCard[k])
            return -1;
        if (slot->nDeckQty != s_anQty[k]) {
            if (nChanged == nMax || SetLetterOf(slot->iCard) != c)
                return -1;
            a[nChanged++] = QtyChange{c, k, slot->nDeckQty};
        }
    }
    return nChanged;
}

/* Whether what the view read is the visible list as it is now: the same tables and, slot by
 * slot, the same cards and quantities. */
static bool ReadIsCurrent(void)
{
    return ReadIsOfTheseTables() && FindQtyChanges(nullptr, 0) == 0;
}

int GetSetStats(SetStats *p)
{
    if (!ReadIsCurrent()) {
        /* what is read now no longer describes the rows a list may show from the last read:
         * the view builds them anew at its next refresh */
        s_hList = NULL;
        if (!ReadVisibleList())
            return 0;
    }
    for (int r = 0; r < SET_LIST_ROWS; r++) {
        const unsigned char c = (unsigned char)g_aSetList[r][0];
        p->sets[r] = c == 0 ? SetGroup{0, 0, 0, 0}
                            : SetGroup{ClampTotal(s_aCards[c]), s_aNeed[c], s_aStart[c + 1] - s_aStart[c], s_aStart[c]};
    }
    SumValues(&p->flEstimated, &p->flNeeded);
    p->piCard = s_aiCard;
    p->pnQty = s_anQty;
    return 1;
}

/* Brings Set Statistics in hList up to date when hList still shows what the view left and
 * only the quantities of at most MAX_QTY_CHANGES visible slots changed since: the list then
 * ends as a new build would leave it (rows, no selection, the same top row).  Returns 1
 * when done, 0 when the rows must be built anew. */
int UpdateSetStatistics(HWND hList)
{
    if (!hList || hList != s_hList || !ReadIsOfTheseTables())
        return 0;
    if (SendMessageA(hList, LB_GETCOUNT, 0, 0) != s_nListRows || SendMessageA(hList, LB_GETITEMDATA, 0, 0) != s_stamp)
        return 0;
    QtyChange aChanged[MAX_QTY_CHANGES];
    const int nChanged = FindQtyChanges(aChanged, MAX_QTY_CHANGES);
    if (nChanged < 0)
        return 0;
    LRESULT iTop = SendMessageA(hList, LB_GETTOPINDEX, 0, 0);
    SendMessageA(hList, WM_SETREDRAW, FALSE, 0);
    for (int k = 0; k < nChanged; k++)
        ApplyQtyChange(hList, aChanged[k]);
    UpdateSummaryRows(hList);
    s_nListRows = (int)SendMessageA(hList, LB_GETCOUNT, 0, 0);
    SendMessageA(hList, LB_SETCURSEL, (WPARAM)-1, 0);
    SendMessageA(hList, LB_SETTOPINDEX, (WPARAM)iTop, 0);
    SendMessageA(hList, WM_SETREDRAW, TRUE, 0);
    return 1;
}
