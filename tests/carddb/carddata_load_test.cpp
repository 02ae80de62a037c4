/* carddata_load_test.cpp - reading the card data file into the card table: splitting,
 * the card limit, the slots, the status texts. */
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "carddb_fixture.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"

/* One spoiler file (so 640 cards fit) that is older than the card data file written next. */
class CardDataLoadTest : public CardDbTest {
protected:
    void WithCardFile(const std::string &bytes)
    {
        Put("one.dat", "; no card lines\n");
        Age("one.dat", 3600);
        Put(CARD_DATA_FILE_NAME, bytes);
    }
};

static const char kCode[] = "2CR4253YYR1pl00N0";

TEST_F(CardDataLoadTest, SplitsByNulBytes)
{
    struct Case {
        const char *what;
        std::string bytes;
        int nCards;
        const char *lastText;   /* game text of the last card, when there is one */
    } cases[] = {
        {"empty file", "", 0, nullptr},
        {"fewer than three NULs", std::string("code\0name\0lore", 14), 0, nullptr},
        {"three NULs, game text begun at the end", std::string("code\0name\0lore\0", 15), 1, ""},
        {"ends inside a game text", CardRecord(kCode, "A ", "l", "t") + std::string(kCode) + '\0' + "B " +
                                        '\0' + "lore" + '\0' + "half a te", 2, "half a te"},
        {"ends inside a lore", CardRecord(kCode, "A ", "l", "t") + std::string(kCode) + '\0' + "B " +
                                   '\0' + "lo", 1, "t"},
        {"empty strings", CardRecord(kCode, "", "", "") + CardRecord(kCode, "B ", "", "x"), 2, "x"},
    };
    for (const Case &c : cases) {
        WithCardFile(c.bytes);
        ASSERT_EQ(Load(), CARDDATA_OK) << c.what;
        EXPECT_EQ(g_nCards, c.nCards) << c.what;
        EXPECT_EQ(g_nVisible, c.nCards) << c.what;
        if (c.lastText) {
            EXPECT_STREQ(g_pCards[c.nCards - 1].pszGameText, c.lastText) << c.what;
        }
        /* the spare entry behind the last card is untouched */
        EXPECT_EQ(g_pCards[c.nCards].fLoaded, 0) << c.what;
        EXPECT_EQ(g_pCards[c.nCards].pszName, nullptr) << c.what;
        FreeCardData();
    }
}

TEST_F(CardDataLoadTest, FillsEntriesAndSlots)
{
    WithCardFile(CardRecord(kCode, "Vessa \xb7", "Old lore", "Game") + CardRecord("0LT002030C1hlSN00", "Cave ", "x", "y"));
    ASSERT_EQ(Load(), CARDDATA_OK);
    ASSERT_EQ(g_nCards, 2);
    EXPECT_EQ(g_nMaxCards, 640);
    EXPECT_STREQ(g_pCards[0].pszCode, kCode);
    EXPECT_STREQ(g_pCards[0].pszName, "Vessa \xb7");
    EXPECT_STREQ(g_pCards[0].pszLore, "Old lore");
    EXPECT_STREQ(g_pCards[1].pszGameText, "y");
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(g_pCards[i].fLoaded, 1);
        EXPECT_EQ(g_pCards[i].nRank, i);
        EXPECT_STREQ(g_pCards[i].szValue, "---");
        EXPECT_EQ(g_pCards[i].flValue, 0);
        EXPECT_EQ(g_pSlots[i].iCard, i);
        EXPECT_EQ(g_pSlots[i].fVisible, 1);
        EXPECT_EQ(g_pSlots[i].nDeckQty + g_pSlots[i].nOwnQty + g_pSlots[i].nBinderQty, 0);
        EXPECT_EQ(g_pWorkSlots[i].iCard, i);
    }
    /* icons were decoded at load: a rare-1 character, a Premiere card */
    EXPECT_EQ(g_pCards[0].iconRarity, MAKE_ICONREF(4, 0));
    EXPECT_EQ(g_pCards[0].iconSet, MAKE_ICONREF(5, 0));
    EXPECT_EQ(g_pCards[1].iconDestiny1, MAKE_ICONREF(1, 0));
}

TEST_F(CardDataLoadTest, RefusesTheCardLimit)
{
    std::string file;
    for (int i = 0; i < 639; i++)
        file += CardRecord(kCode, "Card " + std::to_string(i) + " ", "", "");
    WithCardFile(file);
    ASSERT_EQ(Load(), CARDDATA_OK);
    EXPECT_EQ(g_nCards, 639);
    FreeCardData();

    /* exactly g_nMaxCards complete cards */
    WithCardFile(file + CardRecord(kCode, "Last ", "", ""));
    EXPECT_EQ(Load(), CARDDATA_MAXLIST);
    EXPECT_EQ(g_nCards, 0);
    EXPECT_EQ(g_nVisible, 0);
    EXPECT_EQ(g_pCardText, nullptr);
    EXPECT_EQ(g_pCards[0].pszName, nullptr);

    /* the 640th card counts as soon as its game text has begun */
    WithCardFile(file + std::string(kCode) + '\0' + "Last " + '\0' + '\0');
    EXPECT_EQ(Load(), CARDDATA_MAXLIST);
    WithCardFile(file + std::string(kCode) + '\0' + "Last " + '\0' + "lore");
    EXPECT_EQ(Load(), CARDDATA_OK);
    EXPECT_EQ(g_nCards, 639);
}

TEST_F(CardDataLoadTest, FailsWithoutSpoilerOrDataFile)
{
    EXPECT_EQ(Load(), CARDDATA_CANT_OPEN);      /* no spoiler file at all */
    EXPECT_EQ(g_nCards, 0);
    WithCardFile(CardRecord(kCode, "A ", "", ""));
    ASSERT_EQ(Load(), CARDDATA_OK);
    EXPECT_EQ(g_nCards, 1);
    /* a reload re-examines the folder: with the spoiler gone nothing stays loaded */
    std::filesystem::remove(dir / "one.dat");
    EXPECT_EQ(ReloadCardDatabase(), CARDDATA_CANT_OPEN);
    EXPECT_EQ(g_nCards, 0);
}

TEST(CardStatus, Texts)
{
    const char *want[] = {"", "Version 1.0 format", "Version 2.0 format", "Version 2.1 format",
                          "Version 3.0 format", "All OK", "Can't Open Data!", "Out of Memory",
                          "Corrupt Data File", "Reached MAXLIST", "Invalid Format"};
    for (int i = 0; i <= 10; i++)
        EXPECT_STREQ(CardStatusText(i), want[i]);
    EXPECT_STREQ(CardStatusText(11), "");
    EXPECT_STREQ(CardStatusText(-3), "");
}

TEST_F(CardDbTest, FileLengthKeepsThePosition)
{
    Put("f.bin", std::string(1234, 'x'));
    FILE *fp = fopen((dir / "f.bin").string().c_str(), "rb");
    ASSERT_NE(fp, nullptr);
    fseek(fp, 100, SEEK_SET);
    EXPECT_EQ(FileLength(fp), 1234);
    EXPECT_EQ(ftell(fp), 100);
    fclose(fp);
}
