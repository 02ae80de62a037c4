/* group_sort_test.cpp - Exclude and Include driven through their lists (Keep "used" cards,
 * overlapping groups, a double-click, Include after Dark Only), the main window's follow-up,
 * Custom Sort with its buttons, "<<<", "start over", OK and Cancel, the key letters of the
 * buttons, the Help buttons' texts and the help dialog, and About. */
#include "editing_fixture.h"

#include "decks/groupsort.h"
#include "shell/cardlist.h"

namespace {

/* Group list items. */
constexpr int kDark = 0, kLight = 1, kRare = 2, kPremiere = 5;

// Helpers shared by the Exclude and Include tests: Run makes the choice in the dialog, and Visible
// reads back the list that results. The expected numbers rest on nine cards, five light (Alpha p,
// Alpha U, Bravo, Charlie, Delta) and four dark (Echo, Foxtrot, Golf, Hotel).
class GroupTest : public EditingTest {
protected:
    /* Runs Exclude (or Include) selecting items, with Keep "used" cards as given, then
     * closing with button (IDOK, IDCANCEL) or, for 0, a double-click in the list. */
    int Run(int id, const std::vector<int> &items, bool keepUsed, int button)
    {
        int templ = id == IDM_TOOLS_EXCLUDE ? IDD_EXCLUDE : IDD_INCLUDE;
        return Drive(id, templ, [&](HWND hDlg) {
            // The dialog must open with nothing selected, so that items is the whole selection and
            // nothing carries over from an earlier run.
            EXPECT_EQ(SendDlgItemMessageA(hDlg, IDC_GROUP_LIST, LB_GETSELCOUNT, 0, 0), 0);
            for (int i : items)
                SendDlgItemMessageA(hDlg, IDC_GROUP_LIST, LB_SETSEL, TRUE, i);
            // BM_CLICK toggles the box, which works as "check it" because it starts unchecked. The
            // Include dialog has no such box, so its callers pass false.
            if (keepUsed)
                SendDlgItemMessageA(hDlg, IDC_KEEPUSED, BM_CLICK, 0, 0);
            // Zero is free to mean a double-click because IDOK is 1 and IDCANCEL is 2. The
            // double-click is sent as the notification a list box gives its parent, with no mouse
            // input, so the selection made above stays as it is.
            if (button)
                Click(hDlg, button);
            else
                SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_GROUP_LIST, LBN_DBLCLK),
                             (LPARAM)GetDlgItem(hDlg, IDC_GROUP_LIST));
        });
    }
    /* "Title set" of every visible card, in list order. */
    std::vector<std::string> Visible()
    {
        std::vector<std::string> out;
        // Cards in view occupy the first g_nVisible slots. Hidden cards keep a slot too, which is
        // why Slot() still finds them while this loop does not.
        for (int k = 0; k < g_nVisible; k++) {
            const CardEntry &e = g_pCards[g_pSlots[k].iCard];
            std::string name = e.pszName;
            // The name is cut at its first space and the set code added, since the title alone
            // would not tell the two Alpha printings apart: they become "Alpha p" and "Alpha U".
            out.push_back(name.substr(0, name.find(' ')) + " " + e.pszCode[CODE_SET]);
        }
        return out;
    }
};

