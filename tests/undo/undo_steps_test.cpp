/* undo_steps_test.cpp - the Edit menu's Undo and Redo as a user meets them: the items'
 * texts and gray, key steps of one card joined into one step, the modified flag back at the
 * saved state, a want list given back with its deck's file and title, the notes as one step
 * when they lose the focus (and Ctrl+Z while typing in them), an undo across white-border
 * combining, a binder step that leaves the deck unmodified, New and Open beginning a new
 * history, and Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z wherever the main window's keys work. */
#include "undo_fixture.h"

#include "support/program/keyboard.h"

namespace {

class UndoStepsTest : public UndoTest {
protected:
    /* The window title as the title bar shows it. */
    std::string Title() const
    {
        char sz[512] = "";
        GetWindowTextA(hwnd, sz, (int)sizeof sz);
        return sz;
    }
    /* Selects the card of table entry iCard (it must be visible). */
    void SelectCard(int iCard)
    {
        int k = IndexOfCard(iCard);
        ASSERT_GE(k, 0);
        Select(k);
        ASSERT_EQ(g_iSel, k);
    }
    int DeckQty(int iCard) const
    {
        for (int k = 0; k < g_nCards; k++)
            if (g_pSlots[k].iCard == iCard)
                return g_pSlots[k].nDeckQty;
        return -1;
    }
};

TEST_F(UndoStepsTest, TheEditMenuNamesTheStepAndGraysWhatCannotBeDone)
{
    EXPECT_EQ(MenuText(IDM_EDIT_UNDO), "&Undo\tCtrl+Z");
    EXPECT_EQ(MenuText(IDM_EDIT_REDO), "&Redo\tCtrl+Y");
    EXPECT_TRUE(Grayed(IDM_EDIT_UNDO));
    EXPECT_TRUE(Grayed(IDM_EDIT_REDO));

    const int alpha = CardOf("Alpha Pilot", 'p');
    SelectCard(alpha);
    Key(VK_RIGHT);
    EXPECT_EQ(MenuText(IDM_EDIT_UNDO), "&Undo quantity of Alpha Pilot \xB7\tCtrl+Z");
    EXPECT_FALSE(Grayed(IDM_EDIT_UNDO));
    EXPECT_TRUE(Grayed(IDM_EDIT_REDO));
    Undo();
    EXPECT_TRUE(Grayed(IDM_EDIT_UNDO));
    EXPECT_EQ(MenuText(IDM_EDIT_REDO), "&Redo quantity of Alpha Pilot \xB7\tCtrl+Y");
    EXPECT_FALSE(Grayed(IDM_EDIT_REDO));

    /* each kind of step by its name; an ampersand of a card name is shown, not an access key */
    SelectCard(CardOf("Juliet", 'p'));
    Command(IDM_POPUP_ZEROQTY);
    EXPECT_EQ(MenuText(IDM_EDIT_UNDO), "&Undo Zero Qty of Juliet && Kilo\tCtrl+Z");
    EXPECT_TRUE(Grayed(IDM_EDIT_REDO)) << "a new step leaves nothing to redo";
    EnterQty("4");
    EXPECT_EQ(MenuText(IDM_EDIT_UNDO), "&Undo Enter Qty of Juliet && Kilo\tCtrl+Z");
    MassAdd({1}, {0}, {"2"});
    EXPECT_EQ(MenuText(IDM_EDIT_UNDO), "&Undo Mass Add/Remove\tCtrl+Z");
    OpenBinder("binder.deck", {{alpha, 3}});
    EXPECT_EQ(MenuText(IDM_EDIT_UNDO), "&Undo Open Binder\tCtrl+Z");
    WantList("2");
    EXPECT_EQ(MenuText(IDM_EDIT_UNDO), "&Undo Create Want List\tCtrl+Z");
    Undo();
    EXPECT_EQ(MenuText(IDM_EDIT_REDO), "&Redo Create Want List\tCtrl+Y");
    TypeNotes("x", false);
    EXPECT_EQ(MenuText(IDM_EDIT_UNDO), "&Undo Deck Notes\tCtrl+Z") << "the edit under way can be undone";
    SetFocus(hwnd);
    EXPECT_EQ(MenuText(IDM_EDIT_UNDO), "&Undo Deck Notes\tCtrl+Z");
}

TEST_F(UndoStepsTest, KeyStepsOnOneCardAreOneStepUntilAnotherCardOrACommand)
{
    const int alpha = CardOf("Alpha Pilot", 'p'), bravo = CardOf("Bravo Scout", 'a');
    SelectCard(alpha);
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    SendMessageA(hwnd, WM_CHAR, '\r', 3);   /* Enter held: three more */
    Key(VK_LEFT);
    ASSERT_EQ(DeckQty(alpha), 4);
    Undo();
    EXPECT_EQ(DeckQty(alpha), 0) << "one undo takes the whole run of keys back";
    Redo();
    EXPECT_EQ(DeckQty(alpha), 4);

    /* another card ends the run; so does a command between the keys */
    SelectCard(bravo);
    Key(VK_RIGHT);
    SelectCard(alpha);
    Key(VK_RIGHT);
    Command(IDM_SORT_TYPE);
    Key(VK_RIGHT);
    ASSERT_EQ(DeckQty(alpha), 6);
    Undo();
    EXPECT_EQ(DeckQty(alpha), 5);
    Undo();
    EXPECT_EQ(DeckQty(alpha), 4);
    EXPECT_EQ(DeckQty(bravo), 1);
    Undo();
    EXPECT_EQ(DeckQty(bravo), 0);
    EXPECT_EQ(g_pSlots[g_iSel].iCard, bravo) << "the card of the step undone is selected";
}

TEST_F(UndoStepsTest, BackAtTheSavedStateTheDeckIsNotModified)
{
    const int alpha = CardOf("Alpha Pilot", 'p');
    OpenDeck("saved.deck", {{alpha, 2, 0}});
    EXPECT_EQ(Title(), "Quorvalin 3.5 - saved.deck");
    SelectCard(alpha);
    Key(VK_RIGHT);
    EXPECT_EQ(Title(), "Quorvalin 3.5 - saved.deck *");
    Undo();
    EXPECT_EQ(g_bDeckModified, 0) << "the deck is as opened";
    EXPECT_EQ(Title(), "Quorvalin 3.5 - saved.deck");
    Redo();
    EXPECT_EQ(g_bDeckModified, 1);

    ASSERT_EQ(Command(IDM_FILE_SAVE), 1);
    EXPECT_EQ(g_bDeckModified, 0);
    EXPECT_FALSE(Grayed(IDM_EDIT_UNDO)) << "saving keeps the history";
    Undo();
    EXPECT_EQ(g_bDeckModified, 1) << "the state before the save is not the one in the file";
    EXPECT_EQ(DeckQty(alpha), 2);
    Redo();
    EXPECT_EQ(g_bDeckModified, 0);
    EXPECT_EQ(DeckQty(alpha), 3);

    /* the saved state once undone and replaced by a new step can no longer be reached */
    Undo();
    Key(VK_LEFT);
    EXPECT_TRUE(Grayed(IDM_EDIT_REDO));
    EXPECT_EQ(g_bDeckModified, 1);
    Undo();
    EXPECT_EQ(g_bDeckModified, 1) << "the file holds 3, the deck 2";

    /* no save prompt for a deck that is as saved */
    ASSERT_EQ(Command(IDM_FILE_SAVE), 1);
    Redo();
    Undo();
    EXPECT_EQ(g_bDeckModified, 0);
    QvClearMessageBoxLog();
    Command(IDM_FILE_NEW_ALL);
    EXPECT_EQ((int)QvMessageBoxLog().size(), 0);
    EXPECT_TRUE(Grayed(IDM_EDIT_UNDO)) << "New begins a new history";
    EXPECT_TRUE(Grayed(IDM_EDIT_REDO));
}

TEST_F(UndoStepsTest, UndoingAWantListGivesBackTheDeckWithItsFileAndTitle)
{
    const int alpha = CardOf("Alpha Pilot", 'p'), bravo = CardOf("Bravo Scout", 'a');
    std::string path = OpenDeck("wanted.deck", {{alpha, 1, 0}, {bravo, 5, 0}});
    DeckState before = State();
    WantList("3");
    EXPECT_EQ(DeckQty(alpha), 2);
    EXPECT_EQ(DeckQty(bravo), 0);
    EXPECT_STREQ(g_szDeckPath, "");
    EXPECT_EQ(Title(), "Quorvalin 3.5 - (untitled) *");
    Undo();
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Title(), "Quorvalin 3.5 - wanted.deck");
    Redo();
    EXPECT_STREQ(g_szDeckPath, "");
    EXPECT_EQ(DeckQty(alpha), 2);
    Undo();
    /* the deck's own file again: Save writes there without asking for a name */
    SelectCard(alpha);
    Key(VK_RIGHT);
    ASSERT_EQ(Command(IDM_FILE_SAVE), 1);
    EXPECT_EQ((int)QvMessageBoxLog().size(), 0) << "the file is as the deck left it: no question";
    EXPECT_NE(dir->read("wanted.deck").find(";2;0;0"), std::string::npos);
    EXPECT_EQ(path, g_szDeckPath);
}

