/* cardlist_bench.cpp - how long the card list takes to handle one key press or click at
 * --cards=N visible cards (default 100,000), from the message to the finished repaint,
 * including the refresh of the Deck Information window.  The window runs headless; every
 * row draws all eight icons, both quantity columns and a coloured name, so painting is at
 * its most expensive. */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/cardcolors.h"
#include "analysis/deckinfo.h"
#include "bench_program.h"
#include "bench_status.h"
#include "carddb/cardtable.h"
#include "paths.h"
#include "resource.h"
#include "shell/cardlist.h"
#include "common/globals.h"
#include "shell/startup.h"
#include "testing.h"

namespace {

int s_nCards = 0;
constexpr int kDeckCards = 60;          /* cards with a deck quantity, spread over the list */

HWND s_hwnd = NULL;
std::vector<std::string> s_names;
std::vector<std::string> s_codes;

/* The main window's own procedure behind a window made without the program's start-up
 * (no set list, settings or first sort at creation; destroying it does not end the run). */
LRESULT CALLBACK BenchListWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE: return 0;
    case WM_CLOSE: case WM_DESTROY: return DefWindowProcA(hwnd, msg, wParam, lParam);
    default: return MainWndProc(hwnd, msg, wParam, lParam);
    }
}

/* s_nCards cards of every type and both sides, named so that every initial letter occurs,
 * except "Z", which only the last card has (the longest type-ahead search). */
void BuildCards(void)
{
    static const char kTypes[] = "CDWEIJLNOSVR";
    if (!AllocCardTables(s_nCards)) {
        fprintf(stderr, "out of memory\n");
        exit(1);
    }
    s_names.resize(s_nCards);
    s_codes.resize(s_nCards);
    char sz[64];
    for (int i = 0; i < s_nCards; i++) {
        if (i == s_nCards - 1)
            snprintf(sz, sizeof sz, "Zephyr Last Card");
        else
            snprintf(sz, sizeof sz, "%c%s Card Number %06d \xB7", 'A' + i % 25,
                     (i % 3) ? "lpha" : "ust", i);
        s_names[i] = sz;
        std::string code(CODE_LEN, '0');
        code[CODE_TYPE] = kTypes[i % 12];
        code[CODE_SIDE] = (i % 2) ? 'd' : 'l';
        s_codes[i] = code;
    }
    for (int i = 0; i < s_nCards; i++) {
        CardEntry &c = g_pCards[i];
        c.pszName = s_names[i].c_str();
        c.pszCode = s_codes[i].c_str();
        c.fLoaded = 1;
        strcpy(c.szValue, "---");
        c.iconExtra3 = MAKE_ICONREF(0, i % 4);
        c.iconExtra2 = MAKE_ICONREF(1, (i + 1) % 4);
        c.iconExtra1 = MAKE_ICONREF(2, (i + 2) % 4);
        c.iconSet = MAKE_ICONREF(5, i % 4);
        c.iconRarity = MAKE_ICONREF(4, (i + 3) % 4);
        c.iconDestiny1 = MAKE_ICONREF(1, i % 4);
        c.iconDestiny2 = MAKE_ICONREF(6, (i + 1) % 4);
        c.iconType = MAKE_ICONREF(2, (i + 2) % 4);
        g_pSlots[i].iCard = i;
        g_pSlots[i].fVisible = 1;
        g_pSlots[i].nBinderQty = i % 5;
    }
    for (int k = 0; k < kDeckCards; k++)
        g_pSlots[k * (s_nCards / kDeckCards)].nDeckQty = 1 + k % 4;
    g_nCards = s_nCards;
    g_nVisible = s_nCards;
}

/* Loads the four-icon test strip into every image list: from $QV_SOURCE_DIR/tests/data, or
 * relative to the current directory when the benchmark runs in tests/data. */