TEST_F(GroupTest, ListsTheFixedGroupsThenTheSets)
{
    for (int id : {IDM_TOOLS_EXCLUDE, IDM_TOOLS_INCLUDE}) {
        int templ = id == IDM_TOOLS_EXCLUDE ? IDD_EXCLUDE : IDD_INCLUDE;
        ASSERT_EQ(Drive(id, templ, [&](HWND hDlg) {
            std::vector<std::string> rows = Rows(hDlg, IDC_GROUP_LIST);
            // Five fixed groups come before the 24 sets, so the first set, Premiere, has index 5,
            // the value of kPremiere.
            ASSERT_EQ(rows.size(), 5u + 24u);
            EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 6),
                      (std::vector<std::string>{"Dark Side cards", "Light Side cards", "Rare cards",
                                                "Uncommon cards", "Common cards", "Premiere"}));
            EXPECT_EQ(rows.back(), "Unlimited Death Star");
            EXPECT_EQ(GetDlgItem(hDlg, IDC_KEEPUSED) != NULL, id == IDM_TOOLS_EXCLUDE);
            if (id == IDM_TOOLS_EXCLUDE) {
                EXPECT_EQ(IsDlgButtonChecked(hDlg, IDC_KEEPUSED), (UINT)BST_UNCHECKED);
            }
            // Help must leave the dialog open, or the Cancel that follows would have nothing to
            // close. The text it showed is checked from helpText after the dialog has ended.
            Click(hDlg, IDHELP);
            Click(hDlg, IDCANCEL);
        }), 1);
        const char *first = id == IDM_TOOLS_EXCLUDE
            ? "To make the list more manageable, one or several groups of cards can be excluded from the list."
            : "If you have Excluded cards from view, you can Include them back.";
        // rfind with position 0 can match at the very start and nowhere else, so this is a "begins
        // with" test that leaves the rest of the help text free to change.
        EXPECT_EQ(helpText.rfind(first, 0), 0u) << helpText;
    }
}

TEST_F(GroupTest, ExcludeHidesTheSelectedGroupsAndCountsThem)
{
    // result is the number of cards hidden, so it and visible add up to nine wherever something is
    // excluded. In the overlap case Dark Side has four cards and Premiere four, but Echo and Golf
    // are in both: 4 + 4 - 2 = 6 hidden, 3 left.
    struct Case {
        const char *what;
        std::vector<int> items;
        bool keepUsed;
        int button;
        int result;
        std::vector<std::string> visible;
    } cases[] = {
        {"Rare cards, keeping used ones", {kRare}, true, IDOK, 6,
         {"Alpha p", "Charlie p", "Hotel h"}},
        {"Dark side and Premiere overlap: each card hidden once", {kDark, kPremiere}, false, IDOK, 6,
         {"Alpha U", "Bravo a", "Delta h"}},
        {"a double-click acts as OK", {kLight}, false, 0, 5,
         {"Echo p", "Foxtrot a", "Golf p", "Hotel h"}},
        {"Cancel hides nothing", {kLight, kDark}, false, IDCANCEL, 0,
         {"Alpha p", "Alpha U", "Bravo a", "Charlie p", "Delta h", "Echo p", "Foxtrot a", "Golf p",
          "Hotel h"}},
    };
    for (const Case &c : cases) {
        Command(IDM_VIEW_BOTHSIDES);       /* every card in view again */
        // A deck quantity makes Alpha p a "used" card. In the first case it is rare and yet stays
        // in view, while the unused rare Alpha U is hidden.
        Slot("Alpha", 'p').nDeckQty = 2;
        // No case expects -1, so a result left over from the case before cannot pass for a new
        // one, above all the 0 that Cancel gives.
        g_nDlgResult = -1;
        ASSERT_EQ(Run(IDM_TOOLS_EXCLUDE, c.items, c.keepUsed, c.button), 1) << c.what;
        EXPECT_EQ(g_nDlgResult, c.result) << c.what;
        EXPECT_EQ(Visible(), c.visible) << c.what;
        EXPECT_EQ(Slot("Alpha", 'p').nDeckQty, 2) << "hidden cards keep their quantities";
        /* the side view and its check mark are not Exclude's */
        EXPECT_EQ(g_fExLight, 0);
        EXPECT_EQ(g_fExDark, 0);
        EXPECT_TRUE(Checked(IDM_VIEW_BOTHSIDES)) << c.what;
    }
}

