/* status_check.cpp - a benchmark program for checking the exit status of the benchmark
 * programs: BM_Runs runs, BM_SkipsWithError cannot; run with both it must fail, with
 * BM_Runs alone it must not. */
#include <benchmark/benchmark.h>

#include "bench_status.h"

static void BM_Runs(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(++n);
}
BENCHMARK(BM_Runs);

static void BM_SkipsWithError(benchmark::State &state)
{
    state.SkipWithError("the input it needs is missing");
    for (auto _ : state) {
    }
}
BENCHMARK(BM_SkipsWithError);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    int status = RunBenchmarksForStatus();
    benchmark::Shutdown();
    return status;
}
