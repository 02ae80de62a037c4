/* vislist_bench.cpp - how long the visible-list operations take on a synthetic card table
 * (--cards=N cards, default 100,000): sorting by each kind of key, excluding and including
 * a side, merging and splitting the white-border reprints and hiding them again.  About a
 * third of the cards have a reprint (some two), as in the shipped data. */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench_program.h"
#include "bench_status.h"
#include "carddb/cardtable.h"
#include "carddb/setlist.h"
#include "carddb/vislist.h"
#include "common/globals.h"
#include "testing.h"

namespace {

int s_nCards = 0;
std::vector<std::string> s_names;
std::vector<std::string> s_codes;
int s_nLoaded = 0;
int s_nNamesLoaded = 0;

/* Builds n cards the way the import writes them: each card line gives its first printing
 * and then its white-border reprints, which carry the first printing's set letter at
 * position 16.  Every slot starts visible with a few deck quantities set.  With nNames
 * above 0 the cards share that many names (hundreds of printings per name and side). */
void LoadSyntheticCards(int n, int nNames = 0)
{
    if (s_nLoaded == n && s_nNamesLoaded == nNames)
        return;
    static const char kFirstSets[] = "pahdcJnsPrjSez";
    static const char kReprintOf[] = "UAHDCL";  /* reprint set of p, a, h, d, c, J */
    std::mt19937 rng(20261215u);
    auto pick = [&](const char *s) { return s[rng() % strlen(s)]; };

    s_names.clear();
    s_codes.clear();
    while ((int)s_codes.size() < n) {
        char name[64];
        if (nNames > 0)
            snprintf(name, sizeof(name), "Card %u ", (unsigned)(rng() % (unsigned)nNames));
        else
            snprintf(name, sizeof(name), "%c%s Card %u %s", "ABCDEFGHIJKLMNOPQRSTUVWXY"[rng() % 25],
                     (rng() % 3) ? "rgo" : "ekt", (unsigned)(rng() % 10000000u), (rng() % 4) ? "" : "\xB7");
        std::string code(CODE_LEN, '0');
        code[0] = pick("01234567*");
        code[1] = pick("CCCDEEIIILLNRSSVWJO");
        code[2] = pick("0ARIDJ");
        for (int p = 3; p <= 6; p++)
            code[(size_t)p] = pick("0123456789:;");
        code[9] = pick("CCCUURRFN");
        code[10] = code[9] == 'N' ? 'A' : pick("0123");
        code[11] = pick(kFirstSets);
        code[12] = pick("ld");
        code[15] = pick("N0123");
        const int nPrintings = 1 + (rng() % 3 == 0) + (rng() % 10 == 0);
        const char *reprint = strchr("pahdcJ", code[11]);
        for (int k = 0; k < nPrintings && (int)s_codes.size() < n; k++) {
            std::string c = code;
            if (k > 0) {
                c[16] = code[11];
                c[11] = (k == 1 && reprint) ? kReprintOf[reprint - "pahdcJ"] : pick("iEW");
            }
            s_codes.push_back(c);
            s_names.push_back(name);
        }
    }
    if (!AllocCardTables(n)) {
        fprintf(stderr, "out of memory\n");
        exit(1);
    }
    for (int i = 0; i < n; i++) {
        CardEntry &e = g_pCards[i];
        e.pszCode = s_codes[(size_t)i].c_str();
        e.pszName = s_names[(size_t)i].c_str();
        e.pszLore = e.pszGameText = "";
        e.fLoaded = 1;
        e.flValue = (rng() % 3) ? (float)(rng() % 5000) / 100.0f : 0.0f;
        strcpy(e.szValue, "---");
        e.nRank = i;
        g_pSlots[i] = CardSlot{i, (rng() % 50 == 0) ? (int)(rng() % 4) + 1 : 0, 0, 0, 1};
    }
    g_nCards = n;
    g_nVisible = n;
    g_fCombineWB = 0;
    s_nLoaded = n;
    s_nNamesLoaded = nNames;
}

/* A sort by key, coming from a list sorted by another key (as after a sort command). */
void BM_SortCardList(benchmark::State &state, const char *pszKey)
{
    LoadSyntheticCards(s_nCards);
    for (auto _ : state) {
        state.PauseTiming();
        SortCardList(strcmp(pszKey, "") == 0 ? "Y" : "");
        state.ResumeTiming();
        SortCardList(pszKey);
    }
}
BENCHMARK_CAPTURE(BM_SortCardList, name, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SortCardList, type_sides_sets, "STY")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SortCardList, rarity, "R")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SortCardList, destiny, "D")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SortCardList, custom_YZR2V, "YZR2V")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SortCardList, power_ability_value, "PAV")->Unit(benchmark::kMillisecond);

