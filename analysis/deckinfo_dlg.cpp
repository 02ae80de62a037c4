/* deckinfo_dlg.cpp - the modeless Deck Information dialog (326): its dialog procedure, its
 * layout (the list, the notes or a view's picture below the caption strip), its font, the
 * refresh that shows the current view as the table of views says (viewtable.h), and
 * picking a row to select the card it names in the main window. */
#include <cstdio>
#include <cstdlib>
#include <string>
#include "analysis/decknotes.h"
#include "analysis/deckstats.h"
#include "analysis/findresults.h"
#include "analysis/picture.h"
#include "carddb/cardtable.h"
#include "common/deckname.h"
#include "common/scaledfont.h"
#include "common/waitcursor.h"
#include "resource.h"
#include "common/globals.h"
#include "common/sidemessages.h"
#include "textconv.h"

HFONT g_hfontEdit = nullptr;

/* The font this dialog made last (its controls use it). */
static HFONT s_hfontDeckInfo = nullptr;

/* Gives font hfont to the caption strip, the list and the notes. */
static void ApplyDeckInfoFont(HWND hDlg, HFONT hfont)
{
    SendDlgItemMessageA(hDlg, IDC_DECKINFO_CAPTION, WM_SETFONT, (WPARAM)hfont, TRUE);
    SendDlgItemMessageA(hDlg, IDC_DECKINFO_LIST, WM_SETFONT, (WPARAM)hfont, TRUE);
    SendDlgItemMessageA(hDlg, IDC_DECKINFO_NOTES, WM_SETFONT, (WPARAM)hfont, TRUE);
    SendDlgItemMessageA(hDlg, IDC_DECKINFO_PICTURE, WM_SETFONT, (WPARAM)hfont, TRUE);
}

/* Makes the list font by the current view options, stores it in g_hfontEdit and gives it
 * to the caption strip, the list and the notes.  The font this dialog made before is
 * deleted once the controls no longer use it: each window deletes the fonts it creates. */
static void SetDeckInfoFont(HWND hDlg)
{
    HDC hdc = GetDC(hDlg);
    HFONT hfont = CreateListFont(hdc);
    ReleaseDC(hDlg, hdc);
    SwapWindowFont(hDlg, hfont, &s_hfontDeckInfo, &g_hfontEdit, ApplyDeckInfoFont);
}

/* The dialog is going away: deletes its font (no longer the shared one either). */
static void FreeDeckInfoFont(void)
{
    FreeWindowFont(&s_hfontDeckInfo, &g_hfontEdit);
}

/* 1 when view idView shows the notes in place of the list. */
static int ShowsNotes(int idView)
{
    const DeckInfoView *view = FindDeckInfoView(idView);
    return view && view->kind == VIEW_KIND_NOTES;
}

/* 1 while the list shows what a search or the test draw wrote into it although the view
 * paints a picture: the list takes the picture's place until the view's next refresh. */
static int s_fListOverPicture = 0;

/* 1 when view idView paints a picture in place of the list. */
static int ShowsPicture(int idView)
{
    const DeckInfoView *view = FindDeckInfoView(idView);
    return view && view->kind == VIEW_KIND_PICTURE;
}

/* Lays out the dialog: the caption strip across the top, below it the notes (fNotes), the
 * picture of a view that paints one, or the list; the others shrink to nothing.  Records
 * the window rectangle in g_rcStats. */
