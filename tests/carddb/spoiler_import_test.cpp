/* spoiler_import_test.cpp - rebuilding the card data file from spoiler files: when it
 * happens, what it writes, and that bad input never crashes nor leaves a broken file. */
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include <unistd.h>
#include "support/carddb_fixture.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"
#include "common/globals.h"
#include "testing.h"

/* Every string of a rebuilt file: 4 per card, code lines of 17 characters, and no byte
 * outside 0x20 ... 0x7D but the two uniqueness marks. */
static void ExpectWellFormed(const std::string &file, int nCards, const char *what)
{
    size_t nStrings = 0, start = 0;
    for (size_t j = 0; j < file.size(); j++) {
        unsigned char c = (unsigned char)file[j];
        if (c == 0) {
            if (nStrings % 4 == 0) {
                EXPECT_EQ(j - start, 17u) << what << ": code line of card " << nStrings / 4;
            }
            nStrings++;
            start = j + 1;
        } else {
            EXPECT_TRUE((c >= 0x20 && c <= 0x7D) || c == 0xB7 || c == 0xD7) << what << ": byte " << (int)c;
        }
    }
    EXPECT_EQ(start, file.size()) << what << ": the file ends with a NUL";
    EXPECT_EQ(nStrings, 4u * nCards) << what;
}

TEST_F(CardDbTest, RebuildsFromEverySpoilerFile)
{
    Put("first.dat", "Heading line\n"
                     "l;c;r;pU;*;Vessa Runeclaw;R1;2;P:5 A:3 D:4 F:2;;Pilot;Her lore.;Her text.\n"
                     "\n"
                     "x;c;r;p;;Not A Card;R1;2\n"
                     "d;l;s;h;;Glacier Ridge;U1;4;Exterior site;1;Light words.;2;Dark words.\n"
                     "d;e;u;h;;Closing Effect;U2;3;Its lore;Its text");
    Put("second.dat", "d;i;u;a;;Quick Trick;C2;p;Some lore;Do things.\n");
    ASSERT_EQ(Load(), CARDDATA_OK);
    ASSERT_EQ(g_nCards, 5);
    EXPECT_GT(g_nMaxCards, g_nCards);
    ExpectWellFormed(Get(CARD_DATA_FILE_NAME), 5, "rebuilt");
    EXPECT_FALSE(Exists(std::string(CARD_DATA_FILE_NAME) + ".tmp"));

    /* find the cards by name: directory order between the two files is the system's */
    int iVessa = -1, iReprint = -1, iSite = -1, iLast = -1;
    for (int i = 0; i < g_nCards; i++) {
        std::string code = g_pCards[i].pszCode;
        if (!strcmp(g_pCards[i].pszName, "Vessa Runeclaw \xb7"))
            (code[11] == 'p' ? iVessa : iReprint) = i;
        if (!strcmp(g_pCards[i].pszName, "Glacier Ridge "))
            iSite = i;
        if (!strcmp(g_pCards[i].pszName, "Closing Effect "))
            iLast = i;
    }
    ASSERT_GE(iVessa, 0);
    ASSERT_EQ(iReprint, iVessa + 1);
    EXPECT_STREQ(g_pCards[iVessa].pszCode, "2CR4253Y0R1pl00N0");
    EXPECT_STREQ(g_pCards[iReprint].pszCode, "2CR4253Y0R1Ul00Np");
    /* the line break behind the last field reads as a blank */
    EXPECT_STREQ(g_pCards[iVessa].pszGameText, "Her text. ");
    ASSERT_GE(iSite, 0);
    EXPECT_STREQ(g_pCards[iSite].pszLore, "Light Side Text: Light words. ");
    EXPECT_STREQ(g_pCards[iSite].pszGameText, "Dark Side Text: Dark words.  ");
    /* the last line, without a line break, is read all the same */
    ASSERT_GE(iLast, 0);
    EXPECT_STREQ(g_pCards[iLast].pszGameText, "Its text");
}

TEST_F(CardDbTest, CrLfLineEndsReadLikeLf)
{
    Put("set.dat", "l;i;u;p;;Quick Trick;C2;3;Some lore;Do things.\r\nd;i;u;p;;Slow Trick;C2;3;;Wait.\r\n");
    ASSERT_EQ(Load(), CARDDATA_OK);
    ASSERT_EQ(g_nCards, 2);
    EXPECT_STREQ(g_pCards[0].pszGameText, "Do things. ");
    EXPECT_STREQ(g_pCards[1].pszGameText, "Wait. ");
}