TEST_F(GroupTest, TheMainWindowFollowsTheNewList)
{
    // End selects the last of nine cards, index 8, which will lie beyond the end of the list once
    // the four dark cards are gone.
    SendMessageA(hwnd, WM_KEYDOWN, VK_END, 0);
    ASSERT_EQ(g_iSel, 8);
    Slot("Hotel", 'h').nDeckQty = 3;
    // Pending paints are drained before recording starts, so that the text found below comes from
    // Exclude and not from the End key.
    QvPumpMessages();
    QvStartDrawRecord();
    ASSERT_EQ(Run(IDM_TOOLS_EXCLUDE, {kDark}, false, IDOK), 1);
    std::vector<QvDrawOp> ops = QvDrawRecord();
    QvStopDrawRecord();
    EXPECT_EQ(g_nVisible, 5);
    // Five cards remain, so index 8 is pulled back to 4, the last one, which is Delta.
    EXPECT_EQ(g_iSel, 4) << "the selection is held inside the shorter list";
    EXPECT_EQ(g_iMaxTop, 0);
    bool shown = false;
    for (const QvDrawOp &op : ops)
        shown |= op.kind == QV_DRAW_TEXT && op.hwnd == g_hCardInfo &&
                 op.text.find("Delta Plan") != std::string::npos;
    EXPECT_TRUE(shown) << "the Card Information window shows the card now selected";
    /* the statistics count only the cards in view: Hotel's 3 left them */
    char caption[64] = "";
    GetDlgItemTextA(g_hDeckInfo, IDC_DECKINFO_CAPTION, caption, sizeof caption);
    EXPECT_STREQ(caption, "Cards: 0");

    ASSERT_EQ(Run(IDM_TOOLS_INCLUDE, {kDark}, false, IDOK), 1);
    EXPECT_EQ(g_nVisible, 9);
    GetDlgItemTextA(g_hDeckInfo, IDC_DECKINFO_CAPTION, caption, sizeof caption);
    // The 3 comes back without being entered again: hiding Hotel took it out of the count but did
    // not clear its quantity.
    EXPECT_STREQ(caption, "Cards: 3");
}

TEST_F(GroupTest, IncludeLightAfterDarkOnlyBringsTheCardsBackWithTheirQuantities)
{
    Slot("Bravo", 'a').nDeckQty = 3;
    Slot("Bravo", 'a').nOwnQty = 3;
    Command(IDM_VIEW_DARKONLY);
    // IndexOf looks among the cards in view and gives -1 for a hidden one, whereas Slot finds the
    // card either way.
    ASSERT_EQ(IndexOf("Bravo", 'a'), -1);
    ASSERT_EQ(Run(IDM_TOOLS_INCLUDE, {kLight}, false, IDOK), 1);
    EXPECT_EQ(g_nDlgResult, 5);
    EXPECT_EQ(g_nVisible, 9);
    EXPECT_GE(IndexOf("Bravo", 'a'), 0);
    EXPECT_EQ(Slot("Bravo", 'a').nDeckQty, 3);
    EXPECT_TRUE(Checked(IDM_VIEW_DARKONLY)) << "the View menu still marks Dark Only";
    // Include changes which cards are in view but not the side flags. After this command
    // g_fExLight is 1 although light cards are listed, so the flag cannot be used to tell what is
    // visible.
    EXPECT_EQ(g_fExLight, 1);

    /* a double-click in Include acts as OK too; Cancel shows nothing */
    Command(IDM_VIEW_LIGHTONLY);
    ASSERT_EQ(Run(IDM_TOOLS_INCLUDE, {kDark}, false, IDCANCEL), 1);
    EXPECT_EQ(g_nDlgResult, 0);
    EXPECT_EQ(g_nVisible, 5);
    ASSERT_EQ(Run(IDM_TOOLS_INCLUDE, {kPremiere}, false, 0), 1);
    // Premiere has four cards, but Alpha p and Charlie were already in view and are not counted: 5
    // + 2 = 7 visible.
    EXPECT_EQ(g_nDlgResult, 2);            /* Echo and Golf */
    EXPECT_EQ(g_nVisible, 7);
}

