/* keys_bench.cpp - every key press and click of the card list, in every view of the Deck
 * Information window, as a user meets them: the whole program started headless on a
 * synthetic card set (10,000, 100,000 or 1,000,000 printings: --cards=N, default 100,000)
 * with a 60-card deck, each iteration one message sent to the main window as the message
 * loop sends it and then every event the program has queued handled, the repaints of the
 * card list, the Card Information window and the Deck Information list included.
 *
 * Each action comes in two steps that undo each other, timed in turn, so that the state
 * stays the same through the iterations:
 *   0 Down / Up inside the window (two rows repainted)
 *   1 Page Down / Page Up (the whole list repainted)
 *   2 End / Home (the list's far end and back)
 *   3 Right / Left on a card without a quantity (the deck changes: every view is refreshed;
 *     in Set Statistics the card leaves and rejoins its set's needed cards)
 *   4 a click on another row / back
 *   5 a click on the selected name (+1) / on its icons (-1)
 *   6 type-ahead: "X" (no name begins so: every visible name is looked at) / "A"
 * The view is the benchmark's first argument (its menu command), the action the second. */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "analysis/deckstats.h"
#include "bench_program.h"
#include "bench_status.h"
#include "carddb/cardtable.h"
#include "resource.h"
#include "shell/cardlist.h"
#include "common/globals.h"
#include "shell/startup.h"
#include "synthgen.h"
#include "testing.h"

namespace {

HWND s_hwnd = NULL;
int s_nCards = 0;

const char *const kActions[] = {"down/up", "page down/up", "end/home", "right/left (qty)",
                                "click row", "click name +1/-1", "type-ahead X/A"};

void Key(int vk)
{
    SendMessageA(s_hwnd, WM_KEYDOWN, (WPARAM)vk, 1);
    QvPumpMessages();
}

void Char(int ch)
{
    SendMessageA(s_hwnd, WM_CHAR, (WPARAM)ch, 1);
    QvPumpMessages();
}

void Click(int x, int row)
{
    const int y = (row + 1) * ListRowHeight() + ListRowHeight() / 2;
    SendMessageA(s_hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(s_hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    QvPumpMessages();
}

/* The selection on the tenth row of the window, on a card without a deck quantity. */
void PlaceSelection(void)
{
    SendMessageA(s_hwnd, WM_USER, 0, 0);
    Key(VK_HOME);
    for (int k = 0; k < 12; k++)
        Key(VK_DOWN);
    while (g_iSel < g_nVisible - 1 && g_pSlots[g_iSel].nDeckQty != 0)
        Key(VK_DOWN);
}

void BM_Key(benchmark::State &state)
{
    const int view = (int)state.range(0), action = (int)state.range(1);
    SendMessageA(s_hwnd, WM_COMMAND, (WPARAM)view, 0);
    QvPumpMessages();
    PlaceSelection();
    const int row = g_iSel - g_iTop;
    int k = 0;
    for (auto _ : state) {
        const bool there = (k++ & 1) == 0;
        switch (action) {
        case 0: Key(there ? VK_DOWN : VK_UP); break;
        case 1: Key(there ? VK_NEXT : VK_PRIOR); break;
        case 2: Key(there ? VK_END : VK_HOME); break;
        case 3: Key(there ? VK_RIGHT : VK_LEFT); break;
        case 4: Click(g_xName + 30, there ? row + 5 : row); break;
        case 5: Click(there ? g_xName + 30 : 4, row); break;
        case 6: Char(there ? 'X' : 'A'); break;
        }
    }
    /* back to where the next benchmark expects the list */
    if (k & 1) {
        switch (action) {
        case 0: Key(VK_UP); break;
        case 1: Key(VK_PRIOR); break;
        case 2: Key(VK_HOME); break;
        case 3: Key(VK_LEFT); break;
        case 5: Click(4, row); break;
        default: break;
        }
    }
    char label[96];
    snprintf(label, sizeof label, "%d cards, %s, %s, %d rows listed", g_nVisible,
             StatsViewTitle(view), kActions[action],
             (int)SendDlgItemMessageA(g_hDeckInfo, IDC_DECKINFO_LIST, LB_GETCOUNT, 0, 0));
    state.SetLabel(label);
}

}  // namespace

/* The view commands: the ten statistics views and Deck Notes. */
static void Views(benchmark::internal::Benchmark *b)
{
    static const int kViews[] = {IDM_STATS_DECKDETAIL, IDM_STATS_DECKSUMMARY, IDM_STATS_DESTINY,
                                 IDM_STATS_SETSSUMMARY, IDM_STATS_PROBABILITIES, IDM_STATS_CHARACTERS,
                                 IDM_STATS_LOCATIONS, IDM_STATS_SHIPS, IDM_STATS_INTERRUPTS,
                                 IDM_STATS_WEAPONS, IDM_TOOLS_DECKNOTES};
    for (int v : kViews)
        for (int a = 0; a < 7; a++)
            b->Args({v, a});
}
BENCHMARK(BM_Key)->Apply(Views)->Unit(benchmark::kMillisecond)->MinTime(0.2);

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    s_nCards = TakeCardsOption(&argc, argv, 100000);
    QvStartHeadless(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::string folder = SyntheticFolder(s_nCards);
    s_hwnd = folder.empty() ? NULL : StartProgramIn(folder);
    if (!s_hwnd)
        return 1;
    SetSpreadDeck(60);
    fprintf(stderr, "setup: %d visible cards, card data file %.1f MB\n", g_nVisible,
            CardDataFileBytes(folder) / 1e6);
    int status = RunBenchmarksForStatus();
    benchmark::Shutdown();
    g_bDeckModified = 0;
    DestroyWindow(s_hwnd);
    QvPumpMessages();
    ShutdownProgram(1);
    return status;
}
