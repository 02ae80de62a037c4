/* cmdline.h - the program's command line: splitting it by Windows' rules, what each option
 * means (one table), the help and version texts, and what start-up does with them. */
#ifndef QV_SHELL_CMDLINE_H
#define QV_SHELL_CMDLINE_H

#include <string>
#include <vector>

#include "win32.h"

/* What the command line asks the program to do. */
enum CmdAction {
    CMD_RUN,       /* start the program (with the files and folder given) */
    CMD_HELP,      /* print the help text and end */
    CMD_VERSION,   /* print the version and end */
    CMD_ERROR      /* print szError and end with CMDLINE_EXIT_USAGE */
};

/* The exit status of a command line that cannot be used. */
#define CMDLINE_EXIT_USAGE 2
/* The exit status when the program is to open windows and there is no display. */
#define CMDLINE_EXIT_NO_DISPLAY 1

/* The command line as understood. */
struct CommandLine {
    int action;                        /* CmdAction */
    char szDataDir[MAX_PATH + 1];      /* --data DIR as given; "" = the user's data folder */
    char szDeckFile[MAX_PATH + 1];     /* DECKFILE as given; "" = none */
    char szBinderFile[MAX_PATH + 1];   /* --binder FILE as given; "" = none */
    char szError[MAX_PATH + 160];      /* CMD_ERROR: what is wrong, one line */
};

/* Splits a command line into its arguments by the rules of the C run-time on Windows:
 * blanks and tabs separate arguments outside double quotes; a double quote starts or ends
 * a quoted part (two in a row inside one give a quote); 2n backslashes before a quote give
 * n backslashes, 2n+1 give n and a literal quote; other backslashes are kept as they are. */
std::vector<std::string> SplitCommandLine(const char *pszCmdLine);

/* Reads the arguments of pszCmdLine (without the program's name) into *pcl and returns its
 * action.  A deck file may be given once; "--" ends the options (a deck file named "-x");
 * "--name=value" is the same as "--name value".  An unknown option, a missing or empty
 * value, or a second deck file give CMD_ERROR with the reason in szError. */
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

/* After start-up: opens the deck file and reads the binder file given on the command line,
 * as File > Open and Open Binder do after their dialogs.  A file that does not exist, is a
 * folder or cannot be read gets a message box naming it in full, and the program goes on
 * without it. */
void OpenCommandLineFiles(HWND hwndMain, const CommandLine *pcl);

#endif /* QV_SHELL_CMDLINE_H */