void LayoutDeckInfo(HWND hDlg, int fNotes)
{
    if (!hDlg)
        return;
    RECT rc;
    GetClientRect(hDlg, &rc);
    int w = rc.right - rc.left, h = rc.bottom - rc.top;
    int hBelow = h - g_nRowHeight;
    if (hBelow < 0)
        hBelow = 0;
    int idShown = fNotes ? IDC_DECKINFO_NOTES
                : ShowsPicture(g_idStatsView) && !s_fListOverPicture ? IDC_DECKINFO_PICTURE
                : IDC_DECKINFO_LIST;
    MoveWindow(GetDlgItem(hDlg, IDC_DECKINFO_CAPTION), 0, 0, w, g_nRowHeight, TRUE);
    static const int kBelow[] = {IDC_DECKINFO_LIST, IDC_DECKINFO_NOTES, IDC_DECKINFO_PICTURE};
    for (int id : kBelow)
        if (id != idShown)
            MoveWindow(GetDlgItem(hDlg, id), 0, 0, 0, 0, TRUE);
    MoveWindow(GetDlgItem(hDlg, idShown), 0, g_nRowHeight, w, hBelow, TRUE);
    RECT rcBand = {0, 0, w, g_nRowHeight};
    InvalidateRect(hDlg, &rcBand, TRUE);
    GetWindowRect(hDlg, &g_rcStats);
}

/* Rows of cards from which a refresh shows the hourglass while it fills the list. */
#define WAIT_CURSOR_ROWS 20000

/* The top row of a list whose rows ReleaseDeckInfoRows gave back, for the refresh that
 * makes them anew; -1 while the list holds its rows. */
static LRESULT s_iTopReleased = -1;

void ReleaseDeckInfoRows(HWND hDlg)
{
    const DeckInfoView *view = FindDeckInfoView(g_idStatsView);
    if (!hDlg || !view || !view->pKept || s_iTopReleased >= 0)
        return;
    HWND hList = GetDlgItem(hDlg, IDC_DECKINFO_LIST);
    /* nothing is drawn until the refresh has filled the list again */
    SendMessageA(hList, WM_SETREDRAW, FALSE, 0);
    s_iTopReleased = SendMessageA(hList, LB_GETTOPINDEX, 0, 0);
    SendMessageA(hList, LB_RESETCONTENT, 0, 0);
    view->pKept->pfnForget();
}

/* Another view's rows (or none: view is NULL) are in the list now: every view that keeps
 * its rows in the list forgets them, but for view itself. */
static void ForgetOtherKeptRows(const DeckInfoView *view)
{
    for (int i = 0; i < g_nDeckInfoViews; i++)
        if (g_aDeckInfoViews[i].pKept && &g_aDeckInfoViews[i] != view)
            g_aDeckInfoViews[i].pKept->pfnForget();
}

/* The window shows view idView: its title, and it no longer shows a search. */
static void TitleDeckInfo(HWND hDlg, int idView)
{
    SetWindowTextA(hDlg, StatsViewTitle(idView));
    g_fDeckInfoShowsSearch = 0;
}

/* Rebuilds the rows of view idView (a number that names no view has none) in the list:
 * caption strip "Cards: T" and the rows, keeping the list's top row.  A view that keeps its
 * rows in the list (Set Statistics) changes only the rows a quantity change touches once
 * they are in it. */
static int RefreshViewRows(HWND hDlg, int idView)
{
    const DeckInfoView *view = FindDeckInfoView(idView);
    HWND hList = GetDlgItem(hDlg, IDC_DECKINFO_LIST);
    LRESULT iTop = SendMessageA(hList, LB_GETTOPINDEX, 0, 0);
    if (s_iTopReleased >= 0) {
        iTop = s_iTopReleased;
        s_iTopReleased = -1;
        SendMessageA(hList, WM_SETREDRAW, TRUE, 0);
    }
    if (g_nVisible == 0) {
        SendMessageA(hList, LB_RESETCONTENT, 0, 0);
        SetDlgItemTextA(hDlg, IDC_DECKINFO_CAPTION, "no cards");
        return 0;
    }
    StatsDeck deck;
    deck.T = BuildDeckTally(&deck.nDeckCards);
    char caption[32];
    snprintf(caption, sizeof caption, "Cards: %d", deck.T);
    SetDlgItemTextA(hDlg, IDC_DECKINFO_CAPTION, caption);
    const KeptViewRows *pKept = view ? view->pKept : nullptr;
    if (pKept && pKept->pfnUpdate(hList))
        return 1;

    /* a row per card for thousands of cards takes a moment: the hourglass shows meanwhile */
    int nCardRows = view && view->pfnCardRows ? view->pfnCardRows(&deck) : 0;
    HCURSOR hcurPrev = nCardRows >= WAIT_CURSOR_ROWS ? BeginWaitCursor() : NULL;
    SendMessageA(hList, WM_SETREDRAW, FALSE, 0);
    SendMessageA(hList, LB_RESETCONTENT, 0, 0);
    ResetStatsRows();
    StatsRowsTo(hList);
    BuildStatsView(idView, deck.T, deck.nDeckCards);
    StatsRowsTo(NULL);
    ForgetOtherKeptRows(view);
    if (pKept)
        pKept->pfnShownIn(hList);
    SendMessageA(hList, LB_SETTOPINDEX, (WPARAM)iTop, 0);
    SendMessageA(hList, WM_SETREDRAW, TRUE, 0);
    if (nCardRows >= WAIT_CURSOR_ROWS)
        EndWaitCursor(hcurPrev);
    return 1;
}

