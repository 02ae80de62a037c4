/* modified_flag_test.cpp - the deck's modified flag as the user meets it: typing in the
 * deck notes is an unsaved change that Exit asks about, the window title marks an unsaved
 * deck with " *" through every change of the flag. */
#include <string>

#include "deckfiles_fixture.h"
#include "shell/cardlist.h"

namespace {

class ModifiedFlagTest : public DeckFilesTest {
protected:
    void SaveAs(const char *name)
    {
        QvScriptFileDialogAnswers({dir->file(name)});
        ASSERT_EQ(Command(IDM_FILE_SAVEAS), 1);
    }
    static void Type(HWND h, const char *text)
    {
        for (const char *p = text; *p; p++)
            SendMessageA(h, WM_CHAR, (WPARAM)(unsigned char)*p, 0);
    }
};

TEST_F(ModifiedFlagTest, TypingNotesMarksTheDeckAndExitAsksToSaveThem)
{
    SaveAs("notes.deck");
    ASSERT_EQ(g_bDeckModified, 0);
    ASSERT_EQ(Caption(), "Quorvalin 3.5 - notes.deck");

    Type(NotesControl(), "Bring spares");
    EXPECT_EQ(Notes(), "Bring spares");
    EXPECT_EQ(g_bDeckModified, 1);
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - notes.deck *");

    QvScriptMessageBoxAnswers({IDCANCEL});
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    ASSERT_EQ(QvMessageBoxLog().size(), 1u);
    EXPECT_EQ(QvMessageBoxLog()[0].text, "Save current changes in notes.deck?");
    ASSERT_TRUE(IsWindow(hwnd)) << "Cancel keeps the program and the notes";

    ASSERT_EQ(Command(IDM_FILE_SAVE), 1);
    EXPECT_EQ(g_bDeckModified, 0);
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - notes.deck");
    EXPECT_EQ(CrLfLines(dir->read("notes.deck")).back(), "Bring spares");

    /* notes read from a file are no edit of the user's */
    Command(IDM_FILE_OPEN);   /* no dialog answer: cancelled */
    QvScriptFileDialogAnswers({dir->file("notes.deck")});
    Command(IDM_FILE_OPEN);
    EXPECT_EQ(Notes(), "Bring spares");
    EXPECT_EQ(g_bDeckModified, 0);
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - notes.deck");
}

TEST_F(ModifiedFlagTest, TheTitleMarksAnUnsavedDeckThroughEveryChangeOfTheFlag)
{
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - (untitled)");
    g_iSel = SlotOf("Charlie Trick", 'p');
    IncDeckQty();
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - (untitled) *");
    SaveAs("t.deck");
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - t.deck");
    DecDeckQty();
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - t.deck *");
    QvScriptMessageBoxAnswers({IDNO});
    Command(IDM_FILE_NEW_ALL);
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - (untitled)");
    QvScriptFileDialogAnswers({dir->file("t.deck")});
    Command(IDM_FILE_OPEN);
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - t.deck");
}

} // namespace
