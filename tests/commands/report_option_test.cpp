/* report_option_test.cpp - the program file run with --report on a deck of the test cards:
 * its standard output the very bytes Send Stats to and Print Deck to put on the clipboard
 * in the running program (two views, a range style, the listing with its options, the
 * charts, whose --png file is the picture Send Stats to saves), and
 * its messages and exit statuses for a deck, view or data folder that cannot be used. */
#include "commands_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "analysis/deckinfo.h"
#include "analysis/picture.h"
#include "decks/deckfiles.h"
#include "shell/cmdline.h"
#include "support/program/png_image.h"

namespace {

const char kDeck[] = "GAME=tarvo;CREATORNAME=QUORVALIN;CREATORVERSION=3.21;VERSION=2.000.1;COMBINE=FALSE\r\n"
                     "Alpha Pilot;l;p;2;0;0\r\nCharlie Trick;l;p;1;0;0\r\nEcho Officer;d;p;1;0;0\r\n"
                     "Golf Cruiser;d;p;3;0;0\r\nENDCARDS\r\nmy notes";

/* What one run of the program file gave. */
struct ProgramRun {
    int status = -1;
    std::string out, err;
};

class ReportOption : public CommandsTest {
protected:
    void SetUp() override
    {
        CommandsTest::SetUp();
        dir->write("my deck.deck", kDeck);
        ASSERT_EQ(OpenDeckFile(hwnd, dir->file("my deck.deck").c_str()), 1);
    }
    /* Runs the program file with no display in the data folder: --data, then args (in a
     * desktop session's environment, or with env in front of the program when given). */
    ProgramRun Program(const std::string &args, const std::string &dataDir = std::string(),
                       const std::string &env = std::string())
    {
        std::string cmd = "cd '" + dir->path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                          (env.empty() ? "XDG_RUNTIME_DIR='" + out.path() + "'" : env) + " timeout 120 '" +
                          QV_PROGRAM_EXE "' --data '" + (dataDir.empty() ? dir->path() : dataDir) + "' " + args +
                          " >'" + out.file("out") + "' 2>'" + out.file("err") + "'";
        ProgramRun r;
        int st = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(st)) << args;
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        r.out = out.read("out");
        r.err = out.read("err");
        return r;
    }
    /* What Send Stats to > Clipboard puts there for view idView. */
    std::string SendStats(int idView)
    {
        Command(idView);
        Command(IDM_STATS_TOCLIPBOARD);
        return QvClipboardText();
    }
    TempFolder out;
};

TEST_F(ReportOption, TheViewsAreWhatSendStatsSends)
{
    const struct {
        const char *name;
        int idView;
    } views[] = {{"summary", IDM_STATS_DECKSUMMARY}, {"characters", IDM_STATS_CHARACTERS}};
    for (const auto &v : views) {
        std::string expected = SendStats(v.idView);
        ASSERT_NE(expected.find("Cards: 7\r\n"), std::string::npos) << expected;
        ProgramRun r = Program(std::string("--report ") + v.name + " 'my deck.deck'");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, expected) << v.name;
        EXPECT_EQ(r.err, "") << v.name;
    }

    /* another range style for this run only: the settings file keeps the saved one */
    Command(IDM_RANGE_MED);
    std::string expected = SendStats(IDM_STATS_DESTINY);
    ProgramRun r = Program("--report destiny --range med 'my deck.deck'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(dir->read(INI_FILE_NAME).find("Range=40051"), std::string::npos);
}

/* The charts: their figures as Send Stats to puts them on the clipboard, and with --png
 * the picture Send Stats to > File saves, written through the safe save; a file that cannot
 * be written is said on the standard error. */
