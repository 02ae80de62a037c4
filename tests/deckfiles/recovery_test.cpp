/* recovery_test.cpp - the recovery copy of a modified deck: written a tick after the deck
 * settles, kept current, removed by a save, by "No" at the save prompt and by a clean exit;
 * copies left by a run that is gone are offered at the next start (those of a running
 * program are not); a program killed with unsaved changes gets its deck back exactly at
 * the next start; and one whose session ends (SIGTERM) writes its copy at once, saves its
 * settings and card values and ends with status 0. */
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "carddb/priceguide.h"
#include "decks/deckrecovery.h"
#include "deckfiles_fixture.h"
#include "shell/datafolder.h"
#include "support/child_process.h"

namespace fs = std::filesystem;

namespace {

/* The recovery folder of the state folder home. */
std::string RecoveryFolder(const std::string &home) { return home + "/" RECOVERY_FOLDER_NAME; }

/* Names in folder ending in ext, sorted. */
std::vector<std::string> Named(const std::string &folder, const std::string &ext)
{
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto &e : fs::directory_iterator(folder, ec)) {
        std::string n = e.path().filename().string();
        if (n.size() > ext.size() && n.compare(n.size() - ext.size(), ext.size(), ext) == 0)
            out.push_back(n);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class RecoveryTest : public DeckFilesTest {
protected:
    std::string Folder() const { return RecoveryFolder(state->path()); }
    std::vector<std::string> Copies() const { return Named(Folder(), ".deck"); }
    std::string TheCopy() const
    {
        std::vector<std::string> c = Copies();
        return c.size() == 1 ? ReadFile(Folder() + "/" + c[0]) : std::string();
    }
    /* One more card of the selected row: a change as the user makes it. */
    void RaiseSelected() { SendMessageA(hwnd, WM_KEYDOWN, VK_RIGHT, 1); }
    void Tick() { OnDeckRecoveryTimer(); }
};

TEST_F(RecoveryTest, TheCopyFollowsTheDeckUntilSavedOrGivenUp)
{
    strcpy(g_szDeckPath, dir->file("mine.deck").c_str());
    strcpy(g_szDeckTitle, "mine.deck");
    Tick();
    Tick();
    EXPECT_TRUE(Copies().empty()) << "an unmodified deck has no copy";

    g_iSel = SlotOf("Charlie Trick", 'p');
    RaiseSelected();
    SetNotes("first notes");
    Tick();
    EXPECT_TRUE(Copies().empty()) << "written only once the deck stays the same for a tick";
    Tick();
    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_EQ(Named(Folder(), ".lock").size(), 1u);
    std::string copy = TheCopy();
    EXPECT_NE(copy.find("Charlie Trick;l;p;1;0;0\r\n"), std::string::npos);
    EXPECT_NE(copy.find("ENDCARDS\r\nfirst notes"), std::string::npos);
    EXPECT_NE(copy.find(";RECOVERYOF=2f"), std::string::npos) << "the deck's own file, as hex";

    RaiseSelected();
    Tick();
    EXPECT_NE(TheCopy().find("Charlie Trick;l;p;1;0;0"), std::string::npos) << "still changing";
    Tick();
    EXPECT_NE(TheCopy().find("Charlie Trick;l;p;2;0;0"), std::string::npos);

    /* a save removes it at once */
    EXPECT_EQ(Command(IDM_FILE_SAVE), 1);
    EXPECT_TRUE(Copies().empty());

    /* "No" at the save prompt gives the changes up, and their copy with them */
    RaiseSelected();
    Tick();
    Tick();
    ASSERT_EQ(Copies().size(), 1u);
    QvScriptMessageBoxAnswers({IDNO});
    Command(IDM_FILE_NEW_ALL);
    EXPECT_TRUE(Copies().empty());

    /* a clean exit removes the copy and the run's lock */
    g_iSel = SlotOf("Charlie Trick", 'p');
    RaiseSelected();
    Tick();
    Tick();
    ASSERT_EQ(Copies().size(), 1u);
    EndDeckRecovery(hwnd);
    EXPECT_TRUE(Copies().empty());
    EXPECT_TRUE(Named(Folder(), ".lock").empty());
}

TEST_F(RecoveryTest, ACopyThatCannotBeWrittenIsReportedOnce)
{
    g_iSel = SlotOf("Charlie Trick", 'p');
    RaiseSelected();
    QvClearMessageBoxLog();
    for (int i = 0; i < 3; i++) {
        QvFailFileCall(QV_FILE_WRITE, 1, ERROR_DISK_FULL);
        Tick();
        Tick();
        RaiseSelected();
    }
    QvClearFileFailures();
    ASSERT_EQ(QvMessageBoxLog().size(), 1u);
    EXPECT_EQ(QvMessageBoxLog()[0].text.rfind("Could not write the recovery copy ", 0), 0u);
    EXPECT_NE(QvMessageBoxLog()[0].text.find("There is not enough space on the disk."), std::string::npos);
    EXPECT_TRUE(Copies().empty());
    Tick();
    Tick();
    EXPECT_EQ(Copies().size(), 1u) << "once the disk has room again";
}

TEST_F(RecoveryTest, CopiesOfAGoneRunAreOfferedAndThoseOfARunningOneAreNot)
{
    /* this run makes a copy of a deck belonging to mine.deck ... */
    strcpy(g_szDeckPath, dir->file("mine.deck").c_str());
    strcpy(g_szDeckTitle, "mine.deck");
    g_iSel = SlotOf("Echo Officer", 'p');
    RaiseSelected();
    RaiseSelected();
    SetNotes("left behind");
    Tick();
    Tick();
    ASSERT_EQ(Copies().size(), 1u);
    const std::string copy = Folder() + "/" + Copies()[0];
    /* ... which stands for a run that is gone (no lock), and for one still running (its
     * lock held) */
    fs::copy_file(copy, Folder() + "/session-1-gone.deck");
    fs::copy_file(copy, Folder() + "/session-2-running.deck");
    HANDLE hLock = CreateFileA((Folder() + "/session-2-running.lock").c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                               NULL, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, NULL);
    ASSERT_NE(hLock, INVALID_HANDLE_VALUE);
    OVERLAPPED ov = {};
    ASSERT_TRUE(LockFileEx(hLock, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &ov));

    /* the deck goes as this run would lose it */
    g_bDeckModified = 0;
    Command(IDM_FILE_NEW_ALL);
    ASSERT_EQ(Slot("Echo Officer", 'p').nDeckQty, 0);
    ASSERT_TRUE(Copies().size() == 2u || Copies().size() == 3u);

    QvClearMessageBoxLog();
    QvScriptMessageBoxAnswers({IDYES});
    EXPECT_EQ(OfferDeckRecovery(hwnd), 1);
    ASSERT_EQ(QvMessageBoxLog().size(), 1u);
    EXPECT_EQ(QvMessageBoxLog()[0].text,
              "Quorvalin was not closed properly, and the deck mine.deck had unsaved changes.\r\n\r\n"
              "Restore the deck as it was then?  No discards these changes.");
    EXPECT_EQ(Slot("Echo Officer", 'p').nDeckQty, 2);
    EXPECT_EQ(Notes(), "left behind");
    EXPECT_STREQ(g_szDeckPath, dir->file("mine.deck").c_str());
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - mine.deck *");
    EXPECT_EQ(g_bDeckModified, 1);
    EXPECT_FALSE(fs::exists(Folder() + "/session-1-gone.deck"));
    EXPECT_FALSE(fs::exists(Folder() + "/session-1-gone.lock"));
    EXPECT_TRUE(fs::exists(Folder() + "/session-2-running.deck"));

    /* No discards a copy */
    fs::copy_file(Folder() + "/session-2-running.deck", Folder() + "/session-3-gone.deck");
    QvClearMessageBoxLog();
    QvScriptMessageBoxAnswers({IDNO});
    EXPECT_EQ(OfferDeckRecovery(hwnd), 0);
    EXPECT_EQ(QvMessageBoxLog().size(), 1u);
    EXPECT_FALSE(fs::exists(Folder() + "/session-3-gone.deck"));
    CloseHandle(hLock);
}

/* ---- a real crash ------------------------------------------------------------------------ */

/* A deck file's lines with the card lines sorted (between the header and ENDCARDS). */
std::vector<std::string> AsDeck(const std::string &file)
{
    std::vector<std::string> lines = CrLfLines(file);
    auto end = std::find(lines.begin(), lines.end(), std::string("ENDCARDS"));
    if (end != lines.end() && lines.size() > 1)
        std::sort(lines.begin() + 1, end);
    return lines;
}

const char kMine[] = TEST_HEADER "FALSE\nAlpha Pilot;l;p;1;0;0\nENDCARDS\nold notes";

/* In a child: the program started in the data folder QV_CHILD_DATA (made the current
 * folder) with the state folder QV_CHILD_STATE, and mine.deck opened from it.  Returns the
 * main window, NULL when the start failed. */
HWND StartWithMine(void)
{
    alarm(120);   /* never outlive a parent that is gone */
    const std::string data = getenv("QV_CHILD_DATA");
    setenv("XDG_STATE_HOME", getenv("QV_CHILD_STATE"), 1);
    if (chdir(data.c_str()) != 0)
        return NULL;
    QvResetLayer();
    QvSetScreenSize(1024, 768);
    HWND hwnd = NULL;
    SetDataFolder(data.c_str());
    if (StartProgram(GetModuleHandleA(NULL), SW_SHOWNORMAL, &hwnd) > 5)
        return NULL;
    QvScriptFileDialogAnswers({data + "/mine.deck"});
    SendMessageA(hwnd, WM_COMMAND, IDM_FILE_OPEN, 0);
    return hwnd;
}

/* The child: opens mine.deck in the data folder it is given, changes quantities, combining,
 * the side shown and the notes, writes what a save would write to expected.deck, and runs
 * the program's loop until it is killed. */
TEST(CrashRecoveryChild, ChangesTheDeckAndRunsUntilKilled)
{
    if (!IsChildRole("crash"))
        GTEST_SKIP() << "runs in the child of CrashRecovery.AKilledProgramsDeckComesBackExactly";
    HWND hwnd = StartWithMine();
    ASSERT_NE(hwnd, nullptr);
    const std::string data = getenv("QV_CHILD_DATA");
    ASSERT_EQ(g_bDeckModified, 0);
    SendMessageA(hwnd, WM_KEYDOWN, VK_HOME, 0);
    for (int row = 0; row < 4; row++) {
        for (int i = 0; i <= row; i++)
            SendMessageA(hwnd, WM_KEYDOWN, VK_RIGHT, 1);
        SendMessageA(hwnd, WM_KEYDOWN, VK_DOWN, 1);
    }
    SendMessageA(hwnd, WM_COMMAND, IDM_VIEW_COMBINEWB, 0);
    SendMessageA(hwnd, WM_COMMAND, IDM_VIEW_DARKONLY, 0);
    SetWindowTextA(GetDlgItem(g_hDeckInfo, IDC_DECKINFO_NOTES), "new notes\r\n\r\nwith \xb7 marks");
    ASSERT_EQ(g_bDeckModified, 1);
    ASSERT_EQ(WriteDeckFile((data + "/expected.deck").c_str()), 1);
    RunMessageLoop(hwnd);
    ADD_FAILURE() << "the loop ended; the child should have been killed";
}

class CrashRecovery : public RunningProgramTest {};

TEST_F(CrashRecovery, AKilledProgramsDeckComesBackExactly)
{
    TempFolder data(false), home(false);
    data.copyFrom(TestDataDir() + "/deckfiles");
    data.write("mine.deck", kMine);
    pid_t pid = StartChildTest("CrashRecoveryChild.ChangesTheDeckAndRunsUntilKilled", "crash",
                               {"QV_CHILD_DATA=" + data.path(), "QV_CHILD_STATE=" + home.path()});
    ASSERT_GT(pid, 0);
    /* wait for the child's copy: it comes a second or two after the last change */
    bool copied = false;
    for (int i = 0; i < 600 && !copied; i++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        copied = data.exists("expected.deck") && !Named(RecoveryFolder(home.path()), ".deck").empty();
        int status;
        if (!copied && waitpid(pid, &status, WNOHANG) == pid) {
            pid = -1;
            break;
        }
    }
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    ASSERT_TRUE(copied) << "the child wrote no recovery copy";
    const std::string expected = data.read("expected.deck");
    EXPECT_EQ(data.read("mine.deck"), kMine) << "the deck file itself was never saved";

    /* the next start offers the copy; the headless answer is the first button, Yes */
    StartIn(data.path(), home.path());
    ASSERT_LE(status, 5);
    ASSERT_EQ(QvMessageBoxLog().size(), 1u);
    EXPECT_EQ(QvMessageBoxLog()[0].text.rfind("Quorvalin was not closed properly, and the deck mine.deck", 0), 0u);
    EXPECT_STREQ(g_szDeckPath, data.file("mine.deck").c_str());
    EXPECT_EQ(g_bDeckModified, 1);
    char caption[300];
    GetWindowTextA(hwnd, caption, sizeof caption);
    EXPECT_STREQ(caption, "Quorvalin 3.5 - mine.deck *");
    EXPECT_EQ(g_fCombineWB, 1);
    EXPECT_EQ(g_fExLight, 1);
    /* the deck as a save would write it now is the child's: the same header, the same
     * card lines (hidden cards are written last in the order their hiding left them, which
     * a read of any deck file sets anew) and the same notes, byte for byte */
    ASSERT_EQ(WriteDeckFile(dir->file("restored.deck").c_str()), 1);
    EXPECT_EQ(AsDeck(dir->read("restored.deck")), AsDeck(expected));
    EXPECT_EQ(AsDeck(expected).size(), 9u);
    EXPECT_TRUE(Named(RecoveryFolder(home.path()), ".deck").empty());
    EXPECT_TRUE(Named(RecoveryFolder(home.path()), ".lock").empty());
}

/* The child: opens mine.deck in the data folder it is given, raises a quantity, gives a card
 * a value, turns Bold off and sizes the main window, with the recovery timer stopped (so
 * only the session's end can write the copy), then runs the program's loop until the
 * signal QV_END_SIGNAL ends the session, which ends the process. */
TEST(SessionEndChild, ChangesEverythingAndRunsUntilTheSessionEnds)
{
    if (!IsChildRole("sessionend"))
        GTEST_SKIP() << "runs in the child of SessionEnd.TheDeckSettingsAndValuesAreKeptAndTheProgramEndsWithZero";
    HWND hwnd = StartWithMine();
    ASSERT_NE(hwnd, nullptr);
    KillTimer(hwnd, RECOVERY_TIMER_ID);
    SendMessageA(hwnd, WM_KEYDOWN, VK_HOME, 0);
    SendMessageA(hwnd, WM_KEYDOWN, VK_RIGHT, 1);
    ASSERT_EQ(g_bDeckModified, 1);
    SetCardValue(g_pSlots[g_iSel].iCard, "12.5");   /* as the value editor stores one */
    g_fValuesChanged = 1;
    SendMessageA(hwnd, WM_COMMAND, IDM_VIEW_BOLD, 0);
    ASSERT_EQ(g_fBold, 0);
    MoveWindow(hwnd, 150, 90, 500, 560, TRUE);
    QvEndSessionOnSignals();
    kill(getpid(), atoi(getenv("QV_END_SIGNAL")));
    RunMessageLoop(hwnd);
    ADD_FAILURE() << "the loop ended: the session's end did not end the program";
}

class SessionEnd : public RunningProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(SessionEnd, TheDeckSettingsAndValuesAreKeptAndTheProgramEndsWithZero)
{
    TempFolder data(false), home(false);
    data.copyFrom(TestDataDir() + "/deckfiles");
    data.write("mine.deck", kMine);
    int st = RunChildTest("SessionEndChild.ChangesEverythingAndRunsUntilTheSessionEnds", "sessionend",
                          {"QV_CHILD_DATA=" + data.path(), "QV_CHILD_STATE=" + home.path(),
                           "QV_END_SIGNAL=" + std::to_string(GetParam())});
    ASSERT_TRUE(WIFEXITED(st)) << "the child ended by a signal, status " << st;
    ASSERT_EQ(WEXITSTATUS(st), 0);
    EXPECT_EQ(data.read("mine.deck"), kMine) << "the deck file itself is never saved without asking";
    std::vector<std::string> copies = Named(RecoveryFolder(home.path()), ".deck");
    ASSERT_EQ(copies.size(), 1u) << "no recovery copy of the modified deck";
    const std::string ini = data.read("TARVO Quorvalin.ini");
    EXPECT_NE(ini.find("Main_Left=150\r\nMain_Right=650\r\nMain_Top=90\r\nMain_Bottom=650\r\n"), std::string::npos)
        << ini;
    EXPECT_NE(ini.find("Bold=0\r\n"), std::string::npos) << ini;
    EXPECT_NE(data.read(PRICE_GUIDE_FILE_NAME).find("Alpha Pilot;l;q;12.5"), std::string::npos) << data.read(PRICE_GUIDE_FILE_NAME);

    /* the next start offers the deck back, as after any run that did not end cleanly */
    StartIn(data.path(), home.path());
    ASSERT_LE(status, 5);
    ASSERT_EQ(QvMessageBoxLog().size(), 1u);
    EXPECT_EQ(QvMessageBoxLog()[0].text.rfind("Quorvalin was not closed properly, and the deck mine.deck", 0), 0u);
    EXPECT_EQ(g_bDeckModified, 1);
    EXPECT_EQ(g_fBold, 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEnd, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(info.param == SIGTERM ? "Sigterm" : "Sighup");
                         });

}  // namespace
