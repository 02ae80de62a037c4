/* cmdline.cpp - the command line: splitting by Windows' rules, the table of options and
 * what each sets, the help and version texts, and start-up's use of them (the texts and
 * errors printed before any window, the files opened after start-up). */
#include "shell/cmdline.h"

#include <cstdio>
#include <cstring>

#include "decks/deckfile_state.h"
#include "decks/deckfiles.h"
#include "shell/commands.h"
#include "shell/datafolder.h"
#include "common/globals.h"
#include "shell/reportrun.h"

/* Splits pszCmdLine by the C run-time's rules (see cmdline.h). */
std::vector<std::string> SplitCommandLine(const char *pszCmdLine)
{
    std::vector<std::string> args;
    const char *p = pszCmdLine ? pszCmdLine : "";
    for (;;) {
        while (*p == ' ' || *p == '\t')
            p++;
        if (*p == '\0')
            break;
        std::string arg;
        bool quoted = false;
        while (*p && (quoted || (*p != ' ' && *p != '\t'))) {
            if (*p == '\\') {
                size_t n = 0;
                while (*p == '\\') {
                    n++;
                    p++;
                }
                if (*p == '"') {
                    arg.append(n / 2, '\\');
                    if (n % 2) {
                        arg += '"';
                        p++;
                    }
                    /* an even run leaves the quote to open or close a quoted part */
                } else {
                    arg.append(n, '\\');
                }
                continue;
            }
            if (*p == '"') {
                if (quoted && p[1] == '"') {
                    arg += '"';
                    p += 2;
                    continue;
                }
                quoted = !quoted;
                p++;
                continue;
            }
            arg += *p++;
        }
        args.push_back(arg);
    }
    return args;
}

/* ---- the options ------------------------------------------------------------------- */

enum CmdOptionId { OPT_BINDER, OPT_DATA, OPT_REPORT, OPT_COMPARE, OPT_RANGE, OPT_LISTING, OPT_PNG, OPT_HELP, OPT_VERSION };

struct CmdOptionDef {
    const char *pszLong;    /* "--name" */
    const char *pszShort;   /* "-x", or NULL */
    const char *pszValue;   /* the value's name in the help text; NULL: takes no value */
    int id;                 /* CmdOptionId */
    const char *pszHelp;    /* the help text's lines for it ("%s": HelpArgument) */
};

/* Every option, in the order the help text lists them. */
static const CmdOptionDef g_aOptions[] = {
    { "--binder", NULL, "FILE", OPT_BINDER,
      "after start-up, read the binder quantities from FILE, as File > Open Binder does" },
    { "--data", NULL, "DIR", OPT_DATA,
      "keep the card data, settings and price guide in the folder DIR instead of "
      "your own data folder%s, which Quorvalin fills from the data installed with it" },
    { "--report", NULL, "VIEW", OPT_REPORT,
      "write the report of VIEW for DECKFILE to the standard output as Send Stats to "
      "sends it (Print Deck to the listing, Copy Deck List the deck list) and end; no "
      "window is opened. VIEW is one of: %s" },
    { "--compare", NULL, "FILE", OPT_COMPARE,
      "write the Deck Comparison of DECKFILE with the deck file FILE to the standard "
      "output, as Send Stats to would send it, and end; no window is opened" },
    { "--range", NULL, "STYLE", OPT_RANGE,
      "with --report: the ranges of a statistics view as STYLE instead of the saved "
      "style: %s" },
    { "--listing", NULL, "OPTIONS", OPT_LISTING,
      "with --report listing: the print options instead of the saved ones, a list "
      "joined by commas of those that are on (all others are off): %s" },
    { "--png", NULL, "FILE", OPT_PNG,
      "with --report and a view that paints a picture (%s): save the picture as a PNG "
      "file FILE instead of writing the report" },
    { "--help", "-h", NULL, OPT_HELP, "print this help and end" },
    { "--version", NULL, NULL, OPT_VERSION, "print the version and end" },
};
static const int g_nOptions = (int)(sizeof g_aOptions / sizeof g_aOptions[0]);

/* The option named arg (its part before "=" for a long option), or NULL. */
static const CmdOptionDef *FindOption(const std::string &arg)
{
    std::string name = arg.substr(0, arg.find('='));
    for (int i = 0; i < g_nOptions; i++) {
        const CmdOptionDef &o = g_aOptions[i];
        if (name == o.pszLong || (o.pszShort && arg == o.pszShort))
            return &o;
    }
    return NULL;
}

/* Sets *pcl to CMD_ERROR with the formatted reason; returns CMD_ERROR. */
static int CommandLineError(CommandLine *pcl, const char *fmt, const char *arg)
{
    pcl->action = CMD_ERROR;
    snprintf(pcl->szError, sizeof pcl->szError, fmt, arg);
    return CMD_ERROR;
}

