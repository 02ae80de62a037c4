/* reportrun.h - the report option of the command line: the names of the views, range
 * styles and listing options it takes, and the run that writes the report of a deck file
 * to the standard output without a window. */
#ifndef QV_SHELL_REPORTRUN_H
#define QV_SHELL_REPORTRUN_H

#include <string>

#include "shell/cmdline.h"

/* The command of the statistics view named name (Statistics menu), REPORT_LISTING for
 * "listing", REPORT_DECKLIST for "decklist", 0 for a name it does not know. */
int FindReportView(const char *name);
/* The Ranges command of the style named name, 0 for a name it does not know. */
int FindRangeStyle(const char *name);
/* Reads a list of listing option names joined by commas into *p: the options named are
 * on, every other one off ("none" names no option).  Returns 1, or 0 with the first name
 * it does not know in *pBad. */
int ParseListingOptions(const char *text, ListingOptions *p, std::string *pBad);

/* 1 when the view of command idView paints a picture, which --png writes. */
int ReportViewHasPicture(int idView);

/* The names one of the tables above takes, joined by ", ", for the help text
 * (OPT_NAMES_PICTURES: the views with a picture). */
enum ReportNameList { OPT_NAMES_VIEWS, OPT_NAMES_RANGES, OPT_NAMES_LISTING, OPT_NAMES_PICTURES };
std::string ReportOptionNames(int list);

/* Runs the program without a window on the data folder chosen before (PrepareDataFolder):
 * start-up with nothing shown and no deck recovery offered, the deck file of *pcl opened
 * as File > Open opens it (and the deck file to compare with read), the range style or
 * listing options of *pcl set for this run only (the settings file is not written), then
 * the bytes that Send Stats to (or Print Deck to, for the listing; Copy Deck List, for the
 * deck list) would send written to the standard output.  Messages go to the standard
 * error.  With --png the view's picture is saved to that file as PNG instead, through the
 * safe save.  Returns the exit status: 0; the data error status (6..10) when the card data
 * cannot be loaded; CMDLINE_EXIT_BAD_DECK when the deck file cannot be used;
 * CMDLINE_EXIT_OUTPUT when the standard output does not take the report or the PNG file
 * cannot be written. */
int RunReport(HINSTANCE hInstance, const CommandLine *pcl);

#endif /* QV_SHELL_REPORTRUN_H */
