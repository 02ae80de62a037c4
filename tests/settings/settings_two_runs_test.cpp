/* settings_two_runs_test.cpp - the program run twice in the same data folder: options
 * changed through the menu in the first run are all back, with their check marks, in the
 * second; closing in the Deck Notes view leaves the view saved before; Do Not Load
 * Unlimited saved in the first run rebuilds the card data without reprints in the second. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "carddb/cardtable.h"
#include "resource.h"
#include "common/globals.h"
#include "shell/datafolder.h"
#include "shell/startup.h"
#include "support/program/running_program.h"
#include "support/temp_folder.h"
#include "testing.h"

namespace {

class TwoRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        QvResetLayer();
        QvSetScreenSize(1024, 768);
        g_fNoUnlimited = 0;
    }
    void TearDown() override
    {
        Stop();
        QvSetScreenSize(0, 0);
        QvResetLayer();
        g_fNoUnlimited = 0;
    }
    void Start()
    {
        QvClearMessageBoxLog();
        SetDataFolder(".");
        status = StartProgram(GetModuleHandleA(NULL), SW_SHOWNORMAL, &hwnd);
        QvPumpMessages();
        menu = hwnd ? GetMenu(hwnd) : NULL;
    }
    void Stop()
    {
        if (hwnd && IsWindow(hwnd))
            DestroyWindow(hwnd);
        QvPumpMessages();
        if (status)
            ShutdownProgram(status <= 5);
        g_hDeckInfo = g_hCardInfo = NULL;
        hwnd = NULL;
        status = 0;
        QvResetLayer();
    }
    void Command(int id) { SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    bool Checked(int id) const { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0; }

    HWND hwnd = NULL;
    HMENU menu = NULL;
    int status = 0;
};

TEST_F(TwoRuns, EveryOptionLeftInTheFirstRunIsBackInTheSecond)
{
    TempFolder dir(true);
    dir.copyFrom((std::filesystem::path(TestDataDir()) / "settings").string());

    /* First run: no settings file. */
    Start();
    ASSERT_LE(status, 5);
    ASSERT_EQ(g_nCards, 8);
    Command(IDM_VIEW_BOLD);
    Command(IDM_VIEW_ICON_RARITY);
    Command(IDM_VIEW_BINDERQTY);
    Command(IDM_VIEW_COMBINEWB);
    QvScriptMessageBoxAnswers({IDYES, IDOK});
    Command(IDM_VIEW_NOUNLIMITED);
    Command(IDM_VIEW_DARKONLY);
    Command(IDM_SORT_SETS);
    Command(IDM_SORT_RARITY);
    Command(IDM_RANGE_MED);
    Command(IDM_STATS_KEEPFIND);
    Command(IDM_STATS_CHARACTERS);
    strcpy(g_szCustomKey, "RV");     /* as the Custom Sort dialog leaves it */
    g_fFindName = 1;                 /* as the Find Criteria dialog leaves them */
    g_fFindDark = 0;
    g_idPrintDest = 1115;            /* as the Print Deck To dialog leaves them */
    g_fPrintLegend = 1;
    g_fSepType = 1;
    MoveWindow(hwnd, 40, 30, 500, 600, TRUE);   /* away from the first-run place */
    QvPumpMessages();
    Command(IDM_FILE_EXIT);
    ASSERT_FALSE(IsWindow(hwnd));
    Stop();
    ASSERT_TRUE(dir.exists("TARVO Quorvalin.ini"));
    /* The file holds every key but the type order: the twelve window coordinates and the
     * 42 options. */
    {
        std::string ini = dir.read("TARVO Quorvalin.ini");
        int keys = 0;
        for (size_t pos = 0; (pos = ini.find('=', pos)) != std::string::npos; pos++)
            keys++;
        EXPECT_EQ(keys, 12 + 42) << ini;
        for (const char *key : {"Main_Left=", "Info_Bottom=", "Stats_Top=", "Compressed=1",
                                "Bold=0", "CustomKey=RV", "Mode=40076", "Range=40051",
                                "Destination=1115", "SType=1", "ExDark=0", "ExLight=1"})
            EXPECT_NE(ini.find(key), std::string::npos) << key << "\n" << ini;
        EXPECT_EQ(ini.find("TypeOrder"), std::string::npos);
    }

    /* Second run: everything from the file, whatever the first run left in memory. */
    SetDefaultGlobals();
    Start();
    ASSERT_LE(status, 5);
    EXPECT_EQ(g_fBold, 0);
    EXPECT_FALSE(Checked(IDM_VIEW_BOLD));
    EXPECT_EQ(g_fIconRarity, 0);
    EXPECT_FALSE(Checked(IDM_VIEW_ICON_RARITY));
    EXPECT_EQ(g_fCompressed, 1);
    EXPECT_TRUE(Checked(IDM_VIEW_COMPRESSED));
    EXPECT_EQ(g_fShowBinderQty, 1);
    EXPECT_TRUE(Checked(IDM_VIEW_BINDERQTY));
    EXPECT_EQ(g_fNoUnlimited, 1);
    EXPECT_TRUE(Checked(IDM_VIEW_NOUNLIMITED));
    EXPECT_EQ(g_fCombineWB, 1);
    EXPECT_TRUE(Checked(IDM_VIEW_COMBINEWB));
    EXPECT_EQ(g_fExLight, 0);           /* Dark Only is not carried over */
    EXPECT_TRUE(Checked(IDM_VIEW_BOTHSIDES));
    EXPECT_FALSE(Checked(IDM_VIEW_DARKONLY));
    EXPECT_EQ(g_fSortSets, 1);
    EXPECT_TRUE(Checked(IDM_SORT_SETS));
    EXPECT_EQ(g_idSort, IDM_SORT_RARITY);
    EXPECT_TRUE(Checked(IDM_SORT_RARITY));
    EXPECT_FALSE(Checked(IDM_SORT_NAME));
    EXPECT_STREQ(g_szSortKey, "TR");
    EXPECT_EQ(g_idRange, IDM_RANGE_MED);
    EXPECT_TRUE(Checked(IDM_RANGE_MED));
    EXPECT_FALSE(Checked(IDM_RANGE_LOWMEDHIGH));
    EXPECT_EQ(g_fKeepFind, 0);
    EXPECT_FALSE(Checked(IDM_STATS_KEEPFIND));
    EXPECT_EQ(g_idStatsView, IDM_STATS_CHARACTERS);
    EXPECT_TRUE(Checked(IDM_STATS_CHARACTERS));
    EXPECT_EQ(g_idPrevStatsView, IDM_STATS_CHARACTERS);
    EXPECT_STREQ(g_szCustomKey, "RV");
    EXPECT_EQ(g_fFindName, 1);
    EXPECT_EQ(g_fFindDark, 0);
    EXPECT_EQ(g_idPrintDest, 1115);
    EXPECT_EQ(g_fPrintLegend, 1);
    EXPECT_EQ(g_fSepType, 1);
    EXPECT_EQ(g_fSaveSettings, 1);
    /* The saved Do Not Load Unlimited rebuilt the card data with first printings only. */
    EXPECT_EQ(g_nCards, 7);
    /* The windows come back where the first run left them. */
    RECT rc;
    ASSERT_TRUE(GetWindowRect(hwnd, &rc));
    EXPECT_EQ(rc.left, 40);
    EXPECT_EQ(rc.top, 30);
    EXPECT_EQ(rc.right, 540);
    EXPECT_EQ(rc.bottom, 630);

    /* Closing while Deck Notes is shown leaves the view saved before in the file. */
    Command(IDM_STATS_DESTINY);
    Command(IDM_TOOLS_DECKNOTES);
    Command(IDM_FILE_EXIT);
    Stop();
    SetDefaultGlobals();
    Start();
    ASSERT_LE(status, 5);
    EXPECT_EQ(g_idStatsView, IDM_STATS_CHARACTERS);
    EXPECT_TRUE(Checked(IDM_STATS_CHARACTERS));
    EXPECT_EQ(g_idPrevStatsView, IDM_STATS_DESTINY);
}

} // namespace
