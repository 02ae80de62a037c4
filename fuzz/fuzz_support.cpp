/* fuzz_support.cpp - the private data folder of a fuzz process (removed when the process
 * ends) and the card table check. */
#include "fuzz_support.h"
#include "carddb/carddata.h"
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include "testing.h"
#include "paths.h"
#include "common/globals.h"
#include "carddb/cardtable.h"

namespace fs = std::filesystem;

static void RemoveFuzzFolder(void);

const std::string &FuzzFolder(void)
{
    static std::string s_dir;
    if (s_dir.empty()) {
        static char arg0[] = "fuzz";
        static char *argv[] = {arg0, nullptr};
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        QvStartHeadless(1, argv);
        fs::path dir = fs::temp_directory_path() / ("qv_fuzz_" + std::to_string(getpid()));
        fs::create_directories(dir);
        s_dir = dir.string();
        /* the folder goes when the run ends (a finding stops the run without this, and the
         * run script removes its whole temporary folder then) */
        atexit(RemoveFuzzFolder);
        setenv("XDG_STATE_HOME", (dir / "state").string().c_str(), 1);
        SetDefaultGlobals();
        snprintf(g_szAppDir, sizeof g_szAppDir, "%s", s_dir.c_str());
        JoinPath(g_szIniFile, sizeof g_szIniFile, g_szAppDir, INI_FILE_NAME);
    }
    return s_dir;
}

static void RemoveFuzzFolder(void)
{
    std::error_code ec;
    fs::remove_all(FuzzFolder(), ec);
}

std::string FuzzPut(const std::string &name, const uint8_t *data, size_t size)
{
    std::string path = (fs::path(FuzzFolder()) / name).string();
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write((const char *)data, (std::streamsize)size);
    return path;
}

void FuzzAge(const std::string &name, int seconds)
{
    fs::path p = fs::path(FuzzFolder()) / name;
    fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::seconds(seconds));
}

void FuzzRemove(const std::string &name)
{
    std::error_code ec;
    fs::remove(fs::path(FuzzFolder()) / name, ec);
}

void FuzzCheckCards(void)
{
    if (g_nCards < 0 || g_nCards >= g_nMaxCards || g_nVisible != g_nCards)
        abort();
    for (int i = 0; i < g_nCards; i++) {
        const CardEntry &e = g_pCards[i];
        if (!e.fLoaded || !e.pszCode || !e.pszName || !e.pszLore || !e.pszGameText || e.nRank != i)
            abort();
        /* every reader of code-line positions relies on whole code lines */
        if (strlen(e.pszCode) != CODE_LEN)
            abort();
        if (g_pSlots[i].iCard != i || strlen(e.szValue) > 7)
            abort();
    }
    if (g_nCards < g_nMaxCards && g_pCards[g_nCards].fLoaded)
        abort();
}

void FuzzPutSmallCardData(void)
{
    static const char kCards[] =
        "2CA000000R1pl00N0\0Kell Ardan \xb7\0lore\0text\0"
        "2CA000000R1Ul00Np\0Kell Ardan \xb7\0lore\0text\0"
        "3IU000000C2hd0PN0\0Quick Trick \0\0\0"
        "0LT002030C1hlSN00\0Ice Cave \0a\0b\0";
    static const uint8_t kNoCards[] = "; no card lines\n";
    FuzzPut("one.dat", kNoCards, sizeof kNoCards - 1);
    FuzzAge("one.dat", 3600);
    FuzzPut(CARD_DATA_FILE_NAME, (const uint8_t *)kCards, sizeof kCards - 1);
}
