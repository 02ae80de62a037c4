/* bench_program.h - what the benchmarks share: the card count they run at (--cards=N),
 * starting the whole program headless in a data folder as a user starting it there, a deck
 * spread over the list, the peak memory of the process, fresh child processes, and printing
 * their figures. */
#ifndef QV_BENCH_PROGRAM_H
#define QV_BENCH_PROGRAM_H

#include <string>
#include <vector>
#include <sys/resource.h>
#include "win32.h"

/* Takes the option "--cards=N" out of argv (the benchmark library refuses arguments it does
 * not know) and returns N: how many cards the benchmark runs at; nDefault without it.  Ends
 * the program with a message when N is not a whole number from 1 to 10,000,000. */
int TakeCardsOption(int *pargc, char **argv, int nDefault);

/* Makes folder the current directory and starts the program there (StartProgram, headless,
 * every window created and shown).  Returns the main window, NULL when the start failed
 * (the reason is printed). */
HWND StartProgramIn(const std::string &folder);

/* Gives nCards visible slots spread evenly over the list deck quantities of 1 to 4 and the
 * others none (a playing deck for 60), and refreshes the Deck Information window. */
void SetSpreadDeck(int nCards);

/* The largest resident size the process has had, in bytes. */
long long PeakResidentBytes(void);

/* Size of the card data file in folder, in bytes (0 when there is none). */
long long CardDataFileBytes(const std::string &folder);

/* Runs this program (/proc/self/exe) again as a fresh child process with the arguments
 * args (argv[0] first), reading its standard output into *out; *ru gets the child's
 * resource use (processor time, peak memory).  Returns false when the child could not be
 * started or waited for. */
bool RunSelfAsChild(const std::vector<std::string> &args, std::string *out, struct rusage *ru);

/* The median of v (0 for none). */
double Median(std::vector<double> v);

/* Prints one row of figures: "what  median <m> unit  (min <a>, max <b>)"; nothing for
 * none. */
void PrintRow(const char *what, const std::vector<double> &v, const char *unit);

/* The machine's load averages as /proc/loadavg gives them ("" when unreadable). */
std::string LoadAverage(void);

#endif
