/* files_test.cpp - directory enumeration with wildcards, sizes and last-write times, file
 * times as calendar dates, and the file operations (delete, move, copy, attributes,
 * current, temporary and program paths) with their Windows error codes. */
#include <gtest/gtest.h>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include "base_tempdir.h"
#include "win32.h"

namespace {

// Checks folder searches, time conversion and file operations on a small known set of files.
// FilesTest builds that set anew for each of its tests, and Find turns a search into a list of
// names that can be compared whole. Times are handled as single 64-bit counts of 100 ns since
// 1601, which Ticks and FromTicks convert to and from the two halves of a FILETIME. Error codes
// are read straight after the failing call, before another call can replace them.
uint64_t Ticks(const FILETIME &ft) { return ((uint64_t)ft.dwHighDateTime << 32) | ft.dwLowDateTime; }

// The reverse of Ticks: 0x8000000000000000 becomes a high half of 0x80000000 and a low half of 0.
FILETIME FromTicks(uint64_t v)
{
    FILETIME ft;
    ft.dwLowDateTime = (DWORD)(v & 0xffffffffu);
    ft.dwHighDateTime = (DWORD)(v >> 32);
    return ft;
}

// Sets the access time and the modification time to the same moment, since utimensat takes them as
// a pair.
void SetMtime(const std::string &path, time_t sec, long nsec)
{
    struct timespec t[2] = {{sec, nsec}, {sec, nsec}};
    utimensat(AT_FDCWD, path.c_str(), t, 0);
}

/* Every name FindFirstFileA/FindNextFileA give for pattern, in order. */
std::vector<std::string> Find(const std::string &pattern, DWORD *error = nullptr)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(pattern.c_str(), &fd);
    // No search was opened, so there is nothing to close, and the error tells why.
    if (h == INVALID_HANDLE_VALUE) {
        if (error)
            *error = GetLastError();
        return names;
    }
    // FindFirstFileA has already filled in the first entry, so it is stored before the next one is
    // asked for.
    do
        names.push_back(fd.cFileName);
    while (FindNextFileA(h, &fd));
    // Read before FindClose, which could change it. After a full run it is the code that ended the
    // loop.
    if (error)
        *error = GetLastError();
    EXPECT_TRUE(FindClose(h));
    return names;
}

struct FilesTest : ::testing::Test {
    BaseTempDir dir;
    void SetUp() override
    {
        // Each file holds its own name, so a.dat has 5 bytes and a moved or copied file can be
        // traced to its source. The folder g.dat is there to show that searches give folders too.
        for (const char *n : {"a.dat", "B.DAT", "c.Dat", "d.dat.bak", "e.txt", "f.data", "TARVO Cards.qv"})
            WriteBytes(dir.File(n), n);
        std::filesystem::create_directory(dir.File("g.dat"));
    }
};

} // namespace

