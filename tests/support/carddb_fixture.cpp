/* carddb_fixture.cpp - the temporary data folder of the card-database tests. */
#include "support/carddb_fixture.h"
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <chrono>
#include <unistd.h>
#include "common/globals.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"
#include "carddb/decknames.h"
#include "carddb/priceguide.h"
#include "paths.h"

void CardDbTest::SetUp()
{
    static int s_nSerial = 0;
    dir = std::filesystem::temp_directory_path() /
          ("qv_carddb_" + std::to_string(getpid()) + "_" + std::to_string(++s_nSerial));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    SetDefaultGlobals();
    snprintf(g_szAppDir, sizeof g_szAppDir, "%s", dir.string().c_str());
    JoinPath(g_szIniFile, sizeof g_szIniFile, g_szAppDir, INI_FILE_NAME);
    g_fValuesChanged = 0;
}

void CardDbTest::TearDown()
{
    g_fValuesChanged = 0;
    FreeCardData();
    FreeCardTables();
    std::error_code ec;
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
    for (auto &e : std::filesystem::directory_iterator(dir, ec))
        std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(dir, ec);
}

std::filesystem::path CardDbTest::Put(const std::string &name, const std::string &bytes)
{
    std::filesystem::path p = dir / name;
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), (std::streamsize)bytes.size());
    return p;
}

std::string CardDbTest::Get(const std::string &name) const
{
    std::ifstream f(dir / name, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

bool CardDbTest::Exists(const std::string &name) const
{
    return std::filesystem::exists(dir / name);
}

void CardDbTest::Age(const std::string &name, int seconds)
{
    auto p = dir / name;
    std::filesystem::last_write_time(p, std::filesystem::last_write_time(p) - std::chrono::seconds(seconds));
}

int CardDbTest::Load()
{
    return LoadCardDatabase(NULL);
}

std::string CardRecord(const std::string &code, const std::string &name, const std::string &lore,
                       const std::string &text)
{
    std::string s;
    for (const std::string *p : {&code, &name, &lore, &text}) {
        s += *p;
        s += '\0';
    }
    return s;
}

std::string DeckNameAt(int k)
{
    char buf[DECK_NAME_MAX];
    GetDeckName(g_pSlots[k].iCard, buf, sizeof buf);
    return buf;
}
