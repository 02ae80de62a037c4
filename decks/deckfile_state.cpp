/* deckfile_state.cpp - the state of the deck's file: the save prompt of a modified deck,
 * and the file's identity when it was opened or last saved, which tells whether another
 * program changed it since. */
#include "decks/deckfile_state.h"

#include <cstdio>
#include <cstring>

#include "decks/deckrecovery.h"
#include "resource.h"
#include "common/globals.h"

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
