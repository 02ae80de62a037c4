/* sortorder_dlg_test.cpp - the Change Sort Order dialog in its set and type modes, driven
 * through the layer's dialog hook. */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "support/carddb_fixture.h"
#include "carddb/setlist.h"
#include "common/globals.h"
#include "resource.h"
#include "shell/sortorder_dlg.h"
#include "support/program/list_rows.h"
#include "testing.h"

/* Names shown by the dialog's list box, and its selection. */
static std::vector<std::string> ListRows(HWND hDlg)
{
    return ListBoxRows(GetDlgItem(hDlg, IDC_ORDER_LIST));
}

static int ListSel(HWND hDlg)
{
    return (int)SendDlgItemMessageA(hDlg, IDC_ORDER_LIST, LB_GETCURSEL, 0, 0);
}

/* Selects row i as a click would: the selection, then the notification. */
static void PickRow(HWND hDlg, int i)
{
    SendDlgItemMessageA(hDlg, IDC_ORDER_LIST, LB_SETCURSEL, (WPARAM)i, 0);
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_ORDER_LIST, LBN_SELCHANGE),
                 (LPARAM)GetDlgItem(hDlg, IDC_ORDER_LIST));
}

static void Click(HWND hDlg, int id)
{
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(hDlg, id));
}

class SortOrderDlgTest : public CardDbTest {
protected:
    void TearDown() override
    {
        QvSetDialogHook({});
        CardDbTest::TearDown();
    }
    INT_PTR Run(int mode, std::function<void(HWND)> drive)
    {
        g_nOrderDlgMode = mode;
        QvSetDialogHook([&](HWND hDlg, int id) {
            if (id == IDD_SORTORDER)
                drive(hDlg);
        });
        return DialogBoxParamA(g_hInst, MAKEINTRESOURCEA(IDD_SORTORDER), NULL, SortOrderDlgProc, 0);
    }
    std::string TypeOrderSetting()
    {
        char buf[64] = "";
        GetPrivateProfileStringA("Sort", "TypeOrder", "(none)", buf, sizeof buf, g_szIniFile);
        return buf;
    }
};

TEST_F(SortOrderDlgTest, SetModeMovesRowsAndRewritesTheFile)
{
    ASSERT_EQ(ReadSetList(NULL), 1);
    std::vector<std::string> before;
    INT_PTR r = Run(2, [&](HWND hDlg) {
        before = ListRows(hDlg);
        EXPECT_EQ(ListSel(hDlg), 0);
        Click(hDlg, IDC_ORDER_UP);                 /* nothing above row 0 */
        PickRow(hDlg, 1);
        Click(hDlg, IDC_ORDER_UP);
        EXPECT_EQ(ListSel(hDlg), 0);
        PickRow(hDlg, 23);
        Click(hDlg, IDC_ORDER_DOWN);               /* nothing below the last row */
        EXPECT_EQ(ListSel(hDlg), 23);
        PickRow(hDlg, 2);
        Click(hDlg, IDC_ORDER_DOWN);
        Click(hDlg, IDC_ORDER_DOWN);
        EXPECT_EQ(ListSel(hDlg), 4);
        std::vector<std::string> rows = ListRows(hDlg);
        EXPECT_EQ(rows[0], "Unlimited Premiere");
        EXPECT_EQ(rows[1], "Premiere");
        EXPECT_EQ(rows[4], "A New Hope");
        Click(hDlg, IDOK);
    });
    EXPECT_EQ(r, IDOK);
    ASSERT_EQ(before.size(), 24u);
    EXPECT_EQ(before[0], "Premiere");
    EXPECT_EQ(before[23], "Unlimited Death Star");
    EXPECT_EQ(g_nOrderDlgMode, 2);
    /* the table in memory keeps its order until the next start */
    EXPECT_STREQ(g_aSetList[0], "pPremiere");
    std::string file = Get(SET_LIST_FILE_NAME);
    EXPECT_EQ(file.substr(0, 70), "UUnlimited Premiere\npPremiere\nAUnlimited A New Hope\nhHoth\naA New Hope\n");
    EXPECT_EQ(file.find("\n\n"), std::string::npos);
    ASSERT_EQ(ReadSetList(NULL), 1);
    EXPECT_EQ(SetRowOfLetter('U'), 0);
    EXPECT_EQ(SetRowOfLetter('a'), 4);
}

TEST_F(SortOrderDlgTest, SetModeSkipsEmptyRows)
{
    Put(SET_LIST_FILE_NAME, "pPremiere\nx\nhHoth\n");
    ASSERT_EQ(ReadSetList(NULL), 1);
    Run(2, [&](HWND hDlg) {
        EXPECT_EQ(ListRows(hDlg), (std::vector<std::string>{"Premiere", "Hoth"}));
        Click(hDlg, IDOK);
    });
    EXPECT_EQ(Get(SET_LIST_FILE_NAME), "pPremiere\nhHoth\n");
}

TEST_F(SortOrderDlgTest, TypeModeAlwaysStartsFromTheDefaultOrder)
{
    strcpy(g_szTypeOrder, "JNDWEISVRCL");
    Run(1, [&](HWND hDlg) {
        std::vector<std::string> rows = ListRows(hDlg);
        ASSERT_EQ(rows.size(), 11u);
        EXPECT_EQ(rows[0], "Location");
        EXPECT_EQ(rows[10], "Jedi Test");
        Click(hDlg, IDOK);
    });
    EXPECT_EQ(TypeOrderSetting(), "LCRVSIEWDNJ");
    EXPECT_STREQ(g_szTypeOrder, "JNDWEISVRCL");
    Run(1, [&](HWND hDlg) {
        Click(hDlg, IDC_ORDER_DOWN);
        Click(hDlg, IDOK);
    });
    EXPECT_EQ(TypeOrderSetting(), "CLRVSIEWDNJ");
}

TEST_F(SortOrderDlgTest, CancelChangesNothing)
{
    ASSERT_EQ(ReadSetList(NULL), 1);
    std::string file = Get(SET_LIST_FILE_NAME);
    for (int mode : {1, 2}) {
        INT_PTR r = Run(mode, [&](HWND hDlg) {
            PickRow(hDlg, 1);
            Click(hDlg, IDC_ORDER_UP);
            Click(hDlg, IDCANCEL);
        });
        EXPECT_EQ(r, IDCANCEL);
        EXPECT_EQ(g_nOrderDlgMode, 0);
    }
    EXPECT_EQ(Get(SET_LIST_FILE_NAME), file);
    EXPECT_EQ(TypeOrderSetting(), "(none)");
}
