/* decklist_result_dlg.cpp - the Import Deck List result dialog (411): the totals of a list
 * read, and every line that was not read as a card (or was read otherwise than written)
 * with what was done and, for a name no card has, the closest card names; Import goes on,
 * Back to Edit returns to the list at the line chosen. */
#include "decks/decklist.h"

#include <cstdio>
#include <string>

#include "carddb/decknames.h"
#include "resource.h"

/* The explanation row of a note: what was done, then the closest names (last, as a row
 * too long for the list is cut at its end). */
static std::string NoteDetail(const DeckListNote &note)
{
    std::string row = "      " + note.detail;
    if (note.kind == LIST_NOT_MATCHED) {
        row += ", nothing was added";
        for (size_t k = 0; k < note.closest.size(); k++) {
            char name[DECK_NAME_MAX];
            GetDeckName(note.closest[k], name, sizeof name);
            row += (k ? ", " : "; closest: ") + std::string(name);
        }
    }
    return row;
}

/* Adds a row to the list with the note's line number as its data. */
static void AddNoteRow(HWND hList, const std::string &row, int nLine)
{
    LRESULT i = SendMessageA(hList, LB_ADDSTRING, 0, (LPARAM)row.c_str());
    if (i >= 0)
        SendMessageA(hList, LB_SETITEMDATA, (WPARAM)i, (LPARAM)nLine);
}

static void FillResult(HWND hDlg, const DeckListRead &list)
{
    SetDlgItemTextA(hDlg, IDC_IMPORTRESULT_TOTALS, (DeckListTotals(list) + ".").c_str());
    HWND hList = GetDlgItem(hDlg, IDC_IMPORTRESULT_LIST);
    SendMessageA(hList, WM_SETREDRAW, FALSE, 0);
    for (const DeckListNote &note : list.notes) {
        char head[32];
        snprintf(head, sizeof head, "line %d: ", note.nLine);
        AddNoteRow(hList, head + note.quote, note.nLine);
        AddNoteRow(hList, NoteDetail(note), note.nLine);
    }
    if (list.nNotesLeftOut > 0) {
        char more[96];
        snprintf(more, sizeof more, "... and %d more line%s like these", list.nNotesLeftOut,
                 list.nNotesLeftOut == 1 ? "" : "s");
        AddNoteRow(hList, more, 0);
    }
    SendMessageA(hList, WM_SETREDRAW, TRUE, 0);
    /* only a list with cards can be imported; else the way back is the only one */
    if (list.nCards == 0) {
        EnableWindow(GetDlgItem(hDlg, IDOK), FALSE);
        SetFocus(GetDlgItem(hDlg, IDCANCEL));
    } else {
        SetFocus(GetDlgItem(hDlg, IDOK));
    }
}

/* Back to Edit: the line of the selected row, else of the first note. */
static void GoBack(HWND hDlg, ImportResultAsk *ask)
{
    HWND hList = GetDlgItem(hDlg, IDC_IMPORTRESULT_LIST);
    LRESULT sel = SendMessageA(hList, LB_GETCURSEL, 0, 0);
    if (sel >= 0)
        ask->nBackToLine = (int)SendMessageA(hList, LB_GETITEMDATA, (WPARAM)sel, 0);
    else if (!ask->pList->notes.empty())
        ask->nBackToLine = ask->pList->notes.front().nLine;
    EndDialog(hDlg, IDCANCEL);
}

INT_PTR CALLBACK ImportResultDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ImportResultAsk *ask = (ImportResultAsk *)GetWindowLongPtrA(hDlg, DWLP_USER);
    switch (msg) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
        FillResult(hDlg, *((ImportResultAsk *)lParam)->pList);
        return FALSE;
    case WM_COMMAND:
        if (!ask)
            break;
        switch (LOWORD(wParam)) {
        case IDOK:   /* Enter too: with nothing to import, it goes back */
            if (ask->pList->nCards > 0)
                EndDialog(hDlg, IDOK);
            else
                GoBack(hDlg, ask);
            return TRUE;
        case IDCANCEL:
            GoBack(hDlg, ask);
            return TRUE;
        case IDC_IMPORTRESULT_LIST:
            if (HIWORD(wParam) == LBN_DBLCLK)
                GoBack(hDlg, ask);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
