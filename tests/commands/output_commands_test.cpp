/* output_commands_test.cpp - Send Stats to and Print Deck to in the whole program: the
 * report of the view shown (also when the notes are shown) and of a search on the
 * clipboard, in a saved file and on paper (a PDF read back), the charts as a PNG file and
 * a printed page, the marks made blanks,
 * "stats.tmp" gone and "print.out" gone or kept by destination; the Print Deck To dialog
 * with its options, the deck notes whole in a listing; failures the user is told of. */
#include "commands_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

#include "analysis/deckinfo.h"
#include "analysis/picture.h"
#include "analysis/reports.h"
#include "analysis/textfile_dialog.h"
#include "decks/deckfile_state.h"
#include "analysis/textoutput.h"
#include "support/pdf_text.h"
#include "support/program/png_image.h"
#include "support/save_faults.h"

namespace {

/* The deck: Alpha Pilot (a uniqueness mark) twice, Echo Officer (a mark) once. */
const char kDetailReport[] = "Deck Detail\r\nCards: 3\r\n    number card\r\n"
                             "         2 Alpha Pilot  \r\n         1 Echo Officer  \r\n";

class OutputCommands : public CommandsTest {
protected:
    void SetUp() override
    {
        CommandsTest::SetUp();
        SetQty("Alpha Pilot", 2);
        SetQty("Echo Officer", 1);
        RefreshDeckInfo(g_hDeckInfo);
    }
    void SetQty(const char *title, int qty)
    {
        for (int k = 0; k < g_nVisible; k++)
            if (strncmp(g_pCards[g_pSlots[k].iCard].pszName, title, strlen(title)) == 0)
                g_pSlots[k].nDeckQty = qty;
    }
    /* The messages shown since the last look, and forgets them. */
    std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const auto &m : QvMessageBoxLog())
            texts.push_back(m.text);
        QvClearMessageBoxLog();
        return texts;
    }
    /* Opens Print Deck To, lets act set the controls, then presses button (IDOK prints). */
    void PrintDeck(const std::function<void(HWND)> &act, int button = IDOK)
    {
        int opened = 0;
        QvSetDialogHook([&](HWND hDlg, int templateId) {
            if (templateId != IDD_PRINTDECK)
                return;
            opened++;
            act(hDlg);
            SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        });
        Command(IDM_FILE_PRINTDECK);
        QvSetDialogHook({});
        EXPECT_EQ(1, opened);
    }
    static void Click(HWND hDlg, int id) { SendDlgItemMessageA(hDlg, id, BM_CLICK, 0, 0); }
};

/* To the clipboard: the report with CR LF and blanks for the marks; neither file stays. */
TEST_F(OutputCommands, ReportToClipboard)
{
    EXPECT_FALSE(Grayed(IDM_STATS_TOCLIPBOARD));
    Command(IDM_STATS_TOCLIPBOARD);
    EXPECT_EQ(kDetailReport, QvClipboardText());
    EXPECT_FALSE(dir->exists(STATS_TEMP_FILE_NAME));
    EXPECT_FALSE(dir->exists(PRINT_FILE_NAME));
    EXPECT_TRUE(Messages().empty());
}

/* Shown the notes, the report is of the view shown before them, which comes back. */
TEST_F(OutputCommands, ReportLeavesTheNotesForThePreviousView)
{
    Command(IDM_TOOLS_DECKNOTES);
    ASSERT_EQ(IDM_TOOLS_DECKNOTES, g_idStatsView);
    Command(IDM_STATS_TOCLIPBOARD);
    EXPECT_EQ(IDM_STATS_DECKDETAIL, g_idStatsView);
    EXPECT_EQ(kDetailReport, QvClipboardText());
}

