/* stats_commands_test.cpp - the statistics views through their keys, Deck Notes on Ctrl+N
 * and back, the Find Results item's graying, the range styles and Keep Find Results; the
 * File menu's keys. */
#include "commands_fixture.h"

#include <cstring>

#include "decks/deckfile_state.h"
#include "support/program/keyboard.h"

namespace {

const std::vector<int> kViews = {
    IDM_STATS_DECKDETAIL, IDM_STATS_DECKSUMMARY, IDM_STATS_SETSSUMMARY, IDM_STATS_PROBABILITIES,
    IDM_STATS_CHARACTERS, IDM_STATS_LOCATIONS, IDM_STATS_SHIPS, IDM_STATS_INTERRUPTS,
    IDM_STATS_WEAPONS, IDM_STATS_DESTINY, IDM_STATS_CHARTS, IDM_STATS_FINDRESULTS, IDM_TOOLS_DECKNOTES};
const std::vector<int> kRanges = {IDM_RANGE_LOWMEDHIGH, IDM_RANGE_LOWHIGH, IDM_RANGE_MED};

class StatsCommands : public CommandsTest {
protected:
    void SetUp() override
    {
        CommandsTest::SetUp();
        accel = LoadAcceleratorsA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDR_ACCEL));
        ASSERT_NE(accel, nullptr);
    }
    void TearDown() override
    {
        QvSetKeysDown({});
        CommandsTest::TearDown();
    }
    /* Presses vk (with Ctrl when ctrl) in window target, as the message loop sees it;
     * returns whether the accelerator table translated it. */
    bool Press(HWND target, int vk, bool ctrl)
    {
        return PressAccelerator(hwnd, accel, target, vk, ctrl);
    }
    bool Shows(int id) { return IsWindowVisible(GetDlgItem(g_hDeckInfo, id)) && Area(id) > 0; }
    long Area(int id)
    {
        RECT rc = {};
        GetWindowRect(GetDlgItem(g_hDeckInfo, id), &rc);
        return (long)(rc.right - rc.left) * (rc.bottom - rc.top);
    }
    HACCEL accel = NULL;
};

TEST_F(StatsCommands, FunctionKeysChooseTheirViews)
{
    struct Case { int vk; int view; };
    const Case cases[] = {
        {VK_F4, IDM_STATS_DECKSUMMARY}, {VK_F5, IDM_STATS_DESTINY}, {VK_F6, IDM_STATS_SETSSUMMARY},
        {VK_F7, IDM_STATS_PROBABILITIES}, {VK_F8, IDM_STATS_CHARACTERS}, {VK_F9, IDM_STATS_LOCATIONS},
        {VK_F10, IDM_STATS_SHIPS}, {VK_F11, IDM_STATS_INTERRUPTS}, {VK_F12, IDM_STATS_WEAPONS},
        {VK_F3, IDM_STATS_DECKDETAIL},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(Press(g_hDeckInfo, c.vk, false)) << c.vk;
        EXPECT_EQ(g_idStatsView, c.view);
        EXPECT_EQ(g_idPrevStatsView, c.view);
        EXPECT_EQ(CheckedAmong(kViews), std::vector<int>{c.view});
    }
}

/* Shift+F3 shows the charts in place of the list, from either window; F3 alone is still
 * Deck Detail, which has the list back. */
TEST_F(StatsCommands, ShiftF3ShowsTheChartsInPlaceOfTheList)
{
    ASSERT_TRUE(PressAcceleratorHolding(hwnd, accel, hwnd, VK_F3, {VK_SHIFT}));
    EXPECT_EQ(g_idStatsView, IDM_STATS_CHARTS);
    EXPECT_EQ(CheckedAmong(kViews), std::vector<int>{IDM_STATS_CHARTS});
    EXPECT_TRUE(Shows(IDC_DECKINFO_PICTURE));
    EXPECT_EQ(Area(IDC_DECKINFO_LIST), 0);
    char title[64] = "";
    GetWindowTextA(g_hDeckInfo, title, sizeof title);
    EXPECT_STREQ("Deck Charts", title);
    ASSERT_TRUE(Press(g_hDeckInfo, VK_F3, false));
    EXPECT_EQ(g_idStatsView, IDM_STATS_DECKDETAIL);
    EXPECT_TRUE(Shows(IDC_DECKINFO_LIST));
    EXPECT_EQ(Area(IDC_DECKINFO_PICTURE), 0);
    ASSERT_TRUE(PressAcceleratorHolding(hwnd, accel, g_hDeckInfo, VK_F3, {VK_SHIFT}));
    EXPECT_EQ(g_idStatsView, IDM_STATS_CHARTS);
}

