/* navigation_bench.cpp - how long Find, a keystroke in Jump to Card Name and a test draw
 * take at --cards=N visible cards (default 100,000), in the whole program started headless
 * on the synthetic card set of that size (bench_main.h; spoiler files of 500 printings, lore
 * and game texts of 6 to 40 words).
 *
 * BM_FindText searches names, lore and game text (all three scopes on, both sides) into the
 * real Deck Information list.  BM_JumpKeystroke types into the real Jump dialog: each
 * keystroke runs the dialog's search, the select message, the card list's repaint and the
 * Card Information window's; BM_JumpOpen is the dialog's opening.  BM_TestDraw deals a hand
 * into the Deck Information list. */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "analysis/deckinfo.h"
#include "analysis/findresults.h"
#include "analysis/testdraw.h"
#include "bench_main.h"
#include "bench_program.h"
#include "carddb/cardtable.h"
#include "carddb/textsearch.h"
#include "decks/navigation.h"
#include "resource.h"
#include "common/globals.h"
#include "testing.h"


namespace {


/* The search texts: a word no card holds (every text of every card read to its end), a
 * one-letter and a two-letter text that no card holds (the search can skip least), a
 * phrase of three words that few cards hold, a word most cards hold, and the empty text,
 * which lists every card. */
const char *const kFindTexts[] = {"quorum", "x", "zq", "kestrel salt thorn", "amber", ""};

void BM_FindText(benchmark::State &state)
{
    const char *text = kFindTexts[state.range(0)];
    g_fFindName = g_fFindLore = g_fFindText = g_fFindLight = g_fFindDark = 1;
    for (auto _ : state) {
        FindText(g_hDeckInfo, text);
        QvPumpMessages();
    }
    char label[96];
    snprintf(label, sizeof label, "\"%s\": %d matches in %d cards", text,
             (int)SendDlgItemMessageA(g_hDeckInfo, IDC_DECKINFO_LIST, LB_GETCOUNT, 0, 0), g_nVisible);
    state.SetLabel(label);
}
BENCHMARK(BM_FindText)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

/* Keystrokes in the Jump dialog, two in turn: "z" then Backspace (the selection jumps
 * between a card near the end of the list and the one selected before, the whole list
 * repainted each time), or, with "zx" typed, "y" then Backspace (no name begins so: the
 * whole list is searched and nothing moves). */
void BM_JumpKeystroke(benchmark::State &state)
{
    const bool noMatch = state.range(0) != 0;
    SendMessageA(g_hMainWnd, WM_USER, 0, 0);
    g_iJumpSaved = 0;
    HWND hDlg = CreateDialogParamA(g_hInst, MAKEINTRESOURCEA(IDD_JUMP), g_hMainWnd, JumpDlgProc, 0);
    if (!hDlg) {
        state.SkipWithError("the Jump dialog could not be created");
        return;
    }
    HWND hEdit = GetDlgItem(hDlg, IDC_JUMP_EDIT);
    if (noMatch) {
        SendMessageA(hEdit, WM_CHAR, 'z', 1);
        SendMessageA(hEdit, WM_CHAR, 'x', 1);
    }
    QvPumpMessages();
    const int typed = noMatch ? 'y' : 'z';
    int k = 0, selFar = -1;
    for (auto _ : state) {
        SendMessageA(hEdit, WM_CHAR, (WPARAM)((k++ & 1) ? 8 : typed), 1);
        if (k == 1)
            selFar = g_iSel;
        QvPumpMessages();
    }
    char label[96];
    snprintf(label, sizeof label, "%s: selection at %d after the first key, of %d cards",
             noMatch ? "no name matches" : "jumps", selFar, g_nVisible);
    state.SetLabel(label);
    DestroyWindow(hDlg);
    QvPumpMessages();
}
BENCHMARK(BM_JumpKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/* Opening and closing the Jump dialog: the folded start of every card's name is made when
 * it opens (what lets each keystroke compare one number per card). */
void BM_JumpOpen(benchmark::State &state)
{
    for (auto _ : state) {
        HWND hDlg = CreateDialogParamA(g_hInst, MAKEINTRESOURCEA(IDD_JUMP), g_hMainWnd, JumpDlgProc, 0);
        DestroyWindow(hDlg);
        QvPumpMessages();
    }
}
BENCHMARK(BM_JumpOpen)->Unit(benchmark::kMillisecond);

/* Puts deck quantities on the list: 0 a playing deck of 60 (quantities 1 to 4 on 24 cards
 * spread over the list), 1 a quantity on every tenth card, 2 one of every card (at 100,000
 * cards and more, more deck cards than 32768). */
void SetDeck(int kind)
{
    for (int k = 0; k < g_nVisible; k++)
        g_pSlots[k].nDeckQty = 0;
    if (kind == 0) {
        static const int kQty[] = {4, 3, 2, 2, 1, 3, 4, 2, 1, 2, 3, 2, 4, 2, 3, 1, 2, 4, 3, 2, 1, 3, 2, 4};
        const int n = (int)(sizeof kQty / sizeof kQty[0]);
        for (int i = 0; i < n; i++)
            g_pSlots[i * (g_nVisible / n) + 17].nDeckQty = kQty[i];
    } else {
        for (int k = 0; k < g_nVisible; k += kind == 1 ? 10 : 1)
            g_pSlots[k].nDeckQty = kind == 1 ? 1 + (k / 10) % 2 : 1;
    }
}

void BM_TestDraw(benchmark::State &state)
{
    static const char *const kDecks[] = {"60-card deck", "every 10th card", "every card"};
    SetDeck((int)state.range(0));
    for (auto _ : state) {
        TestDraw(g_hDeckInfo);
        QvPumpMessages();
    }
    char label[64];
    snprintf(label, sizeof label, "%s, %d rows", kDecks[state.range(0)],
             (int)SendDlgItemMessageA(g_hDeckInfo, IDC_DECKINFO_LIST, LB_GETCOUNT, 0, 0));
    state.SetLabel(label);
    SetDeck(0);
}
BENCHMARK(BM_TestDraw)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunProgramBenchmarks(argc, argv, 100000);
}
