/* filebytes_test.cpp - the program's file reading takes regular files only and within a
 * bound: a pipe without a writer is refused at once (its opening does not wait), a link to
 * a device is refused before anything is read, and a sparse file of 2 GB is refused by its
 * size without being read; a file under the bound comes whole. */
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "filebytes.h"
#include "support/temp_folder.h"
#include "win32.h"

namespace {

TEST(FileBytes, OnlyRegularFilesWithinTheBoundAreRead)
{
    TempFolder dir;
    dir.write("small.txt", "line 1\r\nline 2\n");
    ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", dir.file("zero").c_str()), 0);
    dir.write("sparse", "");
    ASSERT_EQ(truncate(dir.file("sparse").c_str(), (off_t)2 << 30), 0);   /* 2 GB of nothing */
    dir.write("ten", "0123456789");

    const struct {
        std::string path;
        size_t max;
        int ok;
        DWORD error;
    } cases[] = {
        {dir.file("small.txt"), QV_FILE_BYTES_MAX, 1, ERROR_SUCCESS},
        {dir.file("ten"), 10, 1, ERROR_SUCCESS},
        {dir.file("ten"), 9, 0, ERROR_FILE_TOO_LARGE},
        {dir.file("pipe"), QV_FILE_BYTES_MAX, 0, ERROR_BAD_FILE_TYPE},
        {dir.file("zero"), QV_FILE_BYTES_MAX, 0, ERROR_BAD_FILE_TYPE},
        {"/dev/null", QV_FILE_BYTES_MAX, 0, ERROR_BAD_FILE_TYPE},
        {dir.path(), QV_FILE_BYTES_MAX, 0, ERROR_BAD_FILE_TYPE},
        {dir.file("sparse"), QV_FILE_BYTES_MAX, 0, ERROR_FILE_TOO_LARGE},
        {dir.file("missing"), QV_FILE_BYTES_MAX, 0, ERROR_FILE_NOT_FOUND},
    };
    for (const auto &c : cases) {
        std::string bytes = "left over";
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(ReadFileBytes(c.path.c_str(), &bytes, c.max), c.ok) << c.path;
        if (c.ok) {
            EXPECT_EQ(bytes, dir.read(c.path.substr(c.path.rfind('/') + 1))) << c.path;
        } else {
            EXPECT_EQ(GetLastError(), c.error) << c.path;
            EXPECT_EQ(bytes, "") << c.path;
        }
        FILE *fp = OpenRegularFile(c.path.c_str());
        EXPECT_EQ(fp != NULL, c.ok || c.error == ERROR_FILE_TOO_LARGE) << c.path;
        if (fp)
            fclose(fp);
    }
}

} // namespace
