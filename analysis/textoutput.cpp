/* textoutput.cpp - where a finished text file goes: the clipboard, a text file the user
 * names, or (printtext.cpp) the printer; and writing whole text files. */
#include "analysis/textoutput.h"

#include <cstdio>
#include <cstring>

#include "analysis/textfile_dialog.h"
#include "filebytes.h"
#include "safesave.h"
#include "common/filemessages.h"
#include "resource.h"
#include "common/globals.h"

int SendTextFile(HWND hwndOwner, const char *path, TextDestination dest)
{
    switch (dest) {
    case DEST_CLIPBOARD: return CopyFileToClipboard(path);
    case DEST_FILE: return SaveTextFileAs(hwndOwner, path);
    case DEST_PRINTER: return PrintTextFile(hwndOwner, path);
    }
    return 0;
}

/* ---- text files ----------------------------------------------------------------------- */

int WriteFileBytes(const char *path, const std::string &bytes)
{
    return SafeSaveFile(path, bytes.data(), bytes.size(), NULL);
}

std::string TextModeBytes(const std::string &text)
{
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16 + 1);
    for (char c : text) {
        if (c == '\n')
            bytes.push_back('\r');
        bytes.push_back(c);
    }
    return bytes;
}

int WriteTextFile(const char *path, const std::string &text)
{
    return WriteFileBytes(path, TextModeBytes(text));
}

std::string TextModeRead(const std::string &bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); i++)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            text.push_back(bytes[i]);
    return text;
}

int CopyTextFile(const char *dest, const char *src)
{
    std::string bytes;
    if (!ReadFileBytes(src, &bytes))
        return 0;
    return WriteTextFile(dest, TextModeRead(bytes));
}

/* ---- the clipboard -------------------------------------------------------------------- */

/* Hands text (cb bytes) to the clipboard as CF_TEXT in a movable memory block with a NUL
 * behind.  Returns 1 when the clipboard took it. */
static int PutClipboardText(const char *text, size_t cb)
{
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, cb + 1);
    if (hMem == NULL)
        return 0;
    char *p = (char *)GlobalLock(hMem);
    if (p == NULL) {
        GlobalFree(hMem);
        return 0;
    }
    memcpy(p, text, cb);
    GlobalUnlock(hMem);
    if (!OpenClipboard(NULL)) {
        GlobalFree(hMem);
        return 0;
    }
    EmptyClipboard();
    int fOk = SetClipboardData(CF_TEXT, hMem) != NULL;
    CloseClipboard();
    if (!fOk)
        GlobalFree(hMem);    /* the clipboard owns the block only once it took it */
    return fOk;
}

int CopyFileToClipboard(const char *path)
{
    std::string bytes;
    if (!ReadFileBytes(path, &bytes)) {
        ShowFileError(g_hMainWnd, "Could not read file %s!", path, GetLastError());
        return 0;
    }
    DeleteFileA(path);
    return CopyTextToClipboard(bytes);
}

int CopyTextToClipboard(const std::string &bytes)
{
    if (!PutClipboardText(bytes.data(), bytes.size())) {
        MessageBoxA(g_hMainWnd, "Could not put the text on the clipboard!", APP_TITLE, MB_OK | MB_ICONWARNING);
        return 0;
    }
    return 1;
}

/* ---- a text file ---------------------------------------------------------------------- */

int SaveTextFileAs(HWND hwndOwner, const char *path)
{
    char szFile[TEXT_FILE_PATH_MAX];
    char szTitle[TEXT_FILE_TITLE_MAX];
    ProposeTextFileName(szFile, sizeof szFile);
    szTitle[0] = '\0';
    if (!ChooseTextFile(hwndOwner, szFile, szTitle))
        return 1;
    return TellSaveResult(hwndOwner, szFile, CopyTextFile(szFile, path));
}

int TellSaveResult(HWND hwndOwner, const char *path, int result)
{
    if (result == SAFE_SAVE_UNCONFIRMED)
        ShowSaveUnconfirmed(hwndOwner, path, GetLastError());
    if (result == SAFE_SAVE_FAILED) {
        ShowFileError(hwndOwner, "Could not write file %s!", path, GetLastError());
        return 0;
    }
    return 1;
}
