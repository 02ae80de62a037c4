/* filemessages.cpp - the message boxes about files: a file that could not be read or
 * written, with the system's reason, and a save the disk has not confirmed. */
#include "common/filemessages.h"

#include <cstdio>
#include <cstring>

#include "common/globals.h"
#include "filebytes.h"

/* Shows format, whose one "%s" takes the file title ("(untitled)" when there is none), in
 * a warning box with the program title as caption. */
void ShowFileMessage(HWND hwnd, const char *format, const char *title)
{
    char szText[2 * MAX_PATH + 128];
    const char *pszTitle = (title != NULL && title[0] != '\0') ? title : "(untitled)";
    snprintf(szText, sizeof(szText), format, pszTitle);
    MessageBoxA(hwnd, szText, APP_TITLE, MB_OK | MB_ICONWARNING);
}

/* The system's sentence for error, without its line end ("There is not enough space on the
 * disk."), or "Error n." for a code without one, into out (cchOut bytes).  A file refused
 * for its type gets a sentence of our own, as the system's speaks of blocked file types. */
void GetErrorReason(DWORD error, char *out, size_t cchOut)
{
    if (error == ERROR_BAD_FILE_TYPE) {
        snprintf(out, cchOut, "It is not a regular file (it is a folder, a device, a pipe or a socket), so it is not read.");
        return;
    }
    DWORD cch = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, error, 0,
                               out, (DWORD)cchOut, NULL);
    while (cch > 0 && (out[cch - 1] == '\r' || out[cch - 1] == '\n'))
        out[--cch] = '\0';
    if (cch == 0)
        snprintf(out, cchOut, "Error %lu.", (unsigned long)error);
}

/* format with the title, a blank line, then reason. */
static void FormatFileReason(char *out, size_t cchOut, const char *format, const char *title, const char *reason)
{
    const char *pszTitle = (title != NULL && title[0] != '\0') ? title : "(untitled)";
    int n = snprintf(out, cchOut, format, pszTitle);
    if (n < 0 || (size_t)n >= cchOut)
        n = (int)strlen(out);
    snprintf(out + n, cchOut - (size_t)n, "\r\n\r\n%s", reason);
}

/* The text of ShowFileError: format with the title, a blank line, the system's sentence
 * for error. */
void FormatFileError(char *out, size_t cchOut, const char *format, const char *title, DWORD error)
{
    char szReason[256];
    GetErrorReason(error, szReason, sizeof(szReason));
    FormatFileReason(out, cchOut, format, title, szReason);
}

/* Shows format with the title as ShowFileMessage does, then a blank line and the system's
 * sentence for error, so the user learns which file failed and why. */
void ShowFileError(HWND hwnd, const char *format, const char *title, DWORD error)
{
    char szText[2 * MAX_PATH + 400];
    FormatFileError(szText, sizeof szText, format, title, error);
    MessageBoxA(hwnd, szText, APP_TITLE, MB_OK | MB_ICONWARNING);
}

/* Tells the user that a file was saved, but the disk has not confirmed it yet. */
void ShowSaveUnconfirmed(HWND hwnd, const char *title, DWORD error)
{
    ShowFileError(hwnd, "File %s was saved, but the disk has not confirmed it yet.", title, error);
}

void GetReadErrorReason(DWORD error, char *out, size_t cchOut)
{
    if (error == ERROR_FILE_TOO_LARGE)
        snprintf(out, cchOut, "The file is larger than any file of its kind can be, so it is not read.");
    else
        GetErrorReason(error, out, cchOut);
}

/* As ShowFileError, with the reason a read failed (a file too large for its reader named
 * as such). */
void ShowReadError(HWND hwnd, const char *format, const char *title, DWORD error)
{
    char szReason[256], szText[2 * MAX_PATH + 400];
    GetReadErrorReason(error, szReason, sizeof(szReason));
    FormatFileReason(szText, sizeof szText, format, title, szReason);
    MessageBoxA(hwnd, szText, APP_TITLE, MB_OK | MB_ICONWARNING);
}
