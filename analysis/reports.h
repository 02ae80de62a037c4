/* reports.h - the statistics reports (Statistics > Send Stats to) and the deck listing
 * (File > Print Deck to...): their texts, the files they pass through ("stats.tmp" and
 * "print.out" in the data folder) and the Print Deck To dialog.  The finished text goes to
 * one of the destinations of textoutput.h. */
#ifndef QV_ANALYSIS_REPORTS_H
#define QV_ANALYSIS_REPORTS_H

#include <string>

#include "win32.h"

#define STATS_TEMP_FILE_NAME "stats.tmp"
#define PRINT_FILE_NAME "print.out"

/* Writes the view that Deck Information dialog hDlg shows as a report and sends it to the
 * destination of command idCommand (40068 clipboard, 40099 file, 40100 printer).  While
 * the dialog shows a search (g_fDeckInfoShowsSearch, analysis/findresults.h) the search
 * report, otherwise the report of g_idStatsView.  The report is written to "stats.tmp", copied to "print.out" with every
 * uniqueness mark (0xB7, 0xD7) made a blank, and "stats.tmp" is removed.  A view that
 * paints a picture sends it to a file as PNG (SavePictureAs) and to the printer as a
 * picture (PrintPicture, picture.h); to the clipboard its report.  Returns 1 when
 * the report was sent (or the user cancelled the destination's dialog), 0 when it could
 * not be written or sent; the user has then been told why. */
int SendStatsReport(HWND hDlg, int idCommand);

/* The report texts, with LF line ends (the files get CR LF).  AppendViewReport: the report
 * of view idView over the visible list.  AppendSearchReport: the title of dialog hDlg, the
 * number of rows of its list, the search options and each row's text up to its first tab. */
void AppendViewReport(std::string *out, int idView);
void AppendSearchReport(std::string *out, HWND hDlg);

/* The bytes Send Stats to sends for view idView, as "print.out" holds them: the report in
 * text mode (CR LF) with every uniqueness mark made a blank. */
std::string ViewReportBytes(int idView);

/* Copies the bytes of text into out with every uniqueness mark (0xB7, 0xD7) made a blank. */
void BlankUniquenessMarks(std::string *text);

/* ---- the deck listing ----------------------------------------------------------------- */

/* The Print Deck To dialog (template 359): the print options; Print stores them, writes the
 * listing and sends it, Cancel changes nothing. */
INT_PTR CALLBACK PrintDeckDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);

/* Writes the listing of the deck (the visible cards with a deck quantity, in list order)
 * to "print.out" by the print options and sends it to g_idPrintDest.  hwndMain owns the
 * destination's dialogs and messages.  Returns 1 when it was sent (or the user cancelled
 * the destination's dialog), 0 when it could not be written or sent; the user has then
 * been told why. */
int WriteDeckListing(HWND hwndMain);

/* The listing's text with LF line ends; the header carries the date text pszDate. */
void AppendDeckListing(std::string *out, const char *pszDate);
/* The bytes Print Deck to sends, as "print.out" holds them: the listing dated now
 * (FormatListingDate of the local time), in text mode (CR LF). */
std::string DeckListingBytes(void);

/* The listing's date: "Www Mmm dd hh:mm:ss yyyy" (24 characters, English names) into out,
 * which holds 25 bytes. */
void FormatListingDate(const SYSTEMTIME *st, char *out);

/* Removes every CR from text, in place, whatever its length. */
void StripCarriageReturns(char *text);

#endif /* QV_ANALYSIS_REPORTS_H */
