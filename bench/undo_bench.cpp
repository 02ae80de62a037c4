/* undo_bench.cpp - Edit > Undo and Redo as a user meets them: the whole program started
 * headless on a synthetic card set (--cards=N, default 1,000,000 printings), every message
 * sent to the main window as the message loop sends it and every event the program queued
 * handled, the Deck Information window's refresh included.
 *
 *   BM_UndoRedoMassAdd  a Mass Add/Remove of 1 over every visible card of every rarity,
 *                       side and set (one Apply, one step of the history, made once at the
 *                       start), then each iteration one Undo or one Redo of it, in turn,
 *                       with the Deck Information window on Deck Notes (which counts
 *                       nothing: the undo's own time) and on Deck Summary (which counts the
 *                       whole deck again, as after any change of every card; the label
 *                       gives that refresh alone).  Goal: on Deck Notes each at most 100 ms
 *                       at 1,000,000 cards (the fastest undo and the fastest redo are held
 *                       to it, so that the other programs of a shared machine do not
 *                       decide).
 *   BM_SingleCardSteps  10,000 single-card steps: Right on two cards in turn (a step each,
 *                       since the card changes), with Deck Notes shown and the windows
 *                       hidden (what is measured is memory, and painting the list 10,000
 *                       times at a million cards would take minutes).  Reports what the
 *                       history holds and how much the heap grew.  Goal: both within 1 MB
 *                       (1,048,576 bytes). */
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_program.h"
#include "analysis/deckstats.h"
#include "analysis/deckinfo.h"
#include "bench_status.h"
#include "carddb/cardtable.h"
#include "carddb/setlist.h"
#include "common/globals.h"
#include "decks/deckhistory.h"
#include "resource.h"
#include "shell/startup.h"
#include "synthgen.h"
#include "testing.h"

