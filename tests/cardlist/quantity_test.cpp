/* quantity_test.cpp - quantity changes from the card list: the quantity keys with and
 * without white-border combining, the repaint of the quantity cell, Zero Qty, and the Enter
 * Qty dialog driven through the dialog hook. */
#include "cardlist_fixture.h"

#include <string>

#include "analysis/deckinfo.h"
#include "resource.h"

namespace {

TEST_F(CardListTest, QuantityKeysStepDeckAndWhileCombiningOwnQuantity)
{
    struct Case {
        int combine; int deck, own; int vk; int wantDeck, wantOwn;
    } cases[] = {
        {0, 2, 7, VK_RIGHT, 3, 7},        {1, 2, 7, VK_RIGHT, 3, 8},
        {0, 5, 5, VK_DELETE, 4, 5},       {1, 5, 5, VK_INSERT, 6, 6},
        {1, 5, 3, VK_LEFT, 4, 2},         {1, 0, 0, VK_LEFT, 0, 0},
        {1, 99999, 99999, VK_RIGHT, 99999, 99999},
        {1, 4, 0, VK_LEFT, 3, 0},         {1, 4, 99999, VK_RIGHT, 5, 99999},
        {0, 150000, 0, VK_RIGHT, 99999, 0},      /* an over-large count read from a file */
        {0, 3, 3, VK_F5, 3, 3},                  /* not a quantity key */
    };
    LoadCards({{"Alpha", 'C', 'l'}, {"Beta", 'C', 'l'}});
    Key(VK_DOWN);
    for (const Case &c : cases) {
        g_fCombineWB = c.combine;
        g_bDeckModified = 0;
        Slot(1).nDeckQty = c.deck;
        Slot(1).nOwnQty = c.own;
        Key(c.vk);
        EXPECT_EQ(Slot(1).nDeckQty, c.wantDeck) << c.vk << " from " << c.deck;
        EXPECT_EQ(Slot(1).nOwnQty, c.wantOwn) << c.vk << " from " << c.own;
        EXPECT_EQ(g_bDeckModified, c.vk == VK_F5 ? 0 : 1) << c.vk;
        EXPECT_EQ(Slot(0).nDeckQty, 0);
        EXPECT_EQ(Slot(1).nBinderQty, 0);
    }
}

TEST_F(CardListTest, QuantityChangeRepaintsTheCellAtOnce)
{
    LoadCards({{"Alpha", 'C', 'l'}, {"Beta", 'C', 'l'}});
    Paint();
    Key(VK_DOWN);
    Slot(1).nDeckQty = 41;
    QvStartDrawRecord();
    Key(VK_RIGHT);
    std::vector<QvDrawOp> ops = QvDrawRecord();
    QvStopDrawRecord();
    const QvDrawOp *cell = FindText(ops, "42");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->x, g_xName - 46 + 42);
    EXPECT_EQ(cell->y, 2 * kRowH);
    EXPECT_EQ(FindText(ops, "Alpha"), nullptr);       /* no other row is repainted */

    /* with the deck column hidden the deck is still marked modified */
    g_fShowDeckQty = 0;
    g_bDeckModified = 0;
    Key(VK_RIGHT);
    EXPECT_EQ(Slot(1).nDeckQty, 43);
    EXPECT_EQ(g_bDeckModified, 1);
}

TEST_F(CardListTest, ZeroQtyClearsDeckAndOwnQuantities)
{
    LoadCards({{"Alpha", 'C', 'l'}, {"Beta", 'C', 'l'}});
    Slot(0).nDeckQty = 7;
    Slot(0).nOwnQty = 3;
    Slot(0).nBinderQty = 9;
    Slot(1).nDeckQty = 2;
    SendMessageA(hwnd, WM_COMMAND, IDM_POPUP_ZEROQTY, 0);
    EXPECT_EQ(Slot(0).nDeckQty, 0);
    EXPECT_EQ(Slot(0).nOwnQty, 0);
    EXPECT_EQ(Slot(0).nBinderQty, 9);
    EXPECT_EQ(Slot(1).nDeckQty, 2);
    EXPECT_EQ(g_bDeckModified, 1);
    EXPECT_EQ(OnPopupCommand(hwnd, 40048), 0);          /* Cancel is not handled */
    EXPECT_EQ(OnPopupCommand(hwnd, IDM_NAV_JUMP), 0);
}

/* Runs Enter Qty on the selected card; the hook checks the shown number, types `typed`
 * and then sends each command of `commands` (IDOK closes the dialog). */
struct EnterQtyRun {
    std::string shown;
    bool opened = false;
};

EnterQtyRun RunEnterQty(HWND hwnd, const std::string &typed, std::vector<int> commands)
{
    EnterQtyRun run;
    QvSetDialogHook([&](HWND hDlg, int templateId) {
        if (templateId != IDD_ENTERQTY)
            return;
        run.opened = true;
        char sz[64] = "";
        GetDlgItemTextA(hDlg, IDC_ENTERQTY_EDIT, sz, sizeof sz);
        run.shown = sz;
        SetDlgItemTextA(hDlg, IDC_ENTERQTY_EDIT, typed.c_str());
        for (int id : commands)
            SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    });
    SendMessageA(hwnd, WM_COMMAND, IDM_POPUP_ENTERQTY, 0);
    QvSetDialogHook({});
    return run;
}

