/* valueedit_dlg.cpp - the Card Value Editor (dialog 325): shows the selected card's value
 * and stores a new one typed by the user, and, while "Edit Source" is checked, the price
 * guide's source text and date.  The price guide file receives them when the card data is
 * released (at exit and before File > New). */
#include <cfloat>
#include <cstring>

#include "carddb/cardtable.h"
#include "carddb/priceguide.h"
#include "decks/groupsort.h"
#include "decks/valueedit.h"
#include "resource.h"

#include "common/globals.h"

int g_fSourceLocked = 1;

/* Characters each box takes: what the program keeps of it, through a save and the next
 * start, so that nothing typed is dropped unseen. */
#define VALUE_BOX_CHARS PRICE_VALUE_MAX
#define DATE_BOX_CHARS PRICE_DATE_READ_MAX
#define SOURCE_BOX_CHARS (PRICE_SOURCE_CHARS - 1)

/* The card being edited (table index), taken from the selection when the dialog opens. */
static int s_iValueCard = -1;

/* Opening: source, date, the card's name and present value; the source and date locked;
 * each box limited to what is kept of it. */
static void InitValueEdit(HWND hDlg)
{
    s_iValueCard = HasSelectedSlot() ? g_pSlots[g_iSel].iCard : -1;
    SendDlgItemMessageA(hDlg, IDC_VALUE_NEW, EM_LIMITTEXT, VALUE_BOX_CHARS, 0);
    SendDlgItemMessageA(hDlg, IDC_VALUE_DATE, EM_LIMITTEXT, DATE_BOX_CHARS, 0);
    SendDlgItemMessageA(hDlg, IDC_VALUE_SOURCE, EM_LIMITTEXT, SOURCE_BOX_CHARS, 0);
    SetDlgItemTextA(hDlg, IDC_VALUE_SOURCE, g_szPriceSource);
    SetDlgItemTextA(hDlg, IDC_VALUE_DATE, g_szPriceDate);
    if (s_iValueCard >= 0) {
        SetDlgItemTextA(hDlg, IDC_VALUE_NAME, g_pCards[s_iValueCard].pszName);
        SetDlgItemTextA(hDlg, IDC_VALUE_OLD, g_pCards[s_iValueCard].szValue);
    }
    g_fSourceLocked = 1;
}

/* "Edit Source": the source and date boxes become editable, or read-only again. */
static void ToggleSourceLock(HWND hDlg)
{
    g_fSourceLocked = g_fSourceLocked ? 0 : 1;
    SendDlgItemMessageA(hDlg, IDC_VALUE_SOURCE, EM_SETREADONLY, (WPARAM)g_fSourceLocked, 0);
    SendDlgItemMessageA(hDlg, IDC_VALUE_DATE, EM_SETREADONLY, (WPARAM)g_fSourceLocked, 0);
}

/* Copies control id's text (at most cchMax - 1 characters) into psz; returns 1 when that
 * changed it. */
static int StoreBoxText(HWND hDlg, int id, char *psz, int cchMax)
{
    char szNew[PRICE_SOURCE_CHARS];
    szNew[0] = '\0';
    GetDlgItemTextA(hDlg, id, szNew, cchMax);
    if (strcmp(szNew, psz) == 0)
        return 0;
    strcpy(psz, szNew);
    return 1;
}

/* 1 when a typed value text is refused: it reads as less than 0.01 without starting with
 * "0" (letters, negative numbers, ".005"), it is too large for a value, or it holds a ";",
 * which would end the value early in the price guide file's card line. */
static int IsValueRefused(const char *pszText, double v)
{
    if (v < 0.01 && pszText[0] != '0')
        return 1;
    if (v > FLT_MAX)
        return 1;
    return strchr(pszText, ';') != NULL;
}

/* OK: stores the source and date while "Edit Source" is checked, then the new value.  An
 * empty value box leaves the value alone; a refused value is reported and the dialog stays
 * open.  Returns 1 when the dialog may close. */
static int StoreValueEdit(HWND hDlg)
{
    if (!g_fSourceLocked) {
        /* A changed source or date reaches the price guide file like a changed value. */
        int fChanged = StoreBoxText(hDlg, IDC_VALUE_SOURCE, g_szPriceSource, SOURCE_BOX_CHARS + 1);
        fChanged |= StoreBoxText(hDlg, IDC_VALUE_DATE, g_szPriceDate, DATE_BOX_CHARS + 1);
        if (fChanged)
            g_fValuesChanged = 1;
    }
    char szValue[VALUE_BOX_CHARS + 1] = "";
    GetDlgItemTextA(hDlg, IDC_VALUE_NEW, szValue, (int)sizeof szValue);
    if (szValue[0] == '\0' || s_iValueCard < 0)
        return 1;
    double v = ParseValueNumber(szValue);
    if (IsValueRefused(szValue, v)) {
        MessageBoxA(hDlg, "Enter a numeric value only.", "Invalid Value", MB_OK | MB_ICONERROR);
        return 0;
    }
    /* A value of 0 ("0", "0.00", ...) means the card has no value. */
    SetCardValue(s_iValueCard, v > 0 ? szValue : "---");
    g_fValuesChanged = 1;
    return 1;
}

/* The dialog procedure: OK stores (see StoreValueEdit), Cancel, Escape and the close box
 * close without storing, Help shows the help text over the dialog. */
INT_PTR CALLBACK ValueEditDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    switch (msg) {
    case WM_INITDIALOG:
        InitValueEdit(hDlg);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_VALUE_EDITSOURCE:
            if (HIWORD(wParam) == BN_CLICKED)
                ToggleSourceLock(hDlg);
            return TRUE;
        case IDOK:
            if (StoreValueEdit(hDlg))
                EndDialog(hDlg, IDOK);
            return TRUE;
        case IDCANCEL:
            EndDialog(hDlg, IDCANCEL);
            return TRUE;
        case IDHELP:
            ShowHelpText(hDlg, g_szHelpValueEdit);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}
