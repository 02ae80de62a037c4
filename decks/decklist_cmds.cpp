/* decklist_cmds.cpp - the File menu's deck list commands: Import Deck List (the dialog,
 * filled from the clipboard, and the deck made of a list) and Copy Deck List (the deck's
 * list on the clipboard). */
#include "decks/decklist.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "analysis/textoutput.h"
#include "carddb/cardtable.h"
#include "carddb/decknames.h"
#include "carddb/recombine.h"
#include "carddb/vislist.h"
#include "common/deckname.h"
#include "common/globals.h"
#include "common/waitcursor.h"
#include "decks/deckfiles.h"
#include "decks/deckhistory.h"
#include "resource.h"

/* Names of the cards held at MAX_QTY shown in the message that tells of them. */
#define HELD_NAMES_SHOWN 10

/* Tells the user of the nHeld cards whose copies were held at MAX_QTY (names: the first
 * of them, one a line). */
static void TellHeldQuantities(HWND hwndMain, int nHeld, const std::string &names)
{
    char text[256];
    snprintf(text, sizeof text,
             "%d card%s would have held more than %d copies, the most a deck holds; %s held at %d:\r\n",
             nHeld, nHeld == 1 ? "" : "s", MAX_QTY, nHeld == 1 ? "it was" : "they were", MAX_QTY);
    std::string message = text + names;
    if (nHeld > HELD_NAMES_SHOWN)
        message += "...";
    MessageBoxA(hwndMain, message.c_str(), APP_TITLE, MB_OK | MB_ICONINFORMATION);
}

int ApplyDeckList(HWND hwndMain, const char *text, size_t n, int fAdd)
{
    if (!fAdd && !NewDeck(hwndMain, IDM_FILE_NEW_ALL))
        return 0;
    HCURSOR hcurPrev = BeginWaitCursor();
    BeginBulkStep(DECK_STEP_IMPORT);   /* one step of the deck's history: Undo takes it back */
    /* read (again) over the card table as it is now: New reads the table anew */
    DeckListRead list;
    ReadDeckList(text, n, &list);
    /* every printing's own count, the list's copies added, then combined as the list is */
    std::vector<CardQty> qty = SlotQuantitiesByCard();
    RecombineQuantities(&qty, g_fCombineWB, 0);
    int nHeld = 0;
    std::string heldNames;
    for (size_t i = 0; i < qty.size() && i < list.qtyByCard.size(); i++) {
        if (list.qtyByCard[i] <= 0)
            continue;
        long long sum = (long long)(qty[i].nDeck > 0 ? qty[i].nDeck : 0) + list.qtyByCard[i];
        if (sum > MAX_QTY) {
            if (++nHeld <= HELD_NAMES_SHOWN) {
                char name[DECK_NAME_MAX];
                GetDeckName((int)i, name, sizeof name);
                heldNames += std::string(name) + "\r\n";
            }
            sum = MAX_QTY;
        }
        qty[i].nDeck = (int)sum;
    }
    RecombineQuantities(&qty, 0, g_fCombineWB);
    /* the quantities into the slots; a card of the list that is hidden (excluded, or of
       the side a one-side deck leaves out) is shown, as a deck file's cards are */
    int fShown = 0;
    for (int k = 0; k < g_nCards; k++) {
        CardSlot &s = g_pSlots[k];
        const int before = s.nDeckQty;
        s.nDeckQty = qty[(size_t)s.iCard].nDeck;
        s.nOwnQty = qty[(size_t)s.iCard].nOwn;
        if (!s.fVisible && s.nDeckQty > before) {
            s.fVisible = 1;
            fShown = 1;
        }
    }
    if (fShown)
        ReorderAllSlots();
    EndBulkStep(0);
    if (list.nCards > 0)
        SetDeckModified(1);
    ShowOpenedDeck(hwndMain);
    EndWaitCursor(hcurPrev);
    if (nHeld)
        TellHeldQuantities(hwndMain, nHeld, heldNames);
    return 1;
}

int CopyDeckList(HWND hwndMain)
{
    std::string bytes = DeckListBytes();
    if (bytes.empty()) {
        MessageBoxA(hwndMain, "The deck holds no cards, so there is no list to copy.", APP_TITLE,
                    MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    return CopyTextToClipboard(bytes);
}

/* The clipboard's text (Windows-1252, CR LF), "" when it holds none. */
static std::string ClipboardText(HWND hwnd)
{
    std::string text;
    if (!OpenClipboard(hwnd))
        return text;
    HANDLE h = GetClipboardData(CF_TEXT);
    const char *p = h ? (const char *)GlobalLock(h) : nullptr;
    if (p) {
        text.assign(p, strnlen(p, GlobalSize(h)));
        GlobalUnlock(h);
    }
    CloseClipboard();
    return text;
}

void ImportDeckListCommand(HWND hwndMain)
{
    std::string text = IsClipboardFormatAvailable(CF_TEXT) ? ClipboardText(hwndMain) : std::string();
    if (text.size() > DECK_LIST_TEXT_MAX) {
        char message[400];
        snprintf(message, sizeof message,
                 "The clipboard holds %zu characters, more than a deck list can hold (%d), so the list "
                 "was not filled in from it.\r\n\r\nPaste a part of it, or read the list from a file "
                 "(From File...).", text.size(), DECK_LIST_TEXT_MAX);
        MessageBoxA(hwndMain, message, APP_TITLE, MB_OK | MB_ICONWARNING);
        text.clear();
    }
    DialogBoxParamA(g_hInst, MAKEINTRESOURCEA(IDD_IMPORTLIST), hwndMain, ImportListDlgProc, (LPARAM)&text);
}

int OnDeckListCommand(HWND hwndMain, int id)
{
    switch (id) {
    case IDM_FILE_IMPORTLIST:
        ImportDeckListCommand(hwndMain);
        return 1;
    case IDM_FILE_COPYLIST:
        CopyDeckList(hwndMain);
        return 1;
    }
    return 0;
}
