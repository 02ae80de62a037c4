/* startup_test.cpp - the program's start-up and shut-down run headless: default and saved
 * window rectangles, the data error path, the three windows, closing with and without
 * saving settings, accelerators while the Deck Information dialog has the focus, and a
 * missing icon bitmap. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <string>

#include "carddb/carddata.h"
#include "carddb/cardtable.h"
#include "resource.h"
#include "common/globals.h"
#include "shell/datafolder.h"
#include "shell/startup.h"
#include "support/rects.h"
#include "support/temp_folder.h"
#include "testing.h"

namespace {

std::string ShippedData() { return std::string(getenv("QV_SOURCE_DIR")) + "/data"; }

class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        QvResetLayer();
        QvClearMessageBoxLog();
        QvSetScreenSize(1024, 768);
    }
    void TearDown() override
    {
        if (hwndMain && IsWindow(hwndMain))
            DestroyWindow(hwndMain);
        QvPumpMessages();
        ShutdownProgram(status > 0 && status <= 5);
        g_hDeckInfo = g_hCardInfo = NULL;
        QvSetScreenSize(0, 0);
        QvResetLayer();
    }
    /* Starts the whole program in the folder (made current by the caller). */
    void Start()
    {
        SetDataFolder(".");
        status = StartProgram(GetModuleHandleA(NULL), SW_SHOWNORMAL, &hwndMain);
        QvPumpMessages();
    }
    HWND hwndMain = NULL;
    int status = 0;
};

TEST(WindowRects, DefaultsFor1024x768)
{
    RECT main, stats, info;
    DefaultWindowRects(1024, 768, &main, &stats, &info);
    EXPECT_TRUE(SameRect(main, 102, 76, 614, 692)) << RectText(main);
    EXPECT_TRUE(SameRect(stats, 614, 76, 922, 384)) << RectText(stats);
    EXPECT_TRUE(SameRect(info, 614, 384, 922, 692)) << RectText(info);
}

TEST(WindowRects, StatsTopAndInfoBottomFollowSavedMainTopAndBottom)
{
    TempFolder dir;
    dir.write("q.ini", "[WindowPositions]\r\nMain_Top=50\r\nMain_Bottom=600\r\nInfo_Top=300\r\n");
    strcpy(g_szIniFile, dir.file("q.ini").c_str());
    ReadWindowRects(1024, 768);
    EXPECT_TRUE(SameRect(g_rcMain, 102, 50, 614, 600)) << RectText(g_rcMain);
    EXPECT_TRUE(SameRect(g_rcStats, 614, 50, 922, 384)) << RectText(g_rcStats);
    EXPECT_TRUE(SameRect(g_rcInfo, 614, 300, 922, 600)) << RectText(g_rcInfo);
}

/* Every option variable and its value after start-up without a settings file. */
TEST(ProgramState, DefaultsResetEveryOption)
{
    struct IntDefault {
        const char *name;
        int *var;
        int value;
    };
    const IntDefault kInts[] = {
        {"g_bDeckModified", &g_bDeckModified, 0}, {"g_iSel", &g_iSel, 0}, {"g_iTop", &g_iTop, 0},
        {"g_iCursorTop", &g_iCursorTop, 0}, {"g_iMaxTop", &g_iMaxTop, 0}, {"g_xName", &g_xName, 0},
        {"g_fPopupActive", &g_fPopupActive, 0},
        {"g_fCompressed", &g_fCompressed, 1}, {"g_fBold", &g_fBold, 1}, {"g_fIconType", &g_fIconType, 1},
        {"g_fIconDestiny", &g_fIconDestiny, 1}, {"g_fIconRarity", &g_fIconRarity, 1},
        {"g_fIconSet", &g_fIconSet, 1}, {"g_fIconExtra", &g_fIconExtra, 1}, {"g_fNameColor", &g_fNameColor, 1},
        {"g_fDarkShaded", &g_fDarkShaded, 1}, {"g_fShowDeckQty", &g_fShowDeckQty, 1},
        {"g_fShowBinderQty", &g_fShowBinderQty, 0}, {"g_fNoUnlimited", &g_fNoUnlimited, 0},
        {"g_fCombineWB", &g_fCombineWB, 0}, {"g_fExLight", &g_fExLight, 0}, {"g_fExDark", &g_fExDark, 0},
        {"g_idSort", &g_idSort, 40023}, {"g_fSortSides", &g_fSortSides, 0}, {"g_fSortSets", &g_fSortSets, 0},
        {"g_idStatsView", &g_idStatsView, 40072}, {"g_idPrevStatsView", &g_idPrevStatsView, 40072},
        {"g_idRange", &g_idRange, 40049}, {"g_fKeepFind", &g_fKeepFind, 1},
        {"g_fFindName", &g_fFindName, 0}, {"g_fFindLore", &g_fFindLore, 1}, {"g_fFindText", &g_fFindText, 1},
        {"g_fFindLight", &g_fFindLight, 1}, {"g_fFindDark", &g_fFindDark, 1},
        {"g_idPrintDest", &g_idPrintDest, 1114}, {"g_fPrintCardQty", &g_fPrintCardQty, 1},
        {"g_fPrintNotes", &g_fPrintNotes, 0}, {"g_fPrintLegend", &g_fPrintLegend, 0},
        {"g_fPrintHeader", &g_fPrintHeader, 1}, {"g_fFieldSet", &g_fFieldSet, 0},
        {"g_fFieldSide", &g_fFieldSide, 0}, {"g_fFieldRarity", &g_fFieldRarity, 0},
        {"g_fFieldType", &g_fFieldType, 0}, {"g_fSepSet", &g_fSepSet, 0}, {"g_fSepSide", &g_fSepSide, 0},
        {"g_fSepRarity", &g_fSepRarity, 0}, {"g_fSepType", &g_fSepType, 0},
        {"g_fSaveSettings", &g_fSaveSettings, 1}, {"g_nDlgResult", &g_nDlgResult, 0},
    };
    for (const IntDefault &d : kInts)
        *d.var = 7;
    strcpy(g_szSortKey, "ZZ");
    strcpy(g_szCustomKey, "A");
    strcpy(g_szTypeOrder, "J");
    SetDefaultGlobals();
    for (const IntDefault &d : kInts)
        EXPECT_EQ(*d.var, d.value) << d.name;
    EXPECT_STREQ(g_szSortKey, "");
    EXPECT_STREQ(g_szCustomKey, "YZR2V");
    EXPECT_STREQ(g_szTypeOrder, "LCRVSIEWDNJ");
}

