/* priceguide_test.cpp - reading the price guide into the card values and writing it back. */
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "support/carddb_fixture.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"
#include "carddb/priceguide.h"
#include "win32.h"

class PriceGuideTest : public CardDbTest {
protected:
    void SetUp() override
    {
        CardDbTest::SetUp();
        Put("one.dat", "\n");
        Age("one.dat", 3600);
        Put(CARD_DATA_FILE_NAME, CardRecord("2CA000000R1pl00N0", "Kell Ardan \xb7", "", "") +   /* 0 */
                                     CardRecord("2CA000000R1Ul00Np", "Kell Ardan \xb7", "", "") + /* 1 */
                                     CardRecord("2CA000000R1pd00N0", "Moro ", "", "") +          /* 2 */
                                     CardRecord("0LT000000R1hd0000", "Ice Cave ", "", ""));      /* 3 */
    }
};

static const char kGuide[] = "Spring list\n";

TEST_F(PriceGuideTest, MissingFileIsCreatedWithDefaults)
{
    strcpy(g_szPriceDate, "old");
    ASSERT_EQ(Load(), CARDDATA_OK);
    EXPECT_STREQ(g_szPriceDate, "n/a");
    EXPECT_STREQ(g_szPriceSource, "No source information available");
    EXPECT_EQ(Get(PRICE_GUIDE_FILE_NAME), "n/a\nENDCARDS\nNo source information available");
    EXPECT_EQ(LoadPriceGuide(), 1);
    EXPECT_STREQ(g_szPriceDate, "n/a");
    EXPECT_STREQ(g_szPriceSource, "No source information available");
}

TEST_F(PriceGuideTest, CardLinesSetValues)
{
    struct Case { const char *line; int iCard; const char *text; float value; } cases[] = {
        {"Kell Ardan;l;p;1.50", 0, "1.50", 1.5f},
        {"Kell Ardan;l;U;2", 1, "2", 2.0f},
        {"Kell Ardan;l;h;3.00", -1, nullptr, 0},          /* no such printing */
        {"Kell Ardan;d;p;3.00", -1, nullptr, 0},
        {"Kell Ardan \xb7;l;p;3.00", -1, nullptr, 0},      /* names are bare titles */
        {"No separator at all", -1, nullptr, 0},
        {"Moro;d;p", 2, "---", 0},                        /* no value: unchanged */
        {"Moro;d;p;", 2, "---", 0},
        {"Moro;d;p;12345678.9", 2, "1234567", 1234567.0f},   /* the kept text is the value */
        {"Moro;d;p;0.000001", 2, "0.00000", 0},
        {"Moro;d;p; 2.5;extra;fields", 2, " 2.5", 2.5f},
        {"Moro;d;p;abc", 2, "abc", 0},                    /* shown, but not a value */
        {"Moro;d;p;4,5", 2, "4,5", 4.0f},                 /* reading stops at the comma */
        {"Moro;d;p;-3", 2, "-3", -3.0f},
        {"Moro;d;p;1e2", 2, "1e2", 100.0f},
        {"Moro;d;p;inf", 2, "inf", 0},
        {"Moro;d;p;1e99", 2, "1e99", 0},                  /* beyond a value's range */
        {"Moro;d;p;-1e99", 2, "-1e99", 0},
        {"Moro;d;p;3e38", 2, "3e38", 3e38f},              /* still within it */
        {"Ice Cave;d;h;0.25", 3, "0.25", 0.25f},
        {"Ice Cave;d", -1, nullptr, 0},
    };
    for (const Case &c : cases) {
        Put(PRICE_GUIDE_FILE_NAME, std::string(kGuide) + c.line + "\nENDCARDS\nsrc");
        ASSERT_EQ(ReloadCardDatabase(), CARDDATA_OK);
        for (int i = 0; i < g_nCards; i++) {
            if (i == c.iCard) {
                EXPECT_STREQ(g_pCards[i].szValue, c.text) << c.line;
                EXPECT_FLOAT_EQ(g_pCards[i].flValue, c.value) << c.line;
            } else {
                EXPECT_STREQ(g_pCards[i].szValue, "---") << c.line << " card " << i;
                EXPECT_EQ(g_pCards[i].flValue, 0) << c.line << " card " << i;
            }
        }
    }
}

