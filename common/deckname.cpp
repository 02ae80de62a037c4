/* deckname.cpp - the current deck's and binder's paths and titles, and the main window's
 * title. */
#include "common/deckname.h"

#include <cstdio>
#include <cstring>

#include "common/globals.h"

char g_szDeckPath[DECK_PATH_MAX + 1] = "";
char g_szDeckTitle[DECK_TITLE_MAX + 1] = "";
char g_szBinderPath[DECK_PATH_MAX + 1] = "";
char g_szBinderTitle[DECK_TITLE_MAX + 1] = "";

/* Sets the main window caption to "Quorvalin 3.5 - title", "(untitled)" for no title, and
 * " *" behind it while the deck has unsaved changes.  The caption is set only when it
 * differs, so the many quantity steps that keep the deck modified cost nothing here. */
void SetDeckTitle(HWND hwndMain, LPCSTR title)
{
    if (!hwndMain)
        return;
    char caption[DECK_TITLE_MAX + 32];
    snprintf(caption, sizeof caption, "%s - %s%s", APP_TITLE,
             (title && title[0]) ? title : "(untitled)", g_bDeckModified ? " *" : "");
    char shown[sizeof caption];
    if (GetWindowTextA(hwndMain, shown, (int)sizeof shown) > 0 && strcmp(shown, caption) == 0)
        return;
    SetWindowTextA(hwndMain, caption);
}

void SetDeckModified(int fModified)
{
    g_bDeckModified = fModified ? 1 : 0;
    SetDeckTitle(g_hMainWnd, g_szDeckTitle);
}
