/* jump_dlg.cpp - the Jump to Card Name dialog: the card list's selection follows every
 * keystroke to the first visible card whose name begins with the typed text; Escape and an
 * emptied box go back to the card selected before the dialog opened. */
#include <cstdlib>
#include <cstring>

#include "carddb/cardtable.h"
#include "carddb/textsearch.h"
#include "decks/navigation.h"
#include "resource.h"
#include "common/globals.h"

/* While the dialog is open: the folded first eight bytes of every card's name, by table
 * index, made once when it opens.  A keystroke then compares one number per visible card
 * instead of fetching every name from wherever the list order scatters it in memory.  The
 * card list cannot change while this modal dialog is open.  NULL when memory was short;
 * the names themselves are compared then. */
static uint64_t *s_pNamePrefix = nullptr;
static int s_nNamePrefix = 0;

static void MakeNamePrefixes(void)
{
    free(s_pNamePrefix);
    s_nNamePrefix = 0;
    s_pNamePrefix = (uint64_t *)malloc(((size_t)g_nCards + 1) * sizeof(uint64_t));
    if (!s_pNamePrefix)
        return;
    for (int i = 0; i < g_nCards; i++)
        s_pNamePrefix[i] = FoldedPrefix8(g_pCards[i].pszName);
    s_nNamePrefix = g_nCards;
}

static void FreeNamePrefixes(void)
{
    free(s_pNamePrefix);
    s_pNamePrefix = nullptr;
    s_nNamePrefix = 0;
}

/* 1 when the name of card iCard begins with text (cbText bytes, whose folded prefix and
 * mask are given), A-Z folded. */
static int NameBeginsWith(int iCard, const char *text, size_t cbText, uint64_t prefix, uint64_t mask)
{
    if (iCard >= 0 && iCard < s_nNamePrefix) {
        if ((s_pNamePrefix[iCard] & mask) != prefix)
            return 0;
        if (cbText <= 8)
            return 1;
    }
    return TextBeginsWith(text, g_pCards[iCard].pszName);
}

/* Sends the select message for list index `index` to the main window (the owner). */
static void SelectInOwner(HWND hDlg, int index)
{
    SendMessageA(GetParent(hDlg), WM_USER, (WPARAM)index, 0);
}

/* The typed text changed: the first visible card whose name begins with it (A-Z folded) is
 * selected; an empty text selects the card selected before the dialog opened.  When no
 * visible name begins with the text, the selection stays where it is. */
static void OnJumpTextChanged(HWND hDlg)
{
    char text[SEARCH_TEXT_MAX + 1];
    text[0] = '\0';
    GetDlgItemTextA(hDlg, IDC_JUMP_EDIT, text, (int)sizeof text);
    const size_t cbText = strlen(text);
    const uint64_t mask = FoldedPrefixMask(cbText), prefix = FoldedPrefix8(text) & mask;
    for (int i = 0; i < g_nVisible; i++) {
        if (NameBeginsWith(g_pSlots[i].iCard, text, cbText, prefix, mask)) {
            SelectInOwner(hDlg, cbText ? i : g_iJumpSaved);
            return;
        }
    }
}

/* The dialog procedure.  Enter and a close request keep the card found; Escape returns to
 * the card selected before.  The box takes no more than the text that is compared. */
INT_PTR CALLBACK JumpDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_INITDIALOG:
        SendDlgItemMessageA(hDlg, IDC_JUMP_EDIT, EM_LIMITTEXT, SEARCH_TEXT_MAX, 0);
        MakeNamePrefixes();
        return TRUE;
    case WM_DESTROY:
        FreeNamePrefixes();
        return FALSE;
    case WM_CLOSE:
        EndDialog(hDlg, IDOK);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_JUMP_EDIT:
            if (HIWORD(wParam) == EN_CHANGE)
                OnJumpTextChanged(hDlg);
            return TRUE;
        case IDOK:
            EndDialog(hDlg, IDOK);
            return TRUE;
        case IDCANCEL:
            SelectInOwner(hDlg, g_iJumpSaved);
            EndDialog(hDlg, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