TEST_F(PriceGuideTest, HiddenCardsAreNotFound)
{
    Put(PRICE_GUIDE_FILE_NAME, std::string(kGuide) + "Moro;d;p;1.00\nENDCARDS\n");
    ASSERT_EQ(Load(), CARDDATA_OK);
    std::swap(g_pSlots[2], g_pSlots[3]);
    g_pSlots[3].fVisible = 0;
    g_nVisible = 3;
    strcpy(g_pCards[2].szValue, "---");
    g_pCards[2].flValue = 0;
    EXPECT_EQ(LoadPriceGuide(), 1);
    EXPECT_EQ(g_pCards[2].flValue, 0);
}

TEST_F(PriceGuideTest, DateAndSourceSurviveCycles)
{
    std::string file = "A date far longer than fourteen\n"
                       "Kell Ardan;l;U;2.25\n"
                       "Moro;d;p;0.10\n"
                       "ENDCARDS\n"
                       "Collected by hand.\n\nSecond paragraph;\twith a tab\nlast line";
    Put(PRICE_GUIDE_FILE_NAME, file);
    ASSERT_EQ(Load(), CARDDATA_OK);
    EXPECT_STREQ(g_szPriceDate, "A date far lon");
    EXPECT_STREQ(g_szPriceSource, "Collected by hand.\r\n\r\nSecond paragraph;\twith a tab\r\nlast line");
    std::string saved = "A date far lon\nKell Ardan;l;U;2.25\nMoro;d;p;0.10\nENDCARDS\n"
                        "Collected by hand.\n\nSecond paragraph;\twith a tab\nlast line";
    for (int cycle = 0; cycle < 3; cycle++) {
        g_fValuesChanged = 1;
        ASSERT_EQ(ReloadCardDatabase(), CARDDATA_OK);    /* saves, then reads back */
        EXPECT_EQ(Get(PRICE_GUIDE_FILE_NAME), saved) << "cycle " << cycle;
        EXPECT_FLOAT_EQ(g_pCards[1].flValue, 2.25f);
        EXPECT_STREQ(g_pCards[2].szValue, "0.10");
    }
    EXPECT_FALSE(Exists(std::string(PRICE_GUIDE_FILE_NAME) + ".tmp"));
}

TEST_F(PriceGuideTest, SaveWritesValuedCardsOnly)
{
    Put(PRICE_GUIDE_FILE_NAME, "d\nKell Ardan;l;p;1.50\nMoro;d;p;2\nIce Cave;d;h;x\nENDCARDS\ns");
    ASSERT_EQ(Load(), CARDDATA_OK);
    /* the editor's way of removing a value */
    SetCardValue(2, "---");
    ASSERT_EQ(SavePriceGuide(), 1);
    EXPECT_EQ(Get(PRICE_GUIDE_FILE_NAME), "d\nKell Ardan;l;p;1.50\nENDCARDS\ns");
    SetCardValue(0, "---");
    ASSERT_EQ(SavePriceGuide(), 1);
    EXPECT_EQ(Get(PRICE_GUIDE_FILE_NAME), "d\nENDCARDS\ns");
}

TEST_F(PriceGuideTest, LongSourceIsCutAt511)
{
    std::string src;
    for (int i = 0; i < 100; i++)
        src += "line " + std::to_string(i) + "\n";
    Put(PRICE_GUIDE_FILE_NAME, "d\nENDCARDS\n" + src);
    ASSERT_EQ(Load(), CARDDATA_OK);
    size_t n = strlen(g_szPriceSource);
    EXPECT_LE(n, 511u);
    EXPECT_GE(n, 509u);
    EXPECT_EQ(std::string(g_szPriceSource).substr(0, 14), "line 0\r\nline 1");
    /* never half a line break */
    EXPECT_NE(g_szPriceSource[n - 1], '\r');
}

TEST_F(PriceGuideTest, FailedSaveKeepsTheOldFileAndSaysSo)
{
    ASSERT_EQ(Load(), CARDDATA_OK);
    std::filesystem::remove(dir / PRICE_GUIDE_FILE_NAME);
    /* something that cannot be replaced by a file stands at the guide's name */
    std::filesystem::create_directory(dir / PRICE_GUIDE_FILE_NAME);
    Put((std::filesystem::path(PRICE_GUIDE_FILE_NAME) / "keep").string(), "x");
    g_pCards[0].flValue = 1;
    EXPECT_EQ(SavePriceGuide(), 0);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
    EXPECT_EQ(Get((std::filesystem::path(PRICE_GUIDE_FILE_NAME) / "keep").string()), "x");
}

