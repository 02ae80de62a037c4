/* cmdline.h - the program's command line: splitting it by Windows' rules, what each option
 * means (one table), the help and version texts, and what start-up does with them. */
#ifndef QV_SHELL_CMDLINE_H
#define QV_SHELL_CMDLINE_H

#include <string>
#include <vector>

#include "win32.h"
#include "decks/deckfile_state.h"

/* What the command line asks the program to do. */
enum CmdAction {
    CMD_RUN,       /* start the program (with the files and folder given) */
    CMD_HELP,      /* print the help text and end */
    CMD_VERSION,   /* print the version and end */
    CMD_REPORT,    /* write a report of the deck file to the standard output and end */
    CMD_ERROR      /* print szError and end with CMDLINE_EXIT_USAGE */
};

/* The exit status of a command line that cannot be used. */
#define CMDLINE_EXIT_USAGE 2
/* The exit status when the program is to open windows and there is no display. */
#define CMDLINE_EXIT_NO_DISPLAY 1
/* The exit statuses of a report whose deck file cannot be used, or that could not be
 * written to the standard output. */
#define CMDLINE_EXIT_BAD_DECK 3
#define CMDLINE_EXIT_OUTPUT 4

/* The print options of a deck listing, as the Print Deck To dialog sets them. */
struct ListingOptions {
    int fCardQty;                                          /* "Card xQty" (else "Qty Card") */
    int fHeader, fNotes, fLegend;
    int fFieldSide, fFieldSet, fFieldRarity, fFieldType;   /* fields before the name */
    int fSepSide, fSepSet, fSepRarity, fSepType;           /* headed groups */
};
/* --report's values for the deck listing and the deck list (the statistics views are their
 * commands' ids; --compare asks for the Deck Comparison view's). */
#define REPORT_LISTING 1
#define REPORT_DECKLIST 2

/* The command line as understood. */
struct CommandLine {
    int action;                        /* CmdAction */
    char szDataDir[MAX_PATH + 1];      /* --data DIR as given; "" = the user's data folder */
    char szDeckFile[DECK_PATH_MAX + 1];     /* DECKFILE as given; "" = none */
    char szBinderFile[DECK_PATH_MAX + 1];   /* --binder FILE as given; "" = none */
    char szCompareFile[DECK_PATH_MAX + 1];  /* --compare FILE as given; "" = none */
    char szError[MAX_PATH + 160];      /* CMD_ERROR: what is wrong, one line */
    int idReportView;                  /* --report: a view's command or REPORT_LISTING; 0 = none */
    int idReportRange;                 /* --range: a Ranges command; 0 = the saved style */
    int fListingGiven;                 /* --listing was given: listing holds its options */
    char szPngFile[MAX_PATH + 1];      /* --png FILE as given; "" = none */
    ListingOptions listing;
};

/* Splits a command line into its arguments by the rules of the C run-time on Windows:
 * blanks and tabs separate arguments outside double quotes; a double quote starts or ends
 * a quoted part (two in a row inside one give a quote); 2n backslashes before a quote give
 * n backslashes, 2n+1 give n and a literal quote; other backslashes are kept as they are. */
std::vector<std::string> SplitCommandLine(const char *pszCmdLine);

/* Reads the arguments of pszCmdLine (without the program's name) into *pcl and returns its
 * action.  A deck file may be given once; "--" ends the options (a deck file named "-x");
 * "--name=value" is the same as "--name value".  An unknown option, a missing or empty
 * value, or a second deck file give CMD_ERROR with the reason in szError; so do an unknown
 * report view, range style or listing option, --report or --compare without a deck file,
 * with --binder or with each other, --range without a statistics view that has ranges,
 * --listing without the listing and --png without a view that paints a picture. */
int ParseCommandLine(const char *pszCmdLine, CommandLine *pcl);

/* The text --help prints: usage, every option with its meaning, the default data folder
 * (pszDefaultDataDir, "" when it cannot be told). */
std::string CommandLineHelpText(const char *pszDefaultDataDir);
/* The text --version prints. */
std::string CommandLineVersionText(void);

/* Start-up's handling of what needs no window: prints the help or version text on the
 * standard output, or a command-line error (with a hint at --help) or the lack of a
 * display on the standard error.  Returns 1 with the exit status in *pExitCode when the
 * program is to end there; 0 when it is to start its windows. */
int HandleCommandLineAction(const CommandLine *pcl, int *pExitCode);

/* Opens the deck file pszGiven (as given on the command line) as File > Open does after its
 * dialog.  A file that does not exist, is a folder, is not a deck file or cannot be read
 * gets a message box naming it in full.  Returns 1 when the deck was opened. */
int OpenCommandLineDeck(HWND hwndMain, const char *pszGiven);

/* Reads the deck file pszGiven (as given on the command line) as the deck to compare the
 * current deck with; a file that does not exist, is a folder, is not a deck file or cannot
 * be read gets a message box naming it in full.  Returns 1 when it was read. */
int OpenCommandLineComparedDeck(HWND hwndMain, const char *pszGiven);

/* After start-up: opens the deck file and reads the binder file given on the command line,
 * as File > Open and Open Binder do after their dialogs.  A file that does not exist, is a
 * folder or cannot be read gets a message box naming it in full, and the program goes on
 * without it. */
void OpenCommandLineFiles(HWND hwndMain, const CommandLine *pcl);

#endif /* QV_SHELL_CMDLINE_H */
