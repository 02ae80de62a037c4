/* decklist_import_dlg.cpp - the Import Deck List dialog (410): the list's box, filled from
 * the clipboard or a text file and limited to what a list holds (a paste beyond it is
 * told, never cut silently), "Add to current deck", and OK, which reads the list, shows
 * what was not read (the result dialog) and makes the deck. */
#include "decks/decklist.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/filemessages.h"
#include "common/globals.h"
#include "common/waitcursor.h"
#include "decks/deckfile_state.h"
#include "filebytes.h"
#include "resource.h"
#include "textconv.h"

/* The box's text (CR LF line ends, as an edit control gives it). */
static std::string ListText(HWND hDlg)
{
    HWND hEdit = GetDlgItem(hDlg, IDC_IMPORT_TEXT);
    std::string text((size_t)GetWindowTextLengthA(hEdit) + 1, '\0');
    text.resize((size_t)GetWindowTextA(hEdit, &text[0], (int)text.size()));
    return text;
}

/* Selects line nLine (counted from 1, as ReadDeckList counts them) of the box's text and
 * puts the caret there, for the user to mend it. */
static void SelectListLine(HWND hDlg, const std::string &text, int nLine)
{
    HWND hEdit = GetDlgItem(hDlg, IDC_IMPORT_TEXT);
    SetFocus(hEdit);
    if (nLine <= 0)
        return;
    size_t start = 0;
    for (int line = 1; line < nLine && start < text.size(); line++) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            return;
        start = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2 : end + 1;
    }
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos)
        end = text.size();
    SendMessageA(hEdit, EM_SETSEL, (WPARAM)start, (LPARAM)end);
    SendMessageA(hEdit, EM_SCROLLCARET, 0, 0);
}

/* Text with every line end (LF, CR LF or a lone CR) made CR LF, as an edit control shows
 * lines. */
static std::string WithCrLf(const std::string &text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n')
                i++;
        } else if (text[i] == '\n') {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

/* Tells that a list is larger than the box holds; pszWhat says what it was, pszDone what
 * became of it. */
static void TellListTooLong(HWND hDlg, const std::string &what, const char *pszDone)
{
    char limit[96];
    snprintf(limit, sizeof limit, " more than a deck list can hold (%d characters); ", DECK_LIST_TEXT_MAX);
    MessageBoxA(hDlg, (what + limit + pszDone).c_str(), APP_TITLE, MB_OK | MB_ICONWARNING);
}

/* From File...: a text file the user chooses fills the box (UTF-8 or Windows-1252). */
static void FillFromFile(HWND hDlg)
{
    char path[DECK_PATH_MAX + 1] = "";
    char title[DECK_TITLE_MAX + 1] = "";
    OPENFILENAMEA ofn;
    memset(&ofn, 0, sizeof ofn);
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = hDlg;
    ofn.lpstrFilter = "Text Files (*.txt)\0*.txt\0All Files\0*.*\0";
    ofn.lpstrFile = path;
    ofn.nMaxFile = sizeof path;
    ofn.lpstrFileTitle = title;
    ofn.nMaxFileTitle = sizeof title;
    ofn.lpstrInitialDir = g_szDeckFolder[0] ? g_szDeckFolder : NULL;
    ofn.lpstrDefExt = "txt";
    ofn.Flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    if (!GetOpenFileNameA(&ofn))
        return;
    std::string bytes;
    if (!ReadFileBytes(path, &bytes, (size_t)DECK_LIST_TEXT_MAX * 4)) {
        DWORD dwError = GetLastError();
        if (dwError == ERROR_FILE_TOO_LARGE)
            TellListTooLong(hDlg, std::string("The file ") + title + " holds", "it was not read.");
        else
            ShowReadError(hDlg, "Could not read file %s!", title, dwError);
        return;
    }
    if (memchr(bytes.data(), '\0', bytes.size())) {
        ShowFileMessage(hDlg, "File %s is not a text file!", title);
        return;
    }
    std::string text = WithCrLf(TextFileToAnsi(bytes));
    if (text.size() > DECK_LIST_TEXT_MAX) {
        TellListTooLong(hDlg, std::string("The file ") + title + " holds", "it was not read.");
        return;
    }
    SetDlgItemTextA(hDlg, IDC_IMPORT_TEXT, text.c_str());
    SetFocus(GetDlgItem(hDlg, IDOK));
}

/* OK: reads the list; when anything was not read as a card the result dialog shows it and
 * the user may go back to the line; then the deck is made.  Returns 1 when the dialog is
 * to end. */
static int ImportList(HWND hDlg)
{
    const std::string text = ListText(hDlg);
    DeckListRead list;
    HCURSOR hcurPrev = BeginWaitCursor();
    ReadDeckList(text.data(), text.size(), &list);
    EndWaitCursor(hcurPrev);
    if (!list.notes.empty() || list.nNotesLeftOut > 0) {
        ImportResultAsk ask = {&list, 0};
        if (DialogBoxParamA(g_hInst, MAKEINTRESOURCEA(IDD_IMPORTRESULT), hDlg, ImportResultDlgProc, (LPARAM)&ask) !=
            IDOK) {
            SelectListLine(hDlg, text, ask.nBackToLine);
            return 0;
        }
    } else if (list.nCards == 0) {
        MessageBoxA(hDlg, "No card was read: the list holds no line that names a card.", APP_TITLE,
                    MB_OK | MB_ICONINFORMATION);
        SetFocus(GetDlgItem(hDlg, IDC_IMPORT_TEXT));
        return 0;
    }
    HWND hwndMain = GetWindow(hDlg, GW_OWNER) ? GetWindow(hDlg, GW_OWNER) : g_hMainWnd;
    const int fAdd = IsDlgButtonChecked(hDlg, IDC_IMPORT_ADD) == BST_CHECKED;
    return ApplyDeckList(hwndMain, text.data(), text.size(), fAdd);
}

/* Fills the box with the text it starts with (the clipboard's) and limits it to what a
 * list holds.  With text the OK button has the focus, so Enter imports it at once; an
 * empty box has it for typing.  Returns FALSE: the focus is set here. */
static BOOL InitImportList(HWND hDlg, const std::string *pText)
{
    HWND hEdit = GetDlgItem(hDlg, IDC_IMPORT_TEXT);
    SendMessageA(hEdit, EM_LIMITTEXT, (WPARAM)DECK_LIST_TEXT_MAX, 0);
    if (pText && !pText->empty()) {
        SetWindowTextA(hEdit, WithCrLf(*pText).c_str());
        SetFocus(GetDlgItem(hDlg, IDOK));
    } else {
        SetFocus(hEdit);
    }
    return FALSE;
}

INT_PTR CALLBACK ImportListDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_INITDIALOG:
        return InitImportList(hDlg, (const std::string *)lParam);
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            if (ImportList(hDlg))
                EndDialog(hDlg, IDOK);
            return TRUE;
        case IDCANCEL:
            EndDialog(hDlg, IDCANCEL);
            return TRUE;
        case IDC_IMPORT_FROMFILE:
            FillFromFile(hDlg);
            return TRUE;
        case IDC_IMPORT_TEXT:
            /* a paste or typing beyond the limit: the box took what fits and says so */
            if (HIWORD(wParam) == EN_MAXTEXT)
                TellListTooLong(hDlg, "The text pasted or typed would make the list hold",
                                "what is beyond was not taken.");
            return TRUE;
        }
        break;
    }
    return FALSE;
}
