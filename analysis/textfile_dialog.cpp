/* textfile_dialog.cpp - the save dialog for text files: its record, the dialog, and the
 * name it proposes (the deck's name with ".txt"); the save dialog of a picture. */
#include "analysis/textfile_dialog.h"

#include <cstdio>
#include <cstring>

#include "common/deckname.h"

OPENFILENAMEA g_ofnText;

static const char kTextFilter[] = "Text Files (*.txt)\0*.txt\0All Files\0*.*\0";

void InitTextFileDialog(HWND hwndOwner)
{
    memset(&g_ofnText, 0, sizeof g_ofnText);
    g_ofnText.lStructSize = sizeof g_ofnText;
    g_ofnText.hwndOwner = hwndOwner;
    g_ofnText.lpstrFilter = kTextFilter;
    g_ofnText.nMaxFile = TEXT_FILE_PATH_MAX;
    g_ofnText.nMaxFileTitle = TEXT_FILE_TITLE_MAX;
    g_ofnText.lpstrDefExt = "txt";
}

BOOL ChooseTextFile(HWND hwndOwner, char *pszFile, char *pszTitle)
{
    g_ofnText.hwndOwner = hwndOwner;
    g_ofnText.lpstrFile = pszFile;
    g_ofnText.nMaxFile = TEXT_FILE_PATH_MAX;
    g_ofnText.lpstrFileTitle = pszTitle;
    g_ofnText.nMaxFileTitle = TEXT_FILE_TITLE_MAX;
    g_ofnText.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    return GetSaveFileNameA(&g_ofnText);
}

BOOL ChoosePictureFile(HWND hwndOwner, char *pszFile, char *pszTitle, DWORD *pnFilterIndex)
{
    static const char kPictureFilter[] = "PNG Images (*.png)\0*.png\0Text Files (*.txt)\0*.txt\0All Files\0*.*\0";
    OPENFILENAMEA ofn;
    memset(&ofn, 0, sizeof ofn);
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = hwndOwner;
    ofn.lpstrFilter = kPictureFilter;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = pszFile;
    ofn.nMaxFile = TEXT_FILE_PATH_MAX;
    ofn.lpstrFileTitle = pszTitle;
    ofn.nMaxFileTitle = TEXT_FILE_TITLE_MAX;
    ofn.lpstrDefExt = "png";
    ofn.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    BOOL fChosen = GetSaveFileNameA(&ofn);
    *pnFilterIndex = ofn.nFilterIndex;
    return fChosen;
}

void ProposeTextFileName(char *out, size_t cchOut)
{
    ProposeFileName(out, cchOut, ".txt");
}

void ProposeFileName(char *out, size_t cchOut, const char *pszExt)
{
    if (cchOut == 0)
        return;
    out[0] = '\0';
    const char *path = g_szDeckPath;
    if (path[0] == '\0')
        return;
    /* the extension: the last "." of the file's own name, not of a folder */
    char title[DECK_TITLE_MAX + 1];
    if (GetFileTitleA(path, title, (WORD)sizeof title) != 0)
        return;
    const char *name = path + strlen(path) - strlen(title);
    const char *dot = strrchr(name, '.');
    size_t cchStem = dot && dot != name ? (size_t)(dot - path) : strlen(path);
    int n = snprintf(out, cchOut, "%.*s%s", (int)cchStem, path, pszExt);
    if (n < 0 || (size_t)n >= cchOut)
        out[0] = '\0';
}