TEST_F(PriceGuideTest, ReleasingSavesOnlyChangedValues)
{
    const std::string file = "d\nMoro;d;p;2\nENDCARDS\ns";
    Put(PRICE_GUIDE_FILE_NAME, file);
    ASSERT_EQ(Load(), CARDDATA_OK);
    SetCardValue(0, "3.5");
    FreeCardData();                              /* nothing marked as changed */
    EXPECT_EQ(Get(PRICE_GUIDE_FILE_NAME), file);

    ASSERT_EQ(Load(), CARDDATA_OK);
    SetCardValue(0, "3.5");
    g_fValuesChanged = 1;
    FreeCardData();
    EXPECT_EQ(Get(PRICE_GUIDE_FILE_NAME), "d\nKell Ardan;l;p;3.5\nMoro;d;p;2\nENDCARDS\ns");
    EXPECT_EQ(g_fValuesChanged, 1);              /* kept after saving */
}

/* Two copies of the program on one data folder: a save writes this copy's values, date
 * and source over the file as the other copy left it, and keeps the rest of that file. */
TEST_F(PriceGuideTest, SavingKeepsWhatAnotherCopySaved)
{
    Put(PRICE_GUIDE_FILE_NAME, "d\nMoro;d;p;2\nIce Cave;d;h;1\nENDCARDS\ns");
    ASSERT_EQ(Load(), CARDDATA_OK);
    SetCardValue(0, "3.5");   /* this copy: a new value, and one taken away */
    SetCardValue(3, "---");
    g_fValuesChanged = 1;
    Put(PRICE_GUIDE_FILE_NAME, "e\nLost Card;l;p;4\nMoro;d;p;9\nIce Cave;d;h;5\nENDCARDS\nother source");
    FreeCardData();
    EXPECT_EQ(Get(PRICE_GUIDE_FILE_NAME), "e\nLost Card;l;p;4\nKell Ardan;l;p;3.5\nMoro;d;p;9\nENDCARDS\nother source");

    /* a date and source set by this copy are its own */
    ASSERT_EQ(Load(), CARDDATA_OK);
    strcpy(g_szPriceDate, "mine");
    g_fValuesChanged = 1;
    Put(PRICE_GUIDE_FILE_NAME, "f\nMoro;d;p;8\nENDCARDS\nthird");
    FreeCardData();
    EXPECT_EQ(Get(PRICE_GUIDE_FILE_NAME), "mine\nMoro;d;p;8\nENDCARDS\nother source");
    g_fValuesChanged = 0;
}

/* A save with nothing set by this copy reads back as the file read: the last line of a
 * card wins, a line's side and set letters are found as the loader finds them, a line
 * without a value changes nothing. */
TEST_F(PriceGuideTest, AMergedSaveReadsBackAsTheFileRead)
{
    Put(PRICE_GUIDE_FILE_NAME, "A long date line\nMoro;d;p;2\nMoro;dXp;5\nMoro;d;p\nKell Ardan;l;U;abc\n"
                               "Kell Ardan;l;p;12345678.9;x\nENDCARDS\nsource");
    ASSERT_EQ(Load(), CARDDATA_OK);
    std::vector<float> before;
    for (int i = 0; i < g_nCards; i++)
        before.push_back(g_pCards[i].flValue);
    EXPECT_FLOAT_EQ(g_pCards[2].flValue, 5.0f);
    g_fValuesChanged = 1;
    ASSERT_EQ(ReloadCardDatabase(), CARDDATA_OK);
    for (int i = 0; i < g_nCards; i++)
        EXPECT_EQ(g_pCards[i].flValue, before[(size_t)i]) << "card " << i;
    EXPECT_STREQ(g_szPriceDate, "A long date li");
    EXPECT_EQ(Get(PRICE_GUIDE_FILE_NAME), "A long date li\nKell Ardan;l;p;1234567\nMoro;d;p;5\nENDCARDS\nsource");
    g_fValuesChanged = 0;
}
