/* cmdline_test.cpp - the command line: options and deck files as understood (a table of
 * command lines), splitting by Windows' rules and the layer's quoting of the process's
 * arguments read back exactly, what --help, --version, errors and a missing display
 * print, and the real program's exit statuses with no display. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "platform/posix/argjoin.h"
#include "platform/qt/layer_p.h"
#include "resource.h"
#include "shell/cmdline.h"
#include "shell/datafolder.h"
#include "support/temp_folder.h"

namespace {

struct ParseCase {
    const char *name;
    const char *cmdLine;
    int action;
    const char *deck, *data, *binder;
    const char *error;   /* a part of szError, for CMD_ERROR */
};

const ParseCase kParseCases[] = {
    {"Nothing", "", CMD_RUN, "", "", "", ""},
    {"DeckGiven", "mine.deck", CMD_RUN, "mine.deck", "", "", ""},
    {"QuotedDeckWithBlanks", "\"My Decks/a b.deck\"", CMD_RUN, "My Decks/a b.deck", "", "", ""},
    {"DataFolder", "--data /srv/q mine.deck", CMD_RUN, "mine.deck", "/srv/q", "", ""},
    {"DataFolderWithEquals", "--data=/srv/q", CMD_RUN, "", "/srv/q", "", ""},
    {"LastDataWins", "--data a --data b", CMD_RUN, "", "b", "", ""},
    {"Binder", "--binder coll.deck mine.deck", CMD_RUN, "mine.deck", "", "coll.deck", ""},
    {"Help", "--help", CMD_HELP, "", "", "", ""},
    {"ShortHelp", "-h mine.deck", CMD_HELP, "mine.deck", "", "", ""},
    {"Version", "--version", CMD_VERSION, "", "", "", ""},
    {"HelpWinsOverVersion", "--version --help", CMD_HELP, "", "", "", ""},
    {"DashDashEndsOptions", "-- --odd.deck", CMD_RUN, "--odd.deck", "", "", ""},
    {"LoneDashIsAFile", "-", CMD_RUN, "-", "", "", ""},
    {"UnknownOption", "--frobnicate mine.deck", CMD_ERROR, "", "", "", "unknown option --frobnicate"},
    {"UnknownShortOption", "-x", CMD_ERROR, "", "", "", "unknown option -x"},
    {"DataWithoutValue", "--data", CMD_ERROR, "", "", "", "--data needs a value (DIR)"},
    {"DataEmptyValue", "--data=", CMD_ERROR, "", "", "", "--data needs a value that is not empty"},
    {"QuotedEmptyData", "--data \"\"", CMD_ERROR, "", "", "", "not empty"},
    {"ValueOnAFlag", "--help=yes", CMD_ERROR, "", "", "", "--help takes no value"},
    {"TwoDecks", "a.deck b.deck", CMD_ERROR, "", "", "", "b.deck is one too many"},
    {"EmptyDeckName", "\"\"", CMD_ERROR, "", "", "", "name is empty"},
};

class ParseCommandLineCases : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLineCases, Understood)
{
    const ParseCase &c = GetParam();
    CommandLine cl;
    EXPECT_EQ(ParseCommandLine(c.cmdLine, &cl), c.action);
    EXPECT_EQ(cl.action, c.action);
    if (c.action == CMD_ERROR) {
        EXPECT_NE(std::string(cl.szError).find(c.error), std::string::npos) << cl.szError;
        return;
    }
    EXPECT_STREQ(cl.szDeckFile, c.deck);
    EXPECT_STREQ(cl.szDataDir, c.data);
    EXPECT_STREQ(cl.szBinderFile, c.binder);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseCommandLineCases, ::testing::ValuesIn(kParseCases),
                         [](const ::testing::TestParamInfo<ParseCase> &i) { return std::string(i.param.name); });

/* The report options: the view, range style and listing options as understood, and the
 * combinations that cannot work. */