class CustomSortTest : public EditingTest {
protected:
    /* The list rows and the buttons that are disabled. */
    struct SortView {
        std::vector<std::string> rows;
        std::string disabled;   /* key letters of the disabled buttons, in button order */
    };
    // Takes both halves of the dialog's state together, as a letter in the key should show up as a
    // list row and as a gray button. Rows follow the order of the key, disabled the fixed order of
    // the string below, so the two need not match in order.
    static SortView View(HWND hDlg)
    {
        SortView v;
        v.rows = Rows(hDlg, IDC_SORT_LIST);
        for (char ch : std::string("V2RYDZPALF"))
            if (!IsWindowEnabled(GetDlgItem(hDlg, SortLetterButton(ch, NULL))))
                v.disabled += ch;
        return v;
    }
    // The click goes through the button itself, so a disabled button ignores it as it would a
    // user's click.
    static void Press(HWND hDlg, int id) { SendDlgItemMessageA(hDlg, id, BM_CLICK, 0, 0); }
};

TEST_F(CustomSortTest, ButtonsAndKeyLettersMatch)
{
    const struct { char ch; int id; const char *text; } table[] = {
        {'V', IDC_SORT_VALUE, "Value"},     {'2', IDC_SORT_SUBRARITY, "Subrarity"},
        {'R', IDC_SORT_RARITY, "Rarity"},   {'Y', IDC_SORT_TYPE, "Type"},
        {'D', IDC_SORT_DESTINY, "Destiny"}, {'Z', IDC_SORT_SUBTYPE, "Subtype"},
        {'P', IDC_SORT_POWER, "Power"},     {'A', IDC_SORT_ABILITY, "Ability"},
        {'L', IDC_SORT_DEPLOY, "Deploy"},   {'F', IDC_SORT_FORFEIT, "Forfeit"},
    };
    for (const auto &t : table) {
        const char *text = nullptr;
        EXPECT_EQ(SortLetterButton(t.ch, &text), t.id) << t.ch;
        EXPECT_STREQ(text, t.text);
        EXPECT_EQ(SortButtonLetter(t.id), t.ch);
    }
    // Starts as "x" so the test can see that an unknown letter sets the text to an empty string
    // instead of leaving it alone.
    const char *text = "x";
    EXPECT_EQ(SortLetterButton('S', &text), 0);
    EXPECT_STREQ(text, "");
    // A control that stands for no letter gives the character '0', not a null character.
    EXPECT_EQ(SortButtonLetter(IDC_SORT_BACK), '0');
    EXPECT_EQ(SortButtonLetter(IDOK), '0');
}

TEST_F(CustomSortTest, OpensWithTheKeyThenTakesChoicesBackAndStoresTheNewKey)
{
    strcpy(g_szCustomKey, "YZR2V");
    ASSERT_EQ(Drive(IDM_SORT_DEFINECUSTOM, IDD_CUSTOMSORT, [&](HWND hDlg) {
        SortView v = View(hDlg);
        EXPECT_EQ(v.rows, (std::vector<std::string>{"Type", "Subtype", "Rarity", "Subrarity", "Value"}));
        // The same five letters as the key "YZR2V", but in button order.
        EXPECT_EQ(v.disabled, "V2RYZ");
        Press(hDlg, IDC_SORT_VALUE);          /* disabled: nothing happens */
        // Back removes from the end: first V, then 2. Their buttons become usable again, which
        // lets Subrarity be chosen anew below.
        Press(hDlg, IDC_SORT_BACK);
        Press(hDlg, IDC_SORT_BACK);
        v = View(hDlg);
        EXPECT_EQ(v.rows, (std::vector<std::string>{"Type", "Subtype", "Rarity"}));
        EXPECT_EQ(v.disabled, "RYZ");
        Press(hDlg, IDC_SORT_POWER);
        Press(hDlg, IDC_SORT_SUBRARITY);
        EXPECT_EQ(View(hDlg).rows.back(), "Subrarity");
        Click(hDlg, IDHELP);
        Click(hDlg, IDOK);
    }), 1);
    // New choices are appended: YZR was left after the two steps back, then P and 2 were pressed.
    EXPECT_STREQ(g_szCustomKey, "YZRP2");
    EXPECT_EQ(g_nDlgResult, 1);
    EXPECT_EQ(helpText.rfind("Through the Custom Sort, you have some limited control over the "
                             "order the cards are listed.", 0), 0u) << helpText;
}

