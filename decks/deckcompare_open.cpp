/* deckcompare_open.cpp - choosing the deck to compare the current deck with (Tools >
 * Compare with Deck..., the --compare option): its file read without touching the current
 * deck, and handed to the Deck Comparison view. */
#include "decks/deckfiles.h"

#include <cstring>

#include "analysis/deckcompare.h"
#include "common/filemessages.h"
#include "common/globals.h"
#include "common/waitcursor.h"
#include "decks/deckfile_state.h"
#include "textconv.h"

int LoadComparedDeck(const char *path)
{
    char title[DECK_TITLE_MAX + 1];
    if (strlen(path) > DECK_PATH_MAX || GetFileTitleA(path, title, sizeof title) != 0) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    DeckFileCards cards;
    HCURSOR hcurPrev = BeginWaitCursor();
    int fRead = ReadDeckFileCards(path, &cards);
    DWORD dwError = GetLastError();
    EndWaitCursor(hcurPrev);
    if (!fRead) {
        SetLastError(dwError);
        return 0;
    }
    SetComparedDeck(FileNameToAnsi(title), std::move(cards));
    return 1;
}

int ChooseComparedDeck(HWND hwndMain)
{
    char path[DECK_PATH_MAX + 1] = "";
    char title[DECK_TITLE_MAX + 1] = "";
    if (!ChooseDeckToOpen(hwndMain, path, title))
        return 0;
    if (LoadComparedDeck(path))
        return 1;
    DWORD dwError = GetLastError();
    if (dwError == ERROR_BAD_FORMAT)
        ShowFileMessage(hwndMain, "File %s is not a deck file!", title);
    else
        ShowReadError(hwndMain, "Could not read file %s!", title, dwError);
    return 0;
}
