/* bench_main.cpp - the main() of the benchmarks that run in the whole program (see
 * bench_main.h). */
#include "bench_main.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_program.h"
#include "bench_status.h"
#include "synthgen.h"
#include "testing.h"
#include "carddb/cardtable.h"
#include "common/globals.h"
#include "shell/startup.h"

int RunProgramBenchmarks(int argc, char **argv, int nDefaultCards)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int nCards = TakeCardsOption(&argc, argv, nDefaultCards);
    QvStartHeadless(argc, argv);
    benchmark::AddCustomContext("cards", std::to_string(nCards));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::filesystem::path cwd = std::filesystem::current_path();
    std::string folder = SyntheticFolder(nCards);
    HWND hwndMain = folder.empty() ? NULL : StartProgramIn(folder);
    if (!hwndMain)
        return 1;
    fprintf(stderr, "setup: %d visible cards of %d\n", g_nVisible, g_nCards);
    int status = RunBenchmarksForStatus();
    benchmark::Shutdown();
    g_bDeckModified = 0;
    DestroyWindow(hwndMain);
    QvPumpMessages();
    ShutdownProgram(1);
    std::filesystem::current_path(cwd);
    return status;
}