/* A settings file replaces the defaults, except the side exclusion, which always starts
 * off; an over-long custom key and type order are cut to 15 and 31 characters. */
TEST_F(Startup, SettingsFileOverridesDefaultsButSidesAlwaysStartShown)
{
    TempFolder dir(true);
    dir.copyFrom(ShippedData());
    dir.write("TARVO Quorvalin.ini",
              "[View]\r\nExLight=1\r\nExDark=1\r\nDeckQty=0\r\n"
              "[Sort]\r\nCustomKey=ABCDEFGHIJKLMNOPQRST\r\n"
              "TypeOrder=LCRVSIEWDNJLCRVSIEWDNJLCRVSIEWDNJLCRVSIEWDNJ\r\n"
              "[WindowPositions]\r\nMain_Top=40\r\nMain_Bottom=500\r\n");
    Start();
    ASSERT_LE(status, 5) << CardStatusText(status);
    EXPECT_EQ(g_fExLight, 0);
    EXPECT_EQ(g_fExDark, 0);
    EXPECT_EQ(g_fShowDeckQty, 0);
    EXPECT_EQ(strlen(g_szCustomKey), 15u);
    EXPECT_EQ(strlen(g_szTypeOrder), 31u);
    RECT rc;
    ASSERT_TRUE(GetWindowRect(g_hDeckInfo, &rc));
    EXPECT_EQ(rc.top, 40) << "Stats_Top follows the saved Main_Top";
    ASSERT_TRUE(GetWindowRect(g_hCardInfo, &rc));
    EXPECT_EQ(rc.bottom, 500) << "Info_Bottom follows the saved Main_Bottom";
}

TEST_F(Startup, NoDataShowsTheDataErrorAndNeverShowsTheWindows)
{
    TempFolder dir(true);
    Start();
    ASSERT_GT(status, 5);
    ASSERT_EQ(QvMessageBoxLog().size(), 1u);
    const QvMessageBoxCall &box = QvMessageBoxLog()[0];
    EXPECT_EQ(box.caption, "TARVO Data Error");
    /* the status, then the folder searched and what to do about it */
    EXPECT_EQ(box.text.rfind(CardStatusText(status), 0), 0u) << box.text;
    EXPECT_NE(box.text.find(g_szAppDir), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("Put the card data into this folder"), std::string::npos) << box.text;
    EXPECT_EQ(box.type & MB_ICONMASK, (UINT)MB_ICONHAND);
    ASSERT_NE(hwndMain, nullptr);
    EXPECT_FALSE(IsWindowVisible(hwndMain));
    EXPECT_FALSE(IsWindowVisible(g_hCardInfo));
    EXPECT_EQ(g_hDeckInfo, nullptr);
    /* The settings were read from the folder, which is the current directory. */
    EXPECT_EQ(std::string(g_szIniFile), dir.file("TARVO Quorvalin.ini"));
    /* Nothing is written into a folder that holds no card data (no set list, no settings). */
    DestroyWindow(hwndMain);
    QvPumpMessages();
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "files were left in " << dir.path();
}