TEST_F(UndoStepsTest, TheNotesAreAStepWhenTheyLoseTheFocus)
{
    OpenDeck("notes.deck", {}, "first");
    TypeNotes(" line", false);
    EXPECT_EQ(g_bDeckModified, 1);
    TypeNotes(" more", true);
    EXPECT_EQ(Notes(), "first line more");
    Undo();
    EXPECT_EQ(Notes(), "first") << "one step for the whole edit";
    EXPECT_EQ(g_bDeckModified, 0);
    Redo();
    EXPECT_EQ(Notes(), "first line more");

    /* Ctrl+Z while typing: the edit so far becomes a step and is undone */
    TypeNotes("!", false);
    Undo();
    EXPECT_EQ(Notes(), "first line more");
    Undo();
    EXPECT_EQ(Notes(), "first");

    /* typed and taken back before leaving: no step, and the deck is as saved again */
    TypeNotes("?", false);
    HWND hNotes = NotesControl();
    SendMessageA(hNotes, EM_SETSEL, 5, 6);
    SendMessageA(hNotes, EM_REPLACESEL, TRUE, (LPARAM) "");
    SetFocus(hwnd);
    EXPECT_EQ(Notes(), "first");
    EXPECT_EQ(g_bDeckModified, 0);
    EXPECT_EQ(MenuText(IDM_EDIT_REDO), "&Redo Deck Notes\tCtrl+Y") << "nothing new was done";
}

