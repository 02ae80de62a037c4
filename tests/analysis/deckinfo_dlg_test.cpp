/* deckinfo_dlg_test.cpp - the Deck Information dialog driven through its messages, headless:
 * the refresh (title, caption strip, rows, no cards, Find Results and Deck Notes left as
 * they are, top row kept), picking a row, the layout, the font and closing. */
#include "deck_fixture.h"
#include "support/program/list_rows.h"

#include <algorithm>
#include <cstring>

#include "accessible.h"
#include "analysis/testdraw.h"
#include "carddb/cardtable.h"
#include "resource.h"
#include "common/globals.h"
#include "testing.h"

namespace {

using Rows = std::vector<std::string>;

std::vector<int> s_selected; /* wParam of every WM_USER the owner received */

LRESULT CALLBACK OwnerWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_USER) {
        s_selected.push_back((int)wParam);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

class DeckInfoDlgTest : public DeckStatsTest {
protected:
    HWND hOwner = NULL;
    HWND hDlg = NULL;

    void SetUp() override
    {
        DeckStatsTest::SetUp();
        g_hInst = GetModuleHandleA(NULL);
        WNDCLASSEXA wc;
        memset(&wc, 0, sizeof wc);
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = OwnerWndProc;
        wc.hInstance = g_hInst;
        wc.lpszClassName = "QvDeckInfoTestOwner";
        RegisterClassExA(&wc);
        hOwner = CreateWindowExA(0, "QvDeckInfoTestOwner", "owner", WS_OVERLAPPEDWINDOW, 10, 10, 300,
                                 300, NULL, NULL, g_hInst, NULL);
        g_hMainWnd = hOwner;
        SetRect(&g_rcStats, 320, 40, 620, 440);
        s_selected.clear();
    }
    void TearDown() override
    {
        QvResetLayer();
        g_hDeckInfo = NULL;
        g_hMainWnd = NULL;
        DeckStatsTest::TearDown();
    }

    /* A deck of 6 over five visible cards (one with quantity 0, one negative) and a hidden
     * card with a quantity. */
    void LoadDeck()
    {
        Load({{Code('2', 'C', 'I', "300000"), "Varn Tessek \xB7", 2},
              {Code('0', 'L', 'P', "000000", 'a'), "Orbital Yard ", 1},
              {Code('4', 'I', 'U'), "Quiet Hour ", 0},
              {Code('1', 'C', 'D', "000000", 'a'), "Grey Drone ", -1},
              {Code('3', 'S', 'F', "000000", 'p', 'd'), "Dark Lancer ", 3},
              {Code('5', 'E', 'U'), "Hidden Effect ", 4, 0.0f, false}});
    }
    void Create()
    {
        hDlg = CreateDialogParamA(g_hInst, MAKEINTRESOURCEA(IDD_DECKINFO), hOwner, DeckInfoDlgProc, 0);
        ASSERT_NE(nullptr, hDlg);
        g_hDeckInfo = hDlg;
    }
    HWND List() const { return GetDlgItem(hDlg, IDC_DECKINFO_LIST); }
    Rows ListRows() const { return ListBoxRows(List()); }
    std::string Caption() const
    {
        char sz[256] = "";
        GetDlgItemTextA(hDlg, IDC_DECKINFO_CAPTION, sz, sizeof sz);
        return sz;
    }
    std::string Title() const
    {
        char sz[256] = "";
        GetWindowTextA(hDlg, sz, sizeof sz);
        return sz;
    }
    /* Picks row iRow of the list as a click does. */
    void Pick(int iRow)
    {
        SendMessageA(List(), LB_SETCURSEL, (WPARAM)iRow, 0);
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_DECKINFO_LIST, LBN_SELCHANGE), (LPARAM)List());
    }
    /* A control's rectangle in the dialog's client coordinates. */
    RECT ControlRect(int id) const
    {
        RECT rc;
        GetWindowRect(GetDlgItem(hDlg, id), &rc);
        MapWindowPoints(NULL, hDlg, (LPPOINT)&rc, 2);
        return rc;
    }
};

TEST_F(DeckInfoDlgTest, CreationShowsTheCurrentView)
{
    LoadDeck();
    g_idStatsView = VIEW_DECK_DETAIL;
    Create();
    EXPECT_EQ("Deck Detail", Title());
    EXPECT_EQ("Cards: 6", Caption());
    EXPECT_EQ(ViewRows(VIEW_DECK_DETAIL), ListRows());
    RECT rc;
    GetWindowRect(hDlg, &rc);
    EXPECT_EQ(320, rc.left);
    EXPECT_EQ(40, rc.top);
}

