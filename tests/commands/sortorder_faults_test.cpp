/* sortorder_faults_test.cpp - the writers of the Change Sort Order dialog against every
 * failure of the disk: the set list and the type order.  Each failure leaves the old file
 * whole, is reported with the file's name and the reason, and claims no success. */
#include <gtest/gtest.h>
#include <string>
#include "carddb/setlist.h"
#include "resource.h"
#include "common/globals.h"
#include "shell/sortorder_dlg.h"
#include "support/carddb_fixture.h"
#include "support/save_faults.h"
#include "testing.h"

namespace {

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

}  // namespace
