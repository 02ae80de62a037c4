/* setstats_update_test.cpp - Set Statistics kept up to date in the Deck Information list:
 * after quantity changes the list holds exactly the rows a new build gives (held to that on
 * thousands of random changes, one to many at a time, across sets that share a letter, sets
 * missing from the set list, negative quantities and long names), without being filled
 * anew; anything else that changes the rows makes the view build them anew. */
#include "deck_fixture.h"
#include "support/program/list_rows.h"

#include <cstring>
#include <functional>
#include <random>

#include "analysis/reports.h"
#include "carddb/cardtable.h"
#include "carddb/priceguide.h"
#include "carddb/setlist.h"
#include "resource.h"
#include "common/globals.h"
#include "testing.h"

namespace {

using Rows = std::vector<std::string>;

class SetStatsUpdateTest : public DeckStatsTest {
protected:
    HWND hDlg = NULL;

    void SetUp() override
    {
        DeckStatsTest::SetUp();
        g_hInst = GetModuleHandleA(NULL);
        SetRect(&g_rcStats, 320, 40, 620, 440);
        SetSets({{'p', "First Light"}, {'a', "Second Wave"}, {'h', "Cold Front"}, {'p', "First Light Again"},
                 {'z', "Empty Set"}});
    }
    void TearDown() override
    {
        QvResetLayer();
        g_hDeckInfo = NULL;
        DeckStatsTest::TearDown();
    }
    /* The Deck Information window on Set Statistics. */
    void OpenSetStatistics()
    {
        g_idStatsView = VIEW_SET_STATS;
        hDlg = CreateDialogParamA(g_hInst, MAKEINTRESOURCEA(IDD_DECKINFO), NULL, DeckInfoDlgProc, 0);
        ASSERT_NE(hDlg, nullptr);
        g_hDeckInfo = hDlg;
    }
    HWND List() const { return GetDlgItem(hDlg, IDC_DECKINFO_LIST); }
    Rows ListRows() const { return ListBoxRows(List()); }
    /* The mark a build leaves on the list's first row: the same mark after a refresh means
     * that the rows were changed in place. */
    LPARAM Mark() const { return SendMessageA(List(), LB_GETITEMDATA, 0, 0); }