/* Copies a path argument into a field of cchField bytes; 0 when it does not fit. */
static int TakePath(char *field, size_t cchField, const std::string &value)
{
    if (value.size() >= cchField)
        return 0;
    memcpy(field, value.c_str(), value.size() + 1);
    return 1;
}

/* Applies option o with its value (NULL for an option that takes none). */
static int ApplyOption(CommandLine *pcl, const CmdOptionDef *o, const char *value)
{
    switch (o->id) {
    case OPT_BINDER:
        if (!TakePath(pcl->szBinderFile, sizeof pcl->szBinderFile, value))
            return CommandLineError(pcl, "the binder file's name is too long: %s", value);
        break;
    case OPT_DATA:
        if (!TakePath(pcl->szDataDir, sizeof pcl->szDataDir, value))
            return CommandLineError(pcl, "the data folder's name is too long: %s", value);
        break;
    case OPT_REPORT:
        if (pcl->szCompareFile[0])
            return CommandLineError(pcl, "%s does not go with --compare", "--report");
        pcl->idReportView = FindReportView(value);
        if (!pcl->idReportView)
            return CommandLineError(pcl, "unknown report %s (see --help for the views)", value);
        break;
    case OPT_COMPARE:
        if (pcl->idReportView && !pcl->szCompareFile[0])
            return CommandLineError(pcl, "%s does not go with --report", "--compare");
        if (!TakePath(pcl->szCompareFile, sizeof pcl->szCompareFile, value))
            return CommandLineError(pcl, "the name of the deck file to compare with is too long: %s", value);
        pcl->idReportView = IDM_STATS_COMPARISON;
        break;
    case OPT_RANGE:
        pcl->idReportRange = FindRangeStyle(value);
        if (!pcl->idReportRange)
            return CommandLineError(pcl, "unknown range style %s (see --help for the styles)", value);
        break;
    case OPT_LISTING: {
        std::string bad;
        if (!ParseListingOptions(value, &pcl->listing, &bad))
            return CommandLineError(pcl, "unknown listing option %s (see --help for the options)", bad.c_str());
        pcl->fListingGiven = 1;
        break;
    }
    case OPT_PNG:
        if (!TakePath(pcl->szPngFile, sizeof pcl->szPngFile, value))
            return CommandLineError(pcl, "the PNG file's name is too long: %s", value);
        break;
    case OPT_HELP:
        pcl->action = CMD_HELP;
        break;
    case OPT_VERSION:
        if (pcl->action != CMD_HELP)
            pcl->action = CMD_VERSION;
        break;
    }
    return pcl->action;
}

/* The report options together: --report and --compare need a deck file and take no
 * binder, --range goes with a statistics view of --report, --listing with the listing and
 * --png with a view that paints a picture.  Help and version win over a report. */
static int CheckReportOptions(CommandLine *pcl)
{
    bool fListing = pcl->idReportView == REPORT_LISTING;
    bool fStatsView = pcl->idReportView && !fListing && pcl->idReportView != REPORT_DECKLIST &&
                      !pcl->szCompareFile[0];
    const char *option = pcl->szCompareFile[0] ? "--compare" : "--report";
    if (pcl->action != CMD_RUN)
        return pcl->action;
    if (pcl->idReportRange && !fStatsView)
        return CommandLineError(pcl, "%s goes with --report and a statistics view", "--range");
    if (pcl->fListingGiven && !fListing)
        return CommandLineError(pcl, "%s goes with --report listing", "--listing");
    if (pcl->szPngFile[0] && !ReportViewHasPicture(pcl->idReportView))
        return CommandLineError(pcl, "%s goes with --report and a view that paints a picture", "--png");
    if (!pcl->idReportView)
        return pcl->action;
    if (!pcl->szDeckFile[0])
        return CommandLineError(pcl, "%s needs a deck file to report on", option);
    if (pcl->szBinderFile[0])
        return CommandLineError(pcl, "%s does not go with --binder", option);
    pcl->action = CMD_REPORT;
    return pcl->action;
}