TEST_F(DeckInfoDlgTest, RefreshRebuildsEveryView)
{
    LoadDeck();
    Create();
    for (int view : {VIEW_DECK_DETAIL, VIEW_DECK_SUMMARY, VIEW_DESTINY, VIEW_SET_STATS, VIEW_PROBABILITIES,
                     VIEW_CHARACTERS, VIEW_LOCATIONS, VIEW_SHIPS, VIEW_INTERRUPTS, VIEW_WEAPONS}) {
        g_idStatsView = view;
        EXPECT_EQ(1, RefreshDeckInfo(hDlg)) << view;
        EXPECT_EQ(StatsViewTitle(view), Title());
        EXPECT_EQ("Cards: 6", Caption()) << view;
        EXPECT_EQ(ViewRows(view), ListRows()) << view;
    }
    /* a quantity change shows at the next refresh */
    g_idStatsView = VIEW_DECK_DETAIL;
    g_pSlots[2].nDeckQty = 5;
    RefreshDeckInfo(hDlg);
    EXPECT_EQ("Cards: 11", Caption());
    EXPECT_EQ("5\t" + Ref("Quiet Hour ", CardIndex(2)), ListRows()[3]);
}

TEST_F(DeckInfoDlgTest, NoVisibleCard)
{
    LoadDeck();
    Create();
    for (int view : {VIEW_DECK_DETAIL, VIEW_DECK_SUMMARY, VIEW_DESTINY, VIEW_SET_STATS, VIEW_PROBABILITIES,
                     VIEW_CHARACTERS, VIEW_LOCATIONS, VIEW_SHIPS, VIEW_INTERRUPTS, VIEW_WEAPONS}) {
        g_idStatsView = view;
        g_nVisible = 5;
        RefreshDeckInfo(hDlg);
        ASSERT_FALSE(ListRows().empty());
        g_nVisible = 0;
        EXPECT_EQ(0, RefreshDeckInfo(hDlg)) << view;
        EXPECT_EQ("no cards", Caption()) << view;
        EXPECT_TRUE(ListRows().empty()) << view;
        EXPECT_EQ(StatsViewTitle(view), Title());
    }
}

/* Search results stay while the view is Find Results; any other view replaces them. */
TEST_F(DeckInfoDlgTest, FindResultsLeftAlone)
{
    LoadDeck();
    Create();
    SetWindowTextA(hDlg, "Find Results: yard");
    SetDlgItemTextA(hDlg, IDC_DECKINFO_CAPTION, "1 found");
    SendMessageA(List(), LB_RESETCONTENT, 0, 0);
    std::string found = Ref("Orbital Yard ", CardIndex(1));
    SendMessageA(List(), LB_ADDSTRING, 0, (LPARAM)found.c_str());
    g_idStatsView = VIEW_FIND_RESULTS;
    EXPECT_EQ(0, RefreshDeckInfo(hDlg));
    EXPECT_EQ("Find Results: yard", Title());
    EXPECT_EQ("1 found", Caption());
    EXPECT_EQ(Rows{found}, ListRows());
    Pick(0);
    EXPECT_EQ(std::vector<int>{1}, s_selected);
    g_idStatsView = VIEW_DESTINY;
    EXPECT_EQ(1, RefreshDeckInfo(hDlg));
    EXPECT_EQ("Deck Destiny", Title());
    EXPECT_EQ(ViewRows(VIEW_DESTINY), ListRows());
}

TEST_F(DeckInfoDlgTest, DeckNotesViewKeepsTheRows)
{
    LoadDeck();
    g_idStatsView = VIEW_SET_STATS;
    Create();
    Rows before = ListRows();
    g_idStatsView = VIEW_DECK_NOTES;
    EXPECT_EQ(0, RefreshDeckInfo(hDlg));
    EXPECT_EQ("Deck Notes", Title());
    EXPECT_EQ("Enter Deck Notes Here", Caption());
    EXPECT_EQ(before, ListRows());
    /* picking is ignored in this view */
    Pick(7); /* Quiet Hour, a card this view would select */
    EXPECT_TRUE(s_selected.empty());
}

