/* shipped_data_test.cpp - the card data that ships in data/: a start on a copy of it
 * rebuilds the card data file, loads every printing with icons that exist in the shipped
 * bitmaps, creates the set list and price guide, and a second start does not rebuild. */
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include "support/carddb_fixture.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"
#include "carddb/priceguide.h"
#include "carddb/setlist.h"

namespace fs = std::filesystem;

class ShippedDataTest : public CardDbTest {
protected:
    int nPrintings = 0;

    void SetUp() override
    {
        CardDbTest::SetUp();
        const char *src = getenv("QV_SOURCE_DIR");
        ASSERT_NE(src, nullptr);
        for (auto &e : fs::directory_iterator(fs::path(src) / "data")) {
            std::string ext = e.path().extension().string();
            if (ext != ".dat" && ext != ".bmp")
                continue;
            fs::copy_file(e.path(), dir / e.path().filename());
            if (ext == ".dat") {
                /* one printing per set letter of each card line */
                std::ifstream in(e.path());
                std::string line;
                while (std::getline(in, line)) {
                    if (line.empty() || (line[0] != 'l' && line[0] != 'd'))
                        continue;
                    size_t a = 0;
                    for (int k = 0; k < 3; k++)
                        a = line.find(';', a) + 1;
                    nPrintings += (int)(line.find(';', a) - a);
                }
            }
        }
    }

    /* Number of 16-pixel images in a shipped bitmap strip. */
    int ImageCount(const std::string &file)
    {
        std::string b = Get(file);
        if (b.size() < 26 || b[0] != 'B' || b[1] != 'M')
            return 0;
        int32_t w;
        memcpy(&w, b.data() + 18, 4);
        return w / 16;
    }
};

TEST_F(ShippedDataTest, StartRebuildsAndLoadsEveryCard)
{
    ASSERT_EQ(Load(), CARDDATA_OK);
    EXPECT_GT(nPrintings, 1800);
    EXPECT_EQ(g_nCards, nPrintings);
    EXPECT_TRUE(Exists(CARD_DATA_FILE_NAME));
    EXPECT_TRUE(Exists(PRICE_GUIDE_FILE_NAME));
    ASSERT_EQ(ReadSetList(NULL), 1);
    EXPECT_TRUE(Exists(SET_LIST_FILE_NAME));

    const char *files[] = {"generic.bmp", "destiny.bmp", "types.bmp", "icons.bmp", "rarity.bmp",
                           "sets.bmp", "force.bmp", "deploy.bmp", "forfeit.bmp", "backs.bmp"};
    int nImages[10];
    for (int l = 0; l < 10; l++) {
        nImages[l] = ImageCount(files[l]);
        EXPECT_GT(nImages[l], 0) << files[l];
    }
    EXPECT_GE(nImages[7], 12);      /* deploy and forfeit: 0-9, other, unknown cost */
    EXPECT_GE(nImages[8], 12);
    EXPECT_GE(nImages[9], 2);       /* light and dark card backs */

    std::set<int> setRows;
    std::map<char, std::set<char>> subtypes;
    std::set<std::string> seen;   /* "type:position=value" features */
    for (int i = 0; i < g_nCards; i++) {
        const CardEntry &e = g_pCards[i];
        ASSERT_EQ(strlen(e.pszCode), 17u) << i;
        const char *c = e.pszCode;
        int row = SetRowOfLetter(c[11]);
        EXPECT_GE(row, 0) << e.pszName;
        setRows.insert(row);
        subtypes[c[1]].insert(c[2]);
        seen.insert(std::string(1, c[1]) + c[12]);
        seen.insert(std::string("14:") + c[1] + c[14]);
        seen.insert(std::string("13:") + c[1] + c[13]);
        seen.insert(std::string("0:") + c[0]);
        seen.insert(std::string("9:") + c[9] + c[10]);
        if (c[15] != 'N' && c[15] != '0')
            seen.insert("second destiny");
        if (c[16] != '0')
            seen.insert("reprint");
        if (strchr(e.pszName, '\xb7'))
            seen.insert("unique");
        if (strchr(e.pszName, '\xd7'))
            seen.insert("restricted");
        for (IconRef ref : {e.iconType, e.iconDestiny1, e.iconDestiny2, e.iconRarity, e.iconSet,
                            e.iconExtra1, e.iconExtra2, e.iconExtra3}) {
            if (ref == 0)
                continue;
            int l = ICONREF_LIST(ref), img = ICONREF_IMAGE(ref);
            ASSERT_LT(l, 10);
            EXPECT_LT(img, nImages[l]) << e.pszName << " list " << l;
        }
    }
    EXPECT_EQ(setRows.size(), (size_t)BUILTIN_SET_COUNT);     /* every set of the list is used */
    for (const char *t : {"Cl", "Cd", "Ll", "Ld", "Sl", "Sd", "Vl", "Vd", "Rl", "Rd", "Il", "Id",
                          "El", "Ed", "Wl", "Wd", "Dl", "Dd", "Nl", "Nd", "Ol", "Od", "Jl"})
        EXPECT_TRUE(seen.count(t)) << "type and side " << t;
    std::map<char, std::string> wantSub = {{'C', "ADIJR"}, {'L', "MPSTV"}, {'S', "CFS"}, {'V', "BCST"},
                                           {'W', "ACDRSV"}, {'E', "IMU"}, {'I', "BLSU"}};
    for (auto &[type, subs] : wantSub)
        for (char s : subs)
            EXPECT_TRUE(subtypes[type].count(s)) << "subtype " << type << s;
    for (const char *f : {"14:CR", "14:CB", "14:CL", "14:CS", "14:Cp", "14:CP", "14:SS", "14:SI",
                          "14:VE", "14:LN", "14:LX", "14:LD", "14:ED", "14:ID", "14:IP", "13:CY",
                          "13:LS", "0:*", "0:0", "0:7", "9:NA", "9:F0", "9:C3", "9:R2", "9:U1",
                          "second destiny", "reprint", "unique", "restricted"})
        EXPECT_TRUE(seen.count(f)) << f;

    /* a second start finds the card data file up to date and does not rewrite it */
    auto stamp = fs::last_write_time(dir / CARD_DATA_FILE_NAME);
    std::string bytes = Get(CARD_DATA_FILE_NAME);
    ASSERT_EQ(ReloadCardDatabase(), CARDDATA_OK);
    EXPECT_EQ(fs::last_write_time(dir / CARD_DATA_FILE_NAME), stamp);
    EXPECT_EQ(Get(CARD_DATA_FILE_NAME), bytes);
    EXPECT_EQ(g_nCards, nPrintings);
}
