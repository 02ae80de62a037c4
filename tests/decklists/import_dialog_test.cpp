/* import_dialog_test.cpp - File > Import Deck List driven as a user drives it: the box
 * filled from the clipboard, OK making a new deck, the result dialog for lines not read
 * (back to the line, or import without them), adding to the current deck, the save prompt,
 * a paste or clipboard beyond what a list holds, a list read from a UTF-8 file; and File >
 * Copy Deck List. */
#include "decklists_fixture.h"

#include "analysis/textoutput.h"
#include "carddb/decklist_read.h"
#include "decks/decklist.h"
#include "decks/deckhistory.h"

namespace {

class ImportDialogTest : public DeckListsTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartOn(SharedData())); }

    static void PutOnClipboard(const std::string &text) { ASSERT_EQ(CopyTextToClipboard(text), 1); }
    static HWND Item(HWND hDlg, int id) { return GetDlgItem(hDlg, id); }
    static void Press(HWND hDlg, int id) { SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)Item(hDlg, id)); }
};

TEST_F(ImportDialogTest, ClipboardListBecomesANewDeck)
{
    ASSERT_EQ(OpenDeckFile(hwnd, SharedDeck("shared_names.deck").c_str()), 1);
    const std::string list = "Light Side\r\n2x Alpha Pilot\r\nCafe Ruse (2)\r\n\r\nDark Side:\r\n3 Twin Gate\r\n";
    PutOnClipboard(list);
    int nDialogs = 0;
    QvSetDialogHook([&](HWND hDlg, int id) {
        nDialogs++;
        ASSERT_EQ(id, IDD_IMPORTLIST);
        EXPECT_EQ(WindowText(Item(hDlg, IDC_IMPORT_TEXT)), list);
        EXPECT_EQ(GetFocus(), Item(hDlg, IDOK));   /* Enter imports what was pasted */
        Press(hDlg, IDOK);
    });
    Command(IDM_FILE_IMPORTLIST);
    EXPECT_EQ(nDialogs, 1);   /* every line read: no result dialog */
    EXPECT_TRUE(QvMessageBoxLog().empty());
    EXPECT_EQ(g_szDeckPath[0], '\0');
    EXPECT_EQ(g_bDeckModified, 1);
    EXPECT_EQ(DeckQty(Card("Alpha Pilot", 'p')), 2);
    EXPECT_EQ(DeckQty(Card("Alpha Pilot", 's')), 0);      /* the old deck is gone */
    EXPECT_EQ(DeckQty(Card("Cafe Ruse", 'c')), 2);
    EXPECT_EQ(DeckQty(Card("Twin Gate", 'h', 'd')), 3);
    EXPECT_EQ(DeckQty(Card("Twin Gate", 'h', 'l')), 0);
    EXPECT_EQ(WindowText(GetDlgItem(g_hDeckInfo, IDC_DECKINFO_CAPTION)), "Cards: 7");

    /* one step of the history: Undo gives back the new deck as it was before the list */
    EXPECT_EQ(UndoStepName(), "Import Deck List");
    Command(IDM_EDIT_UNDO);
    EXPECT_EQ(DeckQty(Card("Alpha Pilot", 'p')), 0);
    EXPECT_EQ(g_bDeckModified, 0);
    Command(IDM_EDIT_REDO);
    EXPECT_EQ(DeckQty(Card("Twin Gate", 'h', 'd')), 3);
    EXPECT_EQ(g_bDeckModified, 1);
}