TEST_F(ReportOption, TheChartsAreTheirFiguresOrWithPngThePicture)
{
    std::string expected = SendStats(IDM_STATS_CHARTS);
    ASSERT_EQ(expected.rfind("Deck Charts\r\nCards: 7\r\n", 0), 0u) << expected;
    ProgramRun r = Program("--report charts 'my deck.deck'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, expected);

    QvScriptFileDialogAnswers({dir->file("saved.png")});
    Command(IDM_STATS_TOFILE);
    std::string saved = dir->read("saved.png");
    ASSERT_TRUE(ReadPng(saved).ok);
    r = Program("--report charts --png 'my charts.png' 'my deck.deck'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    std::string written = dir->read("my charts.png");
    PngImage png = ReadPng(written);
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(PICTURE_WIDTH, png.w);
    EXPECT_EQ(PICTURE_HEIGHT, png.h);
    EXPECT_TRUE(written == saved) << "the picture the running program saves";

    r = Program("--report charts --png 'no such folder/c.png' 'my deck.deck'");
    EXPECT_EQ(r.status, CMDLINE_EXIT_OUTPUT);
    EXPECT_NE(r.err.find("Could not write file no such folder/c.png!"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("The system cannot find the path specified."), std::string::npos) << r.err;
    r = Program("--report summary --png c.png 'my deck.deck'");
    EXPECT_EQ(r.status, CMDLINE_EXIT_USAGE);
    EXPECT_FALSE(dir->exists("c.png"));
}

/* The listing's first line ends in the date and time of its making: both listings must
 * carry one, and are then compared with it taken out. */
std::string WithoutDate(const std::string &listing)
{
    static const std::regex date(" - [A-Z][a-z]{2} [A-Z][a-z]{2} \\d\\d \\d\\d:\\d\\d:\\d\\d \\d{4}\r\n");
    std::smatch m;
    EXPECT_TRUE(std::regex_search(listing, m, date)) << listing;
    EXPECT_EQ(m.position(0), (long)strlen("my deck.deck"));
    return m.empty() ? listing : std::string(m.prefix()) + " - DATE\r\n" + std::string(m.suffix());
}

TEST_F(ReportOption, TheListingIsWhatPrintDeckSends)
{
    /* the saved options (the defaults: header, "Card xQty") */
    QvSetDialogHook([](HWND hDlg, int templateId) {
        if (templateId == IDD_PRINTDECK)
            SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    Command(IDM_FILE_PRINTDECK);
    std::string expected = QvClipboardText();
    ProgramRun r = Program("--report listing 'my deck.deck'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(WithoutDate(r.out), WithoutDate(expected));
    EXPECT_NE(expected.find("Golf Cruiser  x3\r\n"), std::string::npos) << expected;

    /* options given on the command line, the same and only those ticked in the dialog:
     * two sets that together name each option once */
    static const int kBoxes[] = {IDC_PRINT_HEADER,     IDC_PRINT_NOTES,      IDC_PRINT_LEGEND,
                                 IDC_PRINT_FIELD_SIDE, IDC_PRINT_FIELD_SET,  IDC_PRINT_FIELD_RARITY,
                                 IDC_PRINT_FIELD_TYPE, IDC_PRINT_SEP_SIDE,   IDC_PRINT_SEP_SET,
                                 IDC_PRINT_SEP_RARITY, IDC_PRINT_SEP_TYPE};
    const struct {
        const char *names;
        std::vector<int> boxes;
        bool fQtyFirst;
    } choices[] = {
        {"header,qty-first,set,by-type,notes,legend",
         {IDC_PRINT_HEADER, IDC_PRINT_FIELD_SET, IDC_PRINT_SEP_TYPE, IDC_PRINT_NOTES, IDC_PRINT_LEGEND}, true},
        {"side,rarity,type,by-side,by-set,by-rarity",
         {IDC_PRINT_FIELD_SIDE, IDC_PRINT_FIELD_RARITY, IDC_PRINT_FIELD_TYPE, IDC_PRINT_SEP_SIDE, IDC_PRINT_SEP_SET,
          IDC_PRINT_SEP_RARITY},
         false},
    };
    for (const auto &c : choices) {
        QvSetDialogHook([&c](HWND hDlg, int templateId) {
            if (templateId != IDD_PRINTDECK)
                return;
            CheckRadioButton(hDlg, IDC_PRINT_QTYCARD, IDC_PRINT_CARDQTY,
                             c.fQtyFirst ? IDC_PRINT_QTYCARD : IDC_PRINT_CARDQTY);
            for (int id : kBoxes) {
                bool on = std::find(c.boxes.begin(), c.boxes.end(), id) != c.boxes.end();
                CheckDlgButton(hDlg, id, on ? BST_CHECKED : BST_UNCHECKED);
            }
            SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        Command(IDM_FILE_PRINTDECK);
        QvSetDialogHook({});
        expected = QvClipboardText();
        r = Program(std::string("--report listing --listing ") + c.names + " 'my deck.deck'");
        EXPECT_EQ(r.status, 0) << r.err;
        if (c.fQtyFirst)
            EXPECT_NE(expected.find("my notes"), std::string::npos) << expected;
        else
            EXPECT_EQ(expected.find("my notes"), std::string::npos) << expected;
        EXPECT_EQ(c.fQtyFirst ? WithoutDate(r.out) : r.out, c.fQtyFirst ? WithoutDate(expected) : expected)
            << c.names;
    }

    /* no option at all: not even the header */
    r = Program("--report listing --listing none 'my deck.deck'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("Alpha Pilot  x2\r\n", 0), 0u) << r.out;
}

/* A deck named in UTF-8, as file names are here, with notes in Windows-1252, as deck files
 * hold them: the clipboard's text is Windows-1252 throughout, the standard output UTF-8
 * throughout. */
TEST_F(ReportOption, TheDeckListAndTheComparisonAreWhatTheProgramSends)
{
    Command(IDM_FILE_COPYLIST);
    const std::string list = QvClipboardText();
    EXPECT_EQ(list, "Light Side (3)\r\n2 Alpha Pilot\r\n1 Charlie Trick\r\n\r\n"
                    "Dark Side (4)\r\n1 Echo Officer\r\n3 Golf Cruiser\r\n");
    ProgramRun r = Program("--report decklist 'my deck.deck'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, list);

    dir->write("old deck.deck", "GAME=tarvo;CREATORNAME=QUORVALIN;CREATORVERSION=3.21;VERSION=2.000.1;COMBINE=FALSE\r\n"
                                "Alpha Pilot;l;p;1;0;0\r\nDelta Plan;l;p;2;0;0\r\n"
                                "Golf Cruiser;d;p;3;0;0\r\nENDCARDS\r\n");
    QvScriptFileDialogAnswers({dir->file("old deck.deck")});
    Command(IDM_TOOLS_COMPARE);
    const std::string report = SendStats(IDM_STATS_COMPARISON);
    EXPECT_NE(report.find("\r\nother deck: old deck.deck\r\n"), std::string::npos) << report;
    r = Program("--compare 'old deck.deck' 'my deck.deck'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, report);
    EXPECT_EQ(r.err, "");
}

TEST_F(ReportOption, EachOutputHasOneEncoding)
{
    const std::string name = "D\xC3\xA9" "ck \xC3\xB1.deck";
    std::string deck = kDeck;
    deck.replace(deck.find("my notes"), 8, "Caf\xE9 \x80 5");
    dir->write(name, deck);
    ASSERT_EQ(OpenDeckFile(hwnd, dir->file(name).c_str()), 1);
    QvSetDialogHook([](HWND hDlg, int templateId) {
        if (templateId != IDD_PRINTDECK)
            return;
        CheckDlgButton(hDlg, IDC_PRINT_HEADER, BST_CHECKED);
        CheckDlgButton(hDlg, IDC_PRINT_NOTES, BST_CHECKED);
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    Command(IDM_FILE_PRINTDECK);
    QvSetDialogHook({});
    const std::string clip = QvClipboardText();
    EXPECT_EQ(clip.rfind("D\xE9" "ck \xF1.deck - ", 0), 0u) << clip;
    EXPECT_NE(clip.find("Caf\xE9 \x80 5"), std::string::npos) << clip;

    ProgramRun r = Program("--report listing --listing header,notes '" + name + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("D\xC3\xA9" "ck \xC3\xB1.deck - ", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("Caf\xC3\xA9 \xE2\x82\xAC 5"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\r\n"), std::string::npos) << "the lines of a saved text file";
}

/* Outside a desktop session the toolkit has notes of its own (no runtime folder): they are
 * not the program's, and stay off the standard error. */
TEST_F(ReportOption, OnlyTheProgramSpeaksOnTheStandardError)
{
    const std::string expected = SendStats(IDM_STATS_DECKSUMMARY);
    ProgramRun r = Program("--report summary 'my deck.deck'", std::string(), "-u XDG_RUNTIME_DIR");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, expected);
}

TEST_F(ReportOption, WhatCannotBeReportedIsSaidOnTheStandardError)
{
    dir->write("picture.deck", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    /* no file to read, or too large a one: refused at once, never waited on or read */
    ASSERT_EQ(mkfifo(dir->file("pipe.deck").c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", dir->file("zero.deck").c_str()), 0);
    dir->write("sparse.deck", "");
    ASSERT_EQ(truncate(dir->file("sparse.deck").c_str(), (off_t)2 << 30), 0);
    /* a name the system takes but too long for the system */
    std::string tooLong = std::string(256, 'n') + ".deck";
    const struct {
        std::string args;
        int status;
        std::string err;
    } cases[] = {
        {"--report summary missing.deck", CMDLINE_EXIT_BAD_DECK,
         "The deck file given on the command line does not exist:\n" + dir->file("missing.deck")},
        {"--report summary picture.deck", CMDLINE_EXIT_BAD_DECK,
         "The deck file given on the command line is not a deck file:\n" + dir->file("picture.deck")},
        {"--report summary .", CMDLINE_EXIT_BAD_DECK, "is a folder, not a file"},
        {"--report summary pipe.deck", CMDLINE_EXIT_BAD_DECK, "could not be read (It is not a regular file"},
        {"--report summary zero.deck", CMDLINE_EXIT_BAD_DECK, "could not be read (It is not a regular file"},
        {"--report summary sparse.deck", CMDLINE_EXIT_BAD_DECK, "could not be read (The file is larger than any file of its kind"},
        {"--report summary " + tooLong, CMDLINE_EXIT_BAD_DECK, dir->file(tooLong)},
        {"--report totals 'my deck.deck'", CMDLINE_EXIT_USAGE, "quorvalin: unknown report totals"},
        {"--report summary", CMDLINE_EXIT_USAGE, "--report needs a deck file"},
        {"--report listing --range med 'my deck.deck'", CMDLINE_EXIT_USAGE, "--range goes with"},
        {"--compare missing.deck 'my deck.deck'", CMDLINE_EXIT_BAD_DECK,
         "The deck file to compare with given on the command line does not exist:\n" + dir->file("missing.deck")},
        {"--compare picture.deck 'my deck.deck'", CMDLINE_EXIT_BAD_DECK,
         "The deck file to compare with given on the command line is not a deck file"},
    };
    for (const auto &c : cases) {
        ProgramRun r = Program(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << c.args << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.args;
    }

    /* a data folder without card data: the data error, naming the folder */
    TempFolder empty;
    ProgramRun r = Program("--report summary 'my deck.deck'", empty.path());
    EXPECT_GT(r.status, 5);
    EXPECT_NE(r.err.find("TARVO Data Error: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(empty.path()), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

/* A name of 255 bytes deep in folders is a deck like any other. */
TEST_F(ReportOption, ANameOf255BytesDeepInFoldersIsReported)
{
    std::string expected = SendStats(IDM_STATS_DECKSUMMARY);
    std::string folder = dir->path();
    while (folder.size() < 3000)
        folder += "/" + std::string(200, 'f');
    std::filesystem::create_directories(folder);
    std::string path = folder + "/" + std::string(250, 'n') + ".deck";
    std::filesystem::copy_file(dir->file("my deck.deck"), path);
    ProgramRun r = Program("--report summary '" + path + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, expected);
}

} // namespace
