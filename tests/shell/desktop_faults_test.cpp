/* desktop_faults_test.cpp - the whole program against what a desktop and a damaged settings
 * file do to it: close requests on the side windows, the frame buttons and owners the
 * desktop sees, damaged sort and view numbers, absurd saved window positions, the Card
 * Information window following the selected card through sorts and filters. */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "carddb/cardtable.h"
#include "decks/cardinfo.h"
#include "decks/deckfile_state.h"
#include "resource.h"
#include "shell/commands.h"
#include "common/globals.h"
#include "shell/startup.h"
#include "support/rects.h"
#include "support/program/running_program.h"
#include "testing.h"

namespace {

std::string Fixture() { return (std::filesystem::path(TestDataDir()) / "commands").string(); }

std::string ReadAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class DesktopFaults : public RunningProgramTest {
protected:
    void Start(const std::string &ini = "")
    {
        StartIn(Fixture(), std::string(), ini);
        ASSERT_LE(status, 5);
        ASSERT_NE(hwnd, nullptr);
        ASSERT_NE(g_hDeckInfo, nullptr);
        ASSERT_NE(g_hCardInfo, nullptr);
    }
};

/* Neither side window has a close box, and neither is lost to a close request from the
 * window manager or Alt+F4: the program goes on, the views still switch, and the notes
 * reach the next save. */
TEST_F(DesktopFaults, SideWindowsSurviveCloseRequests)
{
    Start();
    EXPECT_EQ(QvFrameButtons(hwnd), (unsigned)(QV_FRAME_CLOSE | QV_FRAME_MINIMIZE | QV_FRAME_MAXIMIZE));
    EXPECT_EQ(QvFrameButtons(g_hCardInfo), 0u);
    EXPECT_EQ(QvFrameButtons(g_hDeckInfo), 0u);
    HWND info = g_hCardInfo, deck = g_hDeckInfo;
    SetDlgItemTextA(deck, IDC_DECKINFO_NOTES, "Hold the cruiser back.");
    for (HWND h : {info, deck}) {
        QvRequestClose(h);
        SendMessageA(h, WM_CLOSE, 0, 0);   /* Alt+F4 while it has the focus */
        QvPumpMessages();
    }
    ASSERT_TRUE(IsWindow(info));
    ASSERT_TRUE(IsWindow(deck));
    EXPECT_EQ(g_hCardInfo, info);
    EXPECT_EQ(g_hDeckInfo, deck);
    EXPECT_FALSE(QvQuitPending()) << "a side window ended the program";

    Command(IDM_STATS_DECKSUMMARY);
    char title[64] = "";
    GetWindowTextA(deck, title, sizeof title);
    EXPECT_STREQ(title, "Deck Summary");

    g_pSlots[0].nDeckQty = 1;
    strcpy(g_szDeckPath, dir->file("notes.deck").c_str());
    strcpy(g_szDeckTitle, "notes.deck");
    g_bDeckModified = 1;
    ASSERT_EQ(Command(IDM_FILE_SAVE), 1);
    EXPECT_NE(ReadAll(dir->file("notes.deck")).find("Hold the cruiser back."), std::string::npos);
}

/* The main window's close box asks to save a modified deck, and Cancel keeps everything. */
TEST_F(DesktopFaults, MainCloseBoxAsksToSave)
{
    Start();
    g_bDeckModified = 1;
    QvScriptMessageBoxAnswers({IDCANCEL});
    QvRequestClose(hwnd);
    QvPumpMessages();
    ASSERT_EQ(QvMessageBoxLog().size(), 1u);
    EXPECT_NE(QvMessageBoxLog()[0].text.find("Save current changes"), std::string::npos);
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_FALSE(QvQuitPending());
}

/* The desktop keeps the side windows and every dialog above the main window. */
TEST_F(DesktopFaults, SideWindowsAndDialogsAreTransientForTheMainWindow)
{
    Start();
    EXPECT_EQ(QvTransientOwner(g_hCardInfo), hwnd);
    EXPECT_EQ(QvTransientOwner(g_hDeckInfo), hwnd);
    HWND owner = (HWND)-1;
    QvSetDialogHook([&](HWND hDlg, int) {
        owner = QvTransientOwner(hDlg);
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    Command(IDM_TOOLS_SETORDER);
    EXPECT_EQ(owner, hwnd);
}

/* A damaged sort order or view number is never run as a command: Exit (40005) would end
 * every start, Do Not Load Unlimited (40114) would delete the card data. */
TEST_F(DesktopFaults, DamagedSortOrderIsNotRunAtStartUp)
{
    const char *const orders[] = {"40005", "40114", "40085"};
    for (const char *order : orders) {
        if (order != orders[0])
            TearDown();
        Start(std::string("[Sort]\r\nOrder=") + order + "\r\nPrevious=40005\r\n[Stats]\r\nMode=40112\r\n");
        EXPECT_TRUE(IsWindow(hwnd)) << order;
        EXPECT_FALSE(QvQuitPending()) << order;
        EXPECT_TRUE(QvMessageBoxLog().empty()) << order;
        EXPECT_TRUE(std::filesystem::exists(dir->file("TARVO Cards.qv"))) << order;
        EXPECT_EQ(g_idSort, IDM_SORT_NAME) << order;
        EXPECT_EQ(g_idStatsView, IDM_STATS_DECKDETAIL) << order;
        EXPECT_EQ(g_idPrevStatsView, IDM_STATS_DECKDETAIL) << order;
        EXPECT_TRUE(Checked(IDM_SORT_NAME)) << order;
    }
}

/* Saved positions that would allocate gigabytes, hide a window or put it off a smaller
 * screen fall back to their defaults; sane ones are kept. */
TEST_F(DesktopFaults, AbsurdSavedWindowPositionsFallBackToTheDefaults)
{
    RECT main, stats, info;
    DefaultWindowRects(1024, 768, &main, &stats, &info);
    Start("[WindowPositions]\r\nMain_Right=1000000000\r\nInfo_Bottom=-2147483648\r\n"
          "Stats_Left=2200\r\nStats_Right=2500\r\nStats_Top=100\r\nStats_Bottom=400\r\n");
    EXPECT_TRUE(SameRect(g_rcMain, main));
    EXPECT_TRUE(SameRect(g_rcInfo, info));
    EXPECT_TRUE(SameRect(g_rcStats, stats));
    RECT rc;
    GetWindowRect(hwnd, &rc);
    EXPECT_TRUE(SameRect(rc, main));
    TearDown();

    Start("[WindowPositions]\r\nMain_Left=20\r\nMain_Right=500\r\nMain_Top=30\r\nMain_Bottom=600\r\n"
          "Info_Left=10\r\nInfo_Right=400\r\nInfo_Top=300\r\nInfo_Bottom=776\r\n");
    EXPECT_TRUE(SameRect(g_rcMain, RECT{20, 30, 500, 600}));
    EXPECT_TRUE(SameRect(g_rcInfo, RECT{10, 300, 400, 776}))
        << "a little beyond the screen is kept: " << g_rcInfo.left << "," << g_rcInfo.top << ","
        << g_rcInfo.right << "," << g_rcInfo.bottom;
}

TEST(UsableWindowRect, SaneSizeMostlyOnTheDesktop)
{
    const RECT desk = {0, 0, 1024, 768};
    struct Case { RECT rc; int usable; };
    const Case cases[] = {
        {{102, 76, 614, 692}, 1},
        {{-4, -4, 1028, 772}, 1},            /* a maximized frame */
        {{600, 100, 1400, 700}, 1},          /* just over half on the screen */
        {{700, 100, 1500, 700}, 0},          /* more than half off the right edge */
        {{100, -300, 500, 400}, 0},          /* caption above the screen */
        {{100, 100, 120, 400}, 0},           /* too narrow */
        {{100, 100, 3000, 700}, 0},          /* wider than two screens */
        {{INT32_MIN, 0, INT32_MAX, 700}, 0}, /* would wrap */
        {{500, 400, 100, 700}, 0},           /* right of left */
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsUsableWindowRect(&c.rc, &desk), c.usable)
            << c.rc.left << "," << c.rc.top << "," << c.rc.right << "," << c.rc.bottom;
}

/* Sorting, a side filter and combining move other cards under an unchanged selection: the
 * Card Information window is asked to show the new one. */
TEST_F(DesktopFaults, CardInformationFollowsTheSelectedCard)
{
    Start();
    for (int id : {IDM_SORT_TYPE, IDM_VIEW_DARKONLY, IDM_VIEW_BOTHSIDES, IDM_SORT_RARITY, IDM_VIEW_COMBINEWB}) {
        QvPaintNow(g_hCardInfo, nullptr);
        int before = g_pSlots[g_iSel].iCard;
        Command(id);
        if (g_nVisible == 0 || g_pSlots[g_iSel].iCard == before)
            continue;
        RECT upd;
        EXPECT_TRUE(GetUpdateRect(g_hCardInfo, &upd, FALSE)) << "command " << id;
        QvPaintNow(g_hCardInfo, nullptr);
        char lore[64] = "";
        GetWindowTextA(g_hLoreEdit, lore, sizeof lore);
        EXPECT_STREQ(lore, g_pCards[g_pSlots[g_iSel].iCard].pszLore) << "command " << id;
    }
}

} // namespace
