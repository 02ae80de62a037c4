/* commands_test.cpp - the File commands through the main window: New in its three forms,
 * Open (with ".dec" names, a missing file, a cancelled dialog), Open Binder, Save and Save
 * As, and the save prompt whose Yes ends in a cancelled Save As. */
#include <cstring>
#include <string>
#include <vector>

#include "deckfiles_fixture.h"

namespace {

TEST_F(DeckFilesTest, NewAllThenSaveWritesNoSideItemAndReopensBothSides)
{
    Slot("Charlie Trick", 'p').nDeckQty = 3;
    Slot("Charlie Trick", 'p').nBinderQty = 2;
    SetNotes("old notes");
    g_bDeckModified = 1;
    QvScriptMessageBoxAnswers({IDNO});
    Command(IDM_FILE_NEW_ALL);
    ASSERT_EQ(QvMessageBoxLog().size(), 1u);
    EXPECT_EQ(QvMessageBoxLog()[0].text, "Save current changes in (untitled)?");
    EXPECT_EQ(g_nCards, 8);
    EXPECT_EQ(g_nVisible, 8);
    EXPECT_EQ(Slot("Charlie Trick", 'p').nDeckQty, 0);
    EXPECT_EQ(Slot("Charlie Trick", 'p').nBinderQty, 0);
    EXPECT_EQ(Notes(), "");
    EXPECT_EQ(g_bDeckModified, 0);
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - (untitled)");

    QvScriptFileDialogAnswers({dir->file("n.deck")});
    EXPECT_EQ(Command(IDM_FILE_SAVE), 1);    /* no file yet: Save As */
    EXPECT_EQ(dir->read("n.deck"), TEST_HEADER "FALSE\r\nENDCARDS\r\n");
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - n.deck");

    Command(IDM_FILE_NEW_LIGHT);
    EXPECT_EQ(g_nVisible, 4);
    EXPECT_EQ(g_fExDark, 1);
    QvScriptFileDialogAnswers({dir->file("n.deck")});
    Command(IDM_FILE_OPEN);
    EXPECT_EQ(g_nVisible, 8);
    EXPECT_EQ(g_fExDark, 0);
    EXPECT_TRUE(Checked(IDM_VIEW_BOTHSIDES));
}

TEST_F(DeckFilesTest, NewLightAndDarkHideTheOtherSideAndSaveTheirSideItem)
{
    struct Case { int id; int nVisible; int exLight, exDark; const char *header; int checked; };
    const Case cases[] = {
        {IDM_FILE_NEW_LIGHT, 4, 0, 1, TEST_HEADER "FALSE;SIDEEXC=d\r\n", IDM_VIEW_LIGHTONLY},
        {IDM_FILE_NEW_DARK, 4, 1, 0, TEST_HEADER "FALSE;SIDEEXC=l\r\n", IDM_VIEW_DARKONLY},
    };
    for (const Case &c : cases) {
        Command(c.id);
        EXPECT_EQ(g_nVisible, c.nVisible) << c.id;
        EXPECT_EQ(g_fExLight, c.exLight) << c.id;
        EXPECT_EQ(g_fExDark, c.exDark) << c.id;
        EXPECT_TRUE(Checked(c.checked)) << c.id;
        QvScriptFileDialogAnswers({dir->file("s.deck")});
        ASSERT_EQ(Command(IDM_FILE_SAVEAS), 1);
        EXPECT_EQ(dir->read("s.deck").rfind(c.header, 0), 0u) << dir->read("s.deck");
    }
    /* While combining, New combines the fresh table's reprints. */
    Command(IDM_VIEW_COMBINEWB);
    Command(IDM_FILE_NEW_ALL);
    EXPECT_EQ(g_nVisible, 6);
}

TEST_F(DeckFilesTest, OpenTakesDecNamesAsDeck)
{
    dir->write("x.deck", TEST_HEADER "FALSE\nCharlie Trick;l;p;3;0;0\nENDCARDS\n");
    QvScriptFileDialogAnswers({dir->file("x.DEC")});
    Command(IDM_FILE_OPEN);
    EXPECT_TRUE(QvMessageBoxLog().empty()) << LastMessage();
    EXPECT_EQ(std::string(g_szDeckPath), dir->file("x.deck"));
    EXPECT_STREQ(g_szDeckTitle, "x.deck");
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - x.deck");
    EXPECT_EQ(Slot("Charlie Trick", 'p').nDeckQty, 3);
    EXPECT_EQ(g_ofnDeck.Flags, (DWORD)OFN_HIDEREADONLY);

    QvScriptFileDialogAnswers({dir->file("y.Dec")});
    EXPECT_EQ(Command(IDM_FILE_SAVEAS), 1);
    EXPECT_EQ(g_ofnDeck.Flags, (DWORD)(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
    EXPECT_TRUE(dir->exists("y.deck"));
    EXPECT_FALSE(dir->exists("y.Dec"));
    EXPECT_STREQ(g_szDeckTitle, "y.deck");
}

TEST_F(DeckFilesTest, ExtensionFix)
{
    struct Case { const char *in, *out; };
    const Case cases[] = {
        {"x.DEC", "x.deck"}, {"x.dec", "x.deck"}, {"a.b.Dec", "a.b.deck"}, {"x.deck", "x.deck"},
        {"x.decx", "x.decx"}, {"dec", "dec"}, {"x.de", "x.de"}, {".dec", ".deck"},
    };
    for (const Case &c : cases) {
        char buf[32];
        strcpy(buf, c.in);
        FixDeckExtension(buf, sizeof buf);
        EXPECT_STREQ(buf, c.out) << c.in;
    }
    char tight[6] = "x.dec";   /* ".deck" would not fit */
    EXPECT_EQ(FixDeckExtension(tight, sizeof tight), 0);
    EXPECT_STREQ(tight, "x.dec");
}

TEST_F(DeckFilesTest, OpenOfAFileThatCannotBeReadLeavesTheDeckUntitledWithItsQuantities)
{
    strcpy(g_szDeckPath, dir->file("d.deck").c_str());
    strcpy(g_szDeckTitle, "d.deck");
    Slot("Charlie Trick", 'p').nDeckQty = 3;
    QvScriptFileDialogAnswers({dir->file("missing.deck")});
    Command(IDM_FILE_OPEN);
    EXPECT_EQ(LastMessage(), "Could not read file missing.deck!\r\n\r\nThe system cannot find the file specified.");
    EXPECT_EQ(QvMessageBoxLog().back().type & MB_ICONWARNING, (UINT)MB_ICONWARNING);
    EXPECT_STREQ(g_szDeckPath, "");
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - (untitled)");
    EXPECT_EQ(Slot("Charlie Trick", 'p').nDeckQty, 3);
    EXPECT_EQ(g_bDeckModified, 0);
}

TEST_F(DeckFilesTest, CancelledOpenKeepsTheDeckAndItsUnsavedChanges)
{
    strcpy(g_szDeckPath, dir->file("d.deck").c_str());
    strcpy(g_szDeckTitle, "d.deck");
    Slot("Charlie Trick", 'p').nDeckQty = 3;
    g_bDeckModified = 1;
    QvScriptMessageBoxAnswers({IDNO});
    QvScriptFileDialogAnswers({""});
    Command(IDM_FILE_OPEN);
    EXPECT_STREQ(g_szDeckTitle, "d.deck");
    EXPECT_EQ(g_bDeckModified, 1);
    EXPECT_EQ(Slot("Charlie Trick", 'p').nDeckQty, 3);
}

TEST_F(DeckFilesTest, OpenBinderShowsBinderQuantitiesAndSaveStillWritesTheDeckFile)
{
    dir->write("d.deck", TEST_HEADER "FALSE\nCharlie Trick;l;p;3;0;0\nENDCARDS\n");
    dir->write("b.deck", TEST_HEADER "FALSE\nEcho Officer;d;p;7;0;0\nENDCARDS\n");
    QvScriptFileDialogAnswers({dir->file("d.deck"), dir->file("b.deck")});
    Command(IDM_FILE_OPEN);
    g_fShowBinderQty = 0;
    Command(IDM_FILE_OPENBINDER);
    EXPECT_EQ(g_fShowBinderQty, 1);
    EXPECT_TRUE(Checked(IDM_VIEW_BINDERQTY));
    EXPECT_EQ(Slot("Echo Officer", 'p').nBinderQty, 7);
    EXPECT_EQ(Slot("Echo Officer", 'p').nDeckQty, 0);
    EXPECT_STREQ(g_szBinderTitle, "b.deck");
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - d.deck");

    Slot("Charlie Trick", 'p').nDeckQty = 5;
    g_bDeckModified = 1;
    EXPECT_EQ(Command(IDM_FILE_SAVE), 1);
    EXPECT_NE(dir->read("d.deck").find("Charlie Trick;l;p;5;0;0"), std::string::npos);
    EXPECT_EQ(dir->read("b.deck"), TEST_HEADER "FALSE\nEcho Officer;d;p;7;0;0\nENDCARDS\n");

    /* A binder that cannot be read is reported with its own title. */
    QvScriptFileDialogAnswers({dir->file("nob.deck")});
    Command(IDM_FILE_OPENBINDER);
    EXPECT_EQ(LastMessage(), "Could not read file nob.deck!\r\n\r\nThe system cannot find the file specified.");
    EXPECT_EQ(Slot("Echo Officer", 'p').nBinderQty, 7);
}

TEST_F(DeckFilesTest, YesThenCancelledSaveAsAbandonsTheCommand)
{
    struct Case { const char *what; UINT msg; WPARAM id; };
    const Case cases[] = {
        {"New", WM_COMMAND, IDM_FILE_NEW_ALL},
        {"Open", WM_COMMAND, IDM_FILE_OPEN},
        {"Close", WM_CLOSE, 0},
    };
    for (const Case &c : cases) {
        Slot("Charlie Trick", 'p').nDeckQty = 3;
        g_bDeckModified = 1;
        QvClearMessageBoxLog();
        QvScriptMessageBoxAnswers({IDYES});
        QvScriptFileDialogAnswers({""});    /* the Save As dialog is cancelled */
        SendMessageA(hwnd, c.msg, c.id, 0);
        EXPECT_TRUE(IsWindow(hwnd)) << c.what;
        ASSERT_EQ(QvMessageBoxLog().size(), 1u) << c.what;
        EXPECT_EQ(g_bDeckModified, 1) << c.what;
        EXPECT_EQ(Slot("Charlie Trick", 'p').nDeckQty, 3) << c.what;
    }
    /* Yes with a name saves, and the command goes on. */
    QvScriptMessageBoxAnswers({IDYES});
    QvScriptFileDialogAnswers({dir->file("kept.deck")});
    Command(IDM_FILE_NEW_ALL);
    EXPECT_NE(dir->read("kept.deck").find("Charlie Trick;l;p;3;0;0"), std::string::npos);
    EXPECT_EQ(Slot("Charlie Trick", 'p').nDeckQty, 0);
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - (untitled)");
}

}  // namespace
