/* decklist_bench.cpp - benchmarks of deck lists as text on the synthetic card set of
 * --cards=N printings (default 5,000, about the shipped data's size): a 60-card list read
 * back, the deck written as a list, the closest names of one misspelt name, and lists of
 * 1 and 10 MB whose every line names no card (the worst a paste can do: every line goes
 * through the matching, and the first of them through the closest names). */
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>
#include "bench_main.h"
#include "bench_program.h"
#include "common/globals.h"
#include "carddb/cardtable.h"
#include "carddb/decklist_read.h"
#include "carddb/namematch.h"
#include "decks/decklist.h"

namespace {

/* n bytes of list lines that name no card: a quantity and two made-up words each, of the
 * lengths card names have, so neither the look-up nor the closest names can pass them by
 * their length. */
std::string UnmatchedLines(size_t n)
{
    static const char kLetters[] = "aeioulnrstkmvdgh";
    std::string text;
    text.reserve(n + 64);
    unsigned x = 12345;
    while (text.size() < n) {
        char line[64];
        int len = 0;
        len += snprintf(line, sizeof line, "%u ", 1 + x % 4);
        for (int word = 0; word < 2; word++) {
            int letters = 5 + (int)(x % 7);
            for (int k = 0; k < letters; k++) {
                x = x * 1103515245u + 12345u;
                line[len++] = kLetters[(x >> 16) % 16];
            }
            line[len++] = word ? '\n' : ' ';
        }
        text.append(line, (size_t)len);
    }
    return text;
}

void BM_ReadSixtyCardList(benchmark::State &state)
{
    SetSpreadDeck(24);   /* 24 cards of 1 to 4 copies: 60 */
    std::string text = DeckListText();
    DeckListRead list;
    for (auto _ : state) {
        ReadDeckList(text.data(), text.size(), &list);
        benchmark::DoNotOptimize(list.nCards);
    }
    state.counters["cards_read"] = (double)list.nCards;
    SetSpreadDeck(0);
}
BENCHMARK(BM_ReadSixtyCardList)->Unit(benchmark::kMillisecond);

void BM_WriteDeckList(benchmark::State &state)
{
    SetSpreadDeck(24);
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = DeckListText();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = (double)bytes;
    SetSpreadDeck(0);
}
BENCHMARK(BM_WriteDeckList)->Unit(benchmark::kMillisecond);

void BM_ClosestNames(benchmark::State &state)
{
    static const char kName[] = "Mistyped Cardnaem";
    std::vector<int> closest;
    for (auto _ : state) {
        ClosestCardNames(kName, sizeof kName - 1, DECK_LIST_CLOSEST, &closest);
        benchmark::DoNotOptimize(closest.data());
    }
}
BENCHMARK(BM_ClosestNames)->Unit(benchmark::kMillisecond);

void BM_ReadUnmatchedMegabytes(benchmark::State &state)
{
    std::string text = UnmatchedLines((size_t)state.range(0) << 20);
    DeckListRead list;
    for (auto _ : state) {
        ReadDeckList(text.data(), text.size(), &list);
        benchmark::DoNotOptimize(list.nLinesNotMatched);
    }
    state.counters["lines"] = (double)list.nLinesNotMatched;
    state.counters["notes"] = (double)list.notes.size();
}
BENCHMARK(BM_ReadUnmatchedMegabytes)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunProgramBenchmarks(argc, argv, 5000);
}