/* Counts the figures of the picture of view (a view that paints one) and has the picture
 * control repaint: caption strip "Cards: T", or "no cards" for an empty visible list. */
static int RefreshViewPicture(HWND hDlg, const DeckInfoView *view)
{
    if (s_fListOverPicture) {
        s_fListOverPicture = 0;
        LayoutDeckInfo(hDlg, 0);
    }
    StatsDeck deck = {0, 0};
    if (g_nVisible > 0)
        deck.T = BuildDeckTally(&deck.nDeckCards);
    char caption[32];
    snprintf(caption, sizeof caption, "Cards: %d", deck.T);
    SetDlgItemTextA(hDlg, IDC_DECKINFO_CAPTION, g_nVisible > 0 ? caption : "no cards");
    view->pPicture->pfnCount(&deck);
    PictureChanged(GetDlgItem(hDlg, IDC_DECKINFO_PICTURE));
    return g_nVisible > 0;
}

void ShowListOverPicture(HWND hDlg)
{
    if (!hDlg || !ShowsPicture(g_idStatsView) || s_fListOverPicture)
        return;
    s_fListOverPicture = 1;
    LayoutDeckInfo(hDlg, 0);
}

/* Rebuilds the current view as its kind asks (see viewtable.h); a number that names no
 * view is shown as a view of no rows. */
int RefreshDeckInfo(HWND hDlg)
{
    if (!hDlg)
        return 0;
    const DeckInfoView *view = FindDeckInfoView(g_idStatsView);
    switch (view ? view->kind : VIEW_KIND_ROWS) {
    case VIEW_KIND_SEARCH:
        return 0;   /* the window stays as the search left it */
    case VIEW_KIND_NOTES:
        TitleDeckInfo(hDlg, g_idStatsView);
        SetDlgItemTextA(hDlg, IDC_DECKINFO_CAPTION, "Enter Deck Notes Here");
        return 0;
    case VIEW_KIND_PICTURE:
        TitleDeckInfo(hDlg, g_idStatsView);
        return RefreshViewPicture(hDlg, view);
    case VIEW_KIND_ROWS:
        break;
    }
    TitleDeckInfo(hDlg, g_idStatsView);
    return RefreshViewRows(hDlg, g_idStatsView);
}

/* The window that receives the select message: the dialog's owner, the main window. */
static HWND DeckInfoOwner(HWND hDlg)
{
    HWND hOwner = GetWindow(hDlg, GW_OWNER);
    if (!hOwner)
        hOwner = GetParent(hDlg);
    return hOwner ? hOwner : g_hMainWnd;
}

/* A row of the list was picked: when it names a card, select that card in the main window. */
static void OnDeckInfoPick(HWND hDlg)
{
    if (ShowsNotes(g_idStatsView))
        return;
    HWND hList = GetDlgItem(hDlg, IDC_DECKINFO_LIST);
    LRESULT iRow = SendMessageA(hList, LB_GETCURSEL, 0, 0);
    if (iRow < 0)
        return;
    LRESULT cch = SendMessageA(hList, LB_GETTEXTLEN, (WPARAM)iRow, 0);
    if (cch < 0)
        return;
    char *row = (char *)malloc((size_t)cch + 1);
    if (!row)
        return;
    row[0] = '\0';
    SendMessageA(hList, LB_GETTEXT, (WPARAM)iRow, (LPARAM)row);
    row[cch] = '\0';
    int i = FindPickedCard(row, g_idStatsView);
    free(row);
    if (i >= 0)
        SendMessageA(DeckInfoOwner(hDlg), WM_USER, (WPARAM)i, 0);
}