namespace {

HWND s_hwnd = NULL;

void Command(int id)
{
    SendMessageA(s_hwnd, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    QvPumpMessages();
}

/* Mass Add/Remove of amount over every rarity, both sides and every set of the list; returns
 * how many cards it changed. */
long long MassAddEverything(const char *amount)
{
    long long before = 0, after = 0;
    for (int k = 0; k < g_nVisible; k++)
        before += g_pSlots[k].nDeckQty;
    QvSetDialogHook([&](HWND hDlg, int tid) {
        if (tid != IDD_MASSADD)
            return;
        SendDlgItemMessageA(hDlg, IDC_MASS_RARITY, LB_SETSEL, TRUE, -1);
        SendDlgItemMessageA(hDlg, IDC_MASS_SETS, LB_SETSEL, TRUE, -1);
        SetDlgItemTextA(hDlg, IDC_MASS_QTY, amount);
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    Command(IDM_TOOLS_MASSADD);
    QvSetDialogHook({});
    for (int k = 0; k < g_nVisible; k++)
        after += g_pSlots[k].nDeckQty;
    return after - before;
}

/* The Mass Add the undo benchmarks take back and make again: made once, at the start. */
long long s_nMassChanged = 0;
double s_massApplyMs = 0;

void BM_UndoRedoMassAdd(benchmark::State &state)
{
    const int view = (int)state.range(0);
    Command(view);
    if (s_nMassChanged <= 0 || UndoStepName() != "Mass Add/Remove") {
        state.SkipWithError("the Mass Add changed nothing");
        return;
    }
    /* the view's own refresh after a change of every card, as any such change pays it */
    auto r = std::chrono::steady_clock::now();
    RefreshDeckInfo(g_hDeckInfo);
    double refreshMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - r).count();
    std::vector<double> times[2];   /* undo, redo */
    bool undo = true;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        Command(undo ? IDM_EDIT_UNDO : IDM_EDIT_REDO);
        times[undo ? 0 : 1].push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count());
        undo = !undo;
    }
    if (!undo)
        Command(IDM_EDIT_REDO);   /* the Mass Add done again for the next benchmark */
    double slower = 0;
    for (auto &v : times)
        if (!v.empty())
            slower = std::max(slower, *std::min_element(v.begin(), v.end()));
    char label[240];
    snprintf(label, sizeof label,
             "%s: %d cards, %lld changed by one Apply (%.0f ms); undo median %.1f ms, redo median %.1f ms "
             "(fastest of the slower %.1f ms); the view's refresh alone %.1f ms",
             StatsViewTitle(view), g_nCards, s_nMassChanged, s_massApplyMs, Median(times[0]), Median(times[1]),
             slower, refreshMs);
    state.SetLabel(label);
    fprintf(stderr, "%s\n", label);
    state.counters["history_MB"] = DeckHistoryBytes() / 1e6;
    /* the goal is the undo's: on Deck Notes, where the Deck Information window counts nothing */
    if (view == IDM_TOOLS_DECKNOTES && slower > 100.0)
        state.SkipWithError("undo/redo of the Mass Add took longer than 100 ms");
}
BENCHMARK(BM_UndoRedoMassAdd)->Arg(IDM_TOOLS_DECKNOTES)->Arg(IDM_STATS_DECKSUMMARY)->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void BM_SingleCardSteps(benchmark::State &state)
{
    const int kSteps = 10000;
    Command(IDM_FILE_NEW_ALL);
    Command(IDM_TOOLS_DECKNOTES);
    for (HWND h : {s_hwnd, g_hDeckInfo, g_hCardInfo})
        ShowWindow(h, SW_HIDE);
    QvPumpMessages();
    size_t historyBytes = 0;
    long long heapGrowth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Command(IDM_FILE_NEW_ALL);
        size_t history0 = DeckHistoryBytes();
        long long heap0 = (long long)mallinfo2().uordblks;
        state.ResumeTiming();
        for (int i = 0; i < kSteps; i++) {
            SendMessageA(s_hwnd, WM_USER, (WPARAM)(i & 1), 0);
            SendMessageA(s_hwnd, WM_KEYDOWN, VK_RIGHT, 1);
            QvPumpMessages();
        }
        state.PauseTiming();
        historyBytes = DeckHistoryBytes() - history0;
        heapGrowth = (long long)mallinfo2().uordblks - heap0;
        state.ResumeTiming();
    }
    for (HWND h : {s_hwnd, g_hDeckInfo, g_hCardInfo})
        ShowWindow(h, SW_SHOWNORMAL);
    Command(IDM_TOOLS_DECKNOTES);
    char label[160];
    snprintf(label, sizeof label, "%d steps: history %.0f KB (%.1f bytes a step), heap grew %.0f KB", kSteps,
             historyBytes / 1024.0, (double)historyBytes / kSteps, heapGrowth / 1024.0);
    state.SetLabel(label);
    state.counters["history_bytes"] = (double)historyBytes;
    state.counters["heap_growth_bytes"] = (double)heapGrowth;
    if (historyBytes > 1048576 || heapGrowth > 1048576)
        state.SkipWithError("the history of 10,000 single-card steps took more than 1 MB");
    Command(IDM_FILE_NEW_ALL);
}
BENCHMARK(BM_SingleCardSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int nCards = TakeCardsOption(&argc, argv, 1000000);
    QvStartHeadless(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::string folder = SyntheticFolder(nCards);
    s_hwnd = folder.empty() ? NULL : StartProgramIn(folder);
    if (!s_hwnd)
        return 1;
    fprintf(stderr, "setup: %d visible cards, card data file %.1f MB\n", g_nVisible,
            CardDataFileBytes(folder) / 1e6);
    Command(IDM_FILE_NEW_ALL);
    auto t0 = std::chrono::steady_clock::now();
    s_nMassChanged = MassAddEverything("1");
    s_massApplyMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    printf("goal: undo and redo of a Mass Add over every card within 100 ms at 1,000,000 cards; "
           "10,000 single-card steps within 1 MB\n");
    int status = RunBenchmarksForStatus();
    benchmark::Shutdown();
    g_bDeckModified = 0;
    DestroyWindow(s_hwnd);
    QvPumpMessages();
    ShutdownProgram(1);
    return status;
}
