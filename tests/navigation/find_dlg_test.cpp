/* find_dlg_test.cpp - Find Criteria driven as a person uses it (Ctrl+F, the check boxes,
 * the typed words, Enter or Escape): the matches listed in the Deck Information window, its
 * title and caption strip, the fields and sides searched, hidden cards never found, Keep
 * Find Results, Cancel, the options kept for the next run, and a result row selecting its
 * card. */
#include "navigation_fixture.h"

#include <cstdio>

#include "analysis/deckinfo.h"

namespace {

/* The five check boxes: Card Name, Card Lore, Game Text, Light, Dark. */
struct Scope {
    int name, lore, text, light, dark;
    bool operator==(const Scope &o) const
    {
        return name == o.name && lore == o.lore && text == o.text && light == o.light && dark == o.dark;
    }
};
const Scope kDefaultScope = {0, 1, 1, 1, 1};
const int kBoxes[] = {IDC_FIND_NAME, IDC_FIND_LORE, IDC_FIND_TEXT, IDC_FIND_LIGHT, IDC_FIND_DARK};

Scope BoxesOf(HWND hDlg)
{
    int v[5];
    for (int i = 0; i < 5; i++)
        v[i] = IsDlgButtonChecked(hDlg, kBoxes[i]) == BST_CHECKED;
    return {v[0], v[1], v[2], v[3], v[4]};
}

Scope Options() { return {g_fFindName, g_fFindLore, g_fFindText, g_fFindLight, g_fFindDark}; }

class FindTest : public NavigationTest {
protected:
    /* Opens Find Criteria, clicks the boxes that differ from scope, types text and presses
     * Enter (confirm) or Escape.  *pSeen receives the boxes as the dialog opened. */
    void Find(const std::string &text, const Scope &scope, bool confirm = true, Scope *pSeen = nullptr)
    {
        int opened = 0;
        QvSetDialogHook([&](HWND hDlg, int templateId) {
            if (templateId != IDD_FIND)
                return;
            opened++;
            if (pSeen)
                *pSeen = BoxesOf(hDlg);
            const int want[5] = {scope.name, scope.lore, scope.text, scope.light, scope.dark};
            for (int i = 0; i < 5; i++)
                if ((IsDlgButtonChecked(hDlg, kBoxes[i]) == BST_CHECKED) != (want[i] != 0))
                    SendDlgItemMessageA(hDlg, kBoxes[i], BM_CLICK, 0, 0);
            TypeInto(hDlg, IDC_FIND_WORDS, text);
            PressDialogKey(hDlg, IDC_FIND_WORDS, confirm ? VK_RETURN : VK_ESCAPE);
        });
        Command(IDM_NAV_FIND);
        QvSetDialogHook({});
        EXPECT_EQ(opened, 1);
        QvPumpMessages();
    }
    /* The rows a search lists for these entries of the start-up list, in this order. */
    std::vector<std::string> RowsOf(const std::vector<int> &entries) const
    {
        std::vector<std::string> rows;
        for (int k : entries)
            rows.push_back(ResultRow(CardOf(k)));
        return rows;
    }
};

TEST_F(FindTest, ListsTheMatchingCardsOfTheChosenFieldsAndSides)
{
    struct Case {
        const char *typed;
        Scope scope;
        std::vector<int> found;
    };
    const Case cases[] = {
        /* names: capitals typed come out in lower case, and still find mixed-case names */
        {"STONEWEAVER", {1, 0, 0, 1, 1}, {kMara}},
        {"stark", {1, 0, 0, 1, 1}, {kStark}},
        /* the end of one word, a blank and the start of the next */
        {"ra sto", {1, 0, 0, 1, 1}, {kMara}},
        {"rasto", {1, 1, 1, 1, 1}, {}},
        /* lore and game text, in list order */
        {"dune sea", kDefaultScope, {kCrimsonDawn, kMara}},
        {"farmhand", {0, 1, 0, 1, 1}, {kMara}},
        {"farmhand", {0, 0, 1, 1, 1}, {kCrimsonDawn}},
        /* a card that matches in its name and its lore is listed once */
        {"mara", {1, 1, 1, 1, 1}, {kMara}},
        /* the location's side labels are part of its texts */
        {"side text", kDefaultScope, {kTessaly}},
        {"side text", {1, 0, 0, 1, 1}, {}},
        /* sides */
        {"storm", {1, 0, 0, 0, 1}, {kIonStorm, kIonStormReprint}},
        {"storm", {1, 0, 0, 1, 0}, {}},
        {"one", {1, 1, 1, 0, 0}, {}},
        /* every scope off finds nothing, and says so with a count */
        {"one", {0, 0, 0, 1, 1}, {}},
        /* an empty text lists every visible card of the searched sides once */
        {"", kDefaultScope, {kCrimsonDawn, kIonStorm, kIonStormReprint, kMara, kStark, kStarlight, kTessaly}},
        {"", {1, 0, 0, 1, 0}, {kMara, kStarlight, kTessaly}},
        {"", {0, 0, 0, 1, 1}, {}},
    };
    for (const Case &c : cases) {
        std::string lower = c.typed;
        for (char &ch : lower)
            ch = (char)tolower((unsigned char)ch);
        Find(c.typed, c.scope);
        EXPECT_EQ(ListRows(), RowsOf(c.found)) << c.typed;
        EXPECT_EQ(Caption(), "Matches Found: " + std::to_string(c.found.size())) << c.typed;
        EXPECT_EQ(Text(g_hDeckInfo), "Find Results: " + lower) << c.typed;
        EXPECT_TRUE(Options() == c.scope) << c.typed;
    }
}

TEST_F(FindTest, HiddenCardsAreNeverFound)
{
    /* Light Only hides the dark cards: they are not searched. */
    Command(IDM_VIEW_LIGHTONLY);
    Find("", {1, 0, 0, 1, 1});
    EXPECT_EQ(ListRows(), RowsOf({kMara, kStarlight, kTessaly}));
    Find("storm", {1, 1, 1, 1, 1});
    EXPECT_EQ(Caption(), "Matches Found: 0");

    /* Combining hides the white-border reprint: only its first printing is found. */
    Command(IDM_VIEW_BOTHSIDES);
    Command(IDM_VIEW_COMBINEWB);
    ASSERT_EQ(g_nVisible, kCardCount - 1);
    ASSERT_EQ(IndexOf(CardOf(kIonStormReprint)), -1);
    ASSERT_NE(IndexOf(CardOf(kIonStorm)), -1);
    Find("ion storm", {1, 0, 0, 1, 1});
    EXPECT_EQ(ListRows(), RowsOf({kIonStorm}));
}

TEST_F(FindTest, AnEmptyVisibleListFindsNoMatches)
{
    const int saved = g_nVisible;
    g_nVisible = 0;
    Find("storm", kDefaultScope);
    g_nVisible = saved;
    EXPECT_TRUE(ListRows().empty());
    EXPECT_EQ(Caption(), "No Matches Found");
    EXPECT_EQ(Text(g_hDeckInfo), "Find Results: storm");
}

TEST_F(FindTest, KeepFindResultsMakesTheResultsTheViewUntilAnotherIsChosen)
{
    ASSERT_EQ(g_fKeepFind, 1);
    ASSERT_TRUE(Grayed(IDM_STATS_FINDRESULTS));
    ASSERT_TRUE(Checked(IDM_STATS_DECKDETAIL));
    Find("dune sea", kDefaultScope);
    const std::vector<std::string> found = RowsOf({kCrimsonDawn, kMara});
    EXPECT_EQ(g_idStatsView, IDM_STATS_FINDRESULTS);
    EXPECT_EQ(g_idPrevStatsView, IDM_STATS_DECKDETAIL);
    EXPECT_FALSE(Grayed(IDM_STATS_FINDRESULTS));
    EXPECT_TRUE(Checked(IDM_STATS_FINDRESULTS));
    EXPECT_FALSE(Checked(IDM_STATS_DECKDETAIL));
    EXPECT_EQ(Text(g_hDeckInfo), "Find Results: dune sea");

    /* A quantity change refreshes the window: the results stay. */
    SendMessageA(hwnd, WM_KEYDOWN, VK_RIGHT, 1);
    ASSERT_EQ(g_pSlots[g_iSel].nDeckQty, 1);
    EXPECT_EQ(ListRows(), found);
    EXPECT_EQ(Caption(), "Matches Found: 2");
    EXPECT_EQ(Text(g_hDeckInfo), "Find Results: dune sea");

    /* Choosing a statistics view replaces them and grays the item again. */
    Command(IDM_STATS_DECKDETAIL);
    EXPECT_EQ(Text(g_hDeckInfo), "Deck Detail");
    EXPECT_EQ(Caption(), "Cards: 1");
    EXPECT_TRUE(Grayed(IDM_STATS_FINDRESULTS));
}

TEST_F(FindTest, WithoutKeepTheNextRefreshReplacesTheResults)
{
    Command(IDM_STATS_KEEPFIND);
    ASSERT_EQ(g_fKeepFind, 0);
    Find("dune sea", kDefaultScope);
    EXPECT_EQ(ListRows(), RowsOf({kCrimsonDawn, kMara}));
    EXPECT_EQ(Text(g_hDeckInfo), "Find Results: dune sea");
    EXPECT_EQ(g_idStatsView, IDM_STATS_DECKDETAIL);
    EXPECT_TRUE(Grayed(IDM_STATS_FINDRESULTS));

    SendMessageA(hwnd, WM_KEYDOWN, VK_RIGHT, 1);
    EXPECT_EQ(Text(g_hDeckInfo), "Deck Detail");
    EXPECT_EQ(Caption(), "Cards: 1");
}

TEST_F(FindTest, KeptResultsShowEvenWhenTheNotesFilledTheWindow)
{
    Command(IDM_TOOLS_DECKNOTES);
    Find("stark", {1, 0, 0, 1, 1});
    EXPECT_EQ(g_idStatsView, IDM_STATS_FINDRESULTS);
    RECT rc = {};
    GetWindowRect(DeckInfoList(), &rc);
    EXPECT_GT(rc.bottom - rc.top, 0);
    GetWindowRect(GetDlgItem(g_hDeckInfo, IDC_DECKINFO_NOTES), &rc);
    EXPECT_EQ(rc.bottom - rc.top, 0);
}

TEST_F(FindTest, CancelLeavesTheOptionsAndTheWindowAsTheyWere)
{
    Scope seen = {};
    Find("stark", {1, 0, 0, 0, 1}, true, &seen);
    EXPECT_TRUE(seen == kDefaultScope);
    const std::vector<std::string> rows = ListRows();

    Find("crimson", {0, 1, 1, 1, 0}, false, &seen);
    EXPECT_TRUE(seen == (Scope{1, 0, 0, 0, 1})) << "the boxes show the options of the last search";
    EXPECT_TRUE(Options() == (Scope{1, 0, 0, 0, 1}));
    EXPECT_EQ(ListRows(), rows);
    EXPECT_EQ(Text(g_hDeckInfo), "Find Results: stark");

    /* The close box is a Cancel too. */
    QvSetDialogHook([&](HWND hDlg, int templateId) {
        SendDlgItemMessageA(hDlg, IDC_FIND_LIGHT, BM_CLICK, 0, 0);
        SendMessageA(hDlg, WM_CLOSE, 0, 0);
        QvPumpMessages();
    });
    Command(IDM_NAV_FIND);
    QvSetDialogHook({});
    EXPECT_TRUE(Options() == (Scope{1, 0, 0, 0, 1}));
}

TEST_F(FindTest, CtrlFOpensFindAndTheOptionsReachTheNextRun)
{
    int opened = 0;
    QvSetDialogHook([&](HWND hDlg, int templateId) {
        if (templateId != IDD_FIND)
            return;
        opened++;
        EXPECT_EQ(GetFocus(), GetDlgItem(hDlg, IDC_FIND_WORDS));
        SendDlgItemMessageA(hDlg, IDC_FIND_NAME, BM_CLICK, 0, 0);
        SendDlgItemMessageA(hDlg, IDC_FIND_LORE, BM_CLICK, 0, 0);
        SendDlgItemMessageA(hDlg, IDC_FIND_DARK, BM_CLICK, 0, 0);
        TypeInto(hDlg, IDC_FIND_WORDS, "gambit");
        PressDialogKey(hDlg, IDC_FIND_WORDS, VK_RETURN);
    });
    EXPECT_TRUE(PressAcceleratorKey(hwnd, 'F', true));
    QvSetDialogHook({});
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(ListRows(), RowsOf({kStarlight}));

    /* Exit writes the options to the settings file. */
    Command(IDM_FILE_EXIT);
    const std::string ini = dir->file("TARVO Quorvalin.ini");
    struct Key { const char *key; int value; };
    for (const Key &k : {Key{"Name", 1}, Key{"Lore", 0}, Key{"Desc", 1}, Key{"Light", 1}, Key{"Dark", 0}})
        EXPECT_EQ((int)GetPrivateProfileIntA("Find", k.key, -1, ini.c_str()), k.value) << k.key;
}

TEST_F(FindTest, PickingAResultRowSelectsItsCard)
{
    Find("", kDefaultScope);
    ASSERT_EQ(ListRows().size(), (size_t)kCardCount);
    /* End, Home and Down in the list, as the keyboard picks rows. */
    struct Step { int vk; int selected; };
    for (const Step &s : {Step{VK_END, kTessaly}, Step{VK_HOME, kCrimsonDawn}, Step{VK_DOWN, kIonStorm},
                          Step{VK_DOWN, kIonStormReprint}, Step{VK_DOWN, kMara}}) {
        SendMessageA(DeckInfoList(), WM_KEYDOWN, (WPARAM)s.vk, 1);
        EXPECT_EQ(g_iSel, s.selected) << s.vk;
    }
}

TEST_F(FindTest, TextsAndNamesOfAnyLengthAreSearchedAndListedWhole)
{
    std::string lore(9000, 'z');
    lore += " hidden treasure";
    std::string name = "Starlight Gambit" + std::string(300, '!') + " ";
    CardEntry &card = g_pCards[CardOf(kStarlight)];
    const char *savedLore = card.pszLore, *savedName = card.pszName;
    card.pszLore = lore.c_str();
    card.pszName = name.c_str();
    Find("treasure", kDefaultScope);
    EXPECT_EQ(ListRows(), RowsOf({kStarlight}));
    /* a long row among short ones keeps its place in the list */
    Find("", {1, 0, 0, 1, 0});
    EXPECT_EQ(ListRows(), RowsOf({kMara, kStarlight, kTessaly}));
    EXPECT_EQ(ListRows()[1].size(), name.size() + 11 + std::to_string(CardOf(kStarlight)).size());
    card.pszLore = savedLore;
    card.pszName = savedName;
}

}  // namespace
