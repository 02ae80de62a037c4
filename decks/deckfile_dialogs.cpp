/* deckfile_dialogs.cpp - the Open and Save As dialogs of deck and binder files: the one
 * dialog record they share with its filter and the folder it starts in (the last deck
 * folder, else the user's documents), the ".dec" correction of a chosen name, and the
 * choice itself. */
#include "decks/deckfiles.h"

#include <cstring>

#include "decks/deckfile_state.h"
#include "common/globals.h"

OPENFILENAMEA g_ofnDeck;
char g_szDeckFolder[DECK_PATH_MAX + 1] = "";

/* The folder the deck file dialogs start in while no deck was opened or saved: the
 * user's documents folder, never the data folder among the program's own files. */
static char s_szDocuments[MAX_PATH + 1] = "";

static const char kDeckFilter[] = "Deck Files (*.deck)\0*.deck\0All Files\0*.*\0";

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

/* Rewrites a name ending in ".dec" (any case) to end in ".deck"; a name without "." or
 * whose last "." starts anything else is left alone, as is one that would not fit. */
int FixDeckExtension(char *pszName, size_t cchBuf)
{
    char *dot = strrchr(pszName, '.');
    if (dot == NULL || strlen(dot) != 4)
        return 0;
    static const char kDec[] = ".dec";
    for (int i = 0; i < 4; i++) {
        char c = dot[i];
        if (c >= 'A' && c <= 'Z')
            c = (char)(c - 'A' + 'a');
        if (c != kDec[i])
            return 0;
    }
    size_t len = strlen(pszName);
    if (len + 2 > cchBuf)
        return 0;
    strcpy(dot, ".deck");
    return 1;
}

/* Runs the open (fSave 0) or save dialog on g_ofnDeck with path as the initial name and the
 * given flags; on a choice fixes ".dec" in path and title.  Returns 1 when chosen. */
static int ChooseDeckFile(HWND hwndMain, char *path, char *title, int fSave)
{
    g_ofnDeck.hwndOwner = hwndMain;
    g_ofnDeck.lpstrFile = path;
    g_ofnDeck.nMaxFile = DECK_PATH_MAX;
    g_ofnDeck.lpstrFileTitle = title;
    g_ofnDeck.nMaxFileTitle = DECK_TITLE_MAX;
    g_ofnDeck.Flags = OFN_HIDEREADONLY | (fSave ? OFN_OVERWRITEPROMPT : 0);
    BOOL fChosen = fSave ? GetSaveFileNameA(&g_ofnDeck) : GetOpenFileNameA(&g_ofnDeck);
    if (!fChosen)
        return 0;
    FixDeckExtension(path, DECK_PATH_MAX + 1);
    FixDeckExtension(title, DECK_TITLE_MAX + 1);
    RememberDeckFolder(path);
    return 1;
}

/* The Open dialog for a deck or binder file (see deckfiles.h). */
int ChooseDeckToOpen(HWND hwndMain, char *path, char *title)
{
    return ChooseDeckFile(hwndMain, path, title, 0);
}

/* The Save As dialog for a deck file, asking before overwriting (see deckfiles.h). */
int ChooseDeckToSave(HWND hwndMain, char *path, char *title)
{
    return ChooseDeckFile(hwndMain, path, title, 1);
}
