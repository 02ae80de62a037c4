/* textoutput.h - the three destinations of a finished text file (a statistics report or a
 * deck listing, "print.out"): the clipboard, a text file the user names, and the printer;
 * and the text-file routines they share.  Text files hold CR LF line ends on disk, as text
 * mode writes them; the texts in memory use LF. */
#ifndef QV_ANALYSIS_TEXTOUTPUT_H
#define QV_ANALYSIS_TEXTOUTPUT_H

#include <string>

#include "win32.h"

/* The destinations, in the order of the Send Stats to commands and of the Print Deck To
 * dialog's buttons. */
enum TextDestination { DEST_CLIPBOARD, DEST_FILE, DEST_PRINTER };

/* Sends text file path to dest: CopyFileToClipboard, SaveTextFileAs or PrintTextFile, with
 * hwndOwner owning the dialogs and messages.  Returns what the destination returned. */
int SendTextFile(HWND hwndOwner, const char *path, TextDestination dest);

/* Puts the file's bytes on the clipboard as CF_TEXT and deletes the file.  Returns 1 when
 * the text is on the clipboard; 0 when the file cannot be read or the clipboard does not
 * take the text, after telling the user (owner: the main window). */
int CopyFileToClipboard(const char *path);

/* Puts bytes (Windows-1252 text with CR LF line ends) on the clipboard as CF_TEXT.
 * Returns 1 when the text is on the clipboard; 0 when the clipboard does not take it,
 * after telling the user (owner: the main window). */
int CopyTextToClipboard(const std::string &bytes);

/* Asks for a file name (ChooseTextFile; the deck's name with ".txt" is proposed) and copies
 * the file there (CopyTextFile); the source stays.  Returns 1 when copied or cancelled, 0
 * when the copy could not be written, after telling the user which file. */
int SaveTextFileAs(HWND hwndOwner, const char *path);

/* Tells the user about a save of file path (through the safe save) that returned result:
 * that it failed, or that the disk has not confirmed it yet, with the reason in the last
 * error.  Returns 0 when it failed, else 1. */
int TellSaveResult(HWND hwndOwner, const char *path, int result);

/* Copies text file src to dest as a text file (line ends CR LF), dest saved safely.
 * Returns 1, or 0 with the reason in the last error when src cannot be read or dest not
 * written (an old dest is then left whole). */
int CopyTextFile(const char *dest, const char *src);

/* Prints the text file on a printer the user chooses in the print dialog, with the copies
 * and collation chosen there: the printer's own font, as many lines per page as its
 * printable height takes, characters outside " " ... "z" as blanks.  Returns 1 when printed
 * or cancelled (also for a file without a line), 0 when printing failed, after telling the
 * user. */
int PrintTextFile(HWND hwndOwner, const char *path);

/* The print dialog's record, filled again by every ChoosePrinter. */
extern PRINTDLGA g_pdPrint;

/* The print path of every printed document (printtext.cpp).  ChoosePrinter shows the print
 * dialog with g_pdPrint (owner hwndOwner, PD_RETURNDC and PD_COLLATE, one copy); it returns
 * 0 when the user cancelled, else 1 with the printer's DC in *phdc (NULL when the dialog
 * gave none), which the caller deletes.  PrintDocumentPages prints nPages pages on printer
 * DC hdc with the copies and collation the dialog returned, pfnPage drawing page p (from 0)
 * between StartPage and EndPage (false: the printer failed); it returns false when printing
 * failed, and the job is then dropped.  TellPrintFailed says to the user that the text or
 * the picture (pszWhat) could not be printed. */
int ChoosePrinter(HWND hwndOwner, HDC *phdc);
bool PrintDocumentPages(HDC hdc, int nPages, bool (*pfnPage)(HDC hdc, int page, void *ctx), void *ctx);
void TellPrintFailed(HWND hwndOwner, const char *pszWhat);

/* The number of lines the file's text holds as a text-mode reader with a 4095-character
 * buffer reads them: every line end counts, a last line without one does not, a line
 * longer than 4094 characters counts once per 4094.  0 for a file that cannot be read. */
int CountFileLines(const char *path);

/* ---- text files ----------------------------------------------------------------------- */

/* Saves bytes as the whole of file path through the safe save (safesave.h).  Returns 1, or
 * 0 with the reason in the last error when it could not be written (the old file, if any,
 * is left whole). */
int WriteFileBytes(const char *path, const std::string &bytes);
/* Writes text (LF line ends) as a text file: each LF becomes CR LF.  1 or 0 as above. */
int WriteTextFile(const char *path, const std::string &text);
/* The bytes a text-mode writer stores for text: each LF becomes CR LF. */
std::string TextModeBytes(const std::string &text);
/* Text as a text-mode reader gets it: every CR LF pair becomes LF. */
std::string TextModeRead(const std::string &bytes);

#endif /* QV_ANALYSIS_TEXTOUTPUT_H */
