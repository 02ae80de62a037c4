/* setlist_test.cpp - the set list file: the built-in list, and how each line becomes a row. */
#include <gtest/gtest.h>
#include <string>
#include "support/carddb_fixture.h"
#include "carddb/setlist.h"
#include "common/globals.h"
#include "testing.h"

TEST_F(CardDbTest, MissingSetListIsCreatedWithTheBuiltinList)
{
    ASSERT_EQ(ReadSetList(NULL), 1);
    std::string file = Get(SET_LIST_FILE_NAME);
    EXPECT_EQ(file.substr(0, 30), "pPremiere\nUUnlimited Premiere\n");
    EXPECT_EQ(file.substr(file.size() - 35), "zDeath Star\nRUnlimited Death Star\n\n");
    EXPECT_STREQ(g_aSetList[0], "pPremiere");
    EXPECT_STREQ(g_aSetList[1], "UUnlimited Premiere");
    EXPECT_STREQ(g_aSetList[11], "LUnlimited Jabba's Palace");
    EXPECT_STREQ(g_aSetList[23], "RUnlimited Death Star");
    EXPECT_EQ(g_aSetList[24][0], '\0');
    EXPECT_EQ(SetRowOfLetter('p'), 0);
    EXPECT_EQ(SetRowOfLetter('R'), 23);
    EXPECT_EQ(SetRowOfLetter('D'), 7);
    EXPECT_EQ(SetRowOfLetter('Q'), -1);
    EXPECT_EQ(SetRowOfLetter('\0'), -1);
    /* read again from the file it wrote */
    ASSERT_EQ(ReadSetList(NULL), 1);
    EXPECT_STREQ(g_aSetList[22], "zDeath Star");
}

TEST_F(CardDbTest, SetListLinesBecomeRows)
{
    std::string file = "UUnlimited First\n"                                /* 0 */
                       "p\n"                                               /* 1: too short */
                       "\n"                                                /* 2 */
                       " Blank start\n"                                    /* 3: below "0" */
                       "{Brace start\n"                                    /* 4: above "z" */
                       "zOk Zed\n"                                         /* 5 */
                       "qA name that is much too long for one row\n"       /* 6 and 7 */
                       "0Digit start\n"                                    /* 8 */
                       "xy\n"                                              /* 9: three with the break */
                       "kLast without break";                              /* 10 */
    Put(SET_LIST_FILE_NAME, file);
    ASSERT_EQ(ReadSetList(NULL), 1);
    const char *want[SET_LIST_ROWS] = {"UUnlimited First", "", "", "", "", "zOk Zed",
                                       "qA name that is much too lon", "g for one row", "0Digit start",
                                       "xy", "kLast without break"};
    for (int i = 0; i < SET_LIST_ROWS; i++)
        EXPECT_STREQ(g_aSetList[i], want[i] ? want[i] : "") << "row " << i;
    EXPECT_EQ(SetRowOfLetter('g'), 7);
    EXPECT_EQ(SetRowOfLetter('p'), -1);
    EXPECT_EQ(Get(SET_LIST_FILE_NAME), file);   /* reading never rewrites */
}

TEST_F(CardDbTest, SetListThatCannotBeCreatedStopsTheProgram)
{
    std::string missing = (dir / "no" / "such" / "folder").string();
    snprintf(g_szAppDir, sizeof g_szAppDir, "%s", missing.c_str());
    QvClearMessageBoxLog();
    EXPECT_EQ(ReadSetList(NULL), 0);
    ASSERT_EQ(QvMessageBoxLog().size(), 1u);
    EXPECT_EQ(QvMessageBoxLog()[0].text, "Can't create TARVO Sets.qv\r\tThe system cannot find the path specified.");
    EXPECT_EQ(QvMessageBoxLog()[0].caption, "Quorvalin Aborting");
    EXPECT_EQ(QvMessageBoxLog()[0].type & 0xF, (UINT)MB_OK);
}

TEST_F(CardDbTest, SetListLineEndsKeepRowNumbers)
{
    const std::string full = "qA name of exactly 28 chars.";     /* the longest line allowed */
    const std::string almost = full.substr(0, 27);
    ASSERT_EQ(full.size(), 28u);
    struct Case { const char *what; std::string file; } cases[] = {
        {"LF", "pPremiere\n" + full + "\np\nhHoth\n"},
        {"CR LF", "pPremiere\r\n" + full + "\r\np\r\nhHoth\r\n"},
    };
    for (const Case &c : cases) {
        Put(SET_LIST_FILE_NAME, c.file);
        ASSERT_EQ(ReadSetList(NULL), 1);
        EXPECT_STREQ(g_aSetList[0], "pPremiere") << c.what;
        EXPECT_EQ(g_aSetList[1], full) << c.what;
        EXPECT_STREQ(g_aSetList[2], "") << c.what;     /* "p" and its line end: too short */
        EXPECT_STREQ(g_aSetList[3], "hHoth") << c.what;
    }
    /* 27 characters and CR LF fill the buffer up to the CR */
    Put(SET_LIST_FILE_NAME, almost + "\r\nhHoth\r\n");
    ASSERT_EQ(ReadSetList(NULL), 1);
    EXPECT_EQ(g_aSetList[0], almost);
    EXPECT_STREQ(g_aSetList[1], "hHoth");
}