/* The search report: title and match count, the search options in force, each found name. */
TEST_F(OutputCommands, SearchReport)
{
    Command(IDM_VIEW_DARKONLY);
    QvSetDialogHook([&](HWND hDlg, int templateId) {
        if (templateId != IDD_FIND)
            return;
        SetDlgItemTextA(hDlg, IDC_FIND_WORDS, "text");
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    Command(IDM_NAV_FIND);
    QvSetDialogHook({});
    Command(IDM_STATS_TOCLIPBOARD);
    EXPECT_EQ("Find Results: text (3 matches)\r\n"
              "search scope: [lore] [game text] [dark] [light] \r\n"
              "Echo Officer  \r\nFoxtrot Ploy \r\nGolf Cruiser \r\n",
              QvClipboardText());
}

/* To a file: the same text in the file chosen, "print.out" kept; Cancel writes nothing. */
TEST_F(OutputCommands, ReportToFile)
{
    std::string saved = dir->file("deck report.txt");
    QvScriptFileDialogAnswers({saved});
    Command(IDM_STATS_TOFILE);
    EXPECT_EQ(kDetailReport, dir->read("deck report.txt"));
    EXPECT_EQ(kDetailReport, dir->read(PRINT_FILE_NAME));
    EXPECT_FALSE(dir->exists(STATS_TEMP_FILE_NAME));
    QvScriptFileDialogAnswers({""});
    std::filesystem::remove(saved);
    Command(IDM_STATS_TOFILE);
    EXPECT_FALSE(dir->exists("deck report.txt"));
    EXPECT_TRUE(Messages().empty());
}

/* The name the save dialog proposes: the deck's path with ".txt" for its extension. */
TEST_F(OutputCommands, ProposedTextFileName)
{
    const struct {
        const char *deck, *proposed;
    } cases[] = {
        {"", ""},
        {"/decks/Fleet.deck", "/decks/Fleet.txt"},
        {"/my.decks/Fleet", "/my.decks/Fleet.txt"},
        {"/decks/Fleet.v2.deck", "/decks/Fleet.v2.txt"},
    };
    for (const auto &c : cases) {
        snprintf(g_szDeckPath, sizeof g_szDeckPath, "%s", c.deck);
        char name[TEXT_FILE_PATH_MAX];
        ProposeTextFileName(name, sizeof name);
        EXPECT_STREQ(c.proposed, name) << c.deck;
    }
}

/* To the printer: the report on paper, the marks blanks; "print.out" kept. */
TEST_F(OutputCommands, ReportToPrinter)
{
    std::string pdf = dir->file("report.pdf");
    QvScriptPrintDialog(true, pdf);
    Command(IDM_STATS_TOPRINTER);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(dir->exists(PRINT_FILE_NAME));
    ASSERT_EQ(1, PdfPageCount(pdf));
    auto pages = PdfPageLines(pdf);
    ASSERT_EQ(1u, pages.size());
    EXPECT_EQ((std::vector<std::string>{"Deck Detail", "Cards: 3", "    number card", "         2 Alpha Pilot",
                                        "         1 Echo Officer"}),
              pages[0]);
}

/* The charts: to a file as a PNG picture of the deck (or, named ".txt", as their figures'
 * text, which the clipboard gets too), to the printer as a picture on one page. */
TEST_F(OutputCommands, ChartsGoToAFileAsAPictureAndToThePrinterOnOnePage)
{
    Command(IDM_STATS_CHARTS);
    QvScriptFileDialogAnswers({dir->file("deck charts.png")});
    Command(IDM_STATS_TOFILE);
    EXPECT_TRUE(Messages().empty());
    std::string saved = dir->read("deck charts.png");
    PngImage png = ReadPng(saved);
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(PICTURE_WIDTH, png.w);
    EXPECT_EQ(PICTURE_HEIGHT, png.h);
    EXPECT_EQ(RGB(255, 255, 255), png.At(1, 1));
    long shaded = 0, white = 0;
    for (int y = 0; y < png.h; y++)
        for (int x = 0; x < png.w; x++)
            shaded += png.At(x, y) == RGB(232, 232, 232), white += png.At(x, y) == RGB(255, 255, 255);
    EXPECT_GT(shaded, 1000) << "the dark side's bar of Echo Officer";
    EXPECT_GT(white, png.w * png.h / 2);
    std::string drawn;
    ASSERT_EQ(1, PicturePng(IDM_STATS_CHARTS, &drawn));
    EXPECT_TRUE(drawn == saved) << "the file holds the picture of the deck";
    EXPECT_FALSE(dir->exists(STATS_TEMP_FILE_NAME));

    QvScriptFileDialogAnswers({dir->file("deck charts.txt")});
    Command(IDM_STATS_TOFILE);
    std::string text = dir->read("deck charts.txt");
    EXPECT_EQ(0u, text.find("Deck Charts\r\nCards: 3\r\n   destiny      light       dark\r\n")) << text;
    EXPECT_NE(text.find("\r\n         2          2          1\r\n"), std::string::npos) << "destiny 2: two light, one dark";
    Command(IDM_STATS_TOCLIPBOARD);
    EXPECT_EQ(text, QvClipboardText());

    std::string pdf = dir->file("charts.pdf");
    QvScriptPrintDialog(true, pdf, 2, true);
    Command(IDM_STATS_TOPRINTER);
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(1u, QvPrintLog().size());
    const QvPrintJob &job = QvPrintLog()[0];
    EXPECT_TRUE(job.ended);
    ASSERT_EQ(2u, job.pages.size()) << "two copies of the one page";
    std::vector<std::string> texts;
    for (const QvPrintedText &t : job.pages[0])
        texts.push_back(t.text);
    for (const char *t : {"destiny", "light side", "card types", "other", "character", "16"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    EXPECT_EQ(2, PdfPageCount(pdf));
    auto pages = PdfPageLines(pdf);
    ASSERT_FALSE(pages.empty());
    std::string page;
    for (const std::string &line : pages[0])
        page += line + "\n";
    EXPECT_NE(page.find("destiny"), std::string::npos) << page;
    EXPECT_NE(page.find("chance of at least one in the first n cards"), std::string::npos) << page;

    QvScriptPrintDialog(true, dir->file("no such folder/charts.pdf"));
    Command(IDM_STATS_TOPRINTER);
    EXPECT_EQ(std::vector<std::string>{"Could not print the picture on the chosen printer!"}, Messages());
}

/* The PNG file the user chose is saved safely, as every file the program writes. */
TEST_F(OutputCommands, SavedPictureSurvivesEveryFailureOfTheDisk)
{
    Command(IDM_STATS_CHARTS);
    SaveUnderTest t;
    t.path = dir->file("charts.png");
    t.oldBytes = "an older picture";
    t.told = "Could not write file " + t.path + "!";
    t.toldSaved = SavedButNotConfirmed(t.path);
    t.prepare = [&] {
        dir->write("charts.png", t.oldBytes);
        QvScriptFileDialogAnswers({t.path});
    };
    t.save = [&] { SavePictureAs(hwnd, IDM_STATS_CHARTS); };
    EXPECT_GE(CheckSaveUnderEveryFailure(t), 4);
    EXPECT_TRUE(ReadPng(dir->read("charts.png")).ok);
}

/* A report or listing that cannot be written, saved or put on the clipboard is reported,
 * with the file and the reason, and nothing half-done is sent. */
TEST_F(OutputCommands, FailuresAreReported)
{
    const std::string out = dir->file(PRINT_FILE_NAME), temp = dir->file(STATS_TEMP_FILE_NAME);
    const std::string denied = "\r\n\r\nAccess is denied.";
    std::filesystem::create_directory(out);
    Command(IDM_STATS_TOCLIPBOARD);
    EXPECT_EQ(std::vector<std::string>{"Could not write file " + out + "!" + denied}, Messages());
    EXPECT_FALSE(dir->exists(STATS_TEMP_FILE_NAME));
    PrintDeck([](HWND) {});
    EXPECT_EQ(std::vector<std::string>{"Could not write file " + out + "!" + denied}, Messages());
    std::filesystem::remove(out);

    std::filesystem::create_directory(temp);
    Command(IDM_STATS_TOCLIPBOARD);
    EXPECT_EQ(std::vector<std::string>{"Could not write file " + temp + "!" + denied}, Messages());
    EXPECT_FALSE(dir->exists(PRINT_FILE_NAME));
    std::filesystem::remove(temp);

    std::string unwritable = dir->file("no such folder/report.txt");
    QvScriptFileDialogAnswers({unwritable});
    Command(IDM_STATS_TOFILE);
    EXPECT_EQ(std::vector<std::string>{"Could not write file " + unwritable +
                                       "!\r\n\r\nThe system cannot find the path specified."},
              Messages());

    ASSERT_TRUE(OpenClipboard(NULL));   /* another program holds the clipboard */
    Command(IDM_STATS_TOCLIPBOARD);
    CloseClipboard();
    EXPECT_EQ(std::vector<std::string>{"Could not put the text on the clipboard!"}, Messages());

    QvScriptPrintDialog(true, dir->file("no such folder/report.pdf"));
    Command(IDM_STATS_TOPRINTER);
    EXPECT_EQ(std::vector<std::string>{"Could not print the text on the chosen printer!"}, Messages());
}

/* The text file the user chose is saved safely: whatever call of the disk fails, the file
 * there before stays whole and the user is told which file and why. */
TEST_F(OutputCommands, SavedTextFileSurvivesEveryFailureOfTheDisk)
{
    const std::string report = "Deck Detail\r\nCards: 0\r\n";
    SaveUnderTest t;
    t.path = dir->file("saved.txt");
    t.oldBytes = "an older report\r\n";
    t.told = "Could not write file " + t.path + "!";
    t.toldSaved = SavedButNotConfirmed(t.path);
    t.prepare = [&] {
        dir->write("saved.txt", t.oldBytes);
        dir->write(PRINT_FILE_NAME, report);
        QvScriptFileDialogAnswers({t.path});
    };
    t.save = [&] { SaveTextFileAs(hwnd, dir->file(PRINT_FILE_NAME).c_str()); };
    EXPECT_GE(CheckSaveUnderEveryFailure(t), 4);
    EXPECT_EQ(report, dir->read("saved.txt"));
}

/* The dialog as its template makes it. */
TEST_F(OutputCommands, PrintDeckDialogTemplate)
{
    const struct {
        int id;
        const char *text;
    } controls[] = {
        {IDC_PRINT_CLIPBOARD, "Clipboard"}, {IDC_PRINT_FILE, "File"}, {IDC_PRINT_PRINTER, "Printer"},
        {IDC_PRINT_CARDQTY, "Card xQty"}, {IDC_PRINT_QTYCARD, "Qty Card"},
        {IDC_PRINT_FIELD_SIDE, "Side"}, {IDC_PRINT_FIELD_SET, "Set"}, {IDC_PRINT_FIELD_RARITY, "Rarity"},
        {IDC_PRINT_FIELD_TYPE, "Type"}, {IDC_PRINT_SEP_SIDE, "Side"}, {IDC_PRINT_SEP_SET, "Set"},
        {IDC_PRINT_SEP_RARITY, "Rarity"}, {IDC_PRINT_SEP_TYPE, "Type"}, {IDC_PRINT_NOTES, "Deck Notes"},
        {IDC_PRINT_LEGEND, "Legend"}, {IDC_PRINT_HEADER, "Header"}, {IDOK, "Print"}, {IDCANCEL, "Cancel"},
    };
    PrintDeck(
        [&](HWND hDlg) {
            char text[64];
            GetWindowTextA(hDlg, text, sizeof text);
            EXPECT_STREQ("Print Deck To...", text);
            for (const auto &c : controls) {
                GetDlgItemTextA(hDlg, c.id, text, sizeof text);
                EXPECT_STREQ(c.text, text) << c.id;
            }
            /* the default options */
            EXPECT_EQ((UINT)BST_CHECKED, IsDlgButtonChecked(hDlg, IDC_PRINT_CLIPBOARD));
            EXPECT_EQ((UINT)BST_CHECKED, IsDlgButtonChecked(hDlg, IDC_PRINT_CARDQTY));
            EXPECT_EQ((UINT)BST_CHECKED, IsDlgButtonChecked(hDlg, IDC_PRINT_HEADER));
            EXPECT_EQ((UINT)BST_UNCHECKED, IsDlgButtonChecked(hDlg, IDC_PRINT_QTYCARD));
            EXPECT_EQ((UINT)BST_UNCHECKED, IsDlgButtonChecked(hDlg, IDC_PRINT_SEP_TYPE));
        },
        IDCANCEL);
}

/* Print stores what the dialog shows and sends the listing there; Cancel keeps the options
 * whatever was clicked. */
TEST_F(OutputCommands, PrintDeckStoresTheOptionsAndSends)
{
    PrintDeck(
        [&](HWND hDlg) {
            Click(hDlg, IDC_PRINT_PRINTER);
            Click(hDlg, IDC_PRINT_QTYCARD);
            Click(hDlg, IDC_PRINT_SEP_SIDE);
            Click(hDlg, IDC_PRINT_HEADER);
        },
        IDCANCEL);
    EXPECT_EQ(IDC_PRINT_CLIPBOARD, g_idPrintDest);
    EXPECT_EQ(1, g_fPrintCardQty);
    EXPECT_EQ(0, g_fSepSide);
    EXPECT_EQ(1, g_fPrintHeader);
    EXPECT_FALSE(dir->exists(PRINT_FILE_NAME));

    std::string saved = dir->file("listing.txt");
    QvScriptFileDialogAnswers({saved});
    PrintDeck([&](HWND hDlg) {
        Click(hDlg, IDC_PRINT_FILE);
        Click(hDlg, IDC_PRINT_QTYCARD);
        Click(hDlg, IDC_PRINT_SEP_SIDE);
        Click(hDlg, IDC_PRINT_HEADER);
        Click(hDlg, IDC_PRINT_FIELD_SET);
    });
    EXPECT_EQ(IDC_PRINT_FILE, g_idPrintDest);
    EXPECT_EQ(0, g_fPrintCardQty);
    EXPECT_EQ(1, g_fSepSide);
    EXPECT_EQ(0, g_fPrintHeader);
    EXPECT_EQ(1, g_fFieldSet);
    const char listing[] = "\r\nLight Side (2)\r\np      2 Alpha Pilot \r\n"
                           "\r\nDark Side (1)\r\np        Echo Officer \r\n";
    EXPECT_EQ(listing, dir->read("listing.txt"));
    EXPECT_EQ(listing, dir->read(PRINT_FILE_NAME));
    EXPECT_TRUE(Messages().empty());
}

/* The deck notes go into the listing whole, whatever their length, without their CRs;
 * letters beyond ASCII reach the clipboard as they are. */
TEST_F(OutputCommands, ListingKeepsTheNotesWhole)
{
    std::string notes;
    for (int i = 0; notes.size() < 9000; i++)
        notes += "Turn " + std::to_string(i) + ": hold the caf\xE9 line.\r\n";
    SetDlgItemTextA(g_hDeckInfo, IDC_DECKINFO_NOTES, notes.c_str());
    g_fPrintHeader = 0;
    g_fPrintNotes = 1;
    PrintDeck([](HWND) {});
    std::string expect = "Alpha Pilot  x2\r\nEcho Officer \r\n\r\n" + notes + "\r\n";
    EXPECT_EQ(expect, QvClipboardText());
    EXPECT_FALSE(dir->exists(PRINT_FILE_NAME));
}

/* A listing on paper. */
TEST_F(OutputCommands, ListingToPrinter)
{
    std::string pdf = dir->file("listing.pdf");
    g_idPrintDest = IDC_PRINT_PRINTER;
    g_fPrintHeader = 0;
    g_fSepType = 1;
    QvScriptPrintDialog(true, pdf);
    PrintDeck([](HWND) {});
    EXPECT_TRUE(Messages().empty());
    auto pages = PdfPageLines(pdf);
    ASSERT_EQ(1u, pages.size());
    EXPECT_EQ((std::vector<std::string>{"Characters (3)", "Alpha Pilot x2", "Echo Officer"}), pages[0]);
}

} // namespace
