/* save_leftovers_test.cpp - what a safe save tells apart and cleans up: a save whose
 * folder the disk did not confirm after the rename (the new file in place, reported apart
 * from a failure); temporary files of saves killed mid-way, removed when their process no
 * longer runs and never while it does; the identity of a file (GetFileInformationByHandle)
 * and whether a process runs (OpenProcess), on which both rest. */
#include <gtest/gtest.h>
#include <filesystem>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include "base_tempdir.h"
#include "safesave.h"
#include "testing.h"
#include "win32.h"

namespace fs = std::filesystem;

namespace {

/* The id of a process that has ended and been waited for: no process has it now (ids are
 * not given out again at once). */
DWORD EndedProcessId()
{
    pid_t pid = fork();
    if (pid == 0)
        _exit(0);
    int status = 0;
    waitpid(pid, &status, 0);
    return (DWORD)pid;
}

std::set<std::string> Names(const std::string &folder)
{
    std::set<std::string> out;
    for (const auto &e : fs::directory_iterator(folder))
        out.insert(e.path().filename().string());
    return out;
}

TEST(SafeSaveOutcome, AFailedFolderFlushAfterTheRenameIsSavedButUnconfirmed)
{
    BaseTempDir dir;
    std::string path = dir.File("f.txt");
    WriteBytes(path, "old");
    DWORD err = 0;
    QvFailFileCall(QV_FILE_SYNC_FOLDER, 1, ERROR_IO_DEVICE);
    EXPECT_EQ(SafeSaveFile(path.c_str(), "new", 3, &err), SAFE_SAVE_UNCONFIRMED);
    EXPECT_EQ(err, (DWORD)ERROR_IO_DEVICE);
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(Names(dir.path), std::set<std::string>{"f.txt"});

    /* a failure before the rename is a failure, whatever comes after */
    QvFailFileCall(QV_FILE_MOVE, 1, ERROR_IO_DEVICE);
    EXPECT_EQ(SafeSaveFile(path.c_str(), "newer", 5, &err), SAFE_SAVE_FAILED);
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(SafeSaveFile(path.c_str(), "newer", 5, &err), SAFE_SAVE_DONE);
    QvClearFileFailures();
}

TEST(SafeSaveLeftovers, OnlyFilesOfEndedProcessesAreRemoved)
{
    BaseTempDir dir;
    const std::string ended = std::to_string(EndedProcessId());
    const std::string own = std::to_string(getpid());
    const std::string parent = std::to_string(getppid());   /* runs while this test does */
    struct Case { std::string name; bool removed; } cases[] = {
        {".~qv" + ended + "-1a2b3c1.tmp", true},
        {".~qv" + ended + "-ff7.tmp", true},
        {".~qv" + own + "-1a2b3c2.tmp", false},        /* a save of this process */
        {".~qv" + parent + "-1a2b3c3.tmp", false},     /* another process that runs */
        {".~qv1-1a2b3c4.tmp", false},                  /* id 1 always runs */
        {".~qv" + ended + "-1a2b3c.txt", false},       /* not our name */
        {".~qv" + ended + "-XYZ.tmp", false},
        {".~qv" + ended + ".tmp", false},
        {".~qv-1a.tmp", false},
        {"~qv" + ended + "-1a.tmp", false},
        {"deck.tmp", false},
    };
    std::set<std::string> kept;
    for (const Case &c : cases) {
        WriteBytes(dir.File(c.name), "partial");
        if (!c.removed)
            kept.insert(c.name);
    }
    fs::create_directory(dir.File(".~qv" + ended + "-abc.tmp"));   /* a folder is no save */
    kept.insert(".~qv" + ended + "-abc.tmp");

    EXPECT_EQ(SafeSaveSweep(dir.path.c_str()), 2);
    EXPECT_EQ(Names(dir.path), kept);

    /* the next save in the folder removes them too */
    WriteBytes(dir.File(cases[0].name), "partial");
    ASSERT_EQ(SafeSaveFile(dir.File("deck.deck").c_str(), "x", 1, NULL), SAFE_SAVE_DONE);
    kept.insert("deck.deck");
    EXPECT_EQ(Names(dir.path), kept);
}

TEST(SafeSaveLeftovers, ProcessesAndFileIdentity)
{
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, GetCurrentProcessId());
    ASSERT_NE(h, (HANDLE)NULL);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(h, &code));
    EXPECT_EQ(code, (DWORD)STILL_ACTIVE);
    EXPECT_TRUE(CloseHandle(h));
    EXPECT_EQ(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, EndedProcessId()), (HANDLE)NULL);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);

    /* the same file through two names; another file of the same size and time is not it;
     * a file replaced by a save is another file */
    BaseTempDir dir;
    WriteBytes(dir.File("a"), "same");
    fs::create_hard_link(dir.File("a"), dir.File("b"));
    auto info = [](const std::string &path) {
        BY_HANDLE_FILE_INFORMATION fi;
        memset(&fi, 0, sizeof fi);
        HANDLE f = CreateFileA(path.c_str(), 0, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
        EXPECT_NE(f, INVALID_HANDLE_VALUE) << path;
        EXPECT_TRUE(GetFileInformationByHandle(f, &fi));
        CloseHandle(f);
        return fi;
    };
    BY_HANDLE_FILE_INFORMATION a = info(dir.File("a")), b = info(dir.File("b"));
    EXPECT_EQ(a.nFileSizeLow, 4u);
    EXPECT_EQ(a.nNumberOfLinks, 2u);
    EXPECT_EQ(a.nFileIndexLow, b.nFileIndexLow);
    EXPECT_EQ(a.dwVolumeSerialNumber, b.dwVolumeSerialNumber);
    ASSERT_EQ(SafeSaveFile(dir.File("a").c_str(), "same", 4, NULL), SAFE_SAVE_DONE);
    BY_HANDLE_FILE_INFORMATION c = info(dir.File("a"));
    EXPECT_FALSE(c.nFileIndexLow == a.nFileIndexLow && c.nFileIndexHigh == a.nFileIndexHigh);
    EXPECT_FALSE(GetFileInformationByHandle(INVALID_HANDLE_VALUE, &c));
}

}  // namespace