TEST_F(UndoStepsTest, AnUndoAcrossCombiningGivesEveryPrintingItsQuantity)
{
    /* a first printing with 2 and its white-border reprint with 3 */
    const int kept = CardOf("Charlie Trick", 'p'), reprint = CardOf("Charlie Trick", 'U');
    OpenDeck("combine.deck", {{kept, 2, 0}, {reprint, 3, 0}});
    SelectCard(kept);
    Key(VK_RIGHT);
    Command(IDM_VIEW_COMBINEWB);
    ASSERT_EQ(DeckQty(kept), 6);
    ASSERT_LT(IndexOfCard(reprint), 0) << "the reprint is hidden while combined";
    Undo();
    EXPECT_EQ(DeckQty(kept), 5) << "combined, as before the step";
    Command(IDM_VIEW_COMBINEWB);
    EXPECT_EQ(DeckQty(kept), 2);
    EXPECT_EQ(DeckQty(reprint), 3);
    Redo();
    EXPECT_EQ(DeckQty(kept), 3);
    EXPECT_EQ(DeckQty(reprint), 3);

    /* a step made while combined, undone after splitting */
    Command(IDM_VIEW_COMBINEWB);
    SelectCard(kept);
    Key(VK_LEFT);
    Command(IDM_VIEW_COMBINEWB);
    EXPECT_EQ(DeckQty(kept), 2);
    Undo();
    EXPECT_EQ(DeckQty(kept), 3);
    EXPECT_EQ(DeckQty(reprint), 3);
}

TEST_F(UndoStepsTest, ABinderStepLeavesTheDeckUnmodified)
{
    const int alpha = CardOf("Alpha Pilot", 'p');
    OpenDeck("binder-deck.deck", {{alpha, 1, 0}});
    OpenBinder("binder.deck", {{alpha, 7}});
    EXPECT_EQ(g_bDeckModified, 0);
    ASSERT_EQ(State().qty[(size_t)alpha][2], 7);
    Undo();
    EXPECT_EQ(State().qty[(size_t)alpha][2], 0);
    EXPECT_EQ(g_bDeckModified, 0);
    Redo();
    EXPECT_EQ(State().qty[(size_t)alpha][2], 7);

    /* Open begins a new history */
    OpenDeck("binder-deck.deck", {{alpha, 1, 0}});
    EXPECT_TRUE(Grayed(IDM_EDIT_UNDO));
    EXPECT_TRUE(Grayed(IDM_EDIT_REDO));
}

TEST_F(UndoStepsTest, CtrlZCtrlYAndCtrlShiftZWorkWhereTheMainWindowsKeysWork)
{
    HACCEL accel = LoadAcceleratorsA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDR_ACCEL));
    ASSERT_NE(accel, nullptr);
    const int alpha = CardOf("Alpha Pilot", 'p');
    SelectCard(alpha);
    Key(VK_RIGHT);
    struct Case {
        HWND target;
        int vk;
        bool shift;
        int qtyAfter;
    } cases[] = {
        {hwnd, 'Z', false, 0},          {NotesControl(), 'Y', false, 1},
        {g_hCardInfo, 'Z', false, 0},   {g_hDeckInfo, 'Z', true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.vk);
        std::vector<int> down = {VK_CONTROL};
        if (c.shift)
            down.push_back(VK_SHIFT);
        QvSetKeysDown(down);
        MSG msg = {c.target, WM_KEYDOWN, (WPARAM)c.vk, 1, 0, {0, 0}};
        EXPECT_TRUE(TranslateAcceleratorA(hwnd, accel, &msg));
        QvSetKeysDown({});
        QvPumpMessages();
        EXPECT_EQ(DeckQty(alpha), c.qtyAfter);
    }
    DestroyAcceleratorTable(accel);
}

}  // namespace