TEST_F(FilesTest, PatternsMatchWithoutRegardToCaseInNameOrder)
{
    // The order ignores case as well: plain byte order would put B.DAT before a.dat. "*.dat" takes
    // neither f.data nor d.dat.bak, so the pattern must match the whole name.
    struct Case {
        const char *pattern;
        std::vector<std::string> names;
    } cases[] = {
        {"*.dat", {"a.dat", "B.DAT", "c.Dat", "g.dat"}},
        {"*.DAT", {"a.dat", "B.DAT", "c.Dat", "g.dat"}},
        {"?.dat", {"a.dat", "B.DAT", "c.Dat", "g.dat"}},
        {"*.dat*", {"a.dat", "B.DAT", "c.Dat", "d.dat.bak", "f.data", "g.dat"}},
        {"b*", {"B.DAT"}},
        {"*.*", {".", "..", "a.dat", "B.DAT", "c.Dat", "d.dat.bak", "e.txt", "f.data", "g.dat", "TARVO Cards.qv"}},
        {"TARVO Cards.qv", {"TARVO Cards.qv"}},
        {"tarvo cards.QV", {"TARVO Cards.qv"}},
        {"*a*.?", {}},
        {"*s.qv", {"TARVO Cards.qv"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern);
        DWORD err = 0;
        EXPECT_EQ(Find(dir.File(c.pattern), &err), c.names);
        // A search that found something ends with ERROR_NO_MORE_FILES, while one without a match
        // fails at the first call.
        EXPECT_EQ(err, c.names.empty() ? (DWORD)ERROR_FILE_NOT_FOUND : (DWORD)ERROR_NO_MORE_FILES);
    }
    DWORD err = 0;
    EXPECT_TRUE(Find(dir.File("missing folder/*.dat"), &err).empty());
    EXPECT_EQ(err, (DWORD)ERROR_PATH_NOT_FOUND);
}

TEST_F(FilesTest, EntriesCarryAttributesSizeAndLastWriteTime)
{
    /* 2001-02-03 04:05:06.007 UTC, a Saturday */
    SetMtime(dir.File("a.dat"), 981173106, 7000000);
    // One second later than a.dat, to give CompareFileTime a strict order below.
    SetMtime(dir.File("B.DAT"), 981173107, 0);
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(dir.File("*.dat").c_str(), &fd);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(fd.cFileName, "a.dat");
    EXPECT_EQ(fd.nFileSizeLow, 5u);
    EXPECT_EQ(fd.nFileSizeHigh, 0u);
    EXPECT_EQ(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    // 11644473600 is the number of seconds from 1601 to 1970. The sum is scaled to 100 ns units,
    // and the 7 ms add 70000 of them.
    EXPECT_EQ(Ticks(fd.ftLastWriteTime), (981173106ull + 11644473600ull) * 10000000ull + 70000ull);
    SYSTEMTIME st;
    ASSERT_TRUE(FileTimeToSystemTime(&fd.ftLastWriteTime, &st));
    EXPECT_EQ(st.wYear, 2001);
    EXPECT_EQ(st.wMonth, 2);
    EXPECT_EQ(st.wDay, 3);
    EXPECT_EQ(st.wDayOfWeek, 6);
    EXPECT_EQ(st.wHour, 4);
    EXPECT_EQ(st.wMinute, 5);
    EXPECT_EQ(st.wSecond, 6);
    EXPECT_EQ(st.wMilliseconds, 7);
    // Copied out because the next FindNextFileA overwrites fd.
    FILETIME first = fd.ftLastWriteTime;
    ASSERT_TRUE(FindNextFileA(h, &fd));
    EXPECT_STREQ(fd.cFileName, "B.DAT");
    EXPECT_EQ(CompareFileTime(&first, &fd.ftLastWriteTime), -1);
    EXPECT_EQ(CompareFileTime(&fd.ftLastWriteTime, &first), 1);
    EXPECT_EQ(CompareFileTime(&first, &first), 0);
    // Steps over c.Dat to reach g.dat, the last match.
    ASSERT_TRUE(FindNextFileA(h, &fd));
    ASSERT_TRUE(FindNextFileA(h, &fd));
    EXPECT_STREQ(fd.cFileName, "g.dat");
    EXPECT_NE(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_FALSE(FindNextFileA(h, &fd));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_NO_MORE_FILES);
    EXPECT_TRUE(FindClose(h));
    EXPECT_FALSE(FindClose(INVALID_HANDLE_VALUE));
}

TEST(FileTimes, CalendarDates)
{
    // Covers both ends of the leap rule: 2000 has a 29 February, while in 2100 the 28th is the
    // month's last day. The last row's 9999999 units give 999 ms, so the rest is cut off and not
    // rounded up into March.
    struct Case {
        uint64_t ticks;
        int y, mo, dow, d, h, mi, s, ms;
    } cases[] = {
        {0, 1601, 1, 1, 1, 0, 0, 0, 0},                                     /* a Monday */
        {116444736000000000ull, 1970, 1, 4, 1, 0, 0, 0, 0},                 /* a Thursday */
        {(951827696ull + 11644473600ull) * 10000000ull + 7890000ull, 2000, 2, 2, 29, 12, 34, 56, 789},
        {(4107542399ull + 11644473600ull) * 10000000ull + 9999999ull, 2100, 2, 0, 28, 23, 59, 59, 999},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ticks);
        FILETIME ft = FromTicks(c.ticks);
        SYSTEMTIME st;
        ASSERT_TRUE(FileTimeToSystemTime(&ft, &st));
        EXPECT_EQ(st.wYear, c.y);
        EXPECT_EQ(st.wMonth, c.mo);
        EXPECT_EQ(st.wDayOfWeek, c.dow);
        EXPECT_EQ(st.wDay, c.d);
        EXPECT_EQ(st.wHour, c.h);
        EXPECT_EQ(st.wMinute, c.mi);
        EXPECT_EQ(st.wSecond, c.s);
        EXPECT_EQ(st.wMilliseconds, c.ms);
    }
    // A count with the top bit set is out of range and is refused.
    FILETIME bad = FromTicks(0x8000000000000000ull);
    SYSTEMTIME st;
    EXPECT_FALSE(FileTimeToSystemTime(&bad, &st));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
}

TEST(FileTimes, ClockAndCalendarAgree)
{
    SYSTEMTIME utc, local;
    GetSystemTime(&utc);
    GetLocalTime(&local);
    EXPECT_GE(utc.wYear, 2024);
    EXPECT_TRUE(utc.wMonth >= 1 && utc.wMonth <= 12 && utc.wDay >= 1 && utc.wDay <= 31);
    EXPECT_TRUE(local.wHour < 24 && local.wDayOfWeek < 7);
    DWORD t0 = GetTickCount();
    Sleep(20);
    // The unsigned difference stays right when the 32-bit counter wraps: from 0xFFFFFFF0 to 0x10
    // gives 32.
    EXPECT_GE(GetTickCount() - t0, 20u);
}

// The steps build on each other: the files left by one move are the sources and targets of the
// next, so their order matters.
TEST_F(FilesTest, DeleteMoveAndCopy)
{
    EXPECT_TRUE(DeleteFileA(dir.File("e.txt").c_str()));
    EXPECT_FALSE(std::filesystem::exists(dir.File("e.txt")));
    EXPECT_FALSE(DeleteFileA(dir.File("e.txt").c_str()));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(DeleteFileA(dir.File("nofolder/e.txt").c_str()));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_PATH_NOT_FOUND);
    // A folder is not deleted by this call, and the code differs from that of a missing name.
    EXPECT_FALSE(DeleteFileA(dir.File("g.dat").c_str()));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);

    /* a move onto an existing file needs MOVEFILE_REPLACE_EXISTING */
    EXPECT_FALSE(MoveFileExA(dir.File("a.dat").c_str(), dir.File("B.DAT").c_str(), 0));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_ALREADY_EXISTS);
    // A refused move must leave both files as they were, so both contents are read.
    EXPECT_EQ(ReadBytes(dir.File("a.dat")), "a.dat");
    EXPECT_EQ(ReadBytes(dir.File("B.DAT")), "B.DAT");
    EXPECT_TRUE(MoveFileExA(dir.File("a.dat").c_str(), dir.File("B.DAT").c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    EXPECT_FALSE(std::filesystem::exists(dir.File("a.dat")));
    EXPECT_EQ(ReadBytes(dir.File("B.DAT")), "a.dat");
    // The target is absent, so no flag is needed. B.DAT is gone afterwards, which the next call
    // uses as its missing source.
    EXPECT_TRUE(MoveFileExA(dir.File("B.DAT").c_str(), dir.File("new.dat").c_str(), 0));
    EXPECT_FALSE(MoveFileExA(dir.File("B.DAT").c_str(), dir.File("x.dat").c_str(), 0));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);

    /* copies keep the last-write time; an existing target is kept when asked */
    SetMtime(dir.File("c.Dat"), 1000000000, 0);
    // TRUE means fail if the target exists. The later copy to copy.dat passes TRUE too and
    // succeeds, as that name is free.
    EXPECT_FALSE(CopyFileA(dir.File("c.Dat").c_str(), dir.File("new.dat").c_str(), TRUE));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_EXISTS);
    EXPECT_EQ(ReadBytes(dir.File("new.dat")), "a.dat");
    EXPECT_TRUE(CopyFileA(dir.File("c.Dat").c_str(), dir.File("new.dat").c_str(), FALSE));
    EXPECT_EQ(ReadBytes(dir.File("new.dat")), "c.Dat");
    EXPECT_TRUE(CopyFileA(dir.File("c.Dat").c_str(), dir.File("copy.dat").c_str(), TRUE));
    std::vector<std::string> names = Find(dir.File("copy.dat"));
    ASSERT_EQ(names.size(), 1u);
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(dir.File("copy.dat").c_str(), &fd);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Ticks(fd.ftLastWriteTime), (1000000000ull + 11644473600ull) * 10000000ull);
    FindClose(h);
    EXPECT_FALSE(CopyFileA(dir.File("none").c_str(), dir.File("none2").c_str(), FALSE));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);
    /* no temporary files left behind by the copies */
    EXPECT_EQ(Find(dir.File("*qvtmp*")).size(), 0u);
}