TEST_F(CardListTest, EnterQtySetsDeckQuantityAndMovesOwnByTheDifference)
{
    struct Case {
        int combine; int deck, own; const char *typed; int wantDeck, wantOwn;
    } cases[] = {
        {0, 2, 1, "5", 5, 4},
        {1, 2, 1, "5", 5, 4},
        {0, 3, 0, "150000", 99999, 99996},
        {0, 3, 0, "123456789012345678901234567890", 99999, 99996},
        {0, 5, 2, "1", 1, 0},                 /* own held at 0 */
        {0, 4, 4, "", 0, 0},                  /* no digits: 0 */
        {0, 4, 4, "7", 7, 7},
        {0, 6, 6, "6", 6, 6},                 /* unchanged, still marked modified */
    };
    LoadCards({{"Alpha", 'C', 'l'}, {"Beta", 'C', 'l'}});
    Key(VK_DOWN);
    for (const Case &c : cases) {
        g_fCombineWB = c.combine;
        g_bDeckModified = 0;
        Slot(1).nDeckQty = c.deck;
        Slot(1).nOwnQty = c.own;
        EnterQtyRun run = RunEnterQty(hwnd, c.typed, {IDOK});
        ASSERT_TRUE(run.opened);
        EXPECT_EQ(run.shown, std::to_string(c.deck));
        EXPECT_EQ(Slot(1).nDeckQty, c.wantDeck) << c.typed;
        EXPECT_EQ(Slot(1).nOwnQty, c.wantOwn) << c.typed;
        EXPECT_EQ(g_bDeckModified, 1) << c.typed;
        EXPECT_EQ(Slot(0).nDeckQty, 0);
    }
}

TEST_F(CardListTest, EnterQtyIgnoresEscapeAndTheCloseBox)
{
    LoadCards({{"Alpha", 'C', 'l'}});
    Slot(0).nDeckQty = 2;
    Slot(0).nOwnQty = 2;
    /* Escape and the close box arrive as IDCANCEL; the dialog stays open until Enter */
    EnterQtyRun run = RunEnterQty(hwnd, "9", {IDCANCEL, IDCANCEL, IDOK});
    ASSERT_TRUE(run.opened);
    EXPECT_EQ(Slot(0).nDeckQty, 9);
    EXPECT_EQ(Slot(0).nOwnQty, 9);

    /* left open (the layer then ends it for the test): nothing changes */
    g_bDeckModified = 0;
    run = RunEnterQty(hwnd, "4", {IDCANCEL});
    ASSERT_TRUE(run.opened);
    EXPECT_EQ(Slot(0).nDeckQty, 9);
    EXPECT_EQ(Slot(0).nOwnQty, 9);
    EXPECT_EQ(g_bDeckModified, 0);
}

}  // namespace

namespace {

/* The rows of the Deck Information list, as text. */
std::vector<std::string> DeckInfoRows(HWND hDlg)
{
    std::vector<std::string> rows;
    int n = (int)SendDlgItemMessageA(hDlg, IDC_DECKINFO_LIST, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        char sz[512] = "";
        if (SendDlgItemMessageA(hDlg, IDC_DECKINFO_LIST, LB_GETTEXTLEN, i, 0) < (LRESULT)sizeof sz)
            SendDlgItemMessageA(hDlg, IDC_DECKINFO_LIST, LB_GETTEXT, i, (LPARAM)sz);
        rows.push_back(sz);
    }
    return rows;
}

bool AnyRowNames(const std::vector<std::string> &rows, const std::string &name)
{
    for (const std::string &r : rows)
        if (r.find(name) != std::string::npos)
            return true;
    return false;
}

TEST_F(CardListTest, EveryQuantityChangeRefreshesTheDeckInformationWindow)
{
    LoadCards({{"Alpha Wing", 'S', 'l'}, {"Bravo Base", 'L', 'l'}, {"Charlie Crew", 'C', 'l'}});
    SetRect(&g_rcStats, 500, 50, 800, 400);
    g_idStatsView = 40072;                                  /* Deck Detail */
    g_hDeckInfo = CreateDialogParamA(g_hInst, MAKEINTRESOURCEA(IDD_DECKINFO), hwnd,
                                     DeckInfoDlgProc, 0);
    ASSERT_NE(g_hDeckInfo, (HWND)NULL);
    EXPECT_FALSE(AnyRowNames(DeckInfoRows(g_hDeckInfo), "Alpha Wing"));

    Key(VK_RIGHT);                                          /* key step */
    EXPECT_TRUE(AnyRowNames(DeckInfoRows(g_hDeckInfo), "Alpha Wing"));
    Click(300, BandY(2));                                   /* select Bravo Base */
    Click(300, BandY(2));                                   /* click step */
    EXPECT_TRUE(AnyRowNames(DeckInfoRows(g_hDeckInfo), "Bravo Base"));
    Char(8);                                                /* Backspace step */
    EXPECT_FALSE(AnyRowNames(DeckInfoRows(g_hDeckInfo), "Bravo Base"));
    SendMessageA(hwnd, WM_USER, 2, 0);
    RunEnterQty(hwnd, "3", {IDOK});                         /* Enter Qty */
    EXPECT_TRUE(AnyRowNames(DeckInfoRows(g_hDeckInfo), "Charlie Crew"));
    SendMessageA(hwnd, WM_USER, 0, 0);
    SendMessageA(hwnd, WM_COMMAND, IDM_POPUP_ZEROQTY, 0);   /* Zero Qty */
    std::vector<std::string> rows = DeckInfoRows(g_hDeckInfo);
    EXPECT_FALSE(AnyRowNames(rows, "Alpha Wing"));
    EXPECT_TRUE(AnyRowNames(rows, "Charlie Crew"));

    DestroyWindow(g_hDeckInfo);
    g_hDeckInfo = NULL;
}

}  // namespace
