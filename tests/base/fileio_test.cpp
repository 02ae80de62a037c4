/* fileio_test.cpp - the layer's file handles and folders with Windows' rules: CreateFileA's
 * dispositions (CREATE_NEW never follows a link), the template's permissions, WriteFile on
 * a full device, the final path through links, file locks between handles, the state
 * folder, the system's error sentences; and the safe save itself (new file, replacement,
 * devices and folders refused, an abandoned save leaving nothing). */
#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include "base_tempdir.h"
#include "safesave.h"
#include "testing.h"
#include "win32.h"

namespace fs = std::filesystem;

namespace {

// Runs the file layer and the SafeSave functions against real files. The tests that touch the disk
// make their own folder with BaseTempDir, act through Open and Write or the layer's calls, and
// check the outcome with stat, the filesystem library or ReadBytes, which uses a plain stream.
// Open fixes the sharing mode and attributes, so a test varies only access, disposition and
// template. The last error is state shared between calls, so it is read right after the call under
// test. Handles are plain values with no owner, so a test closes the ones it opens.
HANDLE Open(const std::string &path, DWORD access, DWORD disposition, HANDLE tmpl = NULL)
{
    return CreateFileA(path.c_str(), access, FILE_SHARE_READ, NULL, disposition, FILE_ATTRIBUTE_NORMAL, tmpl);
}

// True only when the call succeeds and reports the full length, so a short write counts as a
// failure. Nothing runs after WriteFile that could change the last error, so a caller may read it
// next.
bool Write(HANDLE h, const std::string &bytes)
{
    DWORD n = 0;
    return WriteFile(h, bytes.data(), (DWORD)bytes.size(), &n, NULL) && n == bytes.size();
}

// Runs a table of cases over one file name. Success is checked for its last error too:
// ERROR_ALREADY_EXISTS with a valid handle is how a caller learns that a file was already there.
TEST(FileHandles, DispositionsFollowWindows)
{
    BaseTempDir dir;
    const std::string f = dir.File("f.txt");
    struct Case {
        const char *what;
        bool exists;
        DWORD disposition;
        bool opens;
        DWORD error;          /* the last error after the call */
    } cases[] = {
        {"create new, absent", false, CREATE_NEW, true, ERROR_SUCCESS},
        {"create new, present", true, CREATE_NEW, false, ERROR_FILE_EXISTS},
        {"create always, present", true, CREATE_ALWAYS, true, ERROR_ALREADY_EXISTS},
        {"open existing, absent", false, OPEN_EXISTING, false, ERROR_FILE_NOT_FOUND},
        {"open always, absent", false, OPEN_ALWAYS, true, ERROR_SUCCESS},
        {"open always, present", true, OPEN_ALWAYS, true, ERROR_ALREADY_EXISTS},
        {"truncate existing, absent", false, TRUNCATE_EXISTING, false, ERROR_FILE_NOT_FOUND},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier rows leave a file behind, so each row starts from none. Removing an absent file
        // is no error here, which the first row relies on.
        fs::remove(f);
        if (c.exists)
            WriteBytes(f, "old");
        HANDLE h = Open(f, GENERIC_WRITE, c.disposition);
        EXPECT_EQ(h != INVALID_HANDLE_VALUE, c.opens);
        // Must come before CloseHandle. The rows expecting ERROR_SUCCESS need the call to reset
        // the code: "open always, absent" follows a row that left ERROR_FILE_NOT_FOUND.
        EXPECT_EQ(GetLastError(), c.error);
        if (h != INVALID_HANDLE_VALUE) {
            EXPECT_TRUE(CloseHandle(h));
        }
    }
    // A missing parent folder has its own code, distinct from the ERROR_FILE_NOT_FOUND of a
    // missing last name.
    EXPECT_EQ(Open(dir.File("no folder/x"), GENERIC_WRITE, CREATE_NEW), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_PATH_NOT_FOUND);
    /* a folder opens only with backup semantics, as on Windows */
    EXPECT_EQ(Open(dir.path, GENERIC_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
    EXPECT_FALSE(CloseHandle(INVALID_HANDLE_VALUE));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
}

TEST(FileHandles, CreateNewNeverFollowsALinkAndTakesTheTemplatesPermissions)
{
    BaseTempDir dir;
    WriteBytes(dir.File("victim"), "precious");
    fs::create_symlink(dir.File("victim"), dir.File("link"));
    // The link itself counts as an existing name, so the call is refused before its target is
    // touched.
    EXPECT_EQ(Open(dir.File("link"), GENERIC_WRITE, CREATE_NEW), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_EXISTS);
    // With a dangling link, following it would create "nowhere". The exists check below would
    // catch that even if the call reported failure.
    fs::create_symlink(dir.File("nowhere"), dir.File("dangling"));
    EXPECT_EQ(Open(dir.File("dangling"), GENERIC_WRITE, CREATE_NEW), INVALID_HANDLE_VALUE);
    EXPECT_FALSE(fs::exists(dir.File("nowhere")));
    EXPECT_EQ(ReadBytes(dir.File("victim")), "precious");

    WriteBytes(dir.File("private"), "x");
    // Narrowed by hand, because a file made under a common umask such as 022 would be 0644. A copy
    // with 0600 therefore took its mode from the template.
    chmod(dir.File("private").c_str(), 0600);
    HANDLE tmpl = Open(dir.File("private"), GENERIC_READ, OPEN_EXISTING);
    ASSERT_NE(tmpl, INVALID_HANDLE_VALUE);
    HANDLE h = Open(dir.File("copy"), GENERIC_WRITE, CREATE_NEW, tmpl);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
    CloseHandle(tmpl);
    struct stat st;
    ASSERT_EQ(stat(dir.File("copy").c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permissions with setuid, setgid and sticky.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST(FileHandles, WritesFlushAndTheFinalPath)
{
    BaseTempDir dir;
    fs::create_directory(dir.File("real"));
    WriteBytes(dir.File("real/f"), "");
    fs::create_symlink(dir.File("real/f"), dir.File("link"));
    HANDLE h = Open(dir.File("link"), GENERIC_WRITE, OPEN_EXISTING);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(Write(h, "abc"));
    EXPECT_TRUE(FlushFileBuffers(h));
    char path[4096];
    DWORD n = GetFinalPathNameByHandleA(h, path, sizeof path, FILE_NAME_NORMALIZED);
    // n is the length without the NUL. The expected side is made canonical as well, since the
    // temporary folder may itself be reached through a link.
    EXPECT_EQ(std::string(path, n), fs::canonical(dir.File("real/f")).string());
    // A buffer that is too small gives the size needed with the NUL: a path of 20 characters would
    // return 21.
    EXPECT_EQ(GetFinalPathNameByHandleA(h, path, 3, FILE_NAME_NORMALIZED), n + 1);
    EXPECT_TRUE(CloseHandle(h));
    EXPECT_EQ(ReadBytes(dir.File("real/f")), "abc");

    /* a real full device: the write fails with Windows' code for a full disk */
    HANDLE full = Open("/dev/full", GENERIC_WRITE, OPEN_EXISTING);
    // Not every system has /dev/full, so the check is skipped where it does not open.
    if (full != INVALID_HANDLE_VALUE) {
        EXPECT_FALSE(Write(full, std::string(8192, 'x')));
        EXPECT_EQ(GetLastError(), (DWORD)ERROR_DISK_FULL);
        CloseHandle(full);
    }
    /* a handle opened for reading writes nothing */
    HANDLE r = Open(dir.File("real/f"), GENERIC_READ, OPEN_EXISTING);
    EXPECT_FALSE(Write(r, "z"));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
    CloseHandle(r);
}

// Both handles belong to this one process, so the lock has to be owned by the handle. A lock owned
// by the process, like a classic POSIX record lock, would let b in.
TEST(FileHandles, AnExclusiveLockKeepsOtherHandlesOut)
{
    BaseTempDir dir;
    const std::string f = dir.File("lock");
    HANDLE a = Open(f, GENERIC_READ | GENERIC_WRITE, CREATE_NEW);
    HANDLE b = Open(f, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
    // Zeroed, so the offset is 0. With a length of 1 every call here names the same single byte,
    // though the file is empty.
    OVERLAPPED ov = {};
    // Without LOCKFILE_FAIL_IMMEDIATELY the refused call would wait for a lock held by this same
    // thread, and the test would hang.
    const DWORD now = LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY;
    EXPECT_TRUE(LockFileEx(a, now, 0, 1, 0, &ov));
    EXPECT_FALSE(LockFileEx(b, now, 0, 1, 0, &ov));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_LOCK_VIOLATION);
    EXPECT_TRUE(UnlockFileEx(a, 0, 1, 0, &ov));
    EXPECT_TRUE(LockFileEx(b, now, 0, 1, 0, &ov));
    CloseHandle(b);                            /* the lock goes with the handle */
    EXPECT_TRUE(LockFileEx(a, now, 0, 1, 0, &ov));
    CloseHandle(a);
}

TEST(Folders, TheStateFolderAndNewFolders)
{
    BaseTempDir dir;
    // The environment belongs to the whole process, so both variables are saved and written back
    // before the CreateDirectoryA checks. An unset one is held as an empty string.
    std::string saved = getenv("XDG_STATE_HOME") ? getenv("XDG_STATE_HOME") : "";
    // Neither "state" nor "deep" exists yet, so CSIDL_FLAG_CREATE has to make both levels.
    setenv("XDG_STATE_HOME", dir.File("state/deep").c_str(), 1);
    char path[MAX_PATH];
    EXPECT_EQ(SHGetFolderPathA(NULL, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, NULL, SHGFP_TYPE_CURRENT, path), S_OK);
    EXPECT_EQ(std::string(path), dir.File("state/deep"));
    struct stat st;
    ASSERT_EQ(stat(path, &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A relative value is passed over, and the folder is then built from HOME, which points into
    // the test's folder.
    setenv("XDG_STATE_HOME", "relative/is/ignored", 1);
    std::string home = getenv("HOME") ? getenv("HOME") : "";
    setenv("HOME", dir.path.c_str(), 1);
    /* a folder that is not there yet: its path all the same, with S_FALSE */
    EXPECT_EQ(SHGetFolderPathA(NULL, CSIDL_LOCAL_APPDATA, NULL, SHGFP_TYPE_CURRENT, path), S_FALSE);
    EXPECT_EQ(std::string(path), dir.path + "/.local/state");
    EXPECT_EQ(SHGetFolderPathA(NULL, 0x0027, NULL, SHGFP_TYPE_CURRENT, path), E_INVALIDARG);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_STATE_HOME", saved.c_str(), 1);

    EXPECT_TRUE(CreateDirectoryA(dir.File("made").c_str(), NULL));
    EXPECT_FALSE(CreateDirectoryA(dir.File("made").c_str(), NULL));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_ALREADY_EXISTS);
    // One call makes one level only: "a" is missing, so "a/b" fails.
    EXPECT_FALSE(CreateDirectoryA(dir.File("a/b").c_str(), NULL));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(GetCurrentProcessId(), (DWORD)getpid());
}

TEST(ErrorText, TheSystemsSentences)
{
    char buf[256];
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, ERROR_DISK_FULL, 0,
                             buf, sizeof buf, NULL);
    // The returned length counts the closing CR LF but not the NUL: 38 + 2 = 40 here.
    EXPECT_EQ(std::string(buf, n), "There is not enough space on the disk.\r\n");
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, NULL, 99999, 0, buf, sizeof buf, NULL), 0u);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_MR_MID_NOT_FOUND);
    // Ten bytes cannot hold the 40 characters and NUL, and the call fails instead of cutting the
    // sentence.
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, NULL, ERROR_DISK_FULL, 0, buf, 10, NULL), 0u);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INSUFFICIENT_BUFFER);
}

