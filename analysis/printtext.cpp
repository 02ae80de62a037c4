/* printtext.cpp - printing: the print dialog and the print job of pages with their copies,
 * collated or not, that a text and a picture both take; and a text file printed in it,
 * its lines as a text-mode reader with a 4095-character buffer gets them, pages of as many
 * lines as the printer's page height takes in its own font. */
#include <cstdio>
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

/* The lines of a text on the pages of a printer: n lines a page, h apart. */
struct TextPages {
    const std::vector<std::string> *lines;
    int n, h;
};

/* Draws page p (from 0) of the text ctx (TextPages). */
static bool PrintTextPage(HDC hdc, int p, void *ctx)
{
    const TextPages *tp = (const TextPages *)ctx;
    for (int r = 0; r < tp->n; r++) {
        size_t i = (size_t)p * (size_t)tp->n + (size_t)r;
        if (i >= tp->lines->size())
            break;
        std::string shown = PrintableLine((*tp->lines)[i]);
        TextOutA(hdc, 0, r * tp->h, shown.c_str(), (int)shown.size());
    }
    return true;
}

/* One page: StartPage, its drawing, EndPage.  False on a failure of the printer. */
static bool PrintOnePage(HDC hdc, int p, bool (*pfnPage)(HDC, int, void *), void *ctx)
{
    if (StartPage(hdc) < 0)
        return false;
    if (!pfnPage(hdc, p, ctx))
        return false;
    return EndPage(hdc) >= 0;
}

bool PrintDocumentPages(HDC hdc, int nPages, bool (*pfnPage)(HDC hdc, int page, void *ctx), void *ctx)
{
    DOCINFOA di;
    memset(&di, 0, sizeof di);
    di.cbSize = sizeof di;
    di.lpszDocName = "";
    if (StartDocA(hdc, &di) <= 0)
        return false;
    /* c copies: the whole document c times when collating, otherwise each page c times
       before the next */
    int c = g_pdPrint.nCopies > 0 ? g_pdPrint.nCopies : 1;
    bool fCollate = (g_pdPrint.Flags & PD_COLLATE) != 0;
    int outer = fCollate ? c : nPages;
    int inner = fCollate ? nPages : c;
    for (int a = 0; a < outer; a++)
        for (int b = 0; b < inner; b++)
            if (!PrintOnePage(hdc, fCollate ? b : a, pfnPage, ctx)) {
                AbortDoc(hdc);
                return false;
            }
    return EndDoc(hdc) > 0;
}

/* Prints the lines on the printer DC hdc, as many to a page as its height takes in its
 * font.  Returns false when printing failed; the job is then dropped. */
static bool PrintLines(HDC hdc, const std::vector<std::string> &lines)
{
    TEXTMETRICA tm;
    if (!GetTextMetricsA(hdc, &tm))
        return false;
    int h = tm.tmHeight + tm.tmExternalLeading;
    int n = h > 0 ? GetDeviceCaps(hdc, VERTRES) / h : 0;
    if (n < 1)
        return false;   /* not one line fits on the page */
    int nLines = (int)lines.size();
    TextPages pages = {&lines, n, h};
    return PrintDocumentPages(hdc, (nLines + n - 1) / n, PrintTextPage, &pages);
}

int ChoosePrinter(HWND hwndOwner, HDC *phdc)
{
    memset(&g_pdPrint, 0, sizeof g_pdPrint);
    g_pdPrint.lStructSize = sizeof g_pdPrint;
    g_pdPrint.hwndOwner = hwndOwner;
    g_pdPrint.Flags = PD_RETURNDC | PD_COLLATE;
    g_pdPrint.nCopies = 1;
    *phdc = NULL;
    if (!PrintDlgA(&g_pdPrint))
        return 0;
    *phdc = g_pdPrint.hDC;
    return 1;
}

void TellPrintFailed(HWND hwndOwner, const char *pszWhat)
{
    char text[128];
    snprintf(text, sizeof text, "Could not print the %s on the chosen printer!", pszWhat);
    MessageBoxA(hwndOwner, text, APP_TITLE, MB_OK | MB_ICONWARNING);
}

int PrintTextFile(HWND hwndOwner, const char *path)
{
    HDC hdc;
    if (!ChoosePrinter(hwndOwner, &hdc))
        return 1;
    std::vector<std::string> lines;
    bool fRead = ReadFileLines(path, &lines);
    DWORD dwReadError = GetLastError();
    bool fOk = hdc != NULL && fRead;
    if (fOk && !lines.empty())
        fOk = PrintLines(hdc, lines);
    if (hdc)
        DeleteDC(hdc);
    if (!fOk) {
        if (!fRead)
            ShowFileError(hwndOwner, "Could not read file %s!", path, dwReadError);
        else
            TellPrintFailed(hwndOwner, "text");
        return 0;
    }
    return 1;
}