void LoadBenchIcons(void)
{
    char dir[MAX_PATH], path[MAX_PATH];
    const char *src = getenv("QV_SOURCE_DIR");
    if (src && *src) {
        JoinPath(dir, sizeof dir, src, "tests");
        JoinPath(path, sizeof path, dir, "data");
        JoinPath(dir, sizeof dir, path, "cardlist");
    } else {
        strcpy(dir, "cardlist");
    }
    JoinPath(path, sizeof path, dir, "strip4.bmp");
    for (int i = 0; i < NUM_IMAGE_LISTS; i++)
        g_himl[i] = ImageList_LoadImageA(NULL, path, 16, 0, CLR_NONE, IMAGE_BITMAP,
                                         LR_LOADFROMFILE | LR_LOADTRANSPARENT);
    if (!g_himl[0])
        fprintf(stderr, "warning: icon strip %s not loaded, icons are not drawn\n", path);
}

/* The program's windows as start-up makes them: the list window at a typical size (about
 * 40 rows), the Deck Information dialog showing Deck Detail, and the brushes. */
void SetUpProgram(void)
{
    SetDefaultGlobals();
    g_hInst = GetModuleHandleA(NULL);
    g_nRowHeight = 17;
    g_fShowBinderQty = 1;
    for (int i = 0; i < NUM_TYPE_BRUSHES; i++)
        g_hbrType[i] = CreateSolidBrush(TypeColor(i));
    g_hbrShade = CreateSolidBrush(RGB(232, 232, 232));
    LoadBenchIcons();
    BuildCards();

    WNDCLASSEXA wc;
    memset(&wc, 0, sizeof wc);
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = BenchListWndProc;
    wc.hInstance = g_hInst;
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = "QvCardListBench";
    RegisterClassExA(&wc);
    s_hwnd = CreateWindowExA(0, "QvCardListBench", "Quorvalin bench",
                             WS_OVERLAPPEDWINDOW | WS_VSCROLL, 60, 40, 620, 740, NULL, NULL,
                             g_hInst, NULL);
    g_hMainWnd = s_hwnd;
    ShowWindow(s_hwnd, SW_SHOWNORMAL);
    UpdateWindow(s_hwnd);
    g_hDeckInfo = CreateDialogParamA(g_hInst, MAKEINTRESOURCEA(IDD_DECKINFO), s_hwnd,
                                     DeckInfoDlgProc, 0);
    if (!g_hDeckInfo)
        fprintf(stderr, "warning: the Deck Information dialog was not created\n");
    ShowWindow(g_hDeckInfo, SW_SHOWNORMAL);
    SetListScrollRange(s_hwnd);
    RefreshDeckInfo(g_hDeckInfo);
    QvPumpMessages();

    /* Show that the work measured is real: the rows a full paint draws and the Deck
     * Information rows a refresh fills. */
    QvStartDrawRecord();
    QvPaintNow(s_hwnd, NULL);
    int texts = 0, icons = 0;
    for (const QvDrawOp &op : QvDrawRecord()) {
        texts += op.kind == QV_DRAW_TEXT;
        icons += op.kind == QV_DRAW_ICON;
    }
    QvStopDrawRecord();
    fprintf(stderr, "setup: %d visible cards, %d rows of %d pixels in the window, a full paint "
            "draws %d texts and %d icons; Deck Information list holds %d rows\n",
            g_nVisible, ListPageSize(), g_nRowHeight, texts, icons,
            (int)SendDlgItemMessageA(g_hDeckInfo, IDC_DECKINFO_LIST, LB_GETCOUNT, 0, 0));
}

void SendKey(int vk)
{
    SendMessageA(s_hwnd, WM_KEYDOWN, (WPARAM)vk, MAKELPARAM(1, 0));
}

/* Moves the selection to the middle of the list, in the middle of the window. */
void SelectMiddle(void)
{
    SendMessageA(s_hwnd, WM_USER, s_nCards / 2, 0);
    for (int k = 0; k < 10; k++)
        SendKey(VK_DOWN);
    QvPumpMessages();
}

/* Down and Up in turn: each press repaints the old and new selected rows. */
void BM_ArrowKeyMovesSelection(benchmark::State &state)
{
    SelectMiddle();
    int k = 0;
    for (auto _ : state)
        SendKey((k++ & 1) ? VK_UP : VK_DOWN);
    QvPumpMessages();
}
BENCHMARK(BM_ArrowKeyMovesSelection)->Unit(benchmark::kMillisecond);

