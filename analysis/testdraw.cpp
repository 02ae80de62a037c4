/* testdraw.cpp - the test draw: the deck's positions, the generator, the eight positions
 * drawn without replacement and the hand written into the Deck Information list. */
#include "analysis/testdraw.h"

#include <algorithm>

#include "analysis/deckinfo.h"
#include "carddb/cardtable.h"
#include "resource.h"

/* The generator's state, 1 at program start. */
static uint32_t s_uDrawState = 1;

int NextDrawNumber(void)
{
    s_uDrawState = s_uDrawState * 214013u + 2531011u;
    return (int)((s_uDrawState >> 16) & 0x7FFF);
}

void SetDrawGeneratorState(uint32_t s)
{
    s_uDrawState = s;
}

/* Deck positions: the sum of the visible slots' positive deck quantities.  A negative
 * quantity (possible only from a damaged deck file) occupies no position and takes none
 * away from the cards that do; the sum is 64-bit so that large quantities cannot wrap. */
static int64_t CountDeckPositions(void)
{
    int64_t n = 0;
    for (int k = 0; k < g_nVisible; k++)
        if (g_pSlots[k].nDeckQty > 0)
            n += g_pSlots[k].nDeckQty;
    return n;
}

/* A random position below n.  Up to 32768 positions it is one generator number modulo n,
 * so a deck of that size gets one fixed hand for each seed of the generator.  A
 * larger deck joins numbers of 15 bits each until their range is at least 2^15 times n, so
 * every position can be drawn and none is noticeably favoured. */
static int64_t NextDrawPosition(int64_t n)
{
    const uint64_t kRange15 = 32768;
    if ((uint64_t)n <= kRange15)
        return NextDrawNumber() % n;
    uint64_t r = 0, range = 1;
    while ((range >> 15) < (uint64_t)n && range < ((uint64_t)1 << 60)) {
        r = (r << 15) | (uint64_t)NextDrawNumber();
        range <<= 15;
    }
    return (int64_t)(r % (uint64_t)n);
}

int DrawPositionToSlot(int64_t position)
{
    int64_t p = 0;
    for (int k = 0; k < g_nVisible; k++) {
        int q = g_pSlots[k].nDeckQty;
        if (q <= 0)
            continue;
        if (position >= p && position < p + q)
            return k;
        p += q;
    }
    return 0;
}

/* The six rows that stand in for a hand when the deck holds fewer than eight cards. */
static void ListTooFewCards(HWND hList)
{
    static const char *const aRows[] = {
        "The Test Draw will draw eight", "cards from your deck.  There",
        "are currently less than eight.", "", "Try again when you have at least", "eight cards.",
    };
    SendMessageA(hList, LB_RESETCONTENT, 0, 0);
    for (const char *row : aRows)
        SendMessageA(hList, LB_ADDSTRING, 0, (LPARAM)row);
}

void TestDraw(HWND hDlg)
{
    if (!hDlg)
        return;
    HWND hList = GetDlgItem(hDlg, IDC_DECKINFO_LIST);
    const int64_t n = CountDeckPositions();
    ShowListOverPicture(hDlg);
    if (n < TEST_DRAW_CARDS) {
        ListTooFewCards(hList);
        return;
    }
    SetWindowTextA(hDlg, "Test Draw");

    int64_t aDrawn[TEST_DRAW_CARDS];
    std::fill(aDrawn, aDrawn + TEST_DRAW_CARDS, (int64_t)-1);
    for (int i = 0; i < TEST_DRAW_CARDS;) {
        int64_t r = NextDrawPosition(n);
        if (std::find(aDrawn, aDrawn + TEST_DRAW_CARDS, r) == aDrawn + TEST_DRAW_CARDS)
            aDrawn[i++] = r;
    }
    std::sort(aDrawn, aDrawn + TEST_DRAW_CARDS);

    SendMessageA(hList, WM_SETREDRAW, FALSE, 0);
    SendMessageA(hList, LB_RESETCONTENT, 0, 0);
    for (int64_t position : aDrawn) {
        const CardEntry *c = &g_pCards[g_pSlots[DrawPositionToSlot(position)].iCard];
        SendMessageA(hList, LB_ADDSTRING, 0, (LPARAM)(c->pszName ? c->pszName : ""));
    }
    SendMessageA(hList, WM_SETREDRAW, TRUE, 0);
}
