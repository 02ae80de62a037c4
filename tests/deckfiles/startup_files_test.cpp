/* startup_files_test.cpp - decks from outside the dialogs: the deck and binder given on the
 * command line (opened as File > Open and Open Binder would, or a message naming the file
 * in full), and the folder the deck file dialogs start in (the documents folder at first,
 * then the folder of the last deck opened or saved, kept in the settings file). */
#include <cstdlib>
#include <filesystem>
#include <string>

#include "deckfiles_fixture.h"
#include "shell/cmdline.h"
#include "shell/settings.h"

namespace fs = std::filesystem;

namespace {

/* The deck file tests with a home folder of their own, whose documents folder exists. */
class StartupFilesTest : public DeckFilesTest {
protected:
    void SetUp() override
    {
        setenv("HOME", home.path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", home.file(".config").c_str(), 1);
        fs::create_directory(home.file("Documents"));
        DeckFilesTest::SetUp();
    }
    void TearDown() override
    {
        DeckFilesTest::TearDown();
        setenv("HOME", oldHome.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
    }
    /* Runs OpenCommandLineFiles for a command line. */
    void OpenFromCommandLine(const std::string &cmdLine)
    {
        CommandLine cl;
        ASSERT_EQ(ParseCommandLine(cmdLine.c_str(), &cl), CMD_RUN);
        OpenCommandLineFiles(hwnd, &cl);
    }
    static std::string InitialDir() { return g_ofnDeck.lpstrInitialDir ? g_ofnDeck.lpstrInitialDir : ""; }

    const std::string oldHome = getenv("HOME") ? getenv("HOME") : "/";
    TempFolder home;
};

const char kDeck[] = TEST_HEADER "FALSE\r\nCharlie Trick;l;p;3;0;0\r\nENDCARDS\r\nnotes";

TEST_F(StartupFilesTest, ADeckGivenOnTheCommandLineOpensAsFileOpenWould)
{
    fs::create_directory(dir->file("my decks"));
    dir->write("my decks/one.deck", kDeck);
    OpenFromCommandLine("\"my decks/one.deck\"");   /* relative to the current folder */
    EXPECT_EQ(LastMessage(), "");
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - one.deck");
    EXPECT_EQ(std::string(g_szDeckPath), dir->file("my decks/one.deck")) << "kept as a full path";
    EXPECT_EQ(Slot("Charlie Trick", 'p').nDeckQty, 3);
    EXPECT_EQ(Notes(), "notes");
    EXPECT_EQ(g_bDeckModified, 0);
    EXPECT_EQ(InitialDir(), dir->file("my decks"));

    /* Save writes back to it */
    Slot("Charlie Trick", 'p').nDeckQty = 4;
    EXPECT_EQ(Command(IDM_FILE_SAVE), 1);
    EXPECT_NE(dir->read("my decks/one.deck").find("Charlie Trick;l;p;4;0;0"), std::string::npos);
}

TEST_F(StartupFilesTest, ADeckThatCannotBeOpenedIsNamedAndTheProgramGoesOn)
{
    struct Case { const char *given; std::string shown; const char *why; };
    fs::create_directory(dir->file("folder.deck"));
    dir->write("picture.deck", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const Case cases[] = {
        {"missing.deck", dir->file("missing.deck"), "does not exist"},
        {"folder.deck", dir->file("folder.deck"), "is a folder, not a file"},
        {"picture.deck", dir->file("picture.deck"), "is not a deck file"},
    };
    for (const Case &c : cases) {
        QvClearMessageBoxLog();
        OpenFromCommandLine(c.given);
        ASSERT_EQ(QvMessageBoxLog().size(), 1u) << c.given;
        EXPECT_EQ(QvMessageBoxLog()[0].text,
                  std::string("The deck file given on the command line ") + c.why + ":\n" + c.shown);
        EXPECT_EQ(QvMessageBoxLog()[0].caption, "Quorvalin 3.5");
        EXPECT_EQ(QvMessageBoxLog()[0].type & MB_ICONMASK, (UINT)MB_ICONWARNING);
        EXPECT_EQ(Caption(), "Quorvalin 3.5 - (untitled)");
        EXPECT_STREQ(g_szDeckPath, "");
        EXPECT_TRUE(IsWindow(hwnd));
    }
}

TEST_F(StartupFilesTest, ABinderGivenOnTheCommandLineIsReadAsOpenBinderWould)
{
    dir->write("coll.deck", TEST_HEADER "FALSE\r\nEcho Officer;d;p;7;0;0\r\nENDCARDS\r\n");
    g_fShowBinderQty = 0;
    OpenFromCommandLine("--binder coll.deck");
    EXPECT_EQ(LastMessage(), "");
    EXPECT_EQ(Slot("Echo Officer", 'p').nBinderQty, 7);
    EXPECT_EQ(g_fShowBinderQty, 1);
    EXPECT_TRUE(Checked(IDM_VIEW_BINDERQTY));
    EXPECT_STREQ(g_szBinderPath, dir->file("coll.deck").c_str());
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - (untitled)") << "a binder is never the deck's file";

    OpenFromCommandLine("--binder gone.deck");
    EXPECT_EQ(LastMessage(), "The binder file given on the command line does not exist:\n" + dir->file("gone.deck"));
}

TEST_F(StartupFilesTest, DialogsStartInTheDocumentsThenInTheLastDecksFolder)
{
    EXPECT_EQ(InitialDir(), home.file("Documents")) << "not the data folder";

    TempFolder decks;
    fs::create_directory(decks.file("a"));
    decks.write("a/one.deck", kDeck);
    QvScriptFileDialogAnswers({decks.file("a/one.deck")});
    Command(IDM_FILE_OPEN);
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - one.deck");
    EXPECT_EQ(InitialDir(), decks.file("a"));

    fs::create_directory(decks.file("b"));
    QvScriptFileDialogAnswers({decks.file("b/two.deck")});
    ASSERT_EQ(Command(IDM_FILE_SAVEAS), 1);
    EXPECT_EQ(InitialDir(), decks.file("b"));

    /* kept in the settings file for the next run */
    SaveSettings();
    EXPECT_NE(dir->read("TARVO Quorvalin.ini").find("[Files]\r\nDeckFolder=" + decks.file("b") + "\r\n"),
              std::string::npos) << dir->read("TARVO Quorvalin.ini");
    Restart();
    EXPECT_EQ(InitialDir(), decks.file("b"));

    /* a remembered folder that is gone: the documents again */
    fs::remove_all(decks.file("b"));
    Restart();
    EXPECT_EQ(InitialDir(), home.file("Documents"));
}

} // namespace
