/* save_faults_test.cpp - the card database's writers against every failure of the disk:
 * the card data rebuild and the price guide.  Each failure leaves the old file whole, is
 * reported with the file's name and the reason, and claims no success; a failed rebuild
 * never leaves a card data file that looks up to date. */
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "support/carddb_fixture.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"
#include "carddb/priceguide.h"
#include "common/globals.h"
#include "support/save_faults.h"
#include "testing.h"

namespace {

const char kCode[] = "2CA000000R1pl00N0";

TEST_F(CardDbTest, CardDataRebuildSurvivesEveryFailureOfTheDisk)
{
    const std::string old = CardRecord(kCode, "Old Card ", "", "");
    SaveUnderTest t;
    t.path = (dir / CARD_DATA_FILE_NAME).string();
    t.oldBytes = old;
    t.told = "Could not write file " + t.path + "!";
    t.toldSaved = SavedButNotConfirmed(t.path);
    t.prepare = [&] {
        FreeCardData();
        Put(CARD_DATA_FILE_NAME, old);
        Age(CARD_DATA_FILE_NAME, 7200);
        Put(PRICE_GUIDE_FILE_NAME, "n/a\nENDCARDS\n");   /* nothing else to create */
        Put("one.dat", "l;c;d;p;*;Kell Ardan;R1;2;P:5 A:4;;Pilot;lore;text\n");
        Age("one.dat", 3600);
    };
    t.save = [&] {
        int status = Load();
        if (status != CARDDATA_OK) {
            EXPECT_EQ(status, CARDDATA_CANT_OPEN);
        }
        /* the old file stays older than the spoiler file: the next load tries again (after
         * a failed flush of the folder the new file is whole, merely not sure to be on the
         * disk yet) */
        if (Get(CARD_DATA_FILE_NAME) == old) {
            EXPECT_EQ(CardDataOutdated(), 1) << "a failed rebuild must not look up to date";
        }
    };
    EXPECT_GE(CheckSaveUnderEveryFailure(t), 6);
    t.prepare();
    CheckDurableOrder(t.path, [&] { EXPECT_EQ(Load(), CARDDATA_OK); });
}

TEST_F(CardDbTest, ThePriceGuideSurvivesEveryFailureOfTheDiskAndKeepsTheValues)
{
    const std::string old = "old date\nENDCARDS\nsource";
    Put("one.dat", "\n");
    Age("one.dat", 3600);
    Put(CARD_DATA_FILE_NAME, CardRecord(kCode, "Kell Ardan \xb7", "", ""));
    SaveUnderTest t;
    t.path = (dir / PRICE_GUIDE_FILE_NAME).string();
    t.oldBytes = old;
    t.told = "Could not write file " + t.path + "!";
    t.toldSaved = SavedButNotConfirmed(t.path);
    t.prepare = [&] {
        FreeCardData();
        g_fValuesChanged = 0;
        Put(PRICE_GUIDE_FILE_NAME, old);
        ASSERT_EQ(Load(), CARDDATA_OK);
        SetCardValue(0, "2.50");
        g_fValuesChanged = 1;
    };
    t.save = [&] {
        FreeCardData();
        /* the next load has the value, whether or not it reached the file */
        ASSERT_EQ(Load(), CARDDATA_OK);
        EXPECT_STREQ(g_pCards[0].szValue, "2.50");
        g_fValuesChanged = 0;
        FreeCardData();
    };
    EXPECT_GE(CheckSaveUnderEveryFailure(t), 6);
    t.prepare();
    CheckDurableOrder(t.path, [&] { FreeCardData(); });
    EXPECT_EQ(Get(PRICE_GUIDE_FILE_NAME), "old date\nKell Ardan;l;p;2.50\nENDCARDS\nsource");
}

}  // namespace