/* Reads the command line into *pcl (see cmdline.h). */
int ParseCommandLine(const char *pszCmdLine, CommandLine *pcl)
{
    memset(pcl, 0, sizeof *pcl);
    pcl->action = CMD_RUN;
    std::vector<std::string> args = SplitCommandLine(pszCmdLine);
    bool fOptionsEnded = false;
    for (size_t i = 0; i < args.size(); i++) {
        const std::string &arg = args[i];
        if (fOptionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (pcl->szDeckFile[0])
                return CommandLineError(pcl, "only one deck file can be opened; %s is one too many", arg.c_str());
            if (arg.empty())
                return CommandLineError(pcl, "a deck file's name is empty", "");
            if (!TakePath(pcl->szDeckFile, sizeof pcl->szDeckFile, arg))
                return CommandLineError(pcl, "the deck file's name is too long: %s", arg.c_str());
            continue;
        }
        if (arg == "--") {
            fOptionsEnded = true;
            continue;
        }
        const CmdOptionDef *o = FindOption(arg);
        if (!o)
            return CommandLineError(pcl, "unknown option %s", arg.c_str());
        size_t eq = arg.find('=');
        if (!o->pszValue) {
            if (eq != std::string::npos)
                return CommandLineError(pcl, "option %s takes no value", o->pszLong);
            ApplyOption(pcl, o, NULL);
            continue;
        }
        std::string value;
        if (eq != std::string::npos) {
            value = arg.substr(eq + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            char szWhat[64];
            snprintf(szWhat, sizeof szWhat, "%s needs a value (%s)", o->pszLong, o->pszValue);
            return CommandLineError(pcl, "option %s", szWhat);
        }
        if (value.empty())
            return CommandLineError(pcl, "option %s needs a value that is not empty", o->pszLong);
        if (ApplyOption(pcl, o, value.c_str()) == CMD_ERROR)
            return CMD_ERROR;
    }
    return CheckReportOptions(pcl);
}

/* The help text (see cmdline.h): each option's lines indented after its name column. */
std::string CommandLineHelpText(const char *pszDefaultDataDir)
{
    std::string out =
        "Usage: quorvalin [OPTION]... [DECKFILE]\n"
        "Quorvalin keeps the card list of a two-sided customizable card game, builds decks,\n"
        "records a collection, shows deck statistics and keeps a price guide.\n"
        "\n"
        "With DECKFILE, that deck is opened after start-up, as File > Open does.\n"
        "With --report or --compare, the report is written and the program ends without a\n"
        "window.\n"
        "\n"
        "Options:\n";
    const size_t column = 22;
    for (int i = 0; i < g_nOptions; i++) {
        const CmdOptionDef &o = g_aOptions[i];
        std::string head = "  ";
        if (o.pszShort) {
            head += o.pszShort;
            head += ", ";
        }
        head += o.pszLong;
        if (o.pszValue) {
            head += ' ';
            head += o.pszValue;
        }
        head.append(head.size() < column ? column - head.size() : 1, ' ');
        std::string arg;
        switch (o.id) {
        case OPT_DATA:
            if (pszDefaultDataDir && *pszDefaultDataDir)
                arg.append(" (").append(pszDefaultDataDir).append(")");
            break;
        case OPT_REPORT: arg = ReportOptionNames(OPT_NAMES_VIEWS); break;
        case OPT_RANGE: arg = ReportOptionNames(OPT_NAMES_RANGES); break;
        case OPT_LISTING: arg = ReportOptionNames(OPT_NAMES_LISTING); break;
        case OPT_PNG: arg = ReportOptionNames(OPT_NAMES_PICTURES); break;
        }
        char text[1024];
        snprintf(text, sizeof text, o.pszHelp, arg.c_str());
        /* the text's words filled into lines that end by the 80th column, every further
         * line starting at the column */
        std::string body, word;
        size_t lineLength = 0;
        for (const char *p = text;; p++) {
            if (*p && *p != ' ' && *p != '\n') {
                word += *p;
                continue;
            }
            if (!word.empty()) {
                if (lineLength > 0 && column + lineLength + 1 + word.size() > 80) {
                    body += '\n';
                    body.append(column, ' ');
                    lineLength = 0;
                }
                if (lineLength > 0) {
                    body += ' ';
                    lineLength++;
                }
                body += word;
                lineLength += word.size();
                word.clear();
            }
            if (!*p)
                break;
        }
        out += head + body + "\n";
    }
    return out;
}

std::string CommandLineVersionText(void)
{
    return APP_TITLE "\n";
}

/* Prints what needs no window and says whether the program ends there (see cmdline.h). */
int HandleCommandLineAction(const CommandLine *pcl, int *pExitCode)
{
    switch (pcl->action) {
    case CMD_HELP: {
        char szDir[MAX_PATH + 1];
        if (!GetUserDataFolder(szDir, sizeof szDir))
            szDir[0] = '\0';
        fputs(CommandLineHelpText(szDir).c_str(), stdout);
        fflush(stdout);
        *pExitCode = 0;
        return 1;
    }
    case CMD_VERSION:
        fputs(CommandLineVersionText().c_str(), stdout);
        fflush(stdout);
        *pExitCode = 0;
        return 1;
    case CMD_ERROR:
        fprintf(stderr, "quorvalin: %s\nTry 'quorvalin --help' for the options.\n", pcl->szError);
        *pExitCode = CMDLINE_EXIT_USAGE;
        return 1;
    default:
        break;
    }
    /* only a run with windows needs a screen */
    if (pcl->action == CMD_RUN && GetSystemMetrics(SM_CMONITORS) == 0) {
        fputs("Quorvalin needs a graphical display, and none was found (DISPLAY is not set).\n"
              "Start it from a desktop session, or in a virtual one: xvfb-run -a quorvalin\n",
              stderr);
        *pExitCode = CMDLINE_EXIT_NO_DISPLAY;
        return 1;
    }
    return 0;
}

/* Tells the user that a file given on the command line could not be used: what it was
 * for, its full path and why. */
static void CommandLineFileMessage(HWND hwndMain, const char *pszWhat, const char *pszPath, const char *pszWhy)
{
    char szText[DECK_PATH_MAX + 512];
    snprintf(szText, sizeof szText, "The %s given on the command line %s:\n%s", pszWhat, pszWhy, pszPath);
    MessageBoxA(hwndMain, szText, APP_TITLE, MB_OK | MB_ICONWARNING);
}

/* The full path of a file given on the command line, or "" (with a message) when it does
 * not exist, is a folder or its path is too long for a deck. */
static int ResolveCommandLineFile(HWND hwndMain, const char *pszWhat, const char *pszGiven, char *pszPath)
{
    DWORD n = GetFullPathNameA(pszGiven, DECK_PATH_MAX + 1, pszPath, NULL);
    if (n == 0 || n > DECK_PATH_MAX) {
        CommandLineFileMessage(hwndMain, pszWhat, pszGiven, "has a name too long to open");
        return 0;
    }
    DWORD attrs = GetFileAttributesA(pszPath);
    if (attrs == INVALID_FILE_ATTRIBUTES) {
        CommandLineFileMessage(hwndMain, pszWhat, pszPath, "does not exist");
        return 0;
    }
    if (attrs & FILE_ATTRIBUTE_DIRECTORY) {
        CommandLineFileMessage(hwndMain, pszWhat, pszPath, "is a folder, not a file");
        return 0;
    }
    return 1;
}

/* Tells why a file given on the command line was not read: not a deck file, or the
 * system's reason. */
static void CommandLineReadFailure(HWND hwndMain, const char *pszWhat, const char *pszPath)
{
    DWORD dwError = GetLastError();
    if (dwError == ERROR_BAD_FORMAT) {
        CommandLineFileMessage(hwndMain, pszWhat, pszPath, "is not a deck file");
        return;
    }
    char szReason[256], szWhy[300];
    GetReadErrorReason(dwError, szReason, sizeof szReason);
    snprintf(szWhy, sizeof szWhy, "could not be read (%s)", szReason);
    CommandLineFileMessage(hwndMain, pszWhat, pszPath, szWhy);
}

int OpenCommandLineDeck(HWND hwndMain, const char *pszGiven)
{
    char szPath[DECK_PATH_MAX + 1];
    if (!ResolveCommandLineFile(hwndMain, "deck file", pszGiven, szPath))
        return 0;
    /* a deck made modified at start-up (a recovered one) is offered to be saved first, as
     * File > Open does; Cancel keeps it */
    if (g_bDeckModified && AskSaveChanges(hwndMain, g_szDeckTitle) == IDCANCEL)
        return 0;
    if (OpenDeckFile(hwndMain, szPath))
        return 1;
    CommandLineReadFailure(hwndMain, "deck file", szPath);
    return 0;
}

int OpenCommandLineComparedDeck(HWND hwndMain, const char *pszGiven)
{
    char szPath[DECK_PATH_MAX + 1];
    if (!ResolveCommandLineFile(hwndMain, "deck file to compare with", pszGiven, szPath))
        return 0;
    if (LoadComparedDeck(szPath))
        return 1;
    CommandLineReadFailure(hwndMain, "deck file to compare with", szPath);
    return 0;
}

/* Opens the deck and reads the binder given on the command line (see cmdline.h). */
void OpenCommandLineFiles(HWND hwndMain, const CommandLine *pcl)
{
    char szPath[DECK_PATH_MAX + 1];
    if (pcl->szDeckFile[0])
        OpenCommandLineDeck(hwndMain, pcl->szDeckFile);
    if (pcl->szBinderFile[0] && ResolveCommandLineFile(hwndMain, "binder file", pcl->szBinderFile, szPath) &&
        !OpenBinderFile(hwndMain, szPath))
        CommandLineReadFailure(hwndMain, "binder file", szPath);
}