    /* 300 cards over four set letters (one not in the set list), quantities from -1 to 3,
     * values on most, a few names longer than the row buffer of a change, some hidden. */
    void LoadCards(std::mt19937 &rng)
    {
        std::vector<TestCard> cards;
        const char sets[] = "pahx";
        for (int k = 0; k < 300; k++) {
            TestCard c;
            c.code = Code('1', 'C', 'I', "000000", sets[rng() % 4]);
            c.name = "Card " + std::to_string(k) + (k % 97 == 5 ? std::string(300, 'w') : "") + " ";
            c.qty = (int)(rng() % 5) - 1;
            c.value = (rng() % 3) ? (float)(rng() % 1000) / 8.0f : 0.0f;
            c.visible = rng() % 10 != 0;
            cards.push_back(c);
        }
        Load(cards);
    }
};

/* Random quantity changes, refreshed in chains of one to eight, with one to five slots
 * changed per refresh (now and then all of a set's cards, or none): every refresh leaves
 * the rows of a new build, in place. */
TEST_F(SetStatsUpdateTest, QuantityChangesLeaveTheRowsOfANewBuild)
{
    std::mt19937 rng(20240615);
    LoadCards(rng);
    OpenSetStatistics();
    int inPlace = 0;
    for (int chain = 0; chain < 300; chain++) {
        const LPARAM mark = Mark();
        ASSERT_NE(mark, 0);
        const int steps = 1 + (int)(rng() % 8);
        for (int s = 0; s < steps; s++) {
            const int changes = (int)(rng() % 6);
            for (int c = 0; c < changes; c++) {
                CardSlot &slot = g_pSlots[rng() % (unsigned)g_nVisible];
                const int pick = (int)(rng() % 6);
                slot.nDeckQty = pick == 0 ? 0 : pick == 1 ? -1 : pick == 2 ? slot.nDeckQty + 1
                              : pick == 3 ? slot.nDeckQty - 1 : pick == 4 ? 1 : 0;
            }
            RefreshDeckInfo(hDlg);
            inPlace += Mark() == mark;
            ASSERT_EQ(Mark(), mark) << "chain " << chain << " step " << s << ": built anew";
        }
        Rows shown = ListRows();
        ASSERT_EQ(ViewRows(VIEW_SET_STATS), shown) << "chain " << chain;
        RefreshDeckInfo(hDlg);   /* the rows were built for the comparison: into the list again */
    }
    EXPECT_GT(inPlace, 1000);
}

/* The list ends as a new build leaves it: the top row kept, no row selected. */
TEST_F(SetStatsUpdateTest, TopRowKeptAndSelectionCleared)
{
    std::mt19937 rng(7);
    LoadCards(rng);
    OpenSetStatistics();
    SendMessageA(List(), LB_SETTOPINDEX, 40, 0);
    SendMessageA(List(), LB_SETCURSEL, 45, 0);
    const LPARAM mark = Mark();
    g_pSlots[3].nDeckQty = g_pSlots[3].nDeckQty == 0 ? 2 : 0;
    RefreshDeckInfo(hDlg);
    EXPECT_EQ(Mark(), mark);
    EXPECT_EQ(SendMessageA(List(), LB_GETTOPINDEX, 0, 0), 40);
    EXPECT_EQ(SendMessageA(List(), LB_GETCURSEL, 0, 0), LB_ERR);
}

/* What changes more than quantities makes the view build its rows anew, and they are
 * right: a value, the set list, the order of the list, a card hidden, another view or a
 * search written into the list in between. */
TEST_F(SetStatsUpdateTest, OtherChangesBuildTheRowsAnew)
{
    std::mt19937 rng(99);
    LoadCards(rng);
    OpenSetStatistics();
    struct Case {
        const char *what;
        std::function<void()> change;
    } cases[] = {
        {"a value", [] { SetCardValue(g_pSlots[2].iCard, "12.5"); }},
        {"the set list", [] { snprintf(g_aSetList[1] + 1, SET_ROW_CHARS - 1, "Renamed Wave"); }},
        {"the order", [] { std::swap(g_pSlots[0], g_pSlots[5]); }},
        {"a card hidden", [] { g_pSlots[g_nVisible - 1].fVisible = 0; g_nVisible--; }},
        {"another view", [this] { g_idStatsView = VIEW_DECK_DETAIL; RefreshDeckInfo(hDlg); g_idStatsView = VIEW_SET_STATS; }},
        {"a search's rows", [this] {
             SendMessageA(List(), LB_RESETCONTENT, 0, 0);
             for (int k = 0; k < 5; k++)
                 SendMessageA(List(), LB_ADDSTRING, 0, (LPARAM) "found");
         }},
    };
    for (const Case &c : cases) {
        const LPARAM mark = Mark();
        c.change();
        g_pSlots[1].nDeckQty += 1;
        RefreshDeckInfo(hDlg);
        EXPECT_NE(Mark(), mark) << c.what;
        Rows shown = ListRows();
        EXPECT_EQ(ViewRows(VIEW_SET_STATS), shown) << c.what;
        RefreshDeckInfo(hDlg);
    }
}

/* The report reads the visible list through the view's own pass: one made between a
 * quantity change and the view's refresh counts the new quantity, and the view's next
 * refresh still leaves the rows of a new build. */
TEST_F(SetStatsUpdateTest, AReportBetweenAChangeAndTheRefreshIsCurrentAndTheViewStaysRight)
{
    std::mt19937 rng(31);
    LoadCards(rng);
    OpenSetStatistics();
    const std::string before = ViewReportBytes(VIEW_SET_STATS);
    RefreshDeckInfo(hDlg);
    EXPECT_EQ(ViewReportBytes(VIEW_SET_STATS), before) << "nothing changed: the same report";
    CardSlot &slot = g_pSlots[7];
    slot.nDeckQty = slot.nDeckQty == 0 ? 3 : 0;
    const std::string after = ViewReportBytes(VIEW_SET_STATS);
    EXPECT_NE(after, before);
    RefreshDeckInfo(hDlg);
    Rows shown = ListRows();
    EXPECT_EQ(ViewRows(VIEW_SET_STATS), shown);
    /* the report of a list that changed matches the one of a fresh pass */
    RefreshDeckInfo(hDlg);
    EXPECT_EQ(ViewReportBytes(VIEW_SET_STATS), after);
}

} // namespace
