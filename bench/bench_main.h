/* bench_main.h - the main() of a benchmark program that times parts of the whole program
 * started headless on the synthetic card set of --cards=N printings. */
#ifndef QV_BENCH_MAIN_H
#define QV_BENCH_MAIN_H

/* Takes --cards=N (nDefaultCards without it), starts the program headless on the synthetic
 * card set of that size (SyntheticFolder; g_hMainWnd is its main window), runs the
 * registered benchmarks, then closes the windows without a save prompt and ends the
 * program.  Returns the exit status: 1 when the program could not start or a benchmark was
 * skipped with an error (RunBenchmarksForStatus), else 0. */
int RunProgramBenchmarks(int argc, char **argv, int nDefaultCards);

#endif
