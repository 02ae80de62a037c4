/* synth_main.cpp - command-line front of the synthetic card-set generator, and a peak
 * memory probe of one load:
 *   qv_synthgen write <folder> <files> <printings per file> [seed]
 *   qv_synthgen load <folder>     loads the folder's card data and reports peak memory */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>
#include "synthgen.h"
#include "testing.h"
#include "paths.h"
#include "common/globals.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"

static long PeakKilobytes(void)
{
    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss;
}

int main(int argc, char **argv)
{
    if (argc >= 5 && !strcmp(argv[1], "write")) {
        std::filesystem::create_directories(argv[2]);
        int n = WriteSyntheticSpoilers(argv[2], atoi(argv[3]), atoi(argv[4]), argc > 5 ? (unsigned)atoi(argv[5]) : 1u);
        printf("%d printings in %s spoiler files\n", n, argv[3]);
        return 0;
    }
    if (argc >= 3 && !strcmp(argv[1], "load")) {
        QvStartHeadless(argc, argv);
        snprintf(g_szAppDir, sizeof g_szAppDir, "%s", argv[2]);
        JoinPath(g_szIniFile, sizeof g_szIniFile, g_szAppDir, INI_FILE_NAME);
        long before = PeakKilobytes();
        int status = LoadCardDatabase(NULL);
        long after = PeakKilobytes();
        char path[MAX_PATH + 32];
        JoinPath(path, sizeof path, g_szAppDir, CARD_DATA_FILE_NAME);
        long long size = (long long)std::filesystem::file_size(path);
        printf("status %d, %d cards, card data file %.1f MB, peak before load %.1f MB, after %.1f MB, "
               "growth %.2f x the file\n", status, g_nCards, size / 1e6, before / 1e3, after / 1e3,
               (after - before) * 1e3 / (double)size);
        FreeCardData();
        FreeCardTables();
        return status == CARDDATA_OK ? 0 : 1;
    }
    fprintf(stderr, "usage: qv_synthgen write <folder> <files> <printings per file> [seed]\n"
                    "       qv_synthgen load <folder>\n");
    return 2;
}
