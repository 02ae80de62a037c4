/* save_faults_test.cpp - the card database's writers against every failure of the disk:
 * the card data rebuild, the set list from the Change Sort Order dialog, the type order and
 * the price guide.  Each failure leaves the old file whole, is reported with the file's name
 * and the reason, and claims no success; a failed rebuild never leaves a card data file that
 * looks up to date. */
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "carddb_fixture.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"
#include "carddb/priceguide.h"
#include "carddb/setlist.h"
#include "resource.h"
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

class SetOrderFaults : public CardDbTest {
protected:
    void TearDown() override
    {
        QvSetDialogHook({});
        CardDbTest::TearDown();
    }
    /* The Change Sort Order dialog in mode, with one row moved down, closed with OK. */
    void MoveFirstRowDownAndConfirm(int mode)
    {
        g_nOrderDlgMode = mode;
        QvSetDialogHook([](HWND hDlg, int id) {
            if (id != IDD_SORTORDER)
                return;
            SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_ORDER_DOWN, BN_CLICKED), 0);
            SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        DialogBoxParamA(g_hInst, MAKEINTRESOURCEA(IDD_SORTORDER), NULL, SortOrderDlgProc, 0);
    }
};

TEST_F(SetOrderFaults, TheSetListAndTheTypeOrderSurviveEveryFailureOfTheDisk)
{
    /* no message, or the one of a file saved but not yet confirmed on the disk */
    auto Written = [] {
        return QvMessageBoxLog().empty() || QvMessageBoxLog().back().text.rfind("File ", 0) == 0;
    };
    const std::string old = "pPremiere\nhHoth\naA New Hope\n";
    SaveUnderTest sets;
    sets.path = (dir / SET_LIST_FILE_NAME).string();
    sets.oldBytes = old;
    sets.told = "Could not write file " + sets.path + "!";
    sets.toldSaved = SavedButNotConfirmed(sets.path);
    sets.prepare = [&] {
        Put(SET_LIST_FILE_NAME, old);
        ASSERT_EQ(ReadSetList(NULL), 1);
    };
    sets.save = [&] {
        MoveFirstRowDownAndConfirm(2);
        /* "the order changes at the next start" is told only when it was written */
        EXPECT_EQ(g_nOrderDlgMode, Written() ? 2 : 0);
    };
    EXPECT_GE(CheckSaveUnderEveryFailure(sets), 6);

    const std::string oldIni = "[Sort]\r\nOrder=40023\r\n";
    SaveUnderTest types;
    types.path = g_szIniFile;
    types.oldBytes = oldIni;
    types.told = "Could not write the settings file " + types.path + "!";
    types.toldSaved = SavedButNotConfirmed(types.path);
    types.prepare = [&] {
        /* the file as a new start reads it: a value the program holds already is no change */
        Put(INI_FILE_NAME, oldIni);
        QvDiscardProfileCache();
    };
    types.save = [&] {
        MoveFirstRowDownAndConfirm(1);
        EXPECT_EQ(g_nOrderDlgMode, Written() ? 1 : 0);
    };
    EXPECT_GE(CheckSaveUnderEveryFailure(types), 6);
    EXPECT_EQ(Get(INI_FILE_NAME), "[Sort]\r\nOrder=40023\r\nTypeOrder=CLRVSIEWDNJ\r\n");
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
