/* io_test.cpp - clipboard text, the scripted open/save dialogs and printing into a PDF. */
#include <cstdio>
#include <sys/stat.h>
#include "layer_fixture.h"

static void PutText(const char *s)
{
    size_t n = strlen(s) + 1;
    HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, n);
    memcpy(GlobalLock(g), s, n);
    GlobalUnlock(g);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    EXPECT_EQ(SetClipboardData(CF_TEXT, g), g);
    CloseClipboard();
}

TEST_F(LayerTest, ClipboardKeepsWindows1252TextAndCrLf)
{
    PutText("Deck:\r\n2 Tal-Ven\xB7s Hut\r\n1 X \xD7 Y\r\n");
    EXPECT_EQ(QvClipboardText(), "Deck:\r\n2 Tal-Ven\xB7s Hut\r\n1 X \xD7 Y\r\n");
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr)) << "already open";
    HANDLE h = GetClipboardData(CF_TEXT);
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ((const char *)GlobalLock(h), "Deck:\r\n2 Tal-Ven\xB7s Hut\r\n1 X \xD7 Y\r\n");
    GlobalUnlock(h);
    EXPECT_EQ(GetClipboardData(2), nullptr) << "only CF_TEXT";
    CloseClipboard();
    EXPECT_EQ(SetClipboardData(CF_TEXT, h), nullptr) << "a closed clipboard takes nothing";
}

TEST_F(LayerTest, FileDialogsAnswerFromTheirScript)
{
    char file[MAX_PATH] = "", title[64] = "";
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.lpstrFilter = "Deck Files (*.deck)\0*.deck\0All Files\0*.*\0";
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof file;
    ofn.lpstrFileTitle = title;
    ofn.nMaxFileTitle = sizeof title;
    ofn.lpstrDefExt = "deck";
    QvScriptFileDialogAnswers({"/tmp/decks/Hoth", "", "/tmp/decks/x.txt"});
    EXPECT_TRUE(GetSaveFileNameA(&ofn));
    EXPECT_STREQ(file, "/tmp/decks/Hoth.deck") << "the default extension is added";
    EXPECT_STREQ(title, "Hoth.deck");
    EXPECT_EQ(ofn.nFileOffset, 11);
    EXPECT_EQ(ofn.nFileExtension, 16);
    EXPECT_FALSE(GetOpenFileNameA(&ofn)) << "an empty answer is a cancel";
    EXPECT_TRUE(GetOpenFileNameA(&ofn));
    EXPECT_STREQ(file, "/tmp/decks/x.txt") << "a name with an extension keeps it";
    EXPECT_FALSE(GetOpenFileNameA(&ofn)) << "no answer left: cancelled";
    char small[8];
    ofn.lpstrFile = small;
    ofn.nMaxFile = sizeof small;
    QvScriptFileDialogAnswers({"/tmp/decks/long-name.deck"});
    EXPECT_FALSE(GetOpenFileNameA(&ofn)) << "a path that does not fit fails";
    EXPECT_EQ(CommDlgExtendedError(), 0x3003u);
    char t[16];
    EXPECT_EQ(GetFileTitleA("/a/b/Deck.deck", t, sizeof t), 0);
    EXPECT_STREQ(t, "Deck.deck");
}

TEST_F(LayerTest, PrintingIntoAPdf)
{
    std::string pdf = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/qv_print_test.pdf";
    remove(pdf.c_str());
    PRINTDLGA pd = {};
    pd.lStructSize = sizeof pd;
    pd.Flags = PD_RETURNDC;
    QvScriptPrintDialog(false, "");
    EXPECT_FALSE(PrintDlgA(&pd));
    EXPECT_EQ(pd.hDC, nullptr);
    pd.Flags = PD_RETURNDC | PD_COLLATE;
    pd.nCopies = 1;
    QvScriptPrintDialog(true, pdf, 3, false);   /* the user asks for 3 copies, not collated */
    ASSERT_TRUE(PrintDlgA(&pd));
    ASSERT_NE(pd.hDC, nullptr);
    EXPECT_EQ(3, pd.nCopies);
    EXPECT_EQ(0u, pd.Flags & PD_COLLATE);
    HDC dc = pd.hDC;
    int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    EXPECT_GT(dpi, 96);
    EXPECT_GT(GetDeviceCaps(dc, VERTRES), GetDeviceCaps(dc, HORZRES)) << "portrait page";
    /* the printer's own font: fixed pitch, 12 points at its resolution */
    TEXTMETRICA tm;
    ASSERT_TRUE(GetTextMetricsA(dc, &tm));
    EXPECT_EQ(0, tm.tmPitchAndFamily & 1) << "fixed pitch";
    EXPECT_NEAR(tm.tmHeight - tm.tmInternalLeading, dpi / 6, dpi / 60);
    DOCINFOA di = {sizeof di, "Deck listing", nullptr, nullptr, 0};
    EXPECT_GT(StartDocA(dc, &di), 0);
    for (int page = 0; page < 2; page++) {
        EXPECT_GT(StartPage(dc), 0);
        EXPECT_TRUE(TextOutA(dc, 100, 100, "Page", 4));
        EXPECT_GT(EndPage(dc), 0);
    }
    EXPECT_GT(EndDoc(dc), 0);
    EXPECT_EQ(EndDoc(dc), SP_ERROR) << "the job is over";
    DeleteDC(dc);
    ASSERT_EQ(1u, QvPrintLog().size());
    EXPECT_EQ("Deck listing", QvPrintLog()[0].docName);
    EXPECT_TRUE(QvPrintLog()[0].ended);
    ASSERT_EQ(2u, QvPrintLog()[0].pages.size());
    ASSERT_EQ(1u, QvPrintLog()[0].pages[1].size());
    EXPECT_EQ("Page", QvPrintLog()[0].pages[1][0].text);
    EXPECT_EQ(100, QvPrintLog()[0].pages[1][0].y);
    struct stat st;
    ASSERT_EQ(stat(pdf.c_str(), &st), 0);
    EXPECT_GT(st.st_size, 500);
}