TEST_F(ImportDialogTest, LinesNotReadAreShownAndTheUserGoesBackToThem)
{
    PutOnClipboard("2 Alpha Pilot\r\n3 Alpa Pilto\r\nLight Side\r\n");
    int step = 0;
    QvSetDialogHook([&](HWND hDlg, int id) {
        if (id == IDD_IMPORTRESULT) {
            EXPECT_EQ(WindowText(Item(hDlg, IDC_IMPORTRESULT_TOTALS)), "2 cards read from 1 line; 1 line not matched.");
            std::vector<std::string> rows = ListBoxRows(Item(hDlg, IDC_IMPORTRESULT_LIST));
            EXPECT_EQ(rows, (std::vector<std::string>{
                                "line 2: 3 Alpa Pilto",
                                "      no card has this name, nothing was added; closest: Alpha Pilot"}));
            /* the first time back to the list, the second time on without the line */
            Press(hDlg, step == 0 ? IDCANCEL : IDOK);
            return;
        }
        HWND hEdit = Item(hDlg, IDC_IMPORT_TEXT);
        Press(hDlg, IDOK);
        ASSERT_TRUE(IsWindow(hDlg));   /* back in the list, at the line not read */
        DWORD start = 0, end = 0;
        SendMessageA(hEdit, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
        EXPECT_EQ(WindowText(hEdit).substr(start, end - start), "3 Alpa Pilto");
        EXPECT_EQ(GetFocus(), hEdit);
        EXPECT_EQ(g_bDeckModified, 0);   /* nothing made yet */
        step = 1;
        Press(hDlg, IDOK);
    });
    Command(IDM_FILE_IMPORTLIST);
    EXPECT_EQ(step, 1);
    EXPECT_EQ(DeckQty(Card("Alpha Pilot", 'p')), 2);
    EXPECT_EQ(WindowText(GetDlgItem(g_hDeckInfo, IDC_DECKINFO_CAPTION)), "Cards: 2");
}

TEST_F(ImportDialogTest, NothingToImportOnlyGoesBack)
{
    PutOnClipboard("3 Alpa Pilto\r\n");
    int nResults = 0;
    QvSetDialogHook([&](HWND hDlg, int id) {
        if (id == IDD_IMPORTRESULT) {
            nResults++;
            EXPECT_FALSE(IsWindowEnabled(Item(hDlg, IDOK)));
            Press(hDlg, IDOK);   /* Enter: back, there is nothing to import */
            return;
        }
        Press(hDlg, IDOK);
        EXPECT_TRUE(IsWindow(hDlg));
        Press(hDlg, IDCANCEL);
    });
    Command(IDM_FILE_IMPORTLIST);
    EXPECT_EQ(nResults, 1);
    EXPECT_EQ(g_bDeckModified, 0);
    for (int k = 0; k < g_nCards; k++)
        EXPECT_EQ(g_pSlots[k].nDeckQty, 0);
}

TEST_F(ImportDialogTest, AddToCurrentDeckHoldsEachCardAt99999)
{
    ASSERT_EQ(OpenDeckFile(hwnd, SharedDeck("shared_names.deck").c_str()), 1);
    const std::string path = g_szDeckPath;
    PutOnClipboard("Light Side\r\n99999 Alpha Pilot\r\n1 Twin Gate\r\n");
    QvSetDialogHook([&](HWND hDlg, int) {
        SendMessageA(Item(hDlg, IDC_IMPORT_ADD), BM_SETCHECK, BST_CHECKED, 0);
        Press(hDlg, IDOK);
    });
    Command(IDM_FILE_IMPORTLIST);
    EXPECT_EQ(g_szDeckPath, path);   /* still the deck of its file, now changed */
    EXPECT_EQ(g_bDeckModified, 1);
    EXPECT_EQ(DeckQty(Card("Alpha Pilot", 'p')), 99999);
    EXPECT_EQ(DeckQty(Card("Alpha Pilot", 'U')), 1);
    EXPECT_EQ(DeckQty(Card("Twin Gate", 'h', 'l')), 2);
    EXPECT_EQ(DeckQty(Card("Twin Gate", 'h', 'd')), 2);
    ASSERT_EQ(QvMessageBoxLog().size(), 1u);
    EXPECT_EQ(LastMessage(), "1 card would have held more than 99999 copies, the most a deck holds; it was held at "
                             "99999:\r\nAlpha Pilot\r\n");
    Command(IDM_EDIT_UNDO);   /* the deck of the file again */
    EXPECT_EQ(DeckQty(Card("Alpha Pilot", 'p')), 2);
    EXPECT_EQ(DeckQty(Card("Twin Gate", 'h', 'l')), 1);
    EXPECT_EQ(g_bDeckModified, 0);
}

TEST_F(ImportDialogTest, AddingToACombinedDeckGoesToTheKeptPrinting)
{
    ASSERT_EQ(OpenDeckFile(hwnd, SharedDeck("shared_combined.deck").c_str()), 1);
    ASSERT_EQ(g_fCombineWB, 1);
    PutOnClipboard("2 Alpha Pilot (Unlimited Premiere)\r\n");
    QvSetDialogHook([&](HWND hDlg, int) {
        SendMessageA(Item(hDlg, IDC_IMPORT_ADD), BM_SETCHECK, BST_CHECKED, 0);
        Press(hDlg, IDOK);
    });
    Command(IDM_FILE_IMPORTLIST);
    /* the reprint is hidden; its copies show on the kept printing, and splitting gives
       each printing its own again */
    EXPECT_EQ(DeckQty(Card("Alpha Pilot", 'p')), 5);
    EXPECT_EQ(DeckQty(Card("Alpha Pilot", 'U')), 0);
    Command(IDM_VIEW_COMBINEWB);
    ASSERT_EQ(g_fCombineWB, 0);
    EXPECT_EQ(DeckQty(Card("Alpha Pilot", 'p')), 2);
    EXPECT_EQ(DeckQty(Card("Alpha Pilot", 'U')), 3);
}

TEST_F(ImportDialogTest, CancelAtTheSavePromptKeepsTheDeckAndTheList)
{
    ASSERT_EQ(OpenDeckFile(hwnd, SharedDeck("shared_names.deck").c_str()), 1);
    g_pSlots[0].nDeckQty += 1;
    SetDeckModified(1);
    const std::vector<int> before = Shown();
    PutOnClipboard("1 Golf Ploy\r\n");
    QvScriptMessageBoxAnswers({IDCANCEL});
    QvSetDialogHook([&](HWND hDlg, int) {
        Press(hDlg, IDOK);
        EXPECT_TRUE(IsWindow(hDlg));
        EXPECT_EQ(WindowText(Item(hDlg, IDC_IMPORT_TEXT)), "1 Golf Ploy\r\n");
        Press(hDlg, IDCANCEL);
    });
    Command(IDM_FILE_IMPORTLIST);
    ASSERT_EQ(QvMessageBoxLog().size(), 1u);
    EXPECT_EQ(LastMessage(), "Save current changes in shared_names.deck?");
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(g_bDeckModified, 1);
}

/* A clipboard or a paste beyond DECK_LIST_TEXT_MAX characters is told: the clipboard's is
 * not filled in, a paste is cut where the box is full. */
TEST_F(ImportDialogTest, TextBeyondTheLimitIsTold)
{
    std::string big;
    while (big.size() <= DECK_LIST_TEXT_MAX)
        big += "1 Alpha Pilot\r\n";
    PutOnClipboard(big);
    QvSetDialogHook([&](HWND hDlg, int) {
        HWND hEdit = Item(hDlg, IDC_IMPORT_TEXT);
        EXPECT_EQ(GetWindowTextLengthA(hEdit), 0);
        EXPECT_EQ(GetFocus(), hEdit);
        QvClearMessageBoxLog();
        SetFocus(hEdit);
        SendMessageA(hEdit, WM_CHAR, 0x16, 0);   /* Ctrl+V */
        EXPECT_EQ(GetWindowTextLengthA(hEdit), DECK_LIST_TEXT_MAX);
        ASSERT_EQ(QvMessageBoxLog().size(), 1u);
        EXPECT_NE(LastMessage().find("what is beyond was not taken"), std::string::npos) << LastMessage();
        Press(hDlg, IDCANCEL);
    });
    Command(IDM_FILE_IMPORTLIST);
    EXPECT_EQ(QvMessageBoxLog().size(), 1u);
    QvSetDialogHook({});
    QvClearMessageBoxLog();
    QvSetDialogHook([&](HWND hDlg, int) { Press(hDlg, IDCANCEL); });
    Command(IDM_FILE_IMPORTLIST);
    ASSERT_EQ(QvMessageBoxLog().size(), 1u);
    EXPECT_NE(LastMessage().find("The clipboard holds " + std::to_string(big.size()) + " characters"), std::string::npos)
        << LastMessage();
}

TEST_F(ImportDialogTest, ListFromAFile)
{
    /* UTF-8, as editors save it: a typographic apostrophe and an accented letter */
    dir->write("list.txt", "\xEF\xBB\xBF" "2 Jabba\xE2\x80\x99s Gambit\n1 Caf\xC3\xA9 Ruse\n");
    dir->write("junk.txt", std::string("1 Alpha Pilot\0\x01\x02", 16));
    QvScriptFileDialogAnswers({dir->file("junk.txt"), dir->file("list.txt")});
    QvSetDialogHook([&](HWND hDlg, int) {
        HWND hEdit = Item(hDlg, IDC_IMPORT_TEXT);
        Press(hDlg, IDC_IMPORT_FROMFILE);
        EXPECT_EQ(LastMessage(), "File junk.txt is not a text file!");
        EXPECT_EQ(GetWindowTextLengthA(hEdit), 0);
        Press(hDlg, IDC_IMPORT_FROMFILE);
        EXPECT_EQ(WindowText(hEdit), "2 Jabba\x92s Gambit\r\n1 Caf\xE9 Ruse\r\n");
        Press(hDlg, IDOK);
    });
    Command(IDM_FILE_IMPORTLIST);
    EXPECT_EQ(DeckQty(Card("Jabba's Gambit", 'J')), 2);
    EXPECT_EQ(DeckQty(Card("Cafe Ruse", 'c')), 1);
}

TEST_F(ImportDialogTest, CopyDeckListPutsTheListOnTheClipboard)
{
    PutOnClipboard("before");
    Command(IDM_FILE_COPYLIST);
    EXPECT_EQ(LastMessage(), "The deck holds no cards, so there is no list to copy.");
    EXPECT_EQ(QvClipboardText(), "before");
    ASSERT_EQ(OpenDeckFile(hwnd, SharedDeck("shared_names.deck").c_str()), 1);
    Command(IDM_FILE_COPYLIST);
    EXPECT_EQ(QvClipboardText(), DeckListBytes());
    EXPECT_EQ(QvClipboardText().substr(0, 31), "Light Side (17)\r\n4 2-1B Medic\r\n");
}

} // namespace
