/* printtext.cpp - printing a text file: the print dialog, the lines of the file as a
 * text-mode reader with a 4095-character buffer gets them, pages of as many lines as the
 * printer's page height takes in its own font, and the copies, collated or not. */
#include <cstring>
#include <string>
#include <vector>

#include "analysis/textoutput.h"
#include "filebytes.h"
#include "common/filemessages.h"
#include "resource.h"
#include "common/globals.h"

/* The buffer a line is read into, NUL included: a longer line is read in pieces. */
#define PRINT_LINE_MAX 4095

PRINTDLGA g_pdPrint;

/* The lines of text as a line reader with a PRINT_LINE_MAX buffer reads them: each piece
 * ends at a line end (kept) or after PRINT_LINE_MAX - 1 characters.  A last piece without
 * either is left out: the reader stops at the end of the file with it. */
static std::vector<std::string> ReadLines(const std::string &text)
{
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = pos;
        bool fLineEnd = false;
        while (end < text.size() && end - pos < PRINT_LINE_MAX - 1 && !fLineEnd)
            fLineEnd = text[end++] == '\n';
        if (!fLineEnd && end - pos < PRINT_LINE_MAX - 1)
            break;   /* the unfinished last line */
        lines.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    return lines;
}

/* The file's lines, read as a text file; false when it cannot be read. */
static bool ReadFileLines(const char *path, std::vector<std::string> *lines)
{
    std::string bytes;
    if (!ReadFileBytes(path, &bytes))
        return false;
    *lines = ReadLines(TextModeRead(bytes));
    return true;
}

int CountFileLines(const char *path)
{
    std::vector<std::string> lines;
    if (!ReadFileLines(path, &lines))
        return 0;
    return (int)lines.size();
}

/* A line as the page shows it: cut at its line end, every character below " " or above
 * "z" a blank. */
static std::string PrintableLine(const std::string &line)
{
    std::string out;
    for (char c : line) {
        if (c == '\n')
            break;
        unsigned char u = (unsigned char)c;
        out.push_back(u < ' ' || u > 'z' ? ' ' : c);
    }
    return out;
}

/* Prints page p (from 0) of n lines each, of line height h.  Returns false on a failure of
 * the printer. */
static bool PrintPage(HDC hdc, const std::vector<std::string> &lines, int p, int n, int h)
{
    if (StartPage(hdc) < 0)
        return false;
    for (int r = 0; r < n; r++) {
        size_t i = (size_t)p * (size_t)n + (size_t)r;
        if (i >= lines.size())
            break;
        std::string shown = PrintableLine(lines[i]);
        TextOutA(hdc, 0, r * h, shown.c_str(), (int)shown.size());
    }
    return EndPage(hdc) >= 0;
}

/* Prints every page, c copies: the whole document c times when collating, otherwise each
 * page c times before the next.  Returns false at the first failure. */
static bool PrintCopies(HDC hdc, const std::vector<std::string> &lines, int pages, int n, int h, int c, bool fCollate)
{
    int outer = fCollate ? c : pages;
    int inner = fCollate ? pages : c;
    for (int a = 0; a < outer; a++)
        for (int b = 0; b < inner; b++)
            if (!PrintPage(hdc, lines, fCollate ? b : a, n, h))
                return false;
    return true;
}

/* Prints the lines on the printer DC hdc.  Returns false when printing failed; the job is
 * then dropped. */
static bool PrintLines(HDC hdc, const std::vector<std::string> &lines, int c, bool fCollate)
{
    TEXTMETRICA tm;
    if (!GetTextMetricsA(hdc, &tm))
        return false;
    int h = tm.tmHeight + tm.tmExternalLeading;
    int n = h > 0 ? GetDeviceCaps(hdc, VERTRES) / h : 0;
    if (n < 1)
        return false;   /* not one line fits on the page */
    int nLines = (int)lines.size();
    int pages = (nLines + n - 1) / n;
    DOCINFOA di;
    memset(&di, 0, sizeof di);
    di.cbSize = sizeof di;
    di.lpszDocName = "";
    if (StartDocA(hdc, &di) <= 0)
        return false;
    if (!PrintCopies(hdc, lines, pages, n, h, c, fCollate)) {
        AbortDoc(hdc);
        return false;
    }
    return EndDoc(hdc) > 0;
}

int PrintTextFile(HWND hwndOwner, const char *path)
{
    memset(&g_pdPrint, 0, sizeof g_pdPrint);
    g_pdPrint.lStructSize = sizeof g_pdPrint;
    g_pdPrint.hwndOwner = hwndOwner;
    g_pdPrint.Flags = PD_RETURNDC | PD_COLLATE;
    g_pdPrint.nCopies = 1;
    if (!PrintDlgA(&g_pdPrint))
        return 1;
    HDC hdc = g_pdPrint.hDC;
    std::vector<std::string> lines;
    bool fRead = ReadFileLines(path, &lines);
    DWORD dwReadError = GetLastError();
    bool fOk = hdc != NULL && fRead;
    if (fOk && !lines.empty())
        fOk = PrintLines(hdc, lines, g_pdPrint.nCopies, (g_pdPrint.Flags & PD_COLLATE) != 0);
    if (hdc)
        DeleteDC(hdc);
    if (!fOk) {
        if (!fRead)
            ShowFileError(hwndOwner, "Could not read file %s!", path, dwReadError);
        else
            MessageBoxA(hwndOwner, "Could not print the text on the chosen printer!", APP_TITLE, MB_OK | MB_ICONWARNING);
        return 0;
    }
    return 1;
}