TEST_F(DeckInfoDlgTest, TopRowKeptAcrossRefresh)
{
    std::vector<TestCard> cards;
    for (int i = 0; i < 200; i++)
        cards.push_back({Code('1', 'C', 'I'), "Trooper " + std::to_string(i) + " ", 1 + i % 3});
    Load(cards);
    g_idStatsView = VIEW_DECK_DETAIL;
    Create();
    SendMessageA(List(), LB_SETTOPINDEX, 50, 0);
    ASSERT_EQ(50, SendMessageA(List(), LB_GETTOPINDEX, 0, 0));
    g_pSlots[60].nDeckQty += 1;
    RefreshDeckInfo(hDlg);
    EXPECT_EQ(50, SendMessageA(List(), LB_GETTOPINDEX, 0, 0));
    EXPECT_EQ(201, SendMessageA(List(), LB_GETCOUNT, 0, 0));
}

TEST_F(DeckInfoDlgTest, PickingARowSelectsItsCard)
{
    LoadDeck();
    Create();
    struct Case {
        int view;
        int row;
        int selected; /* list index sent to the owner, -1 for none */
    } cases[] = {
        {VIEW_DECK_DETAIL, 0, -1},  {VIEW_DECK_DETAIL, 1, 0},   {VIEW_DECK_DETAIL, 3, 4},
        {VIEW_PROBABILITIES, 0, -1}, {VIEW_PROBABILITIES, 2, 1}, {VIEW_PROBABILITIES, 3, 3},
        {VIEW_SET_STATS, 1, -1},    {VIEW_SET_STATS, 3, -1},    {VIEW_DECK_SUMMARY, 3, -1},
    };
    for (const Case &c : cases) {
        g_idStatsView = c.view;
        RefreshDeckInfo(hDlg);
        s_selected.clear();
        Pick(c.row);
        if (c.selected < 0)
            EXPECT_TRUE(s_selected.empty()) << c.view << " row " << c.row;
        else
            EXPECT_EQ(std::vector<int>{c.selected}, s_selected) << c.view << " row " << c.row;
    }
    /* the needed cards of Set Statistics: Quiet Hour is the only card of set p without a
     * quantity; the rows of a set list come last */
    g_idStatsView = VIEW_SET_STATS;
    RefreshDeckInfo(hDlg);
    Rows rows = ListRows();
    int row = -1;
    for (size_t i = 0; i < rows.size(); i++)
        if (rows[i] == Ref("Quiet Hour ", CardIndex(2)))
            row = (int)i;
    ASSERT_GE(row, 0);
    s_selected.clear();
    Pick(row);
    EXPECT_EQ(std::vector<int>{2}, s_selected);
}

TEST_F(DeckInfoDlgTest, NullWindow)
{
    LoadDeck();
    EXPECT_EQ(0, RefreshDeckInfo(NULL));
    LayoutDeckInfo(NULL, 1);
    SUCCEED();
}

TEST_F(DeckInfoDlgTest, LayoutPutsListOrNotesUnderTheCaption)
{
    LoadDeck();
    Create();
    g_nRowHeight = 20;
    RECT rcClient;
    GetClientRect(hDlg, &rcClient);
    for (int fNotes = 0; fNotes <= 1; fNotes++) {
        LayoutDeckInfo(hDlg, fNotes);
        RECT cap = ControlRect(IDC_DECKINFO_CAPTION);
        RECT shown = ControlRect(fNotes ? IDC_DECKINFO_NOTES : IDC_DECKINFO_LIST);
        RECT hidden = ControlRect(fNotes ? IDC_DECKINFO_LIST : IDC_DECKINFO_NOTES);
        EXPECT_EQ(0, cap.left);
        EXPECT_EQ(0, cap.top);
        EXPECT_EQ(rcClient.right, cap.right);
        EXPECT_EQ(20, cap.bottom);
        EXPECT_EQ(20, shown.top) << fNotes;
        EXPECT_EQ(rcClient.right, shown.right) << fNotes;
        EXPECT_EQ(rcClient.bottom, shown.bottom) << fNotes;
        EXPECT_EQ(0, hidden.right - hidden.left) << fNotes;
        EXPECT_EQ(0, hidden.bottom - hidden.top) << fNotes;
    }
    RECT rcWin;
    GetWindowRect(hDlg, &rcWin);
    EXPECT_TRUE(EqualRect(&rcWin, &g_rcStats));
}

/* The charts: the picture fills the window below the caption strip in place of the list,
 * follows the window's size, and is painted again from the figures of every refresh; a
 * search or the test draw shows its rows in the list until the next refresh. */
