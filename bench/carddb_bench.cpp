/* carddb_bench.cpp - benchmarks of the card database at --cards=N printings (default
 * 100,000): rebuilding the card data file from spoiler files, loading it without a
 * rebuild, and applying a price guide with one line per card.  The data folder is the
 * benchmark's own (it deletes and rewrites the card data and price guide files there), made
 * afresh in the temporary folder and removed at the end. */
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include "bench_program.h"
#include "bench_status.h"
#include "synthgen.h"
#include "testing.h"
#include "paths.h"
#include "common/globals.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"
#include "carddb/priceguide.h"

namespace fs = std::filesystem;

namespace {

const int kPerFile = 500;
int s_nCards = 0;
std::string s_dir;

/* The data folder: spoiler files of about s_nCards printings, written on first use. */
const std::string &DataFolder(void)
{
    if (!s_dir.empty())
        return s_dir;
    char name[64];
    snprintf(name, sizeof name, "qv_bench_carddb_%d", (int)getpid());
    fs::path dir = fs::temp_directory_path() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    WriteSyntheticSpoilers(dir.string(), (s_nCards + kPerFile - 1) / kPerFile, kPerFile, 1234u + (unsigned)s_nCards);
    return s_dir = dir.string();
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
    const std::string &dir = DataFolder();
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
    const std::string &dir = DataFolder();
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
    const std::string &dir = DataFolder();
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

BENCHMARK(BM_Rebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWithoutRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyPriceGuide)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    s_nCards = TakeCardsOption(&argc, argv, 100000);
    QvStartHeadless(argc, argv);
    benchmark::AddCustomContext("cards", std::to_string(s_nCards));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    int status = RunBenchmarksForStatus();
    benchmark::Shutdown();
    if (!s_dir.empty())
        fs::remove_all(s_dir);
    return status;
}
