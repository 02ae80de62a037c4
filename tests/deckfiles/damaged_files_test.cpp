/* damaged_files_test.cpp - files that are not what they claim: a ".deck" file that is not
 * a deck (binary data, or text without a deck line) is refused with a message and the
 * current deck kept; quantities far beyond the program's own limits never make a total
 * wrap round to a negative number. */
#include <string>
#include <vector>

#include "deckfiles_fixture.h"

namespace {

std::string DeckCaption()
{
    char buf[64];
    GetDlgItemTextA(g_hDeckInfo, IDC_DECKINFO_CAPTION, buf, sizeof buf);
    return buf;
}

TEST_F(DeckFilesTest, AFileThatIsNotADeckIsRefusedAndTheDeckKept)
{
    const std::string binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR;l;p;\0\0", 22);
    const std::vector<std::pair<const char *, std::string>> cases = {
        {"binary data", binary},
        {"text without a deck line", "Dear diary,\nno cards here; nothing = something\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        strcpy(g_szDeckPath, dir->file("mine.deck").c_str());
        strcpy(g_szDeckTitle, "mine.deck");
        SetDeckTitle(hwnd, g_szDeckTitle);
        Slot("Charlie Trick", 'p').nDeckQty = 3;
        SetNotes("my notes");
        g_bDeckModified = 1;
        SetDeckTitle(hwnd, g_szDeckTitle);
        dir->write("other.deck", c.second);
        QvClearMessageBoxLog();
        QvScriptMessageBoxAnswers({IDNO});      /* the save prompt: keep working unsaved */
        QvScriptFileDialogAnswers({dir->file("other.deck")});
        Command(IDM_FILE_OPEN);
        EXPECT_EQ(LastMessage(), "File other.deck is not a deck file!");
        EXPECT_EQ(Slot("Charlie Trick", 'p').nDeckQty, 3);
        EXPECT_EQ(Notes(), "my notes");
        EXPECT_EQ(Caption(), "Quorvalin 3.5 - mine.deck *");
        EXPECT_STREQ(g_szDeckPath, dir->file("mine.deck").c_str());
        EXPECT_EQ(g_bDeckModified, 1);

        /* the same file as a binder: refused, binder quantities untouched */
        Slot("Echo Officer", 'p').nBinderQty = 4;
        QvScriptFileDialogAnswers({dir->file("other.deck")});
        Command(IDM_FILE_OPENBINDER);
        EXPECT_EQ(LastMessage(), "File other.deck is not a deck file!");
        EXPECT_EQ(Slot("Echo Officer", 'p').nBinderQty, 4);
    }

    /* an empty file is a deck without cards, as before; so is a header alone */
    for (const char *bytes : {"", TEST_HEADER "FALSE\r\n"}) {
        dir->write("empty.deck", bytes);
        g_bDeckModified = 0;
        QvClearMessageBoxLog();
        QvScriptFileDialogAnswers({dir->file("empty.deck")});
        Command(IDM_FILE_OPEN);
        EXPECT_EQ(LastMessage(), "");
        EXPECT_EQ(Slot("Charlie Trick", 'p').nDeckQty, 0);
        EXPECT_EQ(Caption(), "Quorvalin 3.5 - empty.deck");
    }
}

TEST_F(DeckFilesTest, HugeQuantitiesFromAFileNeverGiveNegativeTotals)
{
    dir->write("big.deck", TEST_HEADER "FALSE\nCharlie Trick;l;p;99999999999;0;0\n"
                                       "Echo Officer;d;p;99999999999;0;0\nENDCARDS\n");
    QvScriptFileDialogAnswers({dir->file("big.deck")});
    Command(IDM_FILE_OPEN);
    EXPECT_EQ(Slot("Charlie Trick", 'p').nDeckQty, 2147483647);   /* stored as read, within int */
    EXPECT_EQ(DeckCaption(), "Cards: 2147483647");

    /* one key press holds that card at the program's own limit; the total still holds */
    g_iSel = SlotOf("Charlie Trick", 'p');
    SendMessageA(hwnd, WM_KEYDOWN, VK_RIGHT, 1);
    EXPECT_EQ(Slot("Charlie Trick", 'p').nDeckQty, 99999);
    EXPECT_EQ(DeckCaption(), "Cards: 2147483647");
    Command(IDM_STATS_DECKSUMMARY);
    HWND hList = GetDlgItem(g_hDeckInfo, IDC_DECKINFO_LIST);
    int n = (int)SendMessageA(hList, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        char row[512];
        SendMessageA(hList, LB_GETTEXT, (WPARAM)i, (LPARAM)row);
        EXPECT_EQ(std::string(row).find("-2"), std::string::npos) << row;
    }
}

}  // namespace