TEST_F(DeckInfoDlgTest, ChartsPaintInPlaceOfTheListAndFollowEveryRefresh)
{
    LoadDeck();
    g_idStatsView = VIEW_CHARTS;
    Create();
    EXPECT_EQ("Deck Charts", Title());
    EXPECT_EQ("Cards: 6", Caption());
    EXPECT_EQ(6, ShownDeckCharts()->T);
    HWND picture = GetDlgItem(hDlg, IDC_DECKINFO_PICTURE);
    ASSERT_NE(nullptr, picture);
    RECT rcClient;
    GetClientRect(hDlg, &rcClient);
    RECT shown = ControlRect(IDC_DECKINFO_PICTURE), list = ControlRect(IDC_DECKINFO_LIST);
    EXPECT_EQ(g_nRowHeight, shown.top);
    EXPECT_EQ(rcClient.right, shown.right);
    EXPECT_EQ(rcClient.bottom, shown.bottom);
    EXPECT_EQ(0, list.right - list.left);

    /* what the picture shows: the counts on the bars; a quantity changes them */
    auto paintedTexts = [&] {
        QvStartDrawRecord();
        QvPaintNow(picture, NULL);
        QvStopDrawRecord();
        std::vector<std::string> texts;
        for (const QvDrawOp &op : QvDrawRecord())
            if (op.kind == QV_DRAW_TEXT)
                texts.push_back(op.text);
        return texts;
    };
    auto has = [](const std::vector<std::string> &texts, const char *t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    std::vector<std::string> before = paintedTexts();
    EXPECT_TRUE(has(before, "destiny"));
    EXPECT_FALSE(has(before, "37"));
    g_pSlots[4].nDeckQty = 37;   /* Dark Lancer, destiny 3: 3 -> 37 */
    QvPumpMessages();
    ValidateRect(picture, NULL);
    EXPECT_EQ(1, RefreshDeckInfo(hDlg));
    EXPECT_EQ("Cards: 40", Caption());
    RECT update;
    EXPECT_TRUE(GetUpdateRect(picture, &update, FALSE)) << "the refresh has the picture painted again";
    EXPECT_TRUE(has(paintedTexts(), "37"));

    /* a screen reader reads the figures: the lines of the report */
    std::vector<std::string> read;
    int n = (int)SendMessageA(picture, WM_QV_ACCQUERY, QVACC_COUNT, 0);
    EXPECT_EQ(ROLE_SYSTEM_PANE, SendMessageA(picture, WM_QV_ACCQUERY, QVACC_ROLE, 0));
    for (int i = 0; i < n; i++) {
        char name[256] = "";
        QVACCITEM it = {};
        it.iItem = i;
        it.pszName = name;
        it.cchName = sizeof name;
        EXPECT_TRUE(SendMessageA(picture, WM_QV_ACCQUERY, QVACC_ITEM, (LPARAM)&it));
        EXPECT_EQ((DWORD)ROLE_SYSTEM_STATICTEXT, it.dwRole);
        read.push_back(name);
    }
    ASSERT_GE(read.size(), 3u);
    EXPECT_EQ("Cards: 40", read[0]);
    EXPECT_EQ("destiny light dark", read[1]);
    EXPECT_TRUE(has(read, "3 0 37")) << "destiny 3: Dark Lancer's 37";

    /* the window's size: the picture follows */
    MoveWindow(hDlg, 300, 60, 420, 330, TRUE);
    QvPumpMessages();
    GetClientRect(hDlg, &rcClient);
    shown = ControlRect(IDC_DECKINFO_PICTURE);
    EXPECT_EQ(rcClient.right, shown.right);
    EXPECT_EQ(rcClient.bottom, shown.bottom);

    /* the test draw writes the list, which shows until the next refresh */
    TestDraw(hDlg);
    EXPECT_GT(ControlRect(IDC_DECKINFO_LIST).bottom, g_nRowHeight);
    EXPECT_EQ(0, ControlRect(IDC_DECKINFO_PICTURE).right);
    RefreshDeckInfo(hDlg);
    EXPECT_EQ(0, ControlRect(IDC_DECKINFO_LIST).right);
    EXPECT_EQ(rcClient.bottom, ControlRect(IDC_DECKINFO_PICTURE).bottom);

    /* an empty visible list: "no cards" */
    g_nVisible = 0;
    EXPECT_EQ(0, RefreshDeckInfo(hDlg));
    EXPECT_EQ("no cards", Caption());
    EXPECT_EQ(std::vector<std::string>{"no cards"}, paintedTexts());

    /* another view has the list back */
    g_idStatsView = VIEW_DECK_DETAIL;
    LayoutDeckInfo(hDlg, 0);
    EXPECT_EQ(rcClient.bottom, ControlRect(IDC_DECKINFO_LIST).bottom);
    EXPECT_EQ(0, ControlRect(IDC_DECKINFO_PICTURE).right);
}

/* A size change lays out for the current view; a move records the rectangle. */
TEST_F(DeckInfoDlgTest, SizeAndMove)
{
    LoadDeck();
    Create();
    g_idStatsView = VIEW_DECK_NOTES;
    MoveWindow(hDlg, 300, 60, 360, 420, TRUE);
    QvPumpMessages();
    RECT notes = ControlRect(IDC_DECKINFO_NOTES);
    EXPECT_GT(notes.bottom - notes.top, 100);
    RECT list = ControlRect(IDC_DECKINFO_LIST);
    EXPECT_EQ(0, list.bottom - list.top);
    RECT rcWin;
    GetWindowRect(hDlg, &rcWin);
    EXPECT_TRUE(EqualRect(&rcWin, &g_rcStats));
    EXPECT_EQ(300, g_rcStats.left);
}

TEST_F(DeckInfoDlgTest, FontFollowsTheViewOptions)
{
    LoadDeck();
    Create();
    HFONT first = g_hfontEdit;
    ASSERT_NE(nullptr, first);
    EXPECT_EQ((LRESULT)first, SendMessageA(List(), WM_GETFONT, 0, 0));
    g_fBold = 0;
    SendMessageA(hDlg, WM_USER, 1, 0);
    HFONT second = g_hfontEdit;
    EXPECT_NE(first, second);
    for (int id : {IDC_DECKINFO_CAPTION, IDC_DECKINFO_LIST, IDC_DECKINFO_NOTES, IDC_DECKINFO_PICTURE})
        EXPECT_EQ((LRESULT)second, SendDlgItemMessageA(hDlg, id, WM_GETFONT, 0, 0)) << id;
    LOGFONTA lf;
    ASSERT_NE(0, GetObjectA(second, sizeof lf, &lf));
    EXPECT_LT(lf.lfWeight, 700);
    EXPECT_EQ(0, GetObjectA(first, sizeof lf, &lf)) << "the replaced font is deleted";
}

/* WM_USER with any wParam but 1 puts the focus into the notes. */
TEST_F(DeckInfoDlgTest, FocusToNotes)
{
    LoadDeck();
    Create();
    SetFocus(List());
    ASSERT_EQ(List(), GetFocus());
    SendMessageA(hDlg, WM_USER, 2, 0);
    EXPECT_EQ(GetDlgItem(hDlg, IDC_DECKINFO_NOTES), GetFocus());
}

/* The notes keep text far beyond an edit control's usual limit. */
TEST_F(DeckInfoDlgTest, NotesKeepLongText)
{
    LoadDeck();
    Create();
    std::string notes;
    while (notes.size() < 100000)
        notes += "Keep two of each starting effect.\r\n";
    SetDlgItemTextA(hDlg, IDC_DECKINFO_NOTES, notes.c_str());
    EXPECT_EQ((int)notes.size(), GetWindowTextLengthA(GetDlgItem(hDlg, IDC_DECKINFO_NOTES)));
}

/* A close request (Alt+F4) leaves the dialog and its notes in place; it goes only with the
 * main window, and its font with it. */
TEST_F(DeckInfoDlgTest, CloseRequestKeepsTheDialogAndItsNotes)
{
    LoadDeck();
    Create();
    HFONT hfont = g_hfontEdit;
    SetDlgItemTextA(hDlg, IDC_DECKINFO_NOTES, "Open with the scout.");
    SendMessageA(hDlg, WM_CLOSE, 0, 0);
    QvPumpMessages();
    ASSERT_TRUE(IsWindow(hDlg));
    EXPECT_EQ(hDlg, g_hDeckInfo);
    char notes[64] = "";
    GetDlgItemTextA(hDlg, IDC_DECKINFO_NOTES, notes, sizeof notes);
    EXPECT_STREQ(notes, "Open with the scout.");

    DestroyWindow(hDlg);
    EXPECT_FALSE(IsWindow(hDlg));
    EXPECT_EQ(nullptr, g_hDeckInfo);
    LOGFONTA lf;
    EXPECT_EQ(0, GetObjectA(hfont, sizeof lf, &lf)) << "the dialog's font goes with it";
    EXPECT_EQ(nullptr, g_hfontEdit);
    EXPECT_EQ(0, RefreshDeckInfo(g_hDeckInfo));
}

} // namespace
