/* datafolder_test.cpp - the data folder: the user's own folder made and filled from the
 * installed data by the program itself (only what is missing or older, a rebuild after a
 * newer spoiler file), and the messages naming the folder when it was given and does not
 * exist, cannot be made, was never filled, or cannot be written. */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "carddb/carddata.h"
#include "carddb/cardtable.h"
#include "shell/datafolder.h"
#include "common/globals.h"
#include "shell/startup.h"
#include "support/program/running_program.h"
#include "support/temp_folder.h"
#include "testing.h"

namespace fs = std::filesystem;

namespace {

std::string Fixture() { return (fs::path(TestDataDir()) / "commands").string(); }

/* Sets a file's last write time to now + seconds. */
void Touch(const std::string &path, int seconds)
{
    fs::last_write_time(path, fs::file_time_type::clock::now() + std::chrono::seconds(seconds));
}

TEST(SeedDataFolder, CopiesWhatIsMissingOrOlderAndNothingElse)
{
    TempFolder installed, user;
    installed.write("a.dat", "spoilers v1");
    installed.write("icons.bmp", "icons v1");
    installed.write("TARVO RULES.hlp", "rules");
    fs::create_directory(installed.file("sub"));
    installed.write("sub/inner.dat", "not shipped data");
    user.write("mine.deck", "the user's own deck");

    int n = -1;
    char failed[MAX_PATH + 1];
    ASSERT_EQ(SeedDataFolder(installed.path().c_str(), user.path().c_str(), &n, failed, sizeof failed), 1);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(user.read("a.dat"), "spoilers v1");
    EXPECT_EQ(user.read("TARVO RULES.hlp"), "rules");
    EXPECT_FALSE(user.exists("sub"));
    EXPECT_EQ(user.read("mine.deck"), "the user's own deck");
    EXPECT_EQ(fs::last_write_time(user.file("a.dat")), fs::last_write_time(installed.file("a.dat")))
        << "the copy keeps the installed file's time";

    /* nothing newer: nothing copied */
    ASSERT_EQ(SeedDataFolder(installed.path().c_str(), user.path().c_str(), &n, failed, sizeof failed), 1);
    EXPECT_EQ(n, 0);

    /* the user changed the icons after they were copied: kept.  The shipped spoilers and
       help file are newer than the user's copies: copied, and the card data built from
       the old spoilers is deleted so the next load rebuilds it */
    user.write("icons.bmp", "icons edited");
    Touch(user.file("icons.bmp"), 60);
    installed.write("a.dat", "spoilers v2");
    Touch(installed.file("a.dat"), 120);
    user.write(CARD_DATA_FILE_NAME, "built from v1");
    Touch(user.file(CARD_DATA_FILE_NAME), 300);
    ASSERT_EQ(SeedDataFolder(installed.path().c_str(), user.path().c_str(), &n, failed, sizeof failed), 1);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(user.read("a.dat"), "spoilers v2");
    EXPECT_EQ(user.read("icons.bmp"), "icons edited");
    EXPECT_FALSE(user.exists(CARD_DATA_FILE_NAME));

    /* a newer file that is not a spoiler file leaves the card data alone */
    user.write(CARD_DATA_FILE_NAME, "built from v2");
    installed.write("TARVO RULES.hlp", "rules v2");
    Touch(installed.file("TARVO RULES.hlp"), 120);
    ASSERT_EQ(SeedDataFolder(installed.path().c_str(), user.path().c_str(), &n, failed, sizeof failed), 1);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(user.read(CARD_DATA_FILE_NAME), "built from v2");
}

TEST(SeedDataFolder, AFileThatCannotBeCopiedIsNamed)
{
    TempFolder installed, user;
    installed.write("a.dat", "spoilers");
    user.write("not a folder", "");
    char failed[MAX_PATH + 1];
    std::string to = user.file("not a folder");
    EXPECT_EQ(SeedDataFolder(installed.path().c_str(), to.c_str(), NULL, failed, sizeof failed), 0);
    EXPECT_STREQ(failed, "a.dat");
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_PATH_NOT_FOUND);
}

/* The program started as its WinMain does: the data folder prepared from the command
 * line's --data (or the user's own), then start-up; the user's application data folder
 * and the installed data are temporary folders of the test. */
class DataFolderStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        QvResetLayer();
        QvClearMessageBoxLog();
        QvSetScreenSize(1024, 768);
        setenv("XDG_DATA_HOME", xdg.path().c_str(), 1);
        userFolder = xdg.file("quorvalin");
    }
    void TearDown() override
    {
        if (hwnd && IsWindow(hwnd))
            DestroyWindow(hwnd);
        QvPumpMessages();
        ShutdownProgram(status > 0 && status <= 5);
        g_hDeckInfo = g_hCardInfo = NULL;
        hwnd = NULL;
        status = 0;
        QvResetLayer();
        unsetenv("XDG_DATA_HOME");
    }
    void Start(const std::string &given = "")
    {
        PrepareDataFolder(given.c_str());
        status = StartProgram(GetModuleHandleA(NULL), SW_SHOWNORMAL, &hwnd);
        QvPumpMessages();
    }
    /* The texts of the message boxes shown, with their captions. */
    std::string Boxes() const
    {
        std::string all;
        for (const QvMessageBoxCall &b : QvMessageBoxLog())
            all += "[" + b.caption + "] " + b.text + "\n";
        return all;
    }

    TempFolder xdg, installed;
    std::string userFolder;
    HWND hwnd = NULL;
    int status = 0;
};

TEST_F(DataFolderStart, AFirstStartMakesAndFillsTheUsersFolderItself)
{
    installed.copyFrom(Fixture());
    installed.write("TARVO QUORVALIN.hlp", "help");
    QvSetInstalledDataFolder(installed.path());
    Start();
    ASSERT_LE(status, 5) << Boxes();
    EXPECT_EQ(Boxes(), "");
    EXPECT_EQ(std::string(g_szAppDir), userFolder);
    EXPECT_EQ(std::string(g_szIniFile), userFolder + "/TARVO Quorvalin.ini");
    EXPECT_TRUE(fs::exists(userFolder + "/cards.dat"));
    EXPECT_TRUE(fs::exists(userFolder + "/TARVO QUORVALIN.hlp"));
    EXPECT_TRUE(fs::exists(userFolder + "/" CARD_DATA_FILE_NAME)) << "the card data was built in the user's folder";
    EXPECT_FALSE(fs::exists(installed.file(CARD_DATA_FILE_NAME))) << "nothing is written beside the installed data";
    EXPECT_GT(g_nCards, 0);
}

TEST_F(DataFolderStart, AGivenFolderIsUsedAsItIs)
{
    TempFolder given;
    given.copyFrom(Fixture());
    installed.write("extra.dat", "l;c;r;p;;Nobody;R1;2;P:3 A:2;;Pilot;Lore;Text\n");
    QvSetInstalledDataFolder(installed.path());
    Start(given.path() + "/");
    ASSERT_LE(status, 5) << Boxes();
    EXPECT_EQ(std::string(g_szAppDir), given.path());
    EXPECT_FALSE(given.exists("extra.dat")) << "nothing is copied into a folder given with --data";
    EXPECT_FALSE(fs::exists(userFolder)) << "the user's own folder is not made";
}

