/* deckfile_state.cpp - the current deck's path and title, the window title, the save
 * prompt and the shared deck file-dialog record. */
#include "decks/deckfile_state.h"

#include <cstdio>
#include <cstring>

#include "decks/deckrecovery.h"
#include "resource.h"
#include "shell/globals.h"

char g_szDeckPath[DECK_PATH_MAX + 1] = "";
char g_szDeckTitle[DECK_TITLE_MAX + 1] = "";
char g_szBinderPath[DECK_PATH_MAX + 1] = "";
char g_szBinderTitle[DECK_TITLE_MAX + 1] = "";
OPENFILENAMEA g_ofnDeck;

static const char kDeckFilter[] = "Deck Files (*.deck)\0*.deck\0All Files\0*.*\0";

/* Sets the main window caption to "Quorvalin 3.5 - title", "(untitled)" for no title. */
void SetDeckTitle(HWND hwndMain, LPCSTR title)
{
    char caption[DECK_TITLE_MAX + 32];
    snprintf(caption, sizeof caption, "%s - %s", APP_TITLE,
             (title && title[0]) ? title : "(untitled)");
    SetWindowTextA(hwndMain, caption);
}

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

/* Fills the deck file-dialog record: owner, the deck filter, buffer sizes and the default
 * extension "deck". */
void InitDeckFileDialog(HWND hwndMain)
{
    memset(&g_ofnDeck, 0, sizeof g_ofnDeck);
    g_ofnDeck.lStructSize = sizeof g_ofnDeck;
    g_ofnDeck.hwndOwner = hwndMain;
    g_ofnDeck.lpstrFilter = kDeckFilter;
    g_ofnDeck.nMaxFile = DECK_PATH_MAX;
    g_ofnDeck.nMaxFileTitle = DECK_TITLE_MAX;
    g_ofnDeck.lpstrDefExt = "deck";
}