TEST(CommandLine, ReportOptions)
{
    CommandLine cl;
    EXPECT_EQ(ParseCommandLine("--report summary mine.deck", &cl), CMD_REPORT);
    EXPECT_EQ(cl.idReportView, IDM_STATS_DECKSUMMARY);
    EXPECT_EQ(cl.idReportRange, 0);
    EXPECT_STREQ(cl.szDeckFile, "mine.deck");
    EXPECT_EQ(ParseCommandLine("--range=low-high --report=destiny mine.deck", &cl), CMD_REPORT);
    EXPECT_EQ(cl.idReportView, IDM_STATS_DESTINY);
    EXPECT_EQ(cl.idReportRange, IDM_RANGE_LOWHIGH);
    EXPECT_EQ(ParseCommandLine("--report listing --listing by-type,qty-first,notes mine.deck", &cl), CMD_REPORT);
    EXPECT_EQ(cl.idReportView, REPORT_LISTING);
    EXPECT_EQ(cl.fListingGiven, 1);
    EXPECT_EQ(cl.listing.fSepType + cl.listing.fNotes, 2);
    EXPECT_EQ(cl.listing.fCardQty + cl.listing.fHeader + cl.listing.fLegend + cl.listing.fFieldType, 0);
    EXPECT_EQ(ParseCommandLine("--report decklist mine.deck", &cl), CMD_REPORT);
    EXPECT_EQ(cl.idReportView, REPORT_DECKLIST);
    EXPECT_EQ(ParseCommandLine("--compare old.deck mine.deck", &cl), CMD_REPORT);
    EXPECT_EQ(cl.idReportView, IDM_STATS_COMPARISON);
    EXPECT_STREQ(cl.szCompareFile, "old.deck");
    EXPECT_STREQ(cl.szDeckFile, "mine.deck");
    EXPECT_EQ(ParseCommandLine("--version --report summary", &cl), CMD_VERSION);

    const struct { const char *line, *error; } errors[] = {
        {"--report totals mine.deck", "unknown report totals"},
        {"--report summary", "--report needs a deck file"},
        {"--report summary --binder b.deck mine.deck", "--report does not go with --binder"},
        {"--range med mine.deck", "--range goes with --report and a statistics view"},
        {"--report listing --range med mine.deck", "--range goes with"},
        {"--report summary --range wide mine.deck", "unknown range style wide"},
        {"--report summary --listing notes mine.deck", "--listing goes with --report listing"},
        {"--report listing --listing notes,,legend mine.deck", "unknown listing option \"\""},
        {"--report listing --listing notes,qty mine.deck", "unknown listing option qty "},
        {"--report summary --png s.png mine.deck", "--png goes with --report and a view that paints"},
        {"--png s.png mine.deck", "--png goes with"},
        {"--report decklist --range med mine.deck", "--range goes with"},
        {"--compare old.deck", "--compare needs a deck file"},
        {"--compare old.deck --report summary mine.deck", "--report does not go with --compare"},
        {"--report summary --compare old.deck mine.deck", "--compare does not go with --report"},
        {"--compare old.deck --range med mine.deck", "--range goes with"},
        {"--compare old.deck --binder b.deck mine.deck", "--compare does not go with --binder"},
    };
    for (const auto &e : errors) {
        EXPECT_EQ(ParseCommandLine(e.line, &cl), CMD_ERROR) << e.line;
        EXPECT_NE(std::string(cl.szError).find(e.error), std::string::npos) << e.line << ": " << cl.szError;
    }
    /* the help names every view, style and option the parser takes */
    std::string help = CommandLineHelpText("");
    EXPECT_EQ(ParseCommandLine("--report charts --png \"my charts.png\" mine.deck", &cl), CMD_REPORT);
    EXPECT_EQ(cl.idReportView, IDM_STATS_CHARTS);
    EXPECT_STREQ(cl.szPngFile, "my charts.png");
    for (const char *name : {"detail, summary, destiny", "weapons, charts,", "listing, decklist", "--compare FILE",
                             "low-med-high, low-high, med",
                             "qty-first", "by-rarity", "header, none"})
        EXPECT_NE(help.find(name), std::string::npos) << name;
}

TEST(CommandLine, TooLongAPathIsAnError)
{
    CommandLine cl;
    /* a deck or binder path may be as long as the system takes one */
    EXPECT_EQ(ParseCommandLine(std::string(DECK_PATH_MAX + 1, 'a').c_str(), &cl), CMD_ERROR);
    EXPECT_EQ(ParseCommandLine(("--binder " + std::string(DECK_PATH_MAX + 1, 'a')).c_str(), &cl), CMD_ERROR);
    EXPECT_EQ(ParseCommandLine(std::string(DECK_PATH_MAX, 'a').c_str(), &cl), CMD_RUN);
    EXPECT_EQ(ParseCommandLine(("--binder " + std::string(DECK_PATH_MAX, 'a')).c_str(), &cl), CMD_RUN);
    EXPECT_EQ(ParseCommandLine(("--data " + std::string(MAX_PATH + 1, 'a')).c_str(), &cl), CMD_ERROR);
}

