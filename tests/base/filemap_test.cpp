/* filemap_test.cpp - the layer's read-only file mappings with Windows' rules: a view shows
 * the file's bytes and outlives both handles, a replaced file leaves an open view as it
 * was, and the refusals (an empty file, a handle without read access, writing access,
 * unaligned offsets, a view past the end, unknown addresses). */
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "base_tempdir.h"
#include "win32.h"

namespace {

// Maps files written by the test and compares the views with the bytes kept in memory. The path is
// file handle, mapping handle, then view, and each stage is checked both for what it gives and for
// what it refuses. The order of closing, replacing and unmapping is itself under test, so moving
// those calls changes what is proved. The access parameter lets one test open a file without read
// access.
HANDLE OpenForReading(const std::string &path, DWORD access = GENERIC_READ)
{
    return CreateFileA(path.c_str(), access, FILE_SHARE_READ, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
}

TEST(FileMapping, ViewShowsTheFileAndOutlivesItsHandles)
{
    BaseTempDir dir;
    const std::string f = dir.File("cards.qv");
    std::string bytes(200000, 'x');
    // Marks every seventh byte with a value that depends on its position, such as 7 at offset 7
    // and 1 at offset 252, so a view that starts at the wrong place does not compare equal.
    for (size_t i = 0; i < bytes.size(); i += 7)
        bytes[i] = (char)(i % 251);
    WriteBytes(f, bytes);

    HANDLE h = OpenForReading(f);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    LARGE_INTEGER size;
    ASSERT_TRUE(GetFileSizeEx(h, &size));
    EXPECT_EQ(size.QuadPart, (LONGLONG)bytes.size());
    HANDLE hMap = CreateFileMappingA(h, NULL, PAGE_READONLY, 0, 0, NULL);
    ASSERT_NE(hMap, (HANDLE)NULL);
    // A length of 0 maps up to the end. The second view starts at 65536 because an offset must be
    // a multiple of Windows' 64 KB granularity.
    const char *view = (const char *)MapViewOfFile(hMap, FILE_MAP_READ, 0, 0, 0);
    const char *tail = (const char *)MapViewOfFile(hMap, FILE_MAP_READ, 0, 65536, 1000);
    EXPECT_TRUE(CloseHandle(hMap));
    EXPECT_TRUE(CloseHandle(h));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(0, memcmp(view, bytes.data(), bytes.size()));
    EXPECT_EQ(0, memcmp(tail, bytes.data() + 65536, 1000));

    /* the program's saves replace a file whole: a view keeps showing the old bytes */
    WriteBytes(f + ".new", "replaced");
    // The move puts another file under the name. Writing into the old file in place could change
    // the bytes the view shows.
    ASSERT_TRUE(MoveFileExA((f + ".new").c_str(), f.c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(0, memcmp(view, bytes.data(), bytes.size()));

    EXPECT_TRUE(UnmapViewOfFile(view));
    EXPECT_TRUE(UnmapViewOfFile(tail));
    EXPECT_FALSE(UnmapViewOfFile(view));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_ADDRESS);
}

TEST(FileMapping, RefusalsFollowWindows)
{
    BaseTempDir dir;
    const std::string empty = dir.File("empty"), some = dir.File("some");
    WriteBytes(empty, "");
    WriteBytes(some, "twelve bytes");

    HANDLE h = OpenForReading(empty);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(CreateFileMappingA(h, NULL, PAGE_READONLY, 0, 0, NULL), (HANDLE)NULL);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_INVALID);
    CloseHandle(h);

    h = OpenForReading(some, 0);   /* opened for its attributes only */
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(CreateFileMappingA(h, NULL, PAGE_READONLY, 0, 0, NULL), (HANDLE)NULL);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
    CloseHandle(h);

    h = OpenForReading(some);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // The file has 12 bytes, and a read-only mapping cannot grow it to 13.
    EXPECT_EQ(CreateFileMappingA(h, NULL, PAGE_READONLY, 0, 13, NULL), (HANDLE)NULL);
    EXPECT_EQ(CreateFileMappingA(h, NULL, PAGE_READONLY, 0, 0, "named"), (HANDLE)NULL);
    EXPECT_EQ(CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READONLY, 0, 0, NULL), (HANDLE)NULL);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
    HANDLE hMap = CreateFileMappingA(h, NULL, PAGE_READONLY, 0, 0, NULL);
    ASSERT_NE(hMap, (HANDLE)NULL);
    struct Case {
        const char *what;
        DWORD access, offset;
        SIZE_T bytes;
        DWORD error;
    } cases[] = {
        {"write access", FILE_MAP_READ | 0x0002, 0, 0, ERROR_ACCESS_DENIED},
        {"unaligned offset", FILE_MAP_READ, 4, 0, ERROR_MAPPED_ALIGNMENT},
        {"offset past the end", FILE_MAP_READ, 65536, 0, ERROR_INVALID_PARAMETER},
        {"more bytes than the file", FILE_MAP_READ, 0, 13, ERROR_INVALID_PARAMETER},
    };
    // Each row breaks one rule only: 65536 is aligned, so it is refused for lying past the 12
    // bytes, while 4 lies inside them and is refused for alignment.
    for (const Case &c : cases) {
        EXPECT_EQ(MapViewOfFile(hMap, c.access, 0, c.offset, c.bytes), nullptr) << c.what;
        EXPECT_EQ(GetLastError(), c.error) << c.what;
    }
    const char *view = (const char *)MapViewOfFile(hMap, FILE_MAP_READ, 0, 0, 12);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(std::string(view, 12), "twelve bytes");
    EXPECT_TRUE(CloseHandle(hMap));
    // The handle is dead after the first close, so closing and mapping through it both fail, yet
    // the earlier view can still be unmapped.
    EXPECT_FALSE(CloseHandle(hMap));
    EXPECT_EQ(MapViewOfFile(hMap, FILE_MAP_READ, 0, 0, 0), nullptr);
    EXPECT_TRUE(UnmapViewOfFile(view));
    CloseHandle(h);
}

} // namespace
