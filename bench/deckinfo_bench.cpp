/* deckinfo_bench.cpp - how long the Deck Information window takes to rebuild each of its
 * statistics views at --cards=N visible cards (default 100,000), as it does after every
 * quantity change.
 *
 * The cards lie in memory as the card data file puts them (code, name, lore and game text
 * of one card after another, about 600 bytes per card) and the list is in a shuffled order,
 * as after sorting, so that reading a card's code line costs what it costs in the program.
 * Two decks: a playing deck of 60 cards, and a collection-sized "deck" with a quantity on
 * every tenth card.  BM_BuildView measures the statistics alone (the rows in memory);
 * BM_RefreshDeckInfo the whole refresh of the real dialog, list box included;
 * BM_RedrawCharts the refresh and repaint of the charts (also with every card in the deck),
 * which must take less than a frame of 16 ms. */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "analysis/deckinfo.h"
#include "analysis/deckstats.h"
#include "bench_program.h"
#include "bench_status.h"
#include "carddb/cardtable.h"
#include "carddb/setlist.h"
#include "resource.h"
#include "common/globals.h"
#include "testing.h"

namespace {

int s_nCards = 0;
constexpr int kTextPerCard = 600;

std::vector<char> s_text;
HWND s_hwndOwner = NULL;

/* s_nCards cards of every type, subtype, destiny and set, both sides, in a shuffled list. */
void BuildCards(void)
{
    static const char kTypes[] = "CCCLSVIEWDNJR";
    static const char kSubs[] = "IRADJPMTSCFBULU0";
    static const char kSets[] = "paUEhHdcJeWzRsnPjSi";
    if (!AllocCardTables(s_nCards)) {
        fprintf(stderr, "out of memory\n");
        exit(1);
    }
    s_text.assign((size_t)s_nCards * kTextPerCard, '\0');
    std::mt19937 rng(7);
    for (int i = 0; i < s_nCards; i++) {
        char *p = &s_text[(size_t)i * kTextPerCard];
        char code[CODE_LEN + 1];
        memset(code, '0', CODE_LEN);
        code[CODE_LEN] = '\0';
        code[CODE_DESTINY] = (char)('0' + rng() % 10);
        code[CODE_TYPE] = kTypes[rng() % (sizeof kTypes - 1)];
        code[CODE_SUBTYPE] = kSubs[rng() % (sizeof kSubs - 1)];
        for (int pos = 3; pos <= 8; pos++)
            code[pos] = (rng() % 4 == 0) ? 'Y' : (char)('0' + rng() % 13);
        code[CODE_SET] = kSets[rng() % (sizeof kSets - 1)];
        code[CODE_SIDE] = (rng() & 1) ? 'l' : 'd';
        code[CODE_SPECIAL] = (rng() & 1) ? 'N' : 'X';
        memcpy(p, code, CODE_LEN + 1);
        char *name = p + CODE_LEN + 1;
        snprintf(name, 64, "Card Number %06d \xB7", i);
        CardEntry &c = g_pCards[i];
        c.pszCode = p;
        c.pszName = name;
        c.pszLore = name + 64;
        c.pszGameText = name + 300;
        c.fLoaded = 1;
        c.flValue = (float)(rng() % 500) / 100.0f;
        strcpy(c.szValue, "---");
    }
    std::vector<int> order(s_nCards);
    for (int i = 0; i < s_nCards; i++)
        order[i] = i;
    std::shuffle(order.begin(), order.end(), rng);
    for (int i = 0; i < s_nCards; i++)
        g_pSlots[i] = CardSlot{order[i], 0, 0, 0, 1};
    g_nCards = s_nCards;
    g_nVisible = s_nCards;
}

/* Puts quantities on the deck: 60 cards (quantity 1 to 4 on 24 list positions spread over
 * the list), a quantity of 1 or 2 on every tenth card (fLarge), or on every card (fAll). */
void SetDeck(bool fLarge, bool fAll = false)
{
    for (int i = 0; i < s_nCards; i++)
        g_pSlots[i].nDeckQty = 0;
    if (fAll) {
        for (int i = 0; i < s_nCards; i++)
            g_pSlots[i].nDeckQty = 1 + i % 2;
    } else if (fLarge) {
        for (int i = 0; i < s_nCards; i += 10)
            g_pSlots[i].nDeckQty = 1 + (i / 10) % 2;
    } else {
        static const int kQty[] = {4, 3, 2, 2, 1, 3, 4, 2, 1, 2, 3, 2, 4, 2, 3, 1, 2, 4, 3, 2, 1, 3, 2, 4};
        int n = (int)(sizeof kQty / sizeof kQty[0]);
        for (int k = 0; k < n; k++)
            g_pSlots[k * (s_nCards / n) + 17].nDeckQty = kQty[k];
    }
}

void SetSetList(void)
{
    static const char kSets[] = "paUEhHdcJeWzRsnPjSi";
    memset(g_aSetList, 0, sizeof g_aSetList);
    for (int r = 0; kSets[r]; r++) {
        g_aSetList[r][0] = kSets[r];
        snprintf(g_aSetList[r] + 1, SET_ROW_CHARS - 1, "Set Number %d", r + 1);
    }
}

const int kViews[] = {VIEW_DECK_DETAIL, VIEW_DECK_SUMMARY, VIEW_DESTINY, VIEW_SET_STATS,
                      VIEW_PROBABILITIES, VIEW_CHARACTERS, VIEW_LOCATIONS, VIEW_SHIPS,
                      VIEW_INTERRUPTS, VIEW_WEAPONS};

/* Arguments: view number, large deck (0/1). */
void ViewArgs(benchmark::internal::Benchmark *b)
{
    for (int large = 0; large <= 1; large++)
        for (int view : kViews)
            b->Args({view, large});
}

/* The label: the view, the deck and the rows the view lists (nRows). */
void LabelRun(benchmark::State &state, int nRows)
{
    char label[96];
    snprintf(label, sizeof label, "%s, %s deck, %d rows", StatsViewTitle((int)state.range(0)),
             state.range(1) ? "every 10th card" : "60-card", nRows);
    state.SetLabel(label);
}

int DeckInfoRows(void)
{
    return (int)SendDlgItemMessageA(g_hDeckInfo, IDC_DECKINFO_LIST, LB_GETCOUNT, 0, 0);
}

/* The statistics of one view: the tally, the deck list and the rows in memory. */
void BM_BuildView(benchmark::State &state)
{
    int idView = (int)state.range(0);
    SetDeck(state.range(1) != 0);
    for (auto _ : state) {
        int nDeck = 0;
        int T = BuildDeckTally(&nDeck);
        ResetStatsRows();
        BuildStatsView(idView, T, nDeck);
        benchmark::DoNotOptimize(StatsRowCount());
    }
    LabelRun(state, StatsRowCount());
}
BENCHMARK(BM_BuildView)->Apply(ViewArgs)->Unit(benchmark::kMillisecond);

/* The whole refresh of the dialog as a new build: title, caption, list emptied and refilled,
 * top row kept.  Set Statistics is made to forget the rows it keeps, so that it builds them
 * anew as when the view is chosen (after a quantity step it updates them in place: see
 * BM_SetStatisticsQuantityStep). */
void BM_RefreshDeckInfo(benchmark::State &state)
{
    if (!g_hDeckInfo) {
        state.SkipWithError("the Deck Information dialog could not be created");
        return;
    }
    g_idStatsView = (int)state.range(0);
    SetDeck(state.range(1) != 0);
    RefreshDeckInfo(g_hDeckInfo);
    QvPumpMessages();
    for (auto _ : state) {
        ForgetSetStatistics();
        RefreshDeckInfo(g_hDeckInfo);
        QvPumpMessages();
    }
    LabelRun(state, DeckInfoRows());
}
BENCHMARK(BM_RefreshDeckInfo)->Apply(ViewArgs)->Unit(benchmark::kMillisecond);

/* Set Statistics after a quantity step, as a key press in the card list leaves it: one card
 * of the list without a quantity gets one and loses it again in turn, and the refresh brings
 * the rows it kept up to date (the card leaves and rejoins its set's needed cards). */
void BM_SetStatisticsQuantityStep(benchmark::State &state)
{
    if (!g_hDeckInfo) {
        state.SkipWithError("the Deck Information dialog could not be created");
        return;
    }
    g_idStatsView = VIEW_SET_STATS;
    SetDeck(state.range(1) != 0);
    int k = s_nCards / 2 + 1;
    while (k < s_nCards - 1 && g_pSlots[k].nDeckQty != 0)
        k++;
    ForgetSetStatistics();
    RefreshDeckInfo(g_hDeckInfo);
    QvPumpMessages();
    for (auto _ : state) {
        g_pSlots[k].nDeckQty ^= 1;
        RefreshDeckInfo(g_hDeckInfo);
        QvPumpMessages();
    }
    g_pSlots[k].nDeckQty = 0;
    LabelRun(state, DeckInfoRows());
}
BENCHMARK(BM_SetStatisticsQuantityStep)->Args({VIEW_SET_STATS, 0})->Args({VIEW_SET_STATS, 1})
    ->Unit(benchmark::kMillisecond);

/* The Deck Charts view redrawn after a quantity change, as the user sees it: the refresh
 * (the tally and the charts' figures) and the paint of the picture control (the three
 * charts drawn into a bitmap of the control's size and copied to the window).  Argument:
 * the deck, 0 of 60 cards, 1 a quantity on every tenth card, 2 on every card. */
void BM_RedrawCharts(benchmark::State &state)
{
    if (!g_hDeckInfo) {
        state.SkipWithError("the Deck Information dialog could not be created");
        return;
    }
    g_idStatsView = VIEW_CHARTS;
    LayoutDeckInfo(g_hDeckInfo, 0);
    SetDeck(state.range(0) == 1, state.range(0) == 2);
    HWND picture = GetDlgItem(g_hDeckInfo, IDC_DECKINFO_PICTURE);
    RECT rc;
    GetClientRect(picture, &rc);
    if (rc.right < 300 || rc.bottom < 300) {
        state.SkipWithError("the picture control has no room");
        return;
    }
    int k = s_nCards / 2 + 1;
    for (auto _ : state) {
        g_pSlots[k].nDeckQty ^= 1;
        RefreshDeckInfo(g_hDeckInfo);
        QvPaintNow(picture, NULL);
    }
    char label[96];
    snprintf(label, sizeof label, "%s deck, picture %ld x %ld",
             state.range(0) == 0 ? "60-card" : state.range(0) == 1 ? "every 10th card" : "every card",
             (long)rc.right, (long)rc.bottom);
    state.SetLabel(label);
    g_idStatsView = VIEW_DECK_DETAIL;
    LayoutDeckInfo(g_hDeckInfo, 0);
}
BENCHMARK(BM_RedrawCharts)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

/* The count straight over the visible list, as the deck listing's headers take it: one
 * per side, type and rarity heading. */
void BM_CountOverVisibleList(benchmark::State &state)
{
    SetDeck(state.range(0) != 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountCodeChar('l', CODE_SIDE));
        benchmark::DoNotOptimize(CountCodeChar('C', CODE_TYPE));
        benchmark::DoNotOptimize(CountCodeChar('R', CODE_RARITY));
    }
}
BENCHMARK(BM_CountOverVisibleList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void SetUpProgram(void)
{
    SetDefaultGlobals();
    g_hInst = GetModuleHandleA(NULL);
    SetSetList();
    BuildCards();
    WNDCLASSEXA wc;
    memset(&wc, 0, sizeof wc);
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = g_hInst;
    wc.lpszClassName = "QvDeckInfoBenchOwner";
    RegisterClassExA(&wc);
    s_hwndOwner = CreateWindowExA(0, "QvDeckInfoBenchOwner", "owner", WS_OVERLAPPEDWINDOW, 0, 0,
                                  600, 700, NULL, NULL, g_hInst, NULL);
    g_hMainWnd = s_hwndOwner;
    SetRect(&g_rcStats, 620, 40, 1020, 640);
    g_hDeckInfo = CreateDialogParamA(g_hInst, MAKEINTRESOURCEA(IDD_DECKINFO), s_hwndOwner,
                                     DeckInfoDlgProc, 0);
    if (g_hDeckInfo)
        ShowWindow(g_hDeckInfo, SW_SHOWNORMAL);
    QvPumpMessages();
}

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    s_nCards = TakeCardsOption(&argc, argv, 100000);
    QvStartHeadless(argc, argv);
    benchmark::AddCustomContext("cards", std::to_string(s_nCards));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SetUpProgram();
    int status = RunBenchmarksForStatus();
    benchmark::Shutdown();
    return status;
}