TEST_F(CustomSortTest, StartOverThenPowerSortsByPower)
{
    strcpy(g_szCustomKey, "YZR2V");
    // Starting from the Name sort makes it visible that OK also switches the sort in use and moves
    // the menu's check mark.
    Command(IDM_SORT_NAME);
    // Both are turned off because the expected key is "P" alone and the expected order runs
    // straight through the sides and sets.
    g_fSortSides = g_fSortSets = 0;
    ASSERT_EQ(Drive(IDM_SORT_DEFINECUSTOM, IDD_CUSTOMSORT, [&](HWND hDlg) {
        Press(hDlg, IDC_SORT_STARTOVER);
        SortView v = View(hDlg);
        EXPECT_TRUE(v.rows.empty());
        EXPECT_EQ(v.disabled, "");
        /* the pressed button goes gray; the focus moves on to OK, so Enter confirms */
        SetFocus(GetDlgItem(hDlg, IDC_SORT_POWER));
        Press(hDlg, IDC_SORT_POWER);
        EXPECT_EQ(GetFocus(), GetDlgItem(hDlg, IDOK));
        Click(hDlg, IDOK);
    }), 1);
    EXPECT_STREQ(g_szCustomKey, "P");
    EXPECT_EQ(g_idSort, IDM_SORT_CUSTOM);
    EXPECT_TRUE(Checked(IDM_SORT_CUSTOM));
    EXPECT_FALSE(Checked(IDM_SORT_NAME));
    EXPECT_STREQ(g_szSortKey, "P");
    /* highest power first: Golf 5, Echo 4, Alpha 3 (both printings), Bravo 1, then the
       cards without power by name */
    EXPECT_EQ(g_pCards[g_pSlots[0].iCard].pszName, std::string("Golf Cruiser "));
    EXPECT_EQ(g_pCards[g_pSlots[1].iCard].pszName, std::string("Echo Officer \xB7"));

    /* an empty list sorts by name alone */
    ASSERT_EQ(Drive(IDM_SORT_DEFINECUSTOM, IDD_CUSTOMSORT, [&](HWND hDlg) {
        // The dialog opens with the key stored by the previous OK, so one step back already
        // empties the list and the second has to be harmless.
        EXPECT_EQ(View(hDlg).rows, std::vector<std::string>{"Power"});
        Press(hDlg, IDC_SORT_BACK);
        Press(hDlg, IDC_SORT_BACK);           /* nothing left to take back */
        Click(hDlg, IDOK);
    }), 1);
    EXPECT_STREQ(g_szCustomKey, "");
    EXPECT_STREQ(g_szSortKey, "");
    EXPECT_EQ(g_pCards[g_pSlots[0].iCard].pszName, std::string("Alpha Pilot \xB7"));
}

TEST_F(CustomSortTest, CancelKeepsTheKeyAndDoesNotSort)
{
    strcpy(g_szCustomKey, "YZR2V");
    Command(IDM_SORT_TYPE);
    // Copied into a string because g_szSortKey is a shared buffer; a pointer to it would compare
    // equal to itself even after a new sort.
    std::string keyBefore = g_szSortKey;
    ASSERT_EQ(Drive(IDM_SORT_DEFINECUSTOM, IDD_CUSTOMSORT, [&](HWND hDlg) {
        Press(hDlg, IDC_SORT_STARTOVER);
        // Without Cancel this would store "L". The dialog's choices must stay out of g_szCustomKey
        // until OK.
        Press(hDlg, IDC_SORT_DEPLOY);
        Click(hDlg, IDCANCEL);
    }), 1);
    EXPECT_STREQ(g_szCustomKey, "YZR2V");
    EXPECT_EQ(g_nDlgResult, 0);
    EXPECT_EQ(g_idSort, IDM_SORT_TYPE);
    EXPECT_EQ(g_szSortKey, keyBefore);
}