/* Each way the data folder can be unusable, and what the data error box says. */
TEST_F(DataFolderStart, AFolderWithoutCardDataIsExplainedNamingIt)
{
    struct Case {
        const char *name;
        std::string given;         /* --data, or "" */
        std::string installed;     /* the installed data folder */
        bool blockUserFolder;      /* a file where the user's folder should be made */
        const char *why;
    };
    TempFolder empty;
    const std::string nowhere = empty.file("no/such/folder");
    const Case cases[] = {
        {"NeverFilled", "", nowhere, false, "fills this folder from the data installed with it, and none was found in "},
        {"InstalledDataEmpty", "", installed.path(), false, "holds no card data either"},
        {"GivenMissing", nowhere, installed.path(), false, "This folder, given with --data, does not exist."},
        {"GivenEmpty", empty.path(), installed.path(), false, "Put the card data into this folder"},
        {"NotCreated", "", installed.path(), true, "could not create this folder. The file exists. Check that"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QvClearMessageBoxLog();
        QvSetInstalledDataFolder(c.installed);
        if (c.blockUserFolder)
            xdg.write("quorvalin", "a file");
        Start(c.given);
        EXPECT_GT(status, 5);
        ASSERT_EQ(QvMessageBoxLog().size(), 1u) << Boxes();
        const QvMessageBoxCall &box = QvMessageBoxLog()[0];
        EXPECT_EQ(box.caption, "TARVO Data Error");
        const std::string folder = c.given.empty() ? userFolder : c.given;
        EXPECT_NE(box.text.find("No card data was found in the data folder:\n" + folder + "\n"), std::string::npos)
            << box.text;
        EXPECT_NE(box.text.find(c.why), std::string::npos) << box.text;
        if (c.installed == nowhere && c.given.empty()) {
            EXPECT_NE(box.text.find(nowhere), std::string::npos) << "names where it looked: " << box.text;
        }
        TearDown();
        SetUp();
        fs::remove_all(userFolder);
    }
}

/* A folder given with --data that holds the card list but none of the spoiler files it is
 * built from: the box names what is missing, not "no card data". */
TEST_F(DataFolderStart, ACardListWithoutItsSpoilerFilesNamesTheMissingFiles)
{
    TempFolder given;
    given.copyFrom(Fixture());
    Start(given.path());
    ASSERT_LE(status, 5) << "the fixture folder starts";
    TearDown();
    SetUp();
    for (const auto &e : fs::directory_iterator(given.path()))
        if (e.path().extension() == ".dat")
            fs::remove(e.path());
    ASSERT_TRUE(fs::exists(given.file("TARVO Cards.qv")));
    QvClearMessageBoxLog();
    Start(given.path());
    EXPECT_EQ(status, 6);
    ASSERT_EQ(QvMessageBoxLog().size(), 1u) << Boxes();
    const std::string &text = QvMessageBoxLog()[0].text;
    EXPECT_EQ(text.find("No card data was found"), std::string::npos) << text;
    EXPECT_NE(text.find("holds the card list \"TARVO Cards.qv\" but not the spoiler files (\"*.dat\") "
                        "it is built from:\n" + given.path() + "\n"), std::string::npos) << text;
}

/* A folder that cannot be written: with its card data built, the program says so, naming
 * the folder, and runs on it; when the card data would have to be built there, the data
 * error box says why it could not be.  (Made unwritable for the check by a folder standing
 * on the name it writes, so that this holds also for root, whom permissions do not stop.) */
TEST_F(DataFolderStart, AFolderThatCannotBeWrittenIsReportedNamingIt)
{
    TempFolder given;
    given.copyFrom(Fixture());
    auto block = [&given] {
        fs::create_directory(given.file(".quorvalin-write-test"));
        given.write(".quorvalin-write-test/keep", "");
    };
    block();
    EXPECT_EQ(IsFolderWritable(given.path().c_str()), 0);
    PrepareDataFolder(given.path().c_str());
    EXPECT_EQ(Boxes(), "") << "the card data still has to be built: the data error box would tell";
    char why[4096];
    DescribeMissingCardData(why, sizeof why);
    EXPECT_EQ(std::string(why), "The card list could not be built from the spoiler files in the data folder:\n" +
                                    given.path() + "\n\nQuorvalin cannot write to this folder. Make the folder "
                                    "writable, or start Quorvalin with --data and a folder of your own.");

    /* once the card data is built, a folder that takes no file is run on, with a word */
    fs::remove_all(given.file(".quorvalin-write-test"));
    Start(given.path());
    ASSERT_LE(status, 5) << Boxes();
    EXPECT_EQ(Boxes(), "");
    TearDown();
    SetUp();
    block();
    Start(given.path());
    ASSERT_LE(status, 5) << Boxes();
    ASSERT_EQ(QvMessageBoxLog().size(), 1u) << Boxes();
    const QvMessageBoxCall &box = QvMessageBoxLog()[0];
    EXPECT_EQ(box.caption, "Quorvalin 3.5");
    EXPECT_EQ(box.text.rfind("Quorvalin cannot write to its data folder:\n" + given.path() + "\n", 0), 0u) << box.text;
    EXPECT_NE(hwnd, nullptr);
    EXPECT_TRUE(IsWindowVisible(hwnd));
}

TEST(DataFolder, WritableCheckLeavesNothingBehind)
{
    TempFolder dir;
    EXPECT_EQ(IsFolderWritable(dir.path().c_str()), 1);
    EXPECT_TRUE(fs::is_empty(dir.path()));
    EXPECT_EQ(IsFolderWritable(dir.file("missing").c_str()), 0);
}

TEST(DataFolder, SetDataFolderMakesAFullPath)
{
    TempFolder dir(true);
    fs::create_directory(dir.file("sub"));
    SetDataFolder("sub/../sub/./");
    EXPECT_EQ(std::string(g_szAppDir), fs::canonical(dir.file("sub")).string());
    EXPECT_EQ(std::string(g_szIniFile), std::string(g_szAppDir) + "/TARVO Quorvalin.ini");
}

} // namespace
