/* savefailure.cpp - the messages of a save that did not simply succeed (see
 * savefailure.h): saved but not confirmed on the disk, the Retry / Save Elsewhere / Quit
 * Without Saving dialog of a file that could not be written at exit, and the line on the
 * standard error for one that could not be written as the session ends. */
#include "common/savefailure.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "resource.h"
#include "safesave.h"
#include "textconv.h"
#include "common/filemessages.h"
#include "common/globals.h"

namespace {

/* What the dialog shows. */
struct ExitSaveDialog {
    const char *text;
};

/* The dialog procedure: the text from WM_INITDIALOG's lParam; every button ends it with
 * its id, Escape and the close box with IDCANCEL. */
INT_PTR CALLBACK ExitSaveDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_INITDIALOG: {
        const ExitSaveDialog *d = reinterpret_cast<const ExitSaveDialog *>(lParam);
        SetWindowTextA(hDlg, APP_TITLE);
        SetDlgItemTextA(hDlg, IDC_SAVEFAILED_TEXT, d->text);
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDRETRY:
        case IDC_SAVEFAILED_ELSEWHERE:
        case IDC_SAVEFAILED_QUIT:
        case IDCANCEL:
            EndDialog(hDlg, LOWORD(wParam));
            return TRUE;
        }
        break;
    }
    return FALSE;
}

/* The Save As dialog for a file that could not be written: starts with its name. */
int ChooseElsewhere(const char *path, char *out, size_t cch)
{
    const char *name = strrchr(path, QV_PATH_SEP);
    lstrcpynA(out, name ? name + 1 : path, (int)cch);
    OPENFILENAMEA ofn;
    memset(&ofn, 0, sizeof ofn);
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = g_hMainWnd;
    ofn.lpstrFilter = "All Files\0*.*\0";
    ofn.lpstrFile = out;
    ofn.nMaxFile = (DWORD)cch;
    ofn.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    return GetSaveFileNameA(&ofn) ? 1 : 0;
}

} // namespace

ExitSaveChoice AskAfterFailedExitSave(const char *format, const char *path, DWORD error,
                                      char *pszElsewhere, size_t cchElsewhere)
{
    char szText[2 * MAX_PATH + 600];
    FormatFileError(szText, sizeof szText, format, path, error);
    size_t n = strlen(szText);
    snprintf(szText + n, sizeof szText - n, "\r\n\r\nWhat was not written is lost if you quit without saving.");
    ExitSaveDialog d = {szText};
    for (;;) {
        INT_PTR answer = DialogBoxParamA(g_hInst, MAKEINTRESOURCEA(IDD_SAVEFAILED), g_hMainWnd, ExitSaveDlgProc,
                                         reinterpret_cast<LPARAM>(&d));
        if (answer == IDRETRY)
            return EXITSAVE_RETRY;
        if (answer == IDC_SAVEFAILED_QUIT)
            return EXITSAVE_QUIT;
        if (answer != IDC_SAVEFAILED_ELSEWHERE)
            return EXITSAVE_CANCEL;
        if (ChooseElsewhere(path, pszElsewhere, cchElsewhere))
            return EXITSAVE_ELSEWHERE;
    }
}

int SaveAtExit(const char *format, const char *path, int (*save)(const char *path))
{
    std::string target = path;
    for (;;) {
        int result = save(target.c_str());
        DWORD error = GetLastError();
        if (result == SAFE_SAVE_UNCONFIRMED)
            ShowSaveUnconfirmed(g_hMainWnd, target.c_str(), error);
        if (result != SAFE_SAVE_FAILED)
            return 1;
        char szElsewhere[MAX_PATH + 1] = "";
        switch (AskAfterFailedExitSave(format, target.c_str(), error, szElsewhere, sizeof szElsewhere)) {
        case EXITSAVE_RETRY:
            break;
        case EXITSAVE_ELSEWHERE:
            target = szElsewhere;
            break;
        case EXITSAVE_QUIT:
            return 0;
        case EXITSAVE_CANCEL:
            return -1;
        }
    }
}

void ReportAtSessionEnd(const char *format, const char *path, DWORD error)
{
    char szText[2 * MAX_PATH + 600];
    FormatFileError(szText, sizeof szText, format, FileNameToAnsi(path).c_str(), error);
    std::string line = std::string(APP_TITLE) + ": ";
    for (const char *p = szText; *p; p++)
        if (*p != '\r')
            line += *p == '\n' ? ' ' : *p;
    fprintf(stderr, "%s\n", AnsiToLocaleText(line).c_str());
    fflush(stderr);
}

int SaveAtSessionEnd(const char *format, const char *path, int (*save)(const char *path))
{
    if (save(path) != SAFE_SAVE_FAILED)
        return 1;
    ReportAtSessionEnd(format, path, GetLastError());
    return 0;
}
