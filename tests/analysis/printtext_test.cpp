/* printtext_test.cpp - a text file on the printer, through the layer's print log and a real
 * PDF read back: lines per page from the printer's font and page height, the last page with
 * what is left, copies collated and not, characters outside " " ... "z" as blanks, cancel,
 * a printer that fails; and counting the lines of a text file. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/textoutput.h"
#include "support/pdf_text.h"
#include "support/temp_folder.h"
#include "testing.h"

namespace {

class PrintTextTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::string pdf = dir.file("printed.pdf");

    void SetUp() override { QvResetLayer(); }
    void TearDown() override { QvResetLayer(); }

    /* Lines per page and line height of the printer the scripted dialog gives. */
    static void PageRoom(int *pn, int *ph)
    {
        QvScriptPrintDialog(true, "/dev/null");
        PRINTDLGA pd = {};
        pd.lStructSize = sizeof pd;
        pd.Flags = PD_RETURNDC;
        ASSERT_TRUE(PrintDlgA(&pd));
        TEXTMETRICA tm;
        ASSERT_TRUE(GetTextMetricsA(pd.hDC, &tm));
        *ph = tm.tmHeight + tm.tmExternalLeading;
        *pn = GetDeviceCaps(pd.hDC, VERTRES) / *ph;
        DeleteDC(pd.hDC);
    }
    /* A file of lines "line 1" ... "line count", CR LF after each. */
    std::string NumberedFile(int count) const
    {
        std::string text;
        for (int i = 1; i <= count; i++)
            text += "line " + std::to_string(i) + "\r\n";
        dir.write("print.out", text);
        return dir.file("print.out");
    }
    /* The first line printed on each page of the only job. */
    static std::vector<std::string> FirstLinesOfPages()
    {
        std::vector<std::string> firsts;
        EXPECT_EQ(1u, QvPrintLog().size());
        if (QvPrintLog().size() != 1)
            return firsts;
        for (const auto &page : QvPrintLog()[0].pages)
            firsts.push_back(page.empty() ? "" : page[0].text);
        return firsts;
    }
};

TEST_F(PrintTextTest, CountFileLines)
{
    const struct {
        std::string bytes;
        int lines;
    } cases[] = {
        {"", 0},
        {"one\r\ntwo\r\n", 2},
        {"one\r\ntwo", 1},           /* a last line without its end is not counted */
        {"one\ntwo\n\n", 3},
        {std::string(5000, 'x') + "\r\n", 2},   /* read in two pieces */
        {std::string(4094, 'x') + "\r\n", 2},
        {std::string(4093, 'x') + "\r\n", 1},
    };
    for (const auto &c : cases) {
        dir.write("count.txt", c.bytes);
        EXPECT_EQ(c.lines, CountFileLines(dir.file("count.txt").c_str())) << c.bytes.substr(0, 20);
    }
    EXPECT_EQ(0, CountFileLines(dir.file("missing.txt").c_str()));
}

/* One line more than a page holds gives two pages, the second with that line alone; the
 * PDF holds the same. */
TEST_F(PrintTextTest, LinesPastAPageGoOnTheNext)
{
    int n = 0, h = 0;
    PageRoom(&n, &h);
    ASSERT_GE(n, 40) << "a page of the printer's 12-point font holds some 60 lines";
    std::string path = NumberedFile(n + 1);
    QvScriptPrintDialog(true, pdf);
    EXPECT_EQ(1, PrintTextFile(NULL, path.c_str()));
    ASSERT_EQ(1u, QvPrintLog().size());
    const QvPrintJob &job = QvPrintLog()[0];
    EXPECT_TRUE(job.ended);
    ASSERT_EQ(2u, job.pages.size());
    ASSERT_EQ((size_t)n, job.pages[0].size());
    EXPECT_EQ("line 1", job.pages[0][0].text);
    EXPECT_EQ(0, job.pages[0][0].x);
    EXPECT_EQ(0, job.pages[0][0].y);
    EXPECT_EQ(h, job.pages[0][1].y);
    EXPECT_EQ((n - 1) * h, job.pages[0][n - 1].y);
    ASSERT_EQ(1u, job.pages[1].size());
    EXPECT_EQ("line " + std::to_string(n + 1), job.pages[1][0].text);
    EXPECT_EQ(0, job.pages[1][0].y);
    EXPECT_TRUE(dir.exists("print.out")) << "printing leaves the file";

    EXPECT_EQ(2, PdfPageCount(pdf));
    auto pages = PdfPageLines(pdf);
    ASSERT_EQ(2u, pages.size());
    ASSERT_EQ((size_t)n, pages[0].size());
    EXPECT_EQ("line 1", pages[0][0]);
    EXPECT_EQ("line " + std::to_string(n), pages[0][n - 1]);
    EXPECT_EQ(std::vector<std::string>{"line " + std::to_string(n + 1)}, pages[1]);
}