TEST_F(CustomSortTest, AStoredKeyIsCutAtALetterNoButtonStandsFor)
{
    // Q has no button, and the second Y has one that is already taken. Both end the key at that
    // point, so the valid Z after them is dropped as well and its button stays enabled.
    for (const char *key : {"YQZ", "YYZ"}) {
        strcpy(g_szCustomKey, key);
        ASSERT_EQ(Drive(IDM_SORT_DEFINECUSTOM, IDD_CUSTOMSORT, [&](HWND hDlg) {
            SortView v = View(hDlg);
            EXPECT_EQ(v.rows, std::vector<std::string>{"Type"}) << key;
            EXPECT_EQ(v.disabled, "Y") << key;
            Click(hDlg, IDOK);
        }), 1);
        // OK writes back what the list shows, so the shortened key replaces the stored one.
        EXPECT_STREQ(g_szCustomKey, "Y") << key;
    }
}

TEST_F(EditingTest, HelpDialogShowsItsTextAndOnlyOkClosesIt)
{
    // Counts the hook's runs. If the dialog never opened, the checks inside the hook would be
    // skipped without failing; the count of 1 below rules that out.
    int opened = 0;
    QvSetDialogHook([&](HWND hDlg, int tid) {
        if (tid != IDD_HELPTEXT)
            return;
        opened++;
        EXPECT_EQ(Text(hDlg, IDC_HELPTEXT_EDIT), "Line one\r\nline two");
        EXPECT_TRUE(GetWindowLongA(GetDlgItem(hDlg, IDC_HELPTEXT_EDIT), GWL_STYLE) & ES_READONLY);
        /* read from the top: the text box has the focus, the caret at the start, nothing
           selected */
        EXPECT_EQ(GetFocus(), GetDlgItem(hDlg, IDC_HELPTEXT_EDIT));
        // Both start at 1 so that the zeros expected below must have been written by EM_GETSEL.
        DWORD selStart = 1, selEnd = 1;
        SendDlgItemMessageA(hDlg, IDC_HELPTEXT_EDIT, EM_GETSEL, (WPARAM)&selStart, (LPARAM)&selEnd);
        EXPECT_EQ(selStart, 0u);
        EXPECT_EQ(selEnd, 0u);
        Click(hDlg, IDCANCEL);                  /* Escape and the close box */
        EXPECT_TRUE(IsWindowVisible(hDlg));
        Click(hDlg, IDOK);
        EXPECT_FALSE(IsWindowVisible(hDlg));
    });
    ShowHelpText(hwnd, "Line one\r\nline two");
    // The hook refers to the local variable opened, so it has to be removed before this test
    // returns.
    QvSetDialogHook({});
    EXPECT_EQ(opened, 1);
    EXPECT_STREQ(g_szHelpText, "Line one\r\nline two");
}

TEST_F(EditingTest, AboutOpensFromTheHelpMenuAndOkClosesIt)
{
    bool closed = false;
    ASSERT_EQ(Drive(IDM_HELP_ABOUT, IDD_ABOUT, [&](HWND hDlg) {
        char caption[80] = "";
        GetWindowTextA(hDlg, caption, sizeof caption);
        EXPECT_STREQ(caption, "About the TARVO Quorvalin");
        Click(hDlg, IDOK);
        // Read inside the callback, right after OK, and kept in a variable outside it so that it
        // can be checked once Drive has returned.
        closed = !IsWindowVisible(hDlg);
    }), 1);
    EXPECT_TRUE(closed);
}

}  // namespace
