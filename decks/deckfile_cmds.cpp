/* deckfile_cmds.cpp - the File menu's deck commands: New (all, light, dark), Open, Open
 * Binder, Save and Save As, with the save prompt, the wait cursor and the file messages. */
#include "decks/deckfiles.h"

#include <cstdio>
#include <cstring>

#include "resource.h"
#include "analysis/deckinfo.h"
#include "carddb/carddata.h"
#include "carddb/cardtable.h"
#include "carddb/vislist.h"
#include "decks/cardlisthooks.h"
#include "decks/deckfile_state.h"
#include "decks/deckhistory.h"
#include "decks/deckrecovery.h"
#include "safesave.h"

#include "common/filemessages.h"
#include "common/waitcursor.h"
#include "common/menuchecks.h"
#include "common/globals.h"

/* Lets the three windows finish pending painting before a long read. */
static void FinishPainting(HWND hwndMain)
{
    UpdateWindow(hwndMain);
    if (g_hCardInfo)
        UpdateWindow(g_hCardInfo);
    if (g_hDeckInfo)
        UpdateWindow(g_hDeckInfo);
}

/* File > New (id: IDM_FILE_NEW_ALL, _LIGHT or _DARK).  After the save prompt (Cancel ends
 * it) the deck becomes untitled and unmodified, the card table is read again (every
 * quantity 0), the notes are emptied, the other side's cards are hidden for a one-side deck,
 * reprints are combined while combining is on, and the windows are brought up to date.
 * Returns 1, or 0 when the save prompt was cancelled. */
int NewDeck(HWND hwndMain, int id)
{
    if (g_bDeckModified && AskSaveChanges(hwndMain, g_szDeckTitle) == IDCANCEL)
        return 0;
    g_szDeckPath[0] = '\0';
    g_szDeckTitle[0] = '\0';
    ReloadCardDatabase();
    SetDeckNotesFromFile("", 0);
    SetDeckModified(0);   /* after the notes, whose emptying is no edit of the user's */
    if (id == IDM_FILE_NEW_LIGHT) {
        ExcludeCards(CODE_SIDE, 'd', 0);
        g_fExLight = 0;
        g_fExDark = 1;
    } else if (id == IDM_FILE_NEW_DARK) {
        ExcludeCards(CODE_SIDE, 'l', 0);
        g_fExLight = 1;
        g_fExDark = 0;
    } else {
        g_fExLight = 0;
        g_fExDark = 0;
    }
    if (g_fCombineWB == 1)
        CombineWhiteBorder();
    CheckSideMenu(hwndMain);
    CardListLengthChanged(hwndMain);
    SortCardList(g_szSortKey);
    RefreshDeckInfo(g_hDeckInfo);
    InvalidateRect(hwndMain, NULL, TRUE);
    CardListSelectedCardChanged(hwndMain);   /* the selected slot holds another card now */
    ClearDeckHistory(1);
    return 1;
}

/* Brings the windows up to date after a deck was read into the slots. */
void ShowOpenedDeck(HWND hwndMain)
{
    CardListLengthChanged(hwndMain);
    RefreshDeckInfo(g_hDeckInfo);
    InvalidateRect(hwndMain, NULL, TRUE);
    CardListSelectedCardChanged(hwndMain);
}

/* Tells why the deck or binder file titled title was not read, from the last error:
 * not a deck file, or a file that could not be read. */
static void ShowUnreadFile(HWND hwndMain, const char *title)
{
    DWORD dwError = GetLastError();
    if (dwError == ERROR_BAD_FORMAT)
        ShowFileMessage(hwndMain, "File %s is not a deck file!", title);
    else
        ShowReadError(hwndMain, "Could not read file %s!", title, dwError);
}

/* File > Open.  After the save prompt (Cancel ends it) the chosen deck file is read
 * (OpenDeckFile); a file that cannot be read is reported and leaves the deck untitled with
 * its quantities.  The deck is then unmodified.  Cancelling the dialog leaves the deck, its
 * title and its modified flag as they were, so unsaved changes are still asked about later;
 * so does a file that is not a deck file, which is reported. */