TEST_F(StatsCommands, CtrlNShowsTheNotesAndCtrlNAgainReturnsToThePreviousView)
{
    ASSERT_TRUE(Press(hwnd, VK_F4, false));
    ASSERT_TRUE(Press(hwnd, 'N', true));
    EXPECT_EQ(g_idStatsView, IDM_TOOLS_DECKNOTES);
    EXPECT_EQ(g_idPrevStatsView, IDM_STATS_DECKSUMMARY);
    EXPECT_EQ(CheckedAmong(kViews), std::vector<int>{IDM_TOOLS_DECKNOTES});
    EXPECT_TRUE(Shows(IDC_DECKINFO_NOTES));
    EXPECT_EQ(Area(IDC_DECKINFO_LIST), 0);
    EXPECT_EQ(GetFocus(), GetDlgItem(g_hDeckInfo, IDC_DECKINFO_NOTES));
    EXPECT_EQ(GetActiveWindow(), g_hDeckInfo);

    /* The second press comes from the notes themselves. */
    ASSERT_TRUE(Press(GetDlgItem(g_hDeckInfo, IDC_DECKINFO_NOTES), 'N', true));
    EXPECT_EQ(g_idStatsView, IDM_STATS_DECKSUMMARY);
    EXPECT_EQ(g_idPrevStatsView, IDM_STATS_DECKSUMMARY);
    EXPECT_EQ(CheckedAmong(kViews), std::vector<int>{IDM_STATS_DECKSUMMARY});
    EXPECT_TRUE(Shows(IDC_DECKINFO_LIST));
    EXPECT_EQ(Area(IDC_DECKINFO_NOTES), 0);
    EXPECT_EQ(GetActiveWindow(), hwnd);          /* the main window comes to the front */
}

TEST_F(StatsCommands, FindResultsIsGrayedByEveryOtherView)
{
    EXPECT_TRUE(Grayed(IDM_STATS_FINDRESULTS));
    EnableMenuItem(menu, IDM_STATS_FINDRESULTS, MF_BYCOMMAND | MF_ENABLED);   /* as a search does */
    Command(IDM_STATS_FINDRESULTS);
    EXPECT_FALSE(Grayed(IDM_STATS_FINDRESULTS));
    EXPECT_EQ(CheckedAmong(kViews), std::vector<int>{IDM_STATS_FINDRESULTS});
    Command(IDM_TOOLS_DECKNOTES);
    EXPECT_TRUE(Grayed(IDM_STATS_FINDRESULTS));
    EXPECT_EQ(g_idPrevStatsView, IDM_STATS_FINDRESULTS);
}

/* The File menu shows Ctrl+O, Ctrl+B and Ctrl+S: the keys do what the menu says (Ctrl+S
 * really saves); letters without Ctrl still reach type-ahead. */
TEST_F(StatsCommands, FileMenuKeysAreAccelerators)
{
    EXPECT_TRUE(Press(hwnd, 'O', true));
    EXPECT_TRUE(Press(g_hDeckInfo, 'B', true));
    strcpy(g_szDeckPath, dir->file("keys.deck").c_str());
    strcpy(g_szDeckTitle, "keys.deck");
    g_pSlots[0].nDeckQty = 2;
    g_bDeckModified = 1;
    ASSERT_TRUE(Press(hwnd, 'S', true));
    EXPECT_EQ(g_bDeckModified, 0);
    EXPECT_TRUE(std::filesystem::exists(dir->file("keys.deck")));
    EXPECT_FALSE(Press(hwnd, 'S', false));
    SendMessageA(hwnd, WM_CHAR, 'c', 1);
    EXPECT_EQ(g_iSel, 3);
}

TEST_F(StatsCommands, RangesMoveTheirSingleCheckMark)
{
    EXPECT_EQ(CheckedAmong(kRanges), std::vector<int>{IDM_RANGE_LOWMEDHIGH});
    Command(IDM_RANGE_MED);
    EXPECT_EQ(g_idRange, IDM_RANGE_MED);
    EXPECT_EQ(CheckedAmong(kRanges), std::vector<int>{IDM_RANGE_MED});
    Command(IDM_RANGE_MED);
    EXPECT_EQ(CheckedAmong(kRanges), std::vector<int>{IDM_RANGE_MED});
    Command(IDM_RANGE_LOWHIGH);
    EXPECT_EQ(g_idRange, IDM_RANGE_LOWHIGH);
    EXPECT_EQ(CheckedAmong(kRanges), std::vector<int>{IDM_RANGE_LOWHIGH});
}

TEST_F(StatsCommands, KeepFindResultsOffReturnsToTheLastChosenView)
{
    Command(IDM_STATS_SETSSUMMARY);
    g_idStatsView = IDM_STATS_FINDRESULTS;   /* a search switched the view */
    Command(IDM_STATS_KEEPFIND);
    EXPECT_EQ(g_fKeepFind, 0);
    EXPECT_FALSE(Checked(IDM_STATS_KEEPFIND));
    EXPECT_EQ(g_idStatsView, IDM_STATS_SETSSUMMARY);

    Command(IDM_STATS_KEEPFIND);
    EXPECT_EQ(g_fKeepFind, 1);
    EXPECT_TRUE(Checked(IDM_STATS_KEEPFIND));
    EXPECT_EQ(g_idStatsView, IDM_STATS_SETSSUMMARY);
}

} // namespace
