/* wholerun.cpp - peak memory through a whole run of the program, as a user meets it: each
 * run is a fresh process that starts the program headless on a synthetic card set, puts a
 * 60-card deck in, sorts by every order (name, type, rarity, destiny, by sides and by sets
 * also), combines the white-border reprints and splits them again, shows every statistics
 * view and Deck Notes in turn, and sorts by the custom key; then it reports its peak
 * resident size.  The same run on 1,000 cards is the toolkit's baseline (the windows, the
 * fonts, the libraries: everything but the card data), measured in the same call, and
 * the figure is (peak - baseline) / size of the card data file.
 *
 *   qv_wholerun [--runs N] [--cards N]...        (default: 3 runs at 100,000 cards)
 *   qv_wholerun --trace --cards N                one run that prints, after each step, its
 *                                                resident size, its peak so far and the rows
 *                                                of the Deck Information list */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench_program.h"
#include "carddb/cardtable.h"
#include "resource.h"
#include "common/globals.h"
#include "synthgen.h"
#include "testing.h"

namespace {

const int kBaselineCards = 1000;

double NowMs(void)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool g_fTrace = false;

/* With --trace: one line on standard error after a step, from the system's account of the
 * process (resident now, peak so far, in MB). */
void TraceStep(const char *what)
{
    if (!g_fTrace)
        return;
    long rssKb = 0, hwmKb = 0;
    if (FILE *f = fopen("/proc/self/status", "r")) {
        char line[256];
        while (fgets(line, sizeof line, f)) {
            sscanf(line, "VmRSS: %ld", &rssKb);
            sscanf(line, "VmHWM: %ld", &hwmKb);
        }
        fclose(f);
    }
    long rows = (long)SendDlgItemMessageA(g_hDeckInfo, IDC_DECKINFO_LIST, LB_GETCOUNT, 0, 0);
    fprintf(stderr, "%-28s resident %7.1f MB  peak %7.1f MB  Deck Information rows %ld\n", what, rssKb / 1024.0,
            hwmKb / 1024.0, rows);
}

void Command(HWND hwnd, int id)
{
    SendMessageA(hwnd, WM_COMMAND, (WPARAM)id, 0);
    QvPumpMessages();
    char what[32];
    snprintf(what, sizeof what, "command %d", id);
    TraceStep(what);
}

/* The child: one whole run; prints "<peak bytes> <file bytes> <cards> <ms of the run>". */
int RunChild(const char *folder, int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QvStartHeadless(argc, argv);
    double t0 = NowMs();
    HWND hwnd = StartProgramIn(folder);
    if (!hwnd)
        return 1;
    TraceStep("started");
    SetSpreadDeck(60);
    static const int kSorts[] = {IDM_SORT_NAME, IDM_SORT_TYPE, IDM_SORT_RARITY, IDM_SORT_DESTINY};
    for (int id : kSorts)
        Command(hwnd, id);
    Command(hwnd, IDM_SORT_SIDES);
    Command(hwnd, IDM_SORT_SETS);
    Command(hwnd, IDM_SORT_SIDES);
    Command(hwnd, IDM_SORT_SETS);
    Command(hwnd, IDM_VIEW_COMBINEWB);
    Command(hwnd, IDM_VIEW_COMBINEWB);
    static const int kViews[] = {IDM_STATS_DECKDETAIL, IDM_STATS_DECKSUMMARY, IDM_STATS_DESTINY,
                                 IDM_STATS_SETSSUMMARY, IDM_STATS_PROBABILITIES, IDM_STATS_CHARACTERS,
                                 IDM_STATS_LOCATIONS, IDM_STATS_SHIPS, IDM_STATS_INTERRUPTS,
                                 IDM_STATS_WEAPONS, IDM_TOOLS_DECKNOTES, IDM_STATS_SETSSUMMARY};
    for (int id : kViews)
        Command(hwnd, id);
    Command(hwnd, IDM_SORT_CUSTOM);
    double t1 = NowMs();
    printf("%lld %lld %d %.1f\n", PeakResidentBytes(), CardDataFileBytes(folder), g_nCards, t1 - t0);
    fflush(stdout);
    _exit(0);
}

struct Result {
    long long peak = 0, file = 0;
    int cards = 0;
    double ms = 0;
};

bool Spawn(const std::string &folder, Result *res)
{
    std::string out;
    struct rusage ru;
    if (!RunSelfAsChild({"qv_wholerun", "--child", folder}, &out, &ru))
        return false;
    return sscanf(out.c_str(), "%lld %lld %d %lf", &res->peak, &res->file, &res->cards, &res->ms) == 4;
}

/* Peak memory (MB) and run time (ms) of runs fresh processes on folder. */
bool Measure(const std::string &folder, int runs, std::vector<double> *peaks, std::vector<double> *ms, Result *last)
{
    for (int r = 0; r < runs; r++) {
        if (!Spawn(folder, last))
            return false;
        peaks->push_back(last->peak / 1048576.0);
        ms->push_back(last->ms);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && !strcmp(argv[1], "--child"))
        return RunChild(argv[2], argc, argv);
    int runs = 3;
    bool trace = false;
    std::vector<int> sizes;
    for (int i = 1; i < argc; i++) {
        if (!strcmp(argv[i], "--trace"))
            trace = true;
        else if (!strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = atoi(argv[++i]);
        else if (!strcmp(argv[i], "--cards") && i + 1 < argc)
            sizes.push_back(atoi(argv[++i]));
    }
    if (sizes.empty())
        sizes.push_back(100000);
    if (trace) {
        /* the child's steps straight to this terminal: the same run, in this process */
        std::string folder = SyntheticFolder(sizes[0]);
        if (folder.empty())
            return 1;
        g_fTrace = true;
        return RunChild(folder.c_str(), argc, argv);
    }
    if (runs < 1)
        runs = 1;
    std::string baseFolder = SyntheticFolder(kBaselineCards);
    Result warm;
    if (baseFolder.empty() || !Spawn(baseFolder, &warm)) {   /* makes the card data file */
        fprintf(stderr, "the baseline run failed\n");
        return 1;
    }
    std::vector<double> basePeaks, baseMs;
    Measure(baseFolder, runs, &basePeaks, &baseMs, &warm);
    const double base = Median(basePeaks);
    printf("whole run (start, 60-card deck, 4 sorts, by sides/sets also, combine and split, every view, custom sort)\n");
    printf("baseline: %d cards, peak %.1f MB (median of %d), run %.0f ms\n", warm.cards, base, runs, Median(baseMs));
    for (int n : sizes) {
        std::string folder = SyntheticFolder(n);
        Result res;
        if (folder.empty() || !Spawn(folder, &res)) {
            fprintf(stderr, "the run at %d cards failed\n", n);
            return 1;
        }
        std::vector<double> peaks, ms;
        Measure(folder, runs, &peaks, &ms, &res);
        const double peak = Median(peaks);
        const double fileMb = res.file / 1048576.0;
        printf("%d cards: card data file %.1f MB, peak %.1f MB (min %.1f, max %.1f), above the baseline %.1f MB "
               "= %.2f x the file; run %.0f ms\n",
               res.cards, fileMb, peak, *std::min_element(peaks.begin(), peaks.end()),
               *std::max_element(peaks.begin(), peaks.end()), peak - base, (peak - base) / fileMb, Median(ms));
    }
    printf("goal: at most 1.6 x the card data file above the baseline\n");
    return 0;
}
