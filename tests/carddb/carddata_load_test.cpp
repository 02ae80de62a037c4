/* carddata_load_test.cpp - reading the card data file into the card table: splitting,
 * the card limit, the slots, the status texts. */
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "support/carddb_fixture.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"
#include "testing.h"

/* One spoiler file that is older than the card data file written next. */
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
        {"one card", CardRecord(kCode, "A ", "l", "t"), 1, "t"},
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

/* A file that is not what the import writes - cut short, random bytes, a code line of the
 * wrong length - is recognised: declining the rebuild gives "Corrupt Data File" with
 * nothing loaded, so no reader of code-line positions ever sees a short line. */
TEST_F(CardDataLoadTest, DamagedFilesAreRecognised)
{
    const std::string one = CardRecord(kCode, "A ", "l", "t");
    std::string noise;
    for (int i = 0; i < 3000; i++)
        noise += (char)((i * 7919 + 13) % 251);
    struct Case {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"fewer than three NULs", std::string("code\0name\0lore", 14)},
        {"cut inside a game text", one + std::string(kCode) + '\0' + "B " + '\0' + "lore" + '\0' + "half a te"},
        {"cut inside a lore", one + std::string(kCode) + '\0' + "B " + '\0' + "lo"},
        {"cut after a game text began", one + std::string(kCode) + '\0' + "B " + '\0' + "lore" + '\0'},
        {"cut inside a code line", one + std::string(kCode).substr(0, 9)},
        {"code line of 16 characters", CardRecord(std::string(kCode).substr(1), "A ", "l", "t")},
        {"code line of 4 characters", CardRecord("2CR4", "A ", "l", "t") + one},
        {"code line of 18 characters", one + CardRecord(std::string(kCode) + "x", "A ", "l", "t")},
        {"empty code line", one + CardRecord("", "A ", "l", "t")},
        {"control byte in a code line", CardRecord("2CR4253YY\x01" "1pl00N0", "A ", "l", "t")},
        {"random bytes", noise},
    };
    for (const Case &c : cases) {
        WithCardFile(c.bytes);
        QvClearMessageBoxLog();
        QvScriptMessageBoxAnswers({IDNO});
        EXPECT_EQ(Load(), CARDDATA_CORRUPT) << c.what;
        EXPECT_EQ(g_nCards, 0) << c.what;
        EXPECT_EQ(g_nVisible, 0) << c.what;
        EXPECT_EQ(g_pCardText, nullptr) << c.what;
        ASSERT_EQ(QvMessageBoxLog().size(), 1u) << c.what;
        EXPECT_EQ(QvMessageBoxLog()[0].text,
                  "The card data file TARVO Cards.qv is damaged.\r\n\r\nRebuild it from the spoiler files?");
        EXPECT_EQ(Get(CARD_DATA_FILE_NAME), c.bytes) << c.what << ": declined, the file stays";
    }
}

/* Yes rebuilds the damaged file from the spoiler files and loads the new one. */
TEST_F(CardDataLoadTest, DamagedFileIsRebuiltWhenTheUserAgrees)
{
    Put("one.dat", "l;c;d;p;*;Kell Ardan;R1;2;P:5 A:4;;Pilot;lore;text\n");
    Age("one.dat", 3600);
    Put(CARD_DATA_FILE_NAME, std::string("2CR4\0A \0l\0t\0", 12));
    QvClearMessageBoxLog();
    QvScriptMessageBoxAnswers({IDYES});
    ASSERT_EQ(Load(), CARDDATA_OK);
    EXPECT_EQ(QvMessageBoxLog().size(), 1u);
    ASSERT_EQ(g_nCards, 1);
    EXPECT_EQ(strlen(g_pCards[0].pszCode), (size_t)CODE_LEN);
    EXPECT_STREQ(g_pCards[0].pszName, "Kell Ardan \xb7");
}

TEST_F(CardDataLoadTest, FillsEntriesAndSlots)
{
    WithCardFile(CardRecord(kCode, "Vessa \xb7", "Old lore", "Game") + CardRecord("0LT002030C1hlSN00", "Cave ", "x", "y"));
    ASSERT_EQ(Load(), CARDDATA_OK);
    ASSERT_EQ(g_nCards, 2);
    EXPECT_GT(g_nMaxCards, g_nCards);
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

/* The table is sized from the cards the file holds: one spoiler file may yield any number
 * of cards, tiny ones too, and the table has room for exactly those and the spare entry. */
TEST_F(CardDataLoadTest, TableHoldsEveryCardOfTheFile)
{
    for (int nCards : {2000, 6000}) {
        std::string file;
        for (int i = 0; i < nCards; i++)
            file += CardRecord(kCode, std::to_string(i), "", "");
        WithCardFile(file);
        ASSERT_EQ(Load(), CARDDATA_OK) << nCards;
        ASSERT_EQ(g_nCards, nCards);
        EXPECT_EQ(g_nMaxCards, nCards + 1);
        EXPECT_STREQ(g_pCards[nCards - 1].pszName, std::to_string(nCards - 1).c_str());
        EXPECT_EQ(g_pSlots[nCards - 1].iCard, nCards - 1);
        EXPECT_EQ(g_pWorkSlots[nCards - 1].iCard, nCards - 1);
        EXPECT_EQ(g_pCards[nCards - 1].iconRarity, MAKE_ICONREF(4, 0));
        EXPECT_EQ(g_pCards[nCards].fLoaded, 0);
        FreeCardData();
    }
}

/* "Reached MAXLIST" is the limit of the list's indices (g_nCardLimit, lowered here so that
 * a small file reaches it). */
TEST_F(CardDataLoadTest, RefusesTheCardLimit)
{
    struct Limit {
        Limit() { g_nCardLimit = 640; }
        ~Limit() { g_nCardLimit = CARD_LIMIT; }
    } limit;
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

