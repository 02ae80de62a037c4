/* settings_shared_test.cpp - the settings file of a running program: read once at start
 * however large; at exit written as this copy's changes over what another copy saved
 * meanwhile; and a write that fails at exit offers Retry, Save Elsewhere, Quit Without
 * Saving and Cancel instead of losing the settings. */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

#include "resource.h"
#include "common/globals.h"
#include "support/program/running_program.h"
#include "support/program/exitsave_dialogs.h"
#include "support/save_faults.h"
#include "testing.h"

namespace {

class SharedSettings : public RunningProgramTest {
protected:
    void StartWith(const std::string &ini)
    {
        StartIn((std::filesystem::path(TestDataDir()) / "settings").string(), std::string(), ini);
        ASSERT_LE(status, 5);
    }
    void AnswerExitDialog(std::vector<int> buttons) { AnswerExitSaveDialogs(std::move(buttons), &shown); }
    std::vector<std::string> shown;
};

TEST_F(SharedSettings, ALargeSettingsFileIsOpenedOnceAtStart)
{
    std::string ini = "[View]\r\nBold=1\r\n";
    for (int i = 0; ini.size() < 7700u * 1024; i++)
        ini += "[Old" + std::to_string(i) + "]\r\nKey=" + std::string(120, 'v') + "\r\n";
    recordFileCalls = true;
    StartWith(ini);
    int reads = 0;
    for (const QvFileOp &op : QvFileRecord())
        reads += op.call == QV_FILE_READ && op.path == g_szIniFile;
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(g_fBold, 1);
}

TEST_F(SharedSettings, ExitKeepsWhatAnotherCopySavedMeanwhile)
{
    StartWith("[View]\r\nBold=0\r\nCompressed=0\r\n[Sort]\r\nTypeOrder=LCRVSIEWDNJ\r\n");
    Command(IDM_VIEW_COMPRESSED);   /* this copy's one change */
    ASSERT_EQ(g_fCompressed, 1);
    /* the other copy exits first: Bold on, another type order, a key of its own */
    std::string other = dir->read(INI_FILE_NAME);
    other.replace(other.find("Bold=0"), 6, "Bold=1");
    other.replace(other.find("TypeOrder=LCRVSIEWDNJ"), 21, "TypeOrder=JNDWEISVRCL");
    other += "[Later]\r\nKey=77\r\n";
    dir->write(INI_FILE_NAME, other);

    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(hwnd));
    std::string text = dir->read(INI_FILE_NAME);
    EXPECT_NE(text.find("Bold=1\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Compressed=1\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("TypeOrder=JNDWEISVRCL\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Later]\r\nKey=77\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("SType=0\r\n"), std::string::npos) << text;   /* new keys are written */
}

TEST_F(SharedSettings, AFailedWriteAtExitIsOfferedAgain)
{
    const std::string old = "[View]\r\nBold=0\r\n";
    StartWith(old);
    Command(IDM_VIEW_BOLD);

    /* Cancel: the program goes on, nothing written */
    QvFailFileCall(QV_FILE_CREATE, 1, ERROR_DISK_FULL);
    AnswerExitDialog({IDCANCEL});
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(hwnd));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("Could not write the settings file " + std::string(g_szIniFile) +
                                 "!\r\n\r\nThere is not enough space on the disk.", 0),
              0u)
        << shown[0];
    EXPECT_EQ(dir->read(INI_FILE_NAME), old);

    /* Retry after two failures: written on the third try */
    QvFailFileCall(QV_FILE_WRITE, 1, ERROR_DISK_FULL);
    QvFailFileCall(QV_FILE_CREATE, 1, ERROR_DISK_FULL);
    shown.clear();
    AnswerExitDialog({IDRETRY, IDRETRY});
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_NE(dir->read(INI_FILE_NAME).find("Bold=1\r\n"), std::string::npos);
}

TEST_F(SharedSettings, SaveElsewhereAndQuitWithoutSaving)
{
    const std::string old = "[View]\r\nBold=0\r\n[Keep]\r\nMe=1\r\n";
    StartWith(old);
    Command(IDM_VIEW_BOLD);
    /* the settings file's folder takes no new file: Save Elsewhere */
    QvFailFileCall(QV_FILE_CREATE, 1, ERROR_ACCESS_DENIED);
    QvScriptFileDialogAnswers({dir->file("elsewhere.ini")});
    AnswerExitDialog({IDC_SAVEFAILED_ELSEWHERE});
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(dir->read(INI_FILE_NAME), old);
    std::string elsewhere = dir->read("elsewhere.ini");
    EXPECT_NE(elsewhere.find("Bold=1\r\n"), std::string::npos) << elsewhere;
    EXPECT_NE(elsewhere.find("[Keep]\r\nMe=1\r\n"), std::string::npos) << elsewhere;
    EXPECT_NE(elsewhere.find("Main_Left="), std::string::npos) << elsewhere;

    /* Quit Without Saving: the program ends, the file stays as it was */
    Restart();
    Command(IDM_VIEW_COMPRESSED);
    QvFailFileCall(QV_FILE_CREATE, 1, ERROR_DISK_FULL);
    shown.clear();
    AnswerExitDialog({IDC_SAVEFAILED_QUIT});
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(dir->read(INI_FILE_NAME), old);
}

/* Temporary files of saves killed mid-way go at the next start, also from the folder of
 * the last deck, where the start saves nothing; one of a process that still runs stays. */
TEST_F(SharedSettings, StartRemovesLeftoversOfKilledSaves)
{
    pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    int status = 0;
    waitpid(ended, &status, 0);
    TempFolder decks;
    const std::string stale = ".~qv" + std::to_string(ended) + "-5f3e2a1.tmp";
    const std::string live = ".~qv" + std::to_string(getppid()) + "-5f3e2a2.tmp";
    decks.write(stale, "half a deck");
    decks.write(live, "a save in progress");
    StartWith("[Files]\r\nDeckFolder=" + decks.path() + "\r\n");
    EXPECT_FALSE(decks.exists(stale));
    EXPECT_TRUE(decks.exists(live));
}

}  // namespace