TEST_F(CardDbTest, NoUnlimitedKeepsOnlyFirstPrintings)
{
    Put("set.dat", "l;c;r;aA;;Kell Ardan;R1;2;P:3;;;;\nl;c;r;hHd;;Moro;C1;2;P:3;;;;\n");
    Put(INI_FILE_NAME, "[View]\nNoUnlimited=1\n");
    ASSERT_EQ(Load(), CARDDATA_OK);
    ASSERT_EQ(g_nCards, 2);
    EXPECT_EQ(g_pCards[0].pszCode[11], 'a');
    EXPECT_EQ(g_pCards[1].pszCode[11], 'h');

    /* the option takes effect when the card data file is rebuilt (the settings file as a
     * new start reads it) */
    Put(INI_FILE_NAME, "[View]\nNoUnlimited=0\n");
    QvDiscardProfileCache();
    std::filesystem::remove(dir / CARD_DATA_FILE_NAME);
    ASSERT_EQ(ReloadCardDatabase(), CARDDATA_OK);
    ASSERT_EQ(g_nCards, 5);
    EXPECT_STREQ(g_pCards[4].pszCode + 11, "dl00Nh");
}

TEST_F(CardDbTest, RebuildsOnlyWhenASpoilerIsNewer)
{
    Put("set.dat", "l;c;r;p;;Alpha;R1;2;;;;;\n");
    ASSERT_EQ(Load(), CARDDATA_OK);
    EXPECT_EQ(CardDataOutdated(), 0);
    /* a card data file newer than every spoiler file is taken as it is */
    Put(CARD_DATA_FILE_NAME, CardRecord("2CA000000R1pl00N0", "Hand Made ", "", ""));
    Age("set.dat", 60);
    ASSERT_EQ(ReloadCardDatabase(), CARDDATA_OK);
    EXPECT_STREQ(g_pCards[0].pszName, "Hand Made ");
    /* a newer spoiler file brings a rebuild */
    Age("set.dat", -120);
    EXPECT_EQ(CardDataOutdated(), 1);
    ASSERT_EQ(ReloadCardDatabase(), CARDDATA_OK);
    EXPECT_STREQ(g_pCards[0].pszName, "Alpha ");
    /* a missing card data file is outdated too */
    std::filesystem::remove(dir / CARD_DATA_FILE_NAME);
    EXPECT_EQ(CardDataOutdated(), 1);
}

TEST_F(CardDbTest, BadInputGivesWellFormedCards)
{
    std::string longLine = "l;c;r;p;;" + std::string(100 * 1024, 'x') + "\n";
    std::string binary = std::string("l;c;\x01\x80\xff;p;*;Bin") + '\0' + "ary;R1;2\n" +
                         "d;\x7f\xfe;\x02;\xb7\xd7;<\x9c;\x80\x81;\xff\xff;\x01\n";
    struct Case { const char *what; std::string bytes; int nCards; } cases[] = {
        {"a line of 100 KB", longLine, 1},
        {"binary bytes", binary, 3},
        {"CR-only line ends", "l;c;r;p;;One;R1;2\rl;c;r;p;;Two;R1;2\rd;c;r;p;;Three;R1\r", 1},
        {"no final line break", "l;c;r;p;;One;R1;2\nd;c;r;p;;Two;R1;2", 2},
        {"fields full of separators", "l;;;;;;;;;;;;;;;;;;;;;;;;;;;;\nd" + std::string(5000, ';') + "\n", 2},
        {"only separators and marks", std::string(9000, ';') + "\nl<\n", 1},
    };
    for (const Case &c : cases) {
        Put("bad.dat", c.bytes);
        std::filesystem::remove(dir / CARD_DATA_FILE_NAME);
        ASSERT_EQ(ReloadCardDatabase(), CARDDATA_OK) << c.what;
        EXPECT_EQ(g_nCards, c.nCards) << c.what;
        ExpectWellFormed(Get(CARD_DATA_FILE_NAME), c.nCards, c.what);
    }
}

TEST_F(CardDbTest, UnreadableSpoilerLeavesNothingHalfWritten)
{
    Put("good.dat", "l;c;r;p;;Alpha;R1;2;;;;;\n");
    /* a spoiler file that is listed but cannot be opened */
    std::filesystem::create_symlink(dir / "gone" / "nowhere.txt", dir / "broken.dat");
    EXPECT_EQ(Load(), CARDDATA_CANT_OPEN);
    EXPECT_EQ(g_nCards, 0);
    EXPECT_FALSE(Exists(CARD_DATA_FILE_NAME));
    EXPECT_FALSE(Exists(std::string(CARD_DATA_FILE_NAME) + ".tmp"));

    /* an older card data file is kept byte for byte, and still counts as outdated */
    std::string old = CardRecord("2CA000000R1pl00N0", "Old ", "", "");
    Put(CARD_DATA_FILE_NAME, old);
    Age(CARD_DATA_FILE_NAME, 3600);
    EXPECT_EQ(ReloadCardDatabase(), CARDDATA_CANT_OPEN);
    EXPECT_EQ(Get(CARD_DATA_FILE_NAME), old);
    EXPECT_EQ(CardDataOutdated(), 1);
    std::filesystem::remove(dir / "broken.dat");
    ASSERT_EQ(ReloadCardDatabase(), CARDDATA_OK);
    EXPECT_STREQ(g_pCards[0].pszName, "Alpha ");
}
