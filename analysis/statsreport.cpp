/* statsreport.cpp - Send Stats to: the report of what the Deck Information window shows
 * (a statistics view, or the cards a search found), written to "stats.tmp", copied to
 * "print.out" with the uniqueness marks made blanks, and sent to the clipboard, a text file
 * or the printer; a view's picture to a PNG file or the printer (picture.h). */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "analysis/deckstats.h"
#include "analysis/findresults.h"
#include "analysis/picture.h"
#include "analysis/reports.h"
#include "analysis/textoutput.h"
#include "filebytes.h"
#include "paths.h"
#include "common/filemessages.h"
#include "resource.h"
#include "common/globals.h"

/* Longest window title the report reads. */
#define REPORT_TITLE_MAX 255

void AppendSearchReport(std::string *out, HWND hDlg)
{
    char title[REPORT_TITLE_MAX + 1] = "";
    GetWindowTextA(hDlg, title, (int)sizeof title);
    HWND hList = GetDlgItem(hDlg, IDC_DECKINFO_LIST);
    int nRows = (int)SendMessageA(hList, LB_GETCOUNT, 0, 0);
    if (nRows < 0)
        nRows = 0;
    char count[32];
    snprintf(count, sizeof count, " (%d matches)\n", nRows);
    *out += title;
    *out += count;
    *out += "search scope: ";
    static const struct {
        const int *pFlag;
        const char *tag;
    } scopes[] = {
        {&g_fFindName, "[name] "}, {&g_fFindLore, "[lore] "}, {&g_fFindText, "[game text] "},
        {&g_fFindDark, "[dark] "}, {&g_fFindLight, "[light] "},
    };
    for (const auto &scope : scopes)
        if (*scope.pFlag)
            *out += scope.tag;
    *out += "\n";
    std::string row;
    for (int i = 0; i < nRows; i++) {
        LRESULT cch = SendMessageA(hList, LB_GETTEXTLEN, (WPARAM)i, 0);
        if (cch < 0)
            continue;
        row.assign((size_t)cch + 1, '\0');
        SendMessageA(hList, LB_GETTEXT, (WPARAM)i, (LPARAM)&row[0]);
        row.resize(strlen(row.c_str()));
        *out += row.substr(0, row.find('\t'));
        *out += "\n";
    }
}

void BlankUniquenessMarks(std::string *text)
{
    for (char &c : *text)
        if ((unsigned char)c == 0xB7 || (unsigned char)c == 0xD7)
            c = ' ';
}

std::string ViewReportBytes(int idView)
{
    std::string report;
    AppendViewReport(&report, idView);
    std::string bytes = TextModeBytes(report);
    BlankUniquenessMarks(&bytes);
    return bytes;
}

/* The destination of a Send Stats to command. */
static TextDestination ReportDestination(int idCommand)
{
    switch (idCommand) {
    case IDM_STATS_TOFILE: return DEST_FILE;
    case IDM_STATS_TOPRINTER: return DEST_PRINTER;
    default: return DEST_CLIPBOARD;
    }
}

int SendStatsReport(HWND hDlg, int idCommand)
{
    /* a view's picture goes to a file as PNG and to the printer as a picture; its figures
       go to the clipboard as text */
    const DeckInfoView *view = FindDeckInfoView(g_idStatsView);
    TextDestination dest = ReportDestination(idCommand);
    if (!g_fDeckInfoShowsSearch && view && view->pPicture && dest != DEST_CLIPBOARD) {
        HWND hwndOwner = GetWindow(hDlg, GW_OWNER) ? GetWindow(hDlg, GW_OWNER) : g_hMainWnd;
        return dest == DEST_FILE ? SavePictureAs(hwndOwner, g_idStatsView) : PrintPicture(hwndOwner, g_idStatsView);
    }
    std::string report;
    if (g_fDeckInfoShowsSearch)
        AppendSearchReport(&report, hDlg);
    else
        AppendViewReport(&report, g_idStatsView);

    char szTemp[MAX_PATH + 32], szOut[MAX_PATH + 32];
    if (!JoinPath(szTemp, sizeof szTemp, g_szAppDir, STATS_TEMP_FILE_NAME) ||
        !JoinPath(szOut, sizeof szOut, g_szAppDir, PRINT_FILE_NAME))
        return 0;
    HWND hwndMain = GetWindow(hDlg, GW_OWNER) ? GetWindow(hDlg, GW_OWNER) : g_hMainWnd;
    if (!WriteTextFile(szTemp, report)) {
        ShowFileError(hwndMain, "Could not write file %s!", szTemp, GetLastError());
        return 0;
    }
    std::string bytes;
    int fRead = ReadFileBytes(szTemp, &bytes);
    DWORD dwError = GetLastError();
    DeleteFileA(szTemp);
    if (!fRead) {
        ShowFileError(hwndMain, "Could not read file %s!", szTemp, dwError);
        return 0;
    }
    BlankUniquenessMarks(&bytes);
    if (!WriteFileBytes(szOut, bytes)) {
        ShowFileError(hwndMain, "Could not write file %s!", szOut, GetLastError());
        return 0;
    }
    return SendTextFile(hwndMain, szOut, dest);
}