void OpenDeck(HWND hwndMain)
{
    if (g_bDeckModified && AskSaveChanges(hwndMain, g_szDeckTitle) == IDCANCEL)
        return;
    char path[DECK_PATH_MAX + 1];
    char title[DECK_TITLE_MAX + 1];
    strcpy(path, g_szDeckPath);
    strcpy(title, g_szDeckTitle);
    if (!ChooseDeckToOpen(hwndMain, path, title))
        return;
    if (!OpenDeckFile(hwndMain, path))
        ShowUnreadFile(hwndMain, title);
}

/* File > Open Binder: reads the chosen file into the binder quantities and shows their
 * column (OpenBinderFile); the deck's file, title and modified flag stay as they are. */
void OpenBinder(HWND hwndMain)
{
    if (!ChooseDeckToOpen(hwndMain, g_szBinderPath, g_szBinderTitle))
        return;
    if (!OpenBinderFile(hwndMain, g_szBinderPath))
        ShowUnreadFile(hwndMain, g_szBinderTitle);
}

/* What Open and Open Binder do before reading the file at path (a full path): its title
 * into title (DECK_TITLE_MAX + 1 bytes), then the wait cursor (the one it replaced into
 * *phcurPrev, for EndWaitCursor) while pending painting is done.  Returns 0 with
 * ERROR_INVALID_NAME, and nothing done, when path is too long or has no file title. */
static int BeginFileRead(HWND hwndMain, const char *path, char *title, HCURSOR *phcurPrev)
{
    if (strlen(path) > DECK_PATH_MAX || GetFileTitleA(path, title, DECK_TITLE_MAX + 1) != 0) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    *phcurPrev = BeginWaitCursor();
    FinishPainting(hwndMain);
    return 1;
}

/* Reads deck file path (a full path) as File > Open does once its dialog has chosen it:
 * the wait cursor while pending painting is done and the file is read, then the windows
 * brought up to date; a file that cannot be read leaves the deck untitled with its
 * quantities; either way the deck is then unmodified.  A file that is not a deck file
 * changes nothing.  No save prompt, no message; the last error tells the caller why a file
 * was not read (see deckfiles.h). */
int OpenDeckFile(HWND hwndMain, const char *path)
{
    char title[DECK_TITLE_MAX + 1];
    HCURSOR hcurPrev;
    if (!BeginFileRead(hwndMain, path, title, &hcurPrev))
        return 0;
    int fRead = ReadDeckFile(hwndMain, path);
    DWORD dwError = fRead ? ERROR_SUCCESS : GetLastError();
    if (fRead) {
        strcpy(g_szDeckPath, path);
        strcpy(g_szDeckTitle, title);
        RememberDeckFolder(path);
        RememberDeckFileStamp(path);
        ClearDeckHistory(1);
        ShowOpenedDeck(hwndMain);
    } else if (dwError != ERROR_BAD_FORMAT) {
        g_szDeckPath[0] = '\0';
        g_szDeckTitle[0] = '\0';
        RememberDeckFileStamp(NULL);
        MarkDeckHistorySaved();   /* the deck stays, now unmodified */
    }
    EndWaitCursor(hcurPrev);
    /* not a deck: the current deck stays as it was, with its file and its changes */
    if (dwError != ERROR_BAD_FORMAT) {
        SetDeckModified(0);
    }
    SetLastError(dwError);
    return fRead;
}

/* Reads binder file path as Open Binder does once its dialog has chosen it: the binder
 * quantities and their column; no message, the last error tells why a file was not read
 * (see deckfiles.h). */
int OpenBinderFile(HWND hwndMain, const char *path)
{
    char title[DECK_TITLE_MAX + 1];
    HCURSOR hcurPrev;
    if (!BeginFileRead(hwndMain, path, title, &hcurPrev))
        return 0;
    BeginBulkStep(DECK_STEP_BINDER);
    int fRead = ReadBinderFile(path);
    DWORD dwError = fRead ? ERROR_SUCCESS : GetLastError();
    EndBulkStep(0);
    if (fRead) {
        if (path != g_szBinderPath) {   /* Open Binder's dialog chose into it already */
            strcpy(g_szBinderPath, path);
            strcpy(g_szBinderTitle, title);
        }
        RememberDeckFolder(path);
        g_fShowBinderQty = 1;
        HMENU hMenu = GetMenu(hwndMain) ? GetMenu(hwndMain) : g_hMenu;
        CheckMenuItem(hMenu, IDM_VIEW_BINDERQTY, MF_BYCOMMAND | MF_CHECKED);
        InvalidateRect(hwndMain, NULL, TRUE);
    }
    EndWaitCursor(hcurPrev);
    SetLastError(dwError);
    return fRead;
}

