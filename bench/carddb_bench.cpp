/* carddb_bench.cpp - benchmarks of the card database at about 2,000, 20,000 and 100,000
 * printings: rebuilding the card data file from spoiler files, loading it without a
 * rebuild, and applying a price guide with one line per card. */
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include "synthgen.h"
#include "testing.h"
#include "paths.h"
#include "shell/globals.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"
#include "carddb/priceguide.h"

namespace fs = std::filesystem;

namespace {

const int kPerFile = 500;

/* A data folder with about nCards printings (rebuilt once), made on first use. */
const std::string &DataFolder(int nCards)
{
    static std::map<int, std::string> s_folders;
    auto it = s_folders.find(nCards);
    if (it != s_folders.end())
        return it->second;
    fs::path dir = fs::temp_directory_path() / ("qv_bench_" + std::to_string(getpid()) + "_" + std::to_string(nCards));
    fs::remove_all(dir);
    fs::create_directories(dir);
    WriteSyntheticSpoilers(dir.string(), (nCards + kPerFile - 1) / kPerFile, kPerFile, 1234u + nCards);
    return s_folders[nCards] = dir.string();
}

void UseFolder(const std::string &dir)
{
    snprintf(g_szAppDir, sizeof g_szAppDir, "%s", dir.c_str());
    JoinPath(g_szIniFile, sizeof g_szIniFile, g_szAppDir, INI_FILE_NAME);
}

std::string PathIn(const std::string &dir, const char *name)
{
    return (fs::path(dir) / name).string();
}

void BM_Rebuild(benchmark::State &state)
{
    const std::string &dir = DataFolder((int)state.range(0));
    UseFolder(dir);
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(PathIn(dir, CARD_DATA_FILE_NAME));
        state.ResumeTiming();
        if (!UpdateCardData(NULL))
            state.SkipWithError("rebuild failed");
    }
    state.counters["file_MB"] = (double)fs::file_size(PathIn(dir, CARD_DATA_FILE_NAME)) / 1e6;
}

void BM_LoadWithoutRebuild(benchmark::State &state)
{
    const std::string &dir = DataFolder((int)state.range(0));
    UseFolder(dir);
    if (LoadCardDatabase(NULL) != CARDDATA_OK)   /* makes sure the card data file is current */
        state.SkipWithError("load failed");
    fs::remove(PathIn(dir, PRICE_GUIDE_FILE_NAME));
    for (auto _ : state) {
        int status = LoadCardDatabase(NULL);
        if (status != CARDDATA_OK)
            state.SkipWithError("load failed");
    }
    state.counters["cards"] = g_nCards;
    FreeCardData();
}

void BM_ApplyPriceGuide(benchmark::State &state)
{
    const std::string &dir = DataFolder((int)state.range(0));
    UseFolder(dir);
    if (LoadCardDatabase(NULL) != CARDDATA_OK)
        state.SkipWithError("load failed");
    int nLines = WriteSyntheticPriceGuide(dir, 1);
    for (auto _ : state) {
        if (LoadPriceGuide() != 1)
            state.SkipWithError("price guide missing");
    }
    int nValued = 0;
    for (int i = 0; i < g_nCards; i++)
        nValued += g_pCards[i].flValue > 0;
    state.counters["lines"] = nLines;
    state.counters["valued"] = nValued;
    FreeCardData();
    fs::remove(PathIn(dir, PRICE_GUIDE_FILE_NAME));
}

}  // namespace

BENCHMARK(BM_Rebuild)->Arg(2000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWithoutRebuild)->Arg(2000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyPriceGuide)->Arg(2000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QvStartHeadless(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (int n : {2000, 20000, 100000})
        fs::remove_all(fs::temp_directory_path() / ("qv_bench_" + std::to_string(getpid()) + "_" + std::to_string(n)));
    return 0;
}
