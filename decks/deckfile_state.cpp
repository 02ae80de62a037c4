/* deckfile_state.cpp - the save prompt, and the shared deck file-dialog record with the
 * folder it starts in. */
#include "decks/deckfile_state.h"

#include <cstdio>
#include <cstring>

#include "decks/deckrecovery.h"
#include "resource.h"
#include "common/globals.h"

OPENFILENAMEA g_ofnDeck;
char g_szDeckFolder[DECK_PATH_MAX + 1] = "";

/* The folder the deck file dialogs start in while no deck was opened or saved: the
 * user's documents folder, never the data folder among the program's own files. */
static char s_szDocuments[MAX_PATH + 1] = "";

static const char kDeckFilter[] = "Deck Files (*.deck)\0*.deck\0All Files\0*.*\0";

/* The save prompt: Yes saves through the Save command and becomes IDCANCEL when that
 * does not succeed, so nothing unsaved is lost; returns IDYES, IDNO or IDCANCEL. */
int AskSaveChanges(HWND hwndMain, LPCSTR title)
{
    char text[DECK_TITLE_MAX + 40];
    snprintf(text, sizeof text, "Save current changes in %s?",
             (title && title[0]) ? title : "(untitled)");
    int answer = MessageBoxA(hwndMain, text, APP_TITLE, MB_ICONQUESTION | MB_YESNOCANCEL);
    if (answer == IDNO) {
        DiscardDeckRecovery();   /* the changes are given up: nothing to recover */
        return IDNO;
    }
    if (answer != IDYES)
        return IDCANCEL;
    if (SendMessageA(hwndMain, WM_COMMAND, IDM_FILE_SAVE, 0) == 0)
        return IDCANCEL;
    return IDYES;
}

/* Fills the deck file-dialog record: owner, the deck filter, buffer sizes, the default
 * extension "deck", and the folder the dialogs start in: g_szDeckFolder (read from the
 * settings) while it is a folder, else the user's documents folder. */
void InitDeckFileDialog(HWND hwndMain)
{
    memset(&g_ofnDeck, 0, sizeof g_ofnDeck);
    g_ofnDeck.lStructSize = sizeof g_ofnDeck;
    g_ofnDeck.hwndOwner = hwndMain;
    g_ofnDeck.lpstrFilter = kDeckFilter;
    g_ofnDeck.nMaxFile = DECK_PATH_MAX;
    g_ofnDeck.nMaxFileTitle = DECK_TITLE_MAX;
    g_ofnDeck.lpstrDefExt = "deck";

    DWORD attrs = g_szDeckFolder[0] ? GetFileAttributesA(g_szDeckFolder) : INVALID_FILE_ATTRIBUTES;
    if (attrs == INVALID_FILE_ATTRIBUTES || !(attrs & FILE_ATTRIBUTE_DIRECTORY))
        g_szDeckFolder[0] = '\0';
    if (FAILED(SHGetFolderPathA(NULL, CSIDL_PERSONAL, NULL, SHGFP_TYPE_CURRENT, s_szDocuments)))
        s_szDocuments[0] = '\0';
    g_ofnDeck.lpstrInitialDir = g_szDeckFolder[0] ? g_szDeckFolder : s_szDocuments;
}

/* Makes the folder of pszPath (a full path to a deck or binder file) the one the deck
 * file dialogs start in from now on, and the one the settings keep. */
void RememberDeckFolder(const char *pszPath)
{
    const char *sep = strrchr(pszPath, QV_PATH_SEP);
    if (!sep)
        return;
    size_t n = (size_t)(sep - pszPath);
    if (n == 0)
        n = 1;   /* a file in the root folder */
    if (n > DECK_PATH_MAX)
        return;
    memcpy(g_szDeckFolder, pszPath, n);
    g_szDeckFolder[n] = '\0';
    g_ofnDeck.lpstrInitialDir = g_szDeckFolder;
}

static DeckFileStamp s_stamp;

DeckFileStamp GetDeckFileStamp(void)
{
    return s_stamp;
}

void SetDeckFileStamp(const DeckFileStamp &stamp)
{
    s_stamp = stamp;
}

/* What GetFileInformationByHandle tells of path; 0 when it cannot be opened to ask. */
static int ReadDeckFileStamp(const char *path, DeckFileStamp *stamp)
{
    memset(stamp, 0, sizeof *stamp);
    if (!path || !path[0])
        return 0;
    HANDLE h = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, NULL);
    if (h == INVALID_HANDLE_VALUE)
        return 0;
    stamp->fKnown = GetFileInformationByHandle(h, &stamp->info) ? 1 : 0;
    CloseHandle(h);
    return stamp->fKnown;
}

/* Remembers the deck file's identity, size and time (see deckfile_state.h). */
void RememberDeckFileStamp(const char *path)
{
    ReadDeckFileStamp(path, &s_stamp);
}

/* Whether another program changed the deck's file (see deckfile_state.h). */
int IsDeckFileChanged(const char *path)
{
    if (!s_stamp.fKnown)
        return 0;
    DeckFileStamp now;
    if (!ReadDeckFileStamp(path, &now))
        return 0;
    const BY_HANDLE_FILE_INFORMATION &a = s_stamp.info, &b = now.info;
    return a.dwVolumeSerialNumber != b.dwVolumeSerialNumber || a.nFileIndexHigh != b.nFileIndexHigh ||
           a.nFileIndexLow != b.nFileIndexLow || a.nFileSizeHigh != b.nFileSizeHigh ||
           a.nFileSizeLow != b.nFileSizeLow || CompareFileTime(&a.ftLastWriteTime, &b.ftLastWriteTime) != 0;
}