TEST(SafeSave, NewAndReplacedFilesAndWhatIsRefused)
{
    BaseTempDir dir;
    DWORD err = 0;
    EXPECT_EQ(SafeSaveFile(dir.File("new.txt").c_str(), "one", 3, &err), 1);
    EXPECT_EQ(ReadBytes(dir.File("new.txt")), "one");
    EXPECT_EQ(SafeSaveFile(dir.File("new.txt").c_str(), "two!", 4, &err), 1);
    EXPECT_EQ(ReadBytes(dir.File("new.txt")), "two!");
    EXPECT_EQ(SafeSaveFile(dir.path.c_str(), "x", 1, &err), 0);
    EXPECT_EQ(err, (DWORD)ERROR_ACCESS_DENIED);
    EXPECT_EQ(SafeSaveFile("/dev/null", "x", 1, &err), 0);
    EXPECT_EQ(err, (DWORD)ERROR_ACCESS_DENIED);
    EXPECT_EQ(SafeSaveFile("", "x", 1, &err), 0);
    EXPECT_EQ(err, (DWORD)ERROR_INVALID_PARAMETER);

    /* larger than one chunk, in many small writes */
    {
        SafeSave ss;
        ASSERT_EQ(SafeSaveBegin(&ss, dir.File("big.txt").c_str()), 1);
        // Each line is 11 bytes, "line ", five digits and a newline, so 20000 lines make the
        // 220000 bytes checked below.
        for (int i = 0; i < 20000; i++)
            ASSERT_EQ(SafeSaveFormat(&ss, "line %05d\n", i), 1);
        EXPECT_EQ(SafeSaveEnd(&ss, 1), 1);
    }
    EXPECT_EQ(ReadBytes(dir.File("big.txt")).size(), 220000u);

    /* an abandoned save (the caller failed, or forgot) leaves the old file and no other */
    {
        SafeSave ss;
        ASSERT_EQ(SafeSaveBegin(&ss, dir.File("new.txt").c_str()), 1);
        SafeSaveString(&ss, "half");
        EXPECT_EQ(SafeSaveEnd(&ss, 0), 0);
        // Never passed to SafeSaveEnd, so leaving the scope alone has to discard it. The second
        // argument 0 above is the explicit way to abandon a save.
        SafeSave forgotten;
        ASSERT_EQ(SafeSaveBegin(&forgotten, dir.File("new.txt").c_str()), 1);
        SafeSaveString(&forgotten, "half");
    }
    EXPECT_EQ(ReadBytes(dir.File("new.txt")), "two!");
    // Only new.txt and big.txt may remain. A working file left by a refused or abandoned save
    // would raise the count.
    int files = 0;
    for (const auto &e : fs::directory_iterator(dir.path)) {
        (void)e;
        files++;
    }
    EXPECT_EQ(files, 2);
}

}  // namespace
