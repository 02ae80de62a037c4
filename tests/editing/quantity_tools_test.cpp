/* quantity_tools_test.cpp - Mass Card Add/Remove and Create Want List driven through their
 * controls: rarities, sides and sets, clamping, hidden reprints left alone, the dialog
 * staying open; the want list over several counts, an empty box, Cancel, the save prompt
 * and the deck detached from its file. */
#include "editing_fixture.h"

#include "decks/deckfile_state.h"
#include "decks/qtytools.h"

namespace {

/* Set-list rows of the built-in list used by the fixture. */
constexpr int kRowPremiere = 0, kRowUnlimited = 1, kRowNewHope = 2, kRowHoth = 4;
/* Rarity list items. */
constexpr int kItemR1 = 1, kItemR2 = 2, kItemC = 6;

struct MassAddInput {
    std::vector<int> rarities;
    std::vector<int> sets;
    bool light = true, dark = true;
    const char *amount = "";
};

class MassAddTest : public EditingTest {
protected:
    /* Opens Mass Add, chooses the input, presses Apply `applies` times and then Close. */
    void Apply(const MassAddInput &in, int applies = 1)
    {
        int opened = Drive(IDM_TOOLS_MASSADD, IDD_MASSADD, [&](HWND hDlg) {
            for (int r : in.rarities)
                SendDlgItemMessageA(hDlg, IDC_MASS_RARITY, LB_SETSEL, TRUE, r);
            for (int s : in.sets)
                SendDlgItemMessageA(hDlg, IDC_MASS_SETS, LB_SETSEL, TRUE, s);
            CheckDlgButton(hDlg, IDC_MASS_LIGHT, in.light ? BST_CHECKED : BST_UNCHECKED);
            CheckDlgButton(hDlg, IDC_MASS_DARK, in.dark ? BST_CHECKED : BST_UNCHECKED);
            SetDlgItemTextA(hDlg, IDC_MASS_QTY, in.amount);
            for (int i = 0; i < applies; i++) {
                Click(hDlg, IDOK);
                stillOpen = IsWindowVisible(hDlg) != 0;
            }
            Click(hDlg, IDCANCEL);
        });
        ASSERT_EQ(opened, 1);
    }
    /* Deck quantities of the fixture's cards, in a fixed order. */
    std::vector<int> Decks()
    {
        return {Slot("Alpha", 'p').nDeckQty,   Slot("Alpha", 'U').nDeckQty,
                Slot("Bravo", 'a').nDeckQty,   Slot("Charlie", 'p').nDeckQty,
                Slot("Delta", 'h').nDeckQty,   Slot("Echo", 'p').nDeckQty,
                Slot("Foxtrot", 'a').nDeckQty, Slot("Golf", 'p').nDeckQty,
                Slot("Hotel", 'h').nDeckQty};
    }
    void SetAll(int deck, int own)
    {
        for (int k = 0; k < g_nCards; k++) {
            g_pSlots[k].nDeckQty = deck;
            g_pSlots[k].nOwnQty = own;
        }
    }
    bool stillOpen = false;
};

/* Every set name shows whole in its list, beside the list's scroll bar. */
TEST_F(MassAddTest, TheSetListShowsWholeSetNames)
{
    int opened = Drive(IDM_TOOLS_MASSADD, IDD_MASSADD, [&](HWND hDlg) {
        HWND hList = GetDlgItem(hDlg, IDC_MASS_SETS);
        RECT rc;
        GetClientRect(hList, &rc);
        int cxRoom = rc.right - rc.left - GetSystemMetrics(SM_CXVSCROLL) - 4;   /* the row's margins */
        HDC hdc = GetDC(hList);
        HGDIOBJ old = SelectObject(hdc, (HFONT)SendMessageA(hList, WM_GETFONT, 0, 0));
        std::vector<std::string> sets = Rows(hDlg, IDC_MASS_SETS);
        ASSERT_FALSE(sets.empty());
        for (const std::string &set : sets) {
            SIZE size;
            GetTextExtentPoint32A(hdc, set.c_str(), (int)set.size(), &size);
            EXPECT_LE(size.cx, cxRoom) << "\"" << set << "\" is cut";
        }
        SelectObject(hdc, old);
        ReleaseDC(hList, hdc);
        Click(hDlg, IDCANCEL);
    });
    ASSERT_EQ(opened, 1);
}

TEST_F(MassAddTest, OpensWithBothSidesCheckedNothingSelectedAndTheSetsInOrder)
{
    int opened = Drive(IDM_TOOLS_MASSADD, IDD_MASSADD, [&](HWND hDlg) {
        EXPECT_EQ(Rows(hDlg, IDC_MASS_RARITY),
                  (std::vector<std::string>{"R", "R1", "R2", "U", "U1", "U2", "C", "C1", "C2", "C3", "PM"}));
        std::vector<std::string> sets = Rows(hDlg, IDC_MASS_SETS);
        ASSERT_EQ(sets.size(), 24u);
        EXPECT_EQ(sets[kRowPremiere], "Premiere");
        EXPECT_EQ(sets[kRowNewHope], "A New Hope");
        EXPECT_EQ(SendDlgItemMessageA(hDlg, IDC_MASS_RARITY, LB_GETSELCOUNT, 0, 0), 0);
        EXPECT_EQ(SendDlgItemMessageA(hDlg, IDC_MASS_SETS, LB_GETSELCOUNT, 0, 0), 0);
        EXPECT_EQ(IsDlgButtonChecked(hDlg, IDC_MASS_LIGHT), (UINT)BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(hDlg, IDC_MASS_DARK), (UINT)BST_CHECKED);
        EXPECT_EQ(Text(hDlg, IDC_MASS_QTY), "");
        /* the amount box takes the seven characters that are read, and no more */
        EXPECT_EQ(SendDlgItemMessageA(hDlg, IDC_MASS_QTY, EM_GETLIMITTEXT, 0, 0), 7);
        Click(hDlg, IDC_MASS_HELP);
        Click(hDlg, IDCANCEL);
    });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(helpText.rfind("For various reasons, you may have a need to adjust all cards "
                             "visible by a fixed amount.", 0), 0u) << helpText;
}

TEST_F(MassAddTest, AddsToTheChosenRaritiesSidesAndSetsAndStaysOpen)
{
    /* order of Decks(): Alpha p, Alpha U, Bravo a, Charlie p, Delta h, Echo p, Foxtrot a,
       Golf p, Hotel h */
    struct Case {
        const char *what;
        MassAddInput in;
        int before;
        std::vector<int> after;
    } cases[] = {
        {"R1, both sides, Premiere and A New Hope, +2",
         {{kItemR1}, {kRowPremiere, kRowNewHope}, true, true, "2"}, 0, {2, 0, 2, 0, 0, 2, 2, 0, 0}},
        {"-5 takes a 3 down to 0",
         {{kItemR1}, {kRowPremiere, kRowNewHope}, true, true, "-5"}, 3, {0, 3, 0, 3, 3, 0, 0, 3, 3}},
        {"Dark unchecked leaves the dark side alone",
         {{kItemR1}, {kRowPremiere, kRowNewHope}, true, false, "2"}, 1, {3, 1, 3, 1, 1, 1, 1, 1, 1}},
        {"no set selected changes nothing",
         {{kItemR1, kItemR2, kItemC}, {}, true, true, "4"}, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"no rarity selected changes nothing",
         {{}, {kRowPremiere, kRowHoth}, true, true, "4"}, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"rarities match exactly: R2 and C over Premiere and Hoth",
         {{kItemR2, kItemC}, {kRowPremiere, kRowHoth}, true, true, "7"}, 0, {0, 0, 0, 0, 0, 0, 0, 7, 7}},
        {"capped at 99999", {{kItemC}, {kRowHoth}, true, true, "9999999"}, 5, {5, 5, 5, 5, 5, 5, 5, 5, 99999}},
        {"not a number is 0", {{kItemR1}, {kRowPremiere}, true, true, "abc"}, 2, {2, 2, 2, 2, 2, 2, 2, 2, 2}},
    };
    for (const Case &c : cases) {
        SetAll(c.before, c.before);
        g_bDeckModified = 0;
        Apply(c.in);
        EXPECT_EQ(Decks(), c.after) << c.what;
        /* the own count moves with the deck quantity */
        EXPECT_EQ(Slot("Alpha", 'p').nOwnQty, Slot("Alpha", 'p').nDeckQty) << c.what;
        EXPECT_EQ(Slot("Hotel", 'h').nOwnQty, Slot("Hotel", 'h').nDeckQty) << c.what;
        EXPECT_TRUE(stillOpen) << c.what;
        /* a change is offered for saving; no change leaves the flag alone */
        EXPECT_EQ(g_bDeckModified, Decks() != std::vector<int>(9, c.before) ? 1 : 0) << c.what;
    }

    /* each Apply adds again */
    SetAll(0, 0);
    Apply({{kItemR1}, {kRowNewHope}, true, true, "3"}, 2);
    EXPECT_EQ(Slot("Bravo", 'a').nDeckQty, 6);
    EXPECT_EQ(Slot("Foxtrot", 'a').nDeckQty, 6);
}

TEST_F(MassAddTest, HiddenCardsKeepTheirQuantities)
{
    Command(IDM_VIEW_COMBINEWB);
    ASSERT_EQ(g_fCombineWB, 1);
    ASSERT_EQ(IndexOf("Alpha", 'U'), -1) << "the reprint is hidden while combining";
    Slot("Alpha", 'U').nDeckQty = 1;
    Slot("Alpha", 'U').nOwnQty = 1;
    Command(IDM_VIEW_LIGHTONLY);
    ASSERT_EQ(IndexOf("Echo", 'p'), -1);

    Apply({{kItemR1}, {kRowPremiere, kRowUnlimited, kRowNewHope}, true, true, "2"});
    EXPECT_EQ(Slot("Alpha", 'p').nDeckQty, 2);
    EXPECT_EQ(Slot("Bravo", 'a').nDeckQty, 2);
    EXPECT_EQ(Slot("Alpha", 'U').nDeckQty, 1);
    EXPECT_EQ(Slot("Alpha", 'U').nOwnQty, 1);
    EXPECT_EQ(Slot("Echo", 'p').nDeckQty, 0) << "the other side is hidden";
    EXPECT_EQ(Slot("Foxtrot", 'a').nDeckQty, 0);
}

class WantListTest : public EditingTest {
protected:
    /* Runs Create Want List, typing `typed` and pressing `button`. */
    int Run(const char *typed, int button)
    {
        return Drive(IDM_TOOLS_WANTLIST, IDD_WANTLIST, [&](HWND hDlg) {
            EXPECT_EQ(SendDlgItemMessageA(hDlg, IDC_WANT_QTY, EM_GETLIMITTEXT, 0, 0), 7);
            SetDlgItemTextA(hDlg, IDC_WANT_QTY, typed);
            Click(hDlg, button);
        });
    }
    /* Gives the deck the file name mine.deck (saved there). */
    void SaveAsMine()
    {
        QvScriptFileDialogAnswers({dir->file("mine.deck")});
        ASSERT_EQ(Command(IDM_FILE_SAVEAS), 1);
        ASSERT_STREQ(g_szDeckTitle, "mine.deck");
    }
    std::string Caption()
    {
        char sz[300] = "";
        GetWindowTextA(hwnd, sz, (int)sizeof sz);
        return sz;
    }
};

TEST_F(WantListTest, FourWantedOverZeroOneFourAndSix)
{
    Command(IDM_VIEW_LIGHTONLY);          /* the dark cards are hidden and keep theirs */
    Slot("Alpha", 'p').nOwnQty = 3;
    Slot("Bravo", 'a').nDeckQty = 1;
    Slot("Charlie", 'p').nDeckQty = 4;
    Slot("Delta", 'h').nDeckQty = 6;
    Slot("Delta", 'h').nOwnQty = 2;
    Slot("Echo", 'p').nDeckQty = 2;
    Slot("Echo", 'p').nOwnQty = 2;
    SaveAsMine();
    const std::string saved = dir->read("mine.deck");

    ASSERT_EQ(Run("4", IDOK), 1);
    EXPECT_EQ(Slot("Alpha", 'p').nDeckQty, 4);
    EXPECT_EQ(Slot("Bravo", 'a').nDeckQty, 3);
    EXPECT_EQ(Slot("Charlie", 'p').nDeckQty, 0);
    EXPECT_EQ(Slot("Delta", 'h').nDeckQty, 0);
    for (int k = 0; k < g_nVisible; k++)
        EXPECT_EQ(g_pSlots[k].nOwnQty, 0) << k;
    EXPECT_EQ(Slot("Echo", 'p').nDeckQty, 2) << "hidden cards are not touched";
    EXPECT_EQ(Slot("Echo", 'p').nOwnQty, 2);

    /* the want list is a new, untitled deck: Save asks for a name, the old file stays */
    EXPECT_EQ(g_bDeckModified, 1);
    EXPECT_STREQ(g_szDeckPath, "");
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - (untitled) *");
    QvScriptFileDialogAnswers({dir->file("want.deck")});
    EXPECT_EQ(Command(IDM_FILE_SAVE), 1);
    EXPECT_EQ(dir->read("mine.deck"), saved);
    EXPECT_NE(dir->read("want.deck").find("Bravo Scout;l;a;3;0;0"), std::string::npos);
}

TEST_F(WantListTest, EmptyBoxChangesNoQuantityYetDetachesTheDeck)
{
    SaveAsMine();
    Slot("Bravo", 'a').nDeckQty = 2;
    Slot("Bravo", 'a').nOwnQty = 1;
    g_bDeckModified = 0;
    ASSERT_EQ(Run("", IDOK), 1);
    EXPECT_EQ(Slot("Bravo", 'a').nDeckQty, 2);
    EXPECT_EQ(Slot("Bravo", 'a').nOwnQty, 1);
    EXPECT_EQ(g_bDeckModified, 1);
    EXPECT_STREQ(g_szDeckPath, "");
    EXPECT_STREQ(g_szDeckTitle, "");
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - (untitled) *");
}

TEST_F(WantListTest, CancelChangesNothingAndKeepsTheChangesTheUserDidNotSave)
{
    SaveAsMine();
    Slot("Bravo", 'a').nDeckQty = 2;
    g_bDeckModified = 1;
    SetDeckTitle(hwnd, g_szDeckTitle);
    QvScriptMessageBoxAnswers({IDNO});   /* do not save the change first */
    ASSERT_EQ(Run("9", IDCANCEL), 1);
    ASSERT_EQ(QvMessageBoxLog().size(), 1u);
    EXPECT_EQ(QvMessageBoxLog()[0].text, "Save current changes in mine.deck?");
    EXPECT_EQ(g_bDeckModified, 1) << "the change is still unsaved";
    EXPECT_EQ(Slot("Bravo", 'a').nDeckQty, 2);
    EXPECT_STREQ(g_szDeckTitle, "mine.deck");
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - mine.deck *");

    /* a later Exit asks about it */
    QvClearMessageBoxLog();
    QvScriptMessageBoxAnswers({IDCANCEL});
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    ASSERT_EQ(QvMessageBoxLog().size(), 1u);
    EXPECT_EQ(QvMessageBoxLog()[0].text, "Save current changes in mine.deck?");

    /* an unmodified deck stays unmodified */
    g_bDeckModified = 0;
    SetDeckTitle(hwnd, g_szDeckTitle);
    ASSERT_EQ(Run("9", IDCANCEL), 1);
    EXPECT_EQ(g_bDeckModified, 0);
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - mine.deck");
}

TEST_F(WantListTest, CancelAtTheSavePromptEndsTheCommand)
{
    SaveAsMine();
    Slot("Bravo", 'a').nDeckQty = 2;
    g_bDeckModified = 1;
    QvScriptMessageBoxAnswers({IDCANCEL});
    EXPECT_EQ(Run("4", IDOK), 0) << "the dialog never opens";
    EXPECT_EQ(Slot("Bravo", 'a').nDeckQty, 2);
    EXPECT_EQ(g_bDeckModified, 1);
    EXPECT_STREQ(g_szDeckTitle, "mine.deck");
}

}  // namespace