/* The notes refused characters that a deck file cannot keep (it is Windows-1252 text):
 * the user is told which, so the notes never change behind their back. */
static void TellRefusedNoteChars(HWND hDlg, HWND hNotes)
{
    std::string chars = RefusedEditText(hNotes);
    if (chars.empty())
        return;
    std::string text = "A deck file cannot keep these characters, so they were not put into the "
                       "deck notes:\n\n" + chars + "\n\nThe notes keep letters of Western European "
                       "languages and the usual signs.";
    MessageBoxA(hDlg, text.c_str(), APP_TITLE, MB_OK | MB_ICONWARNING);
    SetFocus(hNotes);
}

/* WM_INITDIALOG: place the dialog, give the controls the font, hide the notes, fill the
 * current view.  The notes take text of any length. */
static void OnDeckInfoInit(HWND hDlg)
{
    MoveWindow(hDlg, g_rcStats.left, g_rcStats.top, g_rcStats.right - g_rcStats.left,
               g_rcStats.bottom - g_rcStats.top, TRUE);
    SetDeckInfoFont(hDlg);
    SendDlgItemMessageA(hDlg, IDC_DECKINFO_NOTES, EM_SETLIMITTEXT, 0, 0);
    MoveWindow(GetDlgItem(hDlg, IDC_DECKINFO_NOTES), 0, 0, 0, 0, TRUE);
    HWND hPicture = CreatePictureControl(hDlg);
    SendMessageA(hPicture, WM_SETFONT, (WPARAM)s_hfontDeckInfo, FALSE);
    if (ShowsPicture(g_idStatsView))
        LayoutDeckInfo(hDlg, 0);
    RefreshDeckInfo(hDlg);
}

INT_PTR CALLBACK DeckInfoDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_INITDIALOG:
        OnDeckInfoInit(hDlg);
        return TRUE;
    case WM_MOVE:
        GetWindowRect(hDlg, &g_rcStats);
        return FALSE;
    case WM_SIZE:
        LayoutDeckInfo(hDlg, ShowsNotes(g_idStatsView));
        return FALSE;
    case WM_CLOSE:
        /* The dialog holds the deck notes and lives as long as the main window, which
           destroys it with itself; a close request of its own (Alt+F4) is refused, so the
           views and the notes are never lost while the program runs. */
        return TRUE;
    case WM_DESTROY:
        if (g_hDeckInfo == hDlg)
            g_hDeckInfo = NULL;
        FreeDeckInfoFont();
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_DECKINFO_NOTES) {
            /* the notes are part of the deck file: an edit is an unsaved change (setting
               the text from a file sends no change notice) */
            if (HIWORD(wParam) == EN_CHANGE) {
                SetDeckModified(1);
                if (g_deckNotesHooks.edited)
                    g_deckNotesHooks.edited();
            } else if (HIWORD(wParam) == EN_KILLFOCUS) {
                /* the edit becomes one step of the deck's history */
                if (g_deckNotesHooks.focusLost)
                    g_deckNotesHooks.focusLost();
            } else if (HIWORD(wParam) == EN_CHARSREFUSED)
                TellRefusedNoteChars(hDlg, (HWND)lParam);
            return FALSE;
        }
        if (HIWORD(wParam) == LBN_SELCHANGE)
            OnDeckInfoPick(hDlg);
        return FALSE;
    case WM_USER:
        if (wParam == SIDE_REMAKE_FONTS)
            SetDeckInfoFont(hDlg);
        else                                  /* SIDE_FOCUS_NOTES */
            SetFocus(GetDlgItem(hDlg, IDC_DECKINFO_NOTES));
        return TRUE;
    }
    return FALSE;
}
