/* help_hostile_test.cpp - help files made to hurt the viewer: markup nested without end, a
 * table of thousands of cells, tables left open so that each lies in the one before, more images than a help file has, a file of many megabytes, a help file that is a pipe or a link to a device, and images that
 * lie outside the help folder, are devices or pipes, or are far too large.  Each is refused
 * (the help file) or shows nothing (the image), and nothing waits for a pipe's writer. */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "commands_fixture.h"
#include "filebytes.h"
#include "platform/qt/help_viewer.h"
#include "support/program/running_program.h"
#include "support/temp_folder.h"
#include "testing.h"

namespace {

const char kPage[] = "<html><head><title>Hostile</title></head><body><h1>Images</h1><p>text</p>";

TEST(HostileHelp, FilesTheViewerCannotLayOutOrMustNotReadAreRefused)
{
    TempFolder dir;
    std::string nested = "<html><body>";
    for (int i = 0; i < 5000; i++)
        nested += "<b>";
    nested += "deep";
    dir.write("nested.hlp", nested);
    std::string cells = "<table>";
    for (int i = 0; i < 2000; i++)
        cells += "<tr><td>a</td><td>b</td></tr>";
    dir.write("cells.hlp", cells + "</table>");
    /* a help file's sections, each with a table whose end tag is misspelt: the document
     * engine keeps every table open, so each section's table lies in the one before, and
     * laying 16 of them out took minutes */
    std::string tables = kPage;
    for (int i = 0; i < 16; i++)
        tables += "<h2>Section</h2><table><tr><th>Key</th></tr><tr><td>0</td><td>cell</td></tr></tablqe>\n";
    dir.write("tables.hlp", tables);
    std::string images = kPage;
    for (int i = 0; i < 101; i++)
        images += "<img src=\"pic.bmp\">";
    dir.write("images.hlp", images);
    std::string big = kPage;
    while (big.size() < ((size_t)2 << 20))
        big += "<p>A paragraph of the help file that is far longer than any the program ships.</p>\n";
    dir.write("big.hlp", big);
    ASSERT_EQ(truncate(dir.file("big.hlp").c_str(), (off_t)26 << 20), 0);   /* 26 MB, sparse */
    ASSERT_EQ(mkfifo(dir.file("pipe.hlp").c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", dir.file("zero.hlp").c_str()), 0);
    std::string fine = std::string(kPage) + "<b><i>shallow</i></b>";
    for (int i = 0; i < 6; i++)  /* tables within tables, as deep as a help file may have them */
        fine += "<table><tr><td>key</td><td>";
    fine += "innermost";
    for (int i = 0; i < 6; i++)
        fine += "</td></tr></table>";
    dir.write("fine.hlp", fine + "</body></html>");

    const struct {
        const char *name;
        DWORD error;
    } refused[] = {{"nested.hlp", ERROR_BAD_FORMAT}, {"cells.hlp", ERROR_BAD_FORMAT},
                   {"tables.hlp", ERROR_BAD_FORMAT},
                   {"images.hlp", ERROR_BAD_FORMAT}, {"big.hlp", ERROR_FILE_TOO_LARGE},
                   {"pipe.hlp", 0}, {"zero.hlp", 0}};
    for (const auto &c : refused) {
        QvCloseHelpViewers();
        SetLastError(ERROR_SUCCESS);
        EXPECT_FALSE(WinHelpA(NULL, dir.file(c.name).c_str(), HELP_CONTENTS, 0)) << c.name;
        if (c.error) {
            EXPECT_EQ(GetLastError(), c.error) << c.name;
        }
        EXPECT_EQ(QvHelpViewerCount(), 0) << c.name;
    }
    ASSERT_TRUE(WinHelpA(NULL, dir.file("fine.hlp").c_str(), HELP_CONTENTS, 0));
    EXPECT_NE(QvHelpViewerText(0).find("shallow"), std::string::npos);
    EXPECT_NE(QvHelpViewerText(0).find("innermost"), std::string::npos);
    QvCloseHelpViewers();
}

TEST(HostileHelp, OnlyRegularFilesOfTheHelpFolderWithinTheirBoundAreShown)
{
    TempFolder outside;
    std::string bmp = outside.file("outside.bmp");
    std::filesystem::copy_file(std::filesystem::path(SourceDir()) / "data" / "backs.bmp", bmp);
    TempFolder top;
    std::string help = top.path() + "/help";
    ASSERT_EQ(mkdir(help.c_str(), 0700), 0);
    std::filesystem::copy_file(bmp, help + "/inside.bmp");
    std::filesystem::copy_file(bmp, top.file("beside.bmp"));
    ASSERT_EQ(symlink(bmp.c_str(), (help + "/link.bmp").c_str()), 0);
    ASSERT_EQ(symlink("/dev/zero", (help + "/zero.bmp").c_str()), 0);
    ASSERT_EQ(mkfifo((help + "/pipe.bmp").c_str(), 0600), 0);
    { /* far larger than any image of a help file; sparse */
        FILE *f = fopen((help + "/huge.bmp").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fclose(f);
        ASSERT_EQ(truncate((help + "/huge.bmp").c_str(), (off_t)100 << 20), 0);
    }
    const char *const shown[] = {"inside.bmp"};
    const std::string refused[] = {"../beside.bmp", bmp, "file://" + bmp, "link.bmp", "zero.bmp",
                                   "/dev/zero", "pipe.bmp", "huge.bmp"};
    std::string page = kPage;
    for (const char *s : shown)
        page += std::string("<img src=\"") + s + "\">";
    for (const std::string &s : refused)
        page += "<img src=\"" + s + "\">";
    page += "</body></html>";
    std::string path = help + "/images.hlp";
    FILE *f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fwrite(page.data(), 1, page.size(), f);
    fclose(f);

    QvCloseHelpViewers();
    ASSERT_TRUE(WinHelpA(NULL, path.c_str(), HELP_CONTENTS, 0));
    ASSERT_EQ(QvHelpViewerCount(), 1);
    for (const char *s : shown)
        EXPECT_TRUE(QvHelpViewerGetsImage(0, s)) << s;
    for (const std::string &s : refused)
        EXPECT_FALSE(QvHelpViewerGetsImage(0, s)) << s;
    QvCloseHelpViewers();
}

} // namespace
