/* bench_status.h - running the benchmarks so that the program's exit status tells whether
 * every one of them ran: a benchmark skipped with an error fails the program. */
#ifndef QV_BENCH_STATUS_H
#define QV_BENCH_STATUS_H

/* Runs the benchmarks the command line chose (as benchmark::RunSpecifiedBenchmarks does,
 * with the display the command line chose) and returns the exit status for them: 1 when
 * any was skipped with an error (each is named on the standard error), 0 otherwise. */
int RunBenchmarksForStatus(void);

#endif