/* Down at the bottom of the window: every press scrolls the list by one line. */
void BM_ArrowKeyScrollsList(benchmark::State &state)
{
    SelectMiddle();
    for (int k = 0; k < 60; k++)
        SendKey(VK_DOWN);
    int k = 0;
    for (auto _ : state) {
        if (++k % 2000 == 0) {
            state.PauseTiming();
            SelectMiddle();
            for (int j = 0; j < 60; j++)
                SendKey(VK_DOWN);
            state.ResumeTiming();
        }
        SendKey(VK_DOWN);
    }
    QvPumpMessages();
}
BENCHMARK(BM_ArrowKeyScrollsList)->Unit(benchmark::kMillisecond);

/* Page Down and Page Up in turn: the whole window is repainted. */
void BM_PageKeyRepaintsWindow(benchmark::State &state)
{
    SelectMiddle();
    int k = 0;
    for (auto _ : state)
        SendKey((k++ & 1) ? VK_PRIOR : VK_NEXT);
    QvPumpMessages();
}
BENCHMARK(BM_PageKeyRepaintsWindow)->Unit(benchmark::kMillisecond);

/* Right and Left in turn: a quantity step with the Deck Information refresh and the
 * repaint of the quantity cell, with the Deck Information window on a view (the argument:
 * 40072 Deck Detail, the default, 40073 Deck Summary, 40075 Probabilities).  Sets Summary is left out:
 * these synthetic cards carry no set letter of a loaded set list, so it would measure
 * nothing real; its cost at this size is measured by the Deck Information benchmark. */
void BM_QuantityKeyByStatisticsView(benchmark::State &state)
{
    const int saved = g_idStatsView;
    g_idStatsView = (int)state.range(0);
    RefreshDeckInfo(g_hDeckInfo);
    SelectMiddle();
    int k = 0;
    for (auto _ : state)
        SendKey((k++ & 1) ? VK_LEFT : VK_RIGHT);
    g_idStatsView = saved;
    RefreshDeckInfo(g_hDeckInfo);
    QvPumpMessages();
}
BENCHMARK(BM_QuantityKeyByStatisticsView)->Arg(40072)->Arg(40073)->Arg(40075)
    ->Unit(benchmark::kMillisecond);

/* A click on another row, alternating between two rows. */
void BM_ClickSelectsRow(benchmark::State &state)
{
    SelectMiddle();
    int k = 0;
    for (auto _ : state) {
        int y = ((k++ & 1) ? 5 : 9) * g_nRowHeight + 3;
        SendMessageA(s_hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, y));
    }
    QvPumpMessages();
}
BENCHMARK(BM_ClickSelectsRow)->Unit(benchmark::kMillisecond);

/* A click on the selected card's name: one more copy, with the Deck Information refresh. */
void BM_ClickOnNameAddsOne(benchmark::State &state)
{
    SelectMiddle();
    const int y = (g_iSel - g_iTop + 1) * g_nRowHeight + 3;
    for (auto _ : state)
        SendMessageA(s_hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(g_xName + 30, y));
    g_pSlots[g_iSel].nDeckQty = 0;
    RefreshDeckInfo(g_hDeckInfo);
    QvPumpMessages();
}
BENCHMARK(BM_ClickOnNameAddsOne)->Unit(benchmark::kMillisecond);

/* Type-ahead to the only card starting with "Z" and back with "A": searches that run
 * through the whole list, then the repaint of the whole window. */
void BM_TypeAheadAcrossTheList(benchmark::State &state)
{
    SendMessageA(s_hwnd, WM_USER, 0, 0);
    int k = 0;
    for (auto _ : state)
        SendMessageA(s_hwnd, WM_CHAR, (k++ & 1) ? 'a' : 'z', MAKELPARAM(1, 0));
    QvPumpMessages();
}
BENCHMARK(BM_TypeAheadAcrossTheList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    s_nCards = TakeCardsOption(&argc, argv, 100000);
    QvStartHeadless(argc, argv);
    SetUpProgram();
    benchmark::AddCustomContext("cards", std::to_string(s_nCards));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    int status = RunBenchmarksForStatus();
    benchmark::Shutdown();
    return status;
}