/* Exclude one side from the whole list (the Light Only view without its include). */
void BM_ExcludeSide(benchmark::State &state)
{
    LoadSyntheticCards(s_nCards);
    SortCardList("STY");
    for (auto _ : state) {
        state.PauseTiming();
        IncludeCards(CODE_SIDE, '*');
        state.ResumeTiming();
        benchmark::DoNotOptimize(ExcludeCards(CODE_SIDE, 'd', 0));
    }
}
BENCHMARK(BM_ExcludeSide)->Unit(benchmark::kMillisecond);

/* Include every card again after one side was excluded. */
void BM_IncludeAll(benchmark::State &state)
{
    LoadSyntheticCards(s_nCards);
    SortCardList("STY");
    for (auto _ : state) {
        state.PauseTiming();
        ExcludeCards(CODE_SIDE, 'd', 0);
        state.ResumeTiming();
        benchmark::DoNotOptimize(IncludeCards(CODE_SIDE, '*'));
    }
}
BENCHMARK(BM_IncludeAll)->Unit(benchmark::kMillisecond);

/* Merge the reprints into their first printings.  With nNames above 0 all cards share that
 * many names, so every name and side has hundreds of printings. */
void BM_CombineMerge(benchmark::State &state, int nNames)
{
    LoadSyntheticCards(s_nCards, nNames);
    SortCardList("");
    for (auto _ : state) {
        state.PauseTiming();
        g_fCombineWB = 0;
        CombineWhiteBorder();
        g_fCombineWB = 1;
        state.ResumeTiming();
        benchmark::DoNotOptimize(CombineWhiteBorder());
    }
    g_fCombineWB = 0;
    CombineWhiteBorder();
}
BENCHMARK_CAPTURE(BM_CombineMerge, distinct_names, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CombineMerge, few_names, 20)->Unit(benchmark::kMillisecond);

/* Split them again. */
void BM_CombineSplit(benchmark::State &state)
{
    LoadSyntheticCards(s_nCards);
    SortCardList("");
    for (auto _ : state) {
        state.PauseTiming();
        g_fCombineWB = 1;
        CombineWhiteBorder();
        g_fCombineWB = 0;
        state.ResumeTiming();
        benchmark::DoNotOptimize(CombineWhiteBorder());
    }
}
BENCHMARK(BM_CombineSplit)->Unit(benchmark::kMillisecond);

/* Hide the reprints again after every card was made visible while combining is on. */
void BM_HideWhiteBorder(benchmark::State &state)
{
    LoadSyntheticCards(s_nCards);
    SortCardList("");
    g_fCombineWB = 1;
    CombineWhiteBorder();
    for (auto _ : state) {
        state.PauseTiming();
        IncludeCards(CODE_SIDE, '*');
        state.ResumeTiming();
        benchmark::DoNotOptimize(HideWhiteBorder());
    }
    g_fCombineWB = 0;
    CombineWhiteBorder();
}
BENCHMARK(BM_HideWhiteBorder)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    s_nCards = TakeCardsOption(&argc, argv, 100000);
    QvStartHeadless(argc, argv);
    SetDefaultGlobals();
    LoadBuiltinSetList();
    benchmark::AddCustomContext("cards", std::to_string(s_nCards));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    int status = RunBenchmarksForStatus();
    benchmark::Shutdown();
    return status;
}