TEST_F(Startup, ShippedDataOpensThreeWindowsAtTheDefaultRectangles)
{
    TempFolder dir(true);
    dir.copyFrom(ShippedData());
    Start();
    ASSERT_LE(status, 5) << CardStatusText(status);
    EXPECT_TRUE(QvMessageBoxLog().empty());
    EXPECT_GT(g_nCards, 1000);

    RECT rc;
    ASSERT_TRUE(GetWindowRect(hwndMain, &rc));
    EXPECT_TRUE(SameRect(rc, 102, 76, 614, 692)) << RectText(rc);
    ASSERT_TRUE(GetWindowRect(g_hCardInfo, &rc));
    EXPECT_TRUE(SameRect(rc, 614, 384, 922, 692)) << RectText(rc);
    ASSERT_NE(g_hDeckInfo, nullptr);
    ASSERT_TRUE(GetWindowRect(g_hDeckInfo, &rc));
    EXPECT_TRUE(SameRect(rc, 614, 76, 922, 384)) << RectText(rc);
    EXPECT_TRUE(IsWindowVisible(hwndMain));
    EXPECT_TRUE(IsWindowVisible(g_hCardInfo));

    char title[128];
    GetWindowTextA(hwndMain, title, sizeof title);
    EXPECT_STREQ(title, "Quorvalin 3.5 - (untitled)");
    HMENU menu = GetMenu(hwndMain);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuItemCount(menu), 8); /* File, Edit, Navigate, View, Sort, Statistics, Tools, Help */
    EXPECT_NE(GetMenuState(menu, IDM_FILE_EXIT, MF_BYCOMMAND), (UINT)-1);
    EXPECT_NE(g_hPopupMenu, nullptr);

    /* No settings file: every option has its start value. */
    EXPECT_EQ(g_idSort, 40023);
    EXPECT_EQ(g_idStatsView, 40072);
    EXPECT_EQ(g_fShowDeckQty, 1);
    EXPECT_EQ(g_fShowBinderQty, 0);
    EXPECT_STREQ(g_szCustomKey, "YZR2V");
    EXPECT_STREQ(g_szTypeOrder, "LCRVSIEWDNJ");
    EXPECT_GE(g_nRowHeight, 17);
    for (int i = 0; i < NUM_IMAGE_LISTS; i++)
        EXPECT_NE(g_himl[i], nullptr) << "image list " << i;

    /* File > Exit closes everything and writes the window positions. */
    SendMessageA(hwndMain, WM_COMMAND, IDM_FILE_EXIT, 0);
    EXPECT_FALSE(IsWindow(hwndMain));
    std::string ini = dir.read("TARVO Quorvalin.ini");
    EXPECT_NE(ini.find("Main_Left=102"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Stats_Bottom=384"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Info_Top=384"), std::string::npos) << ini;
}

TEST_F(Startup, ClosingCancelledAtTheSavePromptStillWritesSettings)
{
    TempFolder dir(true);
    dir.copyFrom(ShippedData());
    Start();
    ASSERT_LE(status, 5);
    g_bDeckModified = 1;
    QvScriptMessageBoxAnswers({IDCANCEL});
    SendMessageA(hwndMain, WM_CLOSE, 0, 0);
    ASSERT_EQ(QvMessageBoxLog().size(), 1u);
    EXPECT_EQ(QvMessageBoxLog()[0].text, "Save current changes in (untitled)?");
    EXPECT_TRUE(IsWindow(hwndMain));
    std::string ini = dir.read("TARVO Quorvalin.ini");
    EXPECT_NE(ini.find("Main_Left=102"), std::string::npos) << ini;

    /* With Save Settings on Exit off only SaveStates=0 is written. */
    std::remove(dir.file("TARVO Quorvalin.ini").c_str());
    g_fSaveSettings = 0;
    QvScriptMessageBoxAnswers({IDCANCEL});
    SendMessageA(hwndMain, WM_CLOSE, 0, 0);
    ini = dir.read("TARVO Quorvalin.ini");
    EXPECT_NE(ini.find("SaveStates=0"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("Main_Left"), std::string::npos) << ini;

    /* Answering No closes the window. */
    QvScriptMessageBoxAnswers({IDNO});
    SendMessageA(hwndMain, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(hwndMain));
}

TEST_F(Startup, AcceleratorsReachTheMainWindowWhileDeckInformationHasTheFocus)
{
    TempFolder dir(true);
    dir.copyFrom(ShippedData());
    Start();
    ASSERT_LE(status, 5);
    ASSERT_EQ(g_idStatsView, 40072);
    SetFocus(g_hDeckInfo);
    PostMessageA(g_hDeckInfo, WM_KEYDOWN, VK_F4, 1);
    PostQuitMessage(0);
    EXPECT_EQ(RunMessageLoop(hwndMain), 0);
    EXPECT_EQ(g_idStatsView, 40073);
}

TEST_F(Startup, MissingBitmapLeavesItsImageListNullAndStartUpGoesOn)
{
    TempFolder dir(true);
    dir.copyFrom(ShippedData());
    std::remove(dir.file("types.bmp").c_str());
    Start();
    ASSERT_LE(status, 5);
    EXPECT_EQ(g_himl[2], nullptr);
    EXPECT_NE(g_himl[1], nullptr);
    EXPECT_TRUE(IsWindowVisible(hwndMain));
    QvPaintNow(hwndMain, NULL);
}

} // namespace
