/* helptext_dlg.cpp - the help-text dialog (109) that every Help button opens with its own
 * text, and the About dialog (105). */
#include <cstdio>

#include "decks/groupsort.h"
#include "resource.h"
#include "common/globals.h"

char g_szHelpText[HELP_TEXT_CHARS] = "";

/* Fills g_szHelpText with pszText (cut to the buffer) and shows it in dialog 109, modal
 * over hOwner (the dialog whose Help button was pressed). */
void ShowHelpText(HWND hOwner, const char *pszText)
{
    snprintf(g_szHelpText, sizeof g_szHelpText, "%s", pszText ? pszText : "");
    DialogBoxParamA(g_hInst, MAKEINTRESOURCEA(IDD_HELPTEXT), hOwner, HelpTextDlgProc, 0);
}

/* Shows the help text from its first line: the text box takes the focus (so the keys
 * scroll it) with the caret at the start and nothing selected. */
static void ShowHelpFromTop(HWND hDlg)
{
    HWND hEdit = GetDlgItem(hDlg, IDC_HELPTEXT_EDIT);
    if (g_szHelpText[0] != '\0')
        SetWindowTextA(hEdit, g_szHelpText);
    SetFocus(hEdit);
    SendMessageA(hEdit, EM_SETSEL, 0, 0);
    SendMessageA(hEdit, EM_SCROLLCARET, 0, 0);
}

/* Dialog 109: shows g_szHelpText (when not empty) in its read-only edit box.  Only OK
 * closes it; Escape and the close box are not acted on. */
INT_PTR CALLBACK HelpTextDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    switch (msg) {
    case WM_INITDIALOG:
        ShowHelpFromTop(hDlg);
        return FALSE;       /* the focus is set */
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            EndDialog(hDlg, IDOK);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

/* Dialog 105: OK closes it, and so does Escape, as people expect of an information box. */
INT_PTR CALLBACK AboutDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    switch (msg) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(hDlg, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}
