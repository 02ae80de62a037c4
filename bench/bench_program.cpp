/* bench_program.cpp - the benchmarks' card count option, starting the whole program
 * headless in a data folder for them, the deck they use, the process's peak memory, fresh
 * child processes, and the rows of figures with the machine's load average. */
#include "bench_program.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "analysis/deckinfo.h"
#include "carddb/carddata.h"
#include "carddb/cardtable.h"
#include "common/globals.h"
#include "shell/startup.h"
#include "testing.h"

int TakeCardsOption(int *pargc, char **argv, int nDefault)
{
    int n = nDefault;
    for (int i = 1; i < *pargc; i++) {
        if (strncmp(argv[i], "--cards=", 8) != 0)
            continue;
        char *end = nullptr;
        long v = strtol(argv[i] + 8, &end, 10);
        if (end == argv[i] + 8 || *end || v < 1 || v > 10000000) {
            fprintf(stderr, "%s: --cards takes a whole number from 1 to 10000000, not \"%s\"\n",
                    argv[0], argv[i] + 8);
            exit(2);
        }
        n = (int)v;
        for (int j = i; j < *pargc; j++)   /* argv[argc] (NULL) moves down with the rest */
            argv[j] = argv[j + 1];
        (*pargc)--;
        i--;
    }
    return n;
}

HWND StartProgramIn(const std::string &folder)
{
    std::error_code ec;
    std::filesystem::current_path(folder, ec);
    if (ec) {
        fprintf(stderr, "cannot enter %s\n", folder.c_str());
        return NULL;
    }
    /* a recovery copy of the benchmark's deck goes beside its data, not into the user's */
    setenv("XDG_STATE_HOME", (std::filesystem::path(folder) / "state").c_str(), 1);
    HWND hwndMain = NULL;
    int status = StartProgram(GetModuleHandleA(NULL), SW_SHOWNORMAL, &hwndMain);
    QvPumpMessages();
    if (status > 5 || !hwndMain || !g_hDeckInfo) {
        fprintf(stderr, "start-up in %s failed: %s\n", folder.c_str(), CardStatusText(status));
        return NULL;
    }
    return hwndMain;
}

void SetSpreadDeck(int nCards)
{
    for (int k = 0; k < g_nVisible; k++)
        g_pSlots[k].nDeckQty = 0;
    if (nCards > 0 && g_nVisible > 0) {
        int step = g_nVisible / nCards > 0 ? g_nVisible / nCards : 1;
        for (int k = 0, n = 0; k < g_nVisible && n < nCards; k += step, n++)
            g_pSlots[k].nDeckQty = 1 + n % 4;
    }
    RefreshDeckInfo(g_hDeckInfo);
    QvPumpMessages();
}

long long PeakResidentBytes(void)
{
    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    return (long long)ru.ru_maxrss * 1024;
}

long long CardDataFileBytes(const std::string &folder)
{
    std::error_code ec;
    auto n = std::filesystem::file_size(std::filesystem::path(folder) / CARD_DATA_FILE_NAME, ec);
    return ec ? 0 : (long long)n;
}

bool RunSelfAsChild(const std::vector<std::string> &args, std::string *out, struct rusage *ru)
{
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    int fds[2];
    if (args.empty() || pipe(fds) != 0)
        return false;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    close(fds[1]);
    out->clear();
    char buf[256];
    ssize_t got;
    while ((got = read(fds[0], buf, sizeof buf)) > 0)
        out->append(buf, (size_t)got);
    close(fds[0]);
    int status = 0;
    return pid > 0 && wait4(pid, &status, 0, ru) == pid;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void PrintRow(const char *what, const std::vector<double> &v, const char *unit)
{
    if (v.empty())
        return;
    printf("  %-34s median %8.2f %s  (min %.2f, max %.2f)\n", what, Median(v), unit,
           *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
}

std::string LoadAverage(void)
{
    char buf[128] = "";
    FILE *f = fopen("/proc/loadavg", "r");
    if (f) {
        if (!fgets(buf, sizeof buf, f))
            buf[0] = '\0';
        fclose(f);
    }
    buf[strcspn(buf, "\n")] = '\0';
    return buf;
}