TEST_F(FilesTest, AttributesAndFolders)
{
    // A plain file reports FILE_ATTRIBUTE_NORMAL and not 0.
    EXPECT_EQ(GetFileAttributesA(dir.File("e.txt").c_str()), (DWORD)FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(GetFileAttributesA(dir.File("g.dat").c_str()), (DWORD)FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributesA(dir.File("nothing").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(GetFileAttributesA(dir.File("nothing/x").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_PATH_NOT_FOUND);

    char before[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(sizeof before, before);
    ASSERT_GT(n, 0u);
    EXPECT_EQ(n, std::strlen(before));
    /* too small: the size needed, NUL included, and the buffer untouched */
    char small[2] = {'#', '#'};
    EXPECT_EQ(GetCurrentDirectoryA(sizeof small, small), n + 1);
    EXPECT_EQ(small[0], '#');

    // The current folder is process-wide, so it is put back further down, before the fixture
    // removes this one.
    ASSERT_TRUE(SetCurrentDirectoryA(dir.path.c_str()));
    char now[MAX_PATH];
    GetCurrentDirectoryA(sizeof now, now);
    // The system may report the folder with links resolved, so the expected path is made
    // canonical.
    EXPECT_EQ(std::filesystem::path(now), std::filesystem::canonical(dir.path));
    EXPECT_EQ(Find("*.txt"), std::vector<std::string>{"e.txt"}); /* no folder: the current one */
    // e.txt exists in the current folder but is a file, hence ERROR_DIRECTORY and not a "not
    // found" code.
    EXPECT_FALSE(SetCurrentDirectoryA("e.txt"));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_DIRECTORY);
    ASSERT_TRUE(SetCurrentDirectoryA(before));

    char tmp[MAX_PATH];
    DWORD t = GetTempPathA(sizeof tmp, tmp);
    ASSERT_GT(t, 0u);
    // The path ends with a separator, so a file name can be appended directly.
    EXPECT_EQ(tmp[t - 1], QV_PATH_SEP);
    EXPECT_NE(GetFileAttributesA(tmp) & FILE_ATTRIBUTE_DIRECTORY, 0u);

    char exe[MAX_PATH];
    DWORD e = GetModuleFileNameA(nullptr, exe, sizeof exe);
    ASSERT_GT(e, 0u);
    EXPECT_NE(GetFileAttributesA(exe), INVALID_FILE_ATTRIBUTES);
    char cut[5];
    // Unlike GetCurrentDirectoryA, this call fills a short buffer: it returns the buffer size, 5,
    // and leaves the first 4 characters and a NUL.
    EXPECT_EQ(GetModuleFileNameA(nullptr, cut, sizeof cut), 5u);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(std::string(cut), std::string(exe, 4));
}