/* Writes the deck to its file and settles the modified flag; reports a failed write, and
 * a file saved whole but not yet confirmed on the disk (saved all the same).  Returns 1
 * when saved. */
static int WriteCurrentDeck(HWND hwndMain)
{
    CommitDeckNotes();   /* notes still being edited are saved: a step before the save */
    int result = WriteDeckFile(g_szDeckPath);
    DWORD dwError = GetLastError();
    if (result == SAFE_SAVE_FAILED) {
        ShowFileError(hwndMain, "Could not write file %s!", g_szDeckTitle, dwError);
        return 0;
    }
    SetDeckModified(0);
    MarkDeckHistorySaved();
    DiscardDeckRecovery();
    RememberDeckFileStamp(g_szDeckPath);
    if (result == SAFE_SAVE_UNCONFIRMED)
        ShowSaveUnconfirmed(hwndMain, g_szDeckTitle, dwError);
    return 1;
}

/* Before File > Save writes over the deck's file: when another program changed the file
 * since it was opened or last saved, asks whether to overwrite it (No is the default).
 * Returns 1 when the save may go on. */
static int ConfirmOverwriteChanged(HWND hwndMain)
{
    if (!IsDeckFileChanged(g_szDeckPath))
        return 1;
    char text[DECK_PATH_MAX + 200];
    snprintf(text, sizeof text,
             "%s was changed by another program since it was opened. Overwrite it?\r\n\r\n"
             "No keeps your changes here; File > Save As saves them in another file.",
             g_szDeckPath);
    return MessageBoxA(hwndMain, text, APP_TITLE, MB_ICONWARNING | MB_YESNO | MB_DEFBUTTON2) == IDYES;
}

/* File > Save: writes to the deck's file, or asks for one first (Save As) when the deck
 * has none.  A file another program changed meanwhile is overwritten only when the user
 * says so.  Returns 1 when saved, 0 otherwise (the deck stays modified). */
int SaveDeck(HWND hwndMain)
{
    if (g_szDeckPath[0] == '\0')
        return SaveDeckAs(hwndMain);
    if (!ConfirmOverwriteChanged(hwndMain))
        return 0;
    return WriteCurrentDeck(hwndMain);
}

/* File > Save As: the chosen file becomes the deck's file and title, then the deck is
 * written to it.  Returns 1 when saved, 0 when cancelled (nothing changed) or not written. */
int SaveDeckAs(HWND hwndMain)
{
    char path[DECK_PATH_MAX + 1];
    char title[DECK_TITLE_MAX + 1];
    strcpy(path, g_szDeckPath);
    strcpy(title, g_szDeckTitle);
    if (!ChooseDeckToSave(hwndMain, path, title))
        return 0;
    strcpy(g_szDeckPath, path);
    strcpy(g_szDeckTitle, title);
    SetDeckTitle(hwndMain, g_szDeckTitle);
    RememberDeckFileStamp(g_szDeckPath);   /* the dialog asked before replacing a file */
    return WriteCurrentDeck(hwndMain);
}

/* Runs File menu command id (see deckfiles.h). */
int OnFileCommand(HWND hwndMain, int id, LRESULT *pResult)
{
    *pResult = 0;
    switch (id) {
    case IDM_FILE_NEW_ALL:
    case IDM_FILE_NEW_LIGHT:
    case IDM_FILE_NEW_DARK:
        NewDeck(hwndMain, id);
        return 1;
    case IDM_FILE_OPEN:
        OpenDeck(hwndMain);
        return 1;
    case IDM_FILE_OPENBINDER:
        OpenBinder(hwndMain);
        return 1;
    case IDM_FILE_SAVE:
        *pResult = SaveDeck(hwndMain);
        return 1;
    case IDM_FILE_SAVEAS:
        *pResult = SaveDeckAs(hwndMain);
        return 1;
    default:
        return 0;
    }
}
