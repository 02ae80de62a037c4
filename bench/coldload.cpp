/* coldload.cpp - the cold load of the card data as a user meets it: every measurement is a
 * fresh process that loads the card data once, beside a floor measured in the same run, a
 * fresh process that only maps the card data file and splits it at its NUL bytes (the
 * least any loader of this file does).  The two run in turn, load and floor, so a change
 * in the machine's speed touches both alike; the ratio is taken pair by pair.
 *
 *   qv_coldload [--runs N] [--cards N | --folder DIR]
 *
 * Each child reports the time of its work from its own clock (the load: the spoiler files'
 * time check, the file mapped, the one pass that fills the table, the slots and the icons,
 * the price guide; the floor: open, map, the pass storing four pointers per card) and the
 * parent the child's whole run (start of the process to its end, the toolkit's start
 * included, which both children make), its processor time and its peak memory.  The file
 * is in the system's cache (the first, unreported pair reads it), as at any start but the
 * first after the machine booted. */
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench_program.h"
#include "carddb/carddata.h"
#include "carddb/cardtable.h"
#include "paths.h"
#include "common/globals.h"
#include "synthgen.h"
#include "testing.h"

namespace {

double NowMs(void)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/* Processor time of this process so far. */
double CpuMs(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

/* The floor: maps the file and finds every NUL, keeping the four string starts of each
 * card in an array that grows as needed.  Returns the number of cards, -1 on failure. */
long MapAndSplit(const std::string &path)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || st.st_size <= 0) {
        close(fd);
        return -1;
    }
    size_t len = (size_t)st.st_size;
    const char *text = (const char *)mmap(nullptr, len, PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (text == MAP_FAILED)
        return -1;
    struct Strings {
        const char *s[4];
    };
    size_t cap = len / 200 + 64, n = 0;
    Strings *cards = (Strings *)malloc(cap * sizeof(Strings));
    const char *p = text, *end = text + len, *start = text;
    int k = 0;
    Strings cur{};
    while (p < end && cards) {
        const char *nul = (const char *)memchr(p, 0, (size_t)(end - p));
        if (!nul)
            break;
        cur.s[k++] = start;
        if (k == 4) {
            if (n == cap)
                cards = (Strings *)realloc(cards, (cap *= 2) * sizeof(Strings));
            if (cards)
                cards[n++] = cur;
            k = 0;
        }
        start = p = nul + 1;
    }
    long result = cards ? (long)n : -1;
    free(cards);
    return result;
}

/* A child: does its work once and prints "<ms of the work> <processor ms of it> <cards>". */
int RunChild(const char *mode, const char *folder, int argc, char **argv)
{
    QvStartHeadless(argc, argv);
    snprintf(g_szAppDir, sizeof g_szAppDir, "%s", folder);
    JoinPath(g_szIniFile, sizeof g_szIniFile, g_szAppDir, INI_FILE_NAME);
    double t0 = NowMs(), c0 = CpuMs();
    long cards;
    if (!strcmp(mode, "load")) {
        int status = LoadCardDatabase(NULL);
        cards = status == CARDDATA_OK ? g_nCards : -status;
    } else {
        char path[MAX_PATH + 32];
        JoinPath(path, sizeof path, g_szAppDir, CARD_DATA_FILE_NAME);
        cards = MapAndSplit(path);
    }
    double t1 = NowMs(), c1 = CpuMs();
    printf("%.3f %.3f %ld\n", t1 - t0, c1 - c0, cards);
    fflush(stdout);
    _exit(0);   /* the process's end is no part of either */
}

struct Run {
    double workMs = 0, workCpuMs = 0, wallMs = 0, cpuMs = 0;
    long peakKb = 0, cards = 0;
};

/* Runs this program as a child in mode, in a fresh process. */
bool Spawn(const char *mode, const std::string &folder, Run *run)
{
    double t0 = NowMs();
    std::string out;
    struct rusage ru;
    if (!RunSelfAsChild({"qv_coldload", "--child", mode, folder}, &out, &ru))
        return false;
    run->wallMs = NowMs() - t0;
    run->cpuMs = (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
    run->peakKb = ru.ru_maxrss;
    return sscanf(out.c_str(), "%lf %lf %ld", &run->workMs, &run->workCpuMs, &run->cards) == 3;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 4 && !strcmp(argv[1], "--child"))
        return RunChild(argv[2], argv[3], argc, argv);
    int runs = 11, nCards = 100000;
    std::string folder;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!strcmp(argv[i], "--runs"))
            runs = atoi(argv[i + 1]);
        else if (!strcmp(argv[i], "--cards"))
            nCards = atoi(argv[i + 1]);
        else if (!strcmp(argv[i], "--folder"))
            folder = argv[i + 1];
    }
    if (folder.empty())
        folder = SyntheticFolder(nCards);
    if (folder.empty() || runs < 1) {
        fprintf(stderr, "usage: qv_coldload [--runs N] [--cards N | --folder DIR]\n");
        return 2;
    }
    printf("cold load of %s: %d pairs in fresh processes, load and floor in turn\n", folder.c_str(), runs);
    printf("processors: %ld; load average before: %s\n", sysconf(_SC_NPROCESSORS_ONLN), LoadAverage().c_str());

    Run warm;
    if (!Spawn("load", folder, &warm) || warm.cards <= 0) {   /* rebuilds the file when needed */
        fprintf(stderr, "the card data did not load (status %ld)\n", -warm.cards);
        return 1;
    }
    Spawn("floor", folder, &warm);
    std::vector<double> loadCpuWork, floorCpuWork, cpuRatio;
    std::vector<double> loadMs, floorMs, ratio, loadWall, floorWall, wallRatio, loadCpu, floorCpu, loadPeak, floorPeak;
    long cards = 0, floorCards = 0;
    for (int r = 0; r < runs; r++) {
        Run a, b;
        if (!Spawn("load", folder, &a) || !Spawn("floor", folder, &b)) {
            fprintf(stderr, "a child failed\n");
            return 1;
        }
        cards = a.cards;
        floorCards = b.cards;
        loadMs.push_back(a.workMs);
        floorMs.push_back(b.workMs);
        ratio.push_back(a.workMs / b.workMs);
        loadCpuWork.push_back(a.workCpuMs);
        floorCpuWork.push_back(b.workCpuMs);
        cpuRatio.push_back(a.workCpuMs / b.workCpuMs);
        loadWall.push_back(a.wallMs);
        floorWall.push_back(b.wallMs);
        wallRatio.push_back(a.wallMs / b.wallMs);
        loadCpu.push_back(a.cpuMs);
        floorCpu.push_back(b.cpuMs);
        loadPeak.push_back(a.peakKb / 1024.0);
        floorPeak.push_back(b.peakKb / 1024.0);
    }
    char path[MAX_PATH + 32];
    JoinPath(path, sizeof path, folder.c_str(), CARD_DATA_FILE_NAME);
    struct stat st;
    stat(path, &st);
    printf("%ld cards (floor: %ld), card data file %.1f MB\n", cards, floorCards, st.st_size / 1e6);
    PrintRow("load (LoadCardDatabase)", loadMs, "ms");
    PrintRow("floor (map and split)", floorMs, "ms");
    PrintRow("load / floor, pair by pair", ratio, "x ");
    PrintRow("load, processor time", loadCpuWork, "ms");
    PrintRow("floor, processor time", floorCpuWork, "ms");
    PrintRow("load / floor, processor time", cpuRatio, "x ");
    PrintRow("whole process, load", loadWall, "ms");
    PrintRow("whole process, floor", floorWall, "ms");
    PrintRow("whole process, load / floor", wallRatio, "x ");
    PrintRow("processor time, load process", loadCpu, "ms");
    PrintRow("processor time, floor process", floorCpu, "ms");
    PrintRow("peak memory, load process", loadPeak, "MB");
    PrintRow("peak memory, floor process", floorPeak, "MB");
    printf("load average after: %s\n", LoadAverage().c_str());
    printf("goal at 100,000 cards: load at most 60 ms and at most 1.5 x the floor\n");
    return 0;
}