/* Two copies of a two-page text: collated 1, 2, 1, 2; not collated 1, 1, 2, 2. */
TEST_F(PrintTextTest, CopiesCollatedOrNot)
{
    int n = 0, h = 0;
    PageRoom(&n, &h);
    std::string path = NumberedFile(n + 1);
    std::string second = "line " + std::to_string(n + 1);
    QvScriptPrintDialog(true, pdf, 2, true);
    EXPECT_EQ(1, PrintTextFile(NULL, path.c_str()));
    EXPECT_EQ((std::vector<std::string>{"line 1", second, "line 1", second}), FirstLinesOfPages());
    EXPECT_EQ(4, PdfPageCount(pdf));

    QvResetLayer();
    QvScriptPrintDialog(true, pdf, 2, false);
    EXPECT_EQ(1, PrintTextFile(NULL, path.c_str()));
    EXPECT_EQ((std::vector<std::string>{"line 1", "line 1", second, second}), FirstLinesOfPages());
    auto pages = PdfPageLines(pdf);
    ASSERT_EQ(4u, pages.size());
    EXPECT_EQ(pages[0], pages[1]) << "every copy of a page shows the same lines";
    EXPECT_EQ(pages[2], pages[3]);
}

/* On paper every character below " " or above "z" is a blank: braces, bar, tilde, tab and
 * every byte from 127 up; the line end is not printed. */
TEST_F(PrintTextTest, CharactersOutsideTheRangeAreBlanks)
{
    dir.write("print.out", "a{b|c}d~e\tf\x7Fg\xB7h\xE9i z\r\nplain\r\n");
    QvScriptPrintDialog(true, pdf);
    EXPECT_EQ(1, PrintTextFile(NULL, dir.file("print.out").c_str()));
    ASSERT_EQ(1u, QvPrintLog().size());
    ASSERT_EQ(1u, QvPrintLog()[0].pages.size());
    const auto &page = QvPrintLog()[0].pages[0];
    ASSERT_EQ(2u, page.size());
    EXPECT_EQ("a b c d e f g h i z", page[0].text);
    EXPECT_EQ("plain", page[1].text);
}

/* Cancel prints nothing and is no failure; an empty file prints no page. */
TEST_F(PrintTextTest, CancelAndEmptyFile)
{
    std::string path = NumberedFile(3);
    QvScriptPrintDialog(false, "");
    EXPECT_EQ(1, PrintTextFile(NULL, path.c_str()));
    dir.write("empty.out", "");
    QvScriptPrintDialog(true, pdf);
    EXPECT_EQ(1, PrintTextFile(NULL, dir.file("empty.out").c_str()));
    EXPECT_TRUE(QvPrintLog().empty());
    EXPECT_TRUE(QvMessageBoxLog().empty());
}

/* A printer that cannot print (here a PDF file in a folder that does not exist) is reported
 * and returns 0. */
TEST_F(PrintTextTest, FailedPrintingIsReported)
{
    std::string path = NumberedFile(3);
    QvScriptPrintDialog(true, dir.file("no such folder/printed.pdf"));
    EXPECT_EQ(0, PrintTextFile(NULL, path.c_str()));
    ASSERT_EQ(1u, QvMessageBoxLog().size());
    EXPECT_EQ("Could not print the text on the chosen printer!", QvMessageBoxLog()[0].text);
}

} // namespace