/* The documented examples of Windows' splitting. */
TEST(CommandLine, SplitsByWindowsRules)
{
    struct Case { const char *line; std::vector<std::string> args; };
    const Case cases[] = {
        {"\"a b c\" d e", {"a b c", "d", "e"}},
        {"\"ab\\\"c\" \"\\\\\" d", {"ab\"c", "\\", "d"}},
        {"a\\\\\\b d\"e f\"g h", {"a\\\\\\b", "de fg", "h"}},
        {"a\\\\\\\"b c d", {"a\\\"b", "c", "d"}},
        {"a\\\\\\\\\"b c\" d e", {"a\\\\b c", "d", "e"}},
        {"\"a\"\"b\"", {"a\"b"}},
        {"  \t lead  and\ttrail \t", {"lead", "and", "trail"}},
        {"\"\"", {""}},
        {"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SplitCommandLine(c.line), c.args) << c.line;
}

/* Whatever bytes the process is given, the program reads back the same arguments. */
TEST(CommandLine, LayerQuotingReadsBackEveryArgument)
{
    std::vector<std::string> args = {
        "plain.deck", "with blank.deck", "", "tab\there", "quote\"inside", "\"quoted\"",
        "ends in backslash\\", "trail\\\\", "back\\slash\\\"quote", "new\nline",
        "\xc3\xa9t\xc3\xa9.deck", "mid\xb7" "dot", "--data=/a b/c", "-",
    };
    std::vector<char *> argv = {(char *)"quorvalin"};
    for (std::string &a : args)
        argv.push_back(a.data());
    std::string line = QvJoinCommandLine((int)argv.size(), argv.data());
    EXPECT_EQ(SplitCommandLine(line.c_str()), args) << line;
}

/* Runs HandleCommandLineAction on a command line; its output, error output, result and
 * exit status. */
struct Handled {
    std::string out, err;
    int ended = 0, exitCode = -1;
};
Handled Handle(const char *cmdLine)
{
    CommandLine cl;
    ParseCommandLine(cmdLine, &cl);
    Handled h;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    h.ended = HandleCommandLineAction(&cl, &h.exitCode);
    h.out = ::testing::internal::GetCapturedStdout();
    h.err = ::testing::internal::GetCapturedStderr();
    return h;
}

TEST(CommandLine, HelpVersionAndErrorsEndBeforeAnyWindow)
{
    TempFolder home;
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);

    Handled h = Handle("--help");
    EXPECT_EQ(h.ended, 1);
    EXPECT_EQ(h.exitCode, 0);
    EXPECT_EQ(h.out.rfind("Usage: quorvalin [OPTION]... [DECKFILE]\n", 0), 0u) << h.out;
    for (const char *opt : {"--binder FILE", "--data DIR", "-h, --help", "--version"})
        EXPECT_NE(h.out.find(opt), std::string::npos) << opt;
    /* the default data folder is named, and nothing was made to name it */
    EXPECT_NE(h.out.find("(" + home.path() + "/quorvalin)"), std::string::npos) << h.out;
    EXPECT_FALSE(home.exists("quorvalin"));
    EXPECT_EQ(h.err, "");

    h = Handle("--version");
    EXPECT_EQ(h.ended, 1);
    EXPECT_EQ(h.exitCode, 0);
    EXPECT_EQ(h.out, "Quorvalin 3.5\n");

    h = Handle("--nope");
    EXPECT_EQ(h.ended, 1);
    EXPECT_EQ(h.exitCode, CMDLINE_EXIT_USAGE);
    EXPECT_EQ(h.out, "");
    EXPECT_EQ(h.err, "quorvalin: unknown option --nope\nTry 'quorvalin --help' for the options.\n");

    h = Handle("mine.deck");
    EXPECT_EQ(h.ended, 0) << "a start with a display goes on to the windows";
    EXPECT_EQ(h.out + h.err, "");

    g_qvNoDisplay = true;
    h = Handle("mine.deck");
    g_qvNoDisplay = false;
    EXPECT_EQ(h.ended, 1);
    EXPECT_EQ(h.exitCode, CMDLINE_EXIT_NO_DISPLAY);
    EXPECT_NE(h.err.find("needs a graphical display"), std::string::npos) << h.err;
    unsetenv("XDG_DATA_HOME");
}

/* The program file itself, started with no display: its entry point passes the arguments
 * through, answers what needs no window and ends with the right status. */
TEST(CommandLine, TheProgramAnswersWithoutADisplay)
{
    TempFolder home;
    struct Case { const char *args; int status; const char *out; const char *err; };
    const Case cases[] = {
        {"--version", 0, "Quorvalin 3.5\n", ""},
        {"--help", 0, "Usage: quorvalin", ""},
        {"'--data' 'a b' --bogus", 2, "", "quorvalin: unknown option --bogus\n"},
        {"'one deck.deck' two.deck", 2, "", "two.deck is one too many"},
        {"mine.deck", 1, "", "needs a graphical display"},
    };
    for (const Case &c : cases) {
        std::string cmd = "cd '" + home.path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME='" +
                          home.path() + "' '" QV_PROGRAM_EXE "' " + c.args + " >out.txt 2>err.txt";
        int st = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(st)) << c.args;
        EXPECT_EQ(WEXITSTATUS(st), c.status) << c.args;
        EXPECT_NE(home.read("out.txt").find(c.out), std::string::npos) << c.args << ": " << home.read("out.txt");
        EXPECT_NE(home.read("err.txt").find(c.err), std::string::npos) << c.args << ": " << home.read("err.txt");
        if (!*c.out) {
            EXPECT_EQ(home.read("out.txt"), "") << c.args;
        }
    }
    EXPECT_FALSE(home.exists(".local")) << "an answer without windows made the data folder";
}

} // namespace
