/* printdeck_dlg.cpp - the Print Deck To dialog (359): where the deck listing goes, how
 * quantities are shown, the code fields before each name, the groups the listing is
 * divided into, and the header, notes and legend; Print writes and sends the listing. */
#include "analysis/reports.h"
#include "resource.h"
#include "common/globals.h"

/* Each check box and the print option it shows and sets. */
static const struct {
    int id;
    int *pFlag;
} s_aPrintBoxes[] = {
    {IDC_PRINT_FIELD_SIDE, &g_fFieldSide}, {IDC_PRINT_FIELD_SET, &g_fFieldSet},
    {IDC_PRINT_FIELD_RARITY, &g_fFieldRarity}, {IDC_PRINT_FIELD_TYPE, &g_fFieldType},
    {IDC_PRINT_SEP_SIDE, &g_fSepSide}, {IDC_PRINT_SEP_SET, &g_fSepSet},
    {IDC_PRINT_SEP_RARITY, &g_fSepRarity}, {IDC_PRINT_SEP_TYPE, &g_fSepType},
    {IDC_PRINT_NOTES, &g_fPrintNotes}, {IDC_PRINT_LEGEND, &g_fPrintLegend},
    {IDC_PRINT_HEADER, &g_fPrintHeader},
};

/* WM_INITDIALOG: the destination and quantity buttons and the boxes from the options. */
static BOOL OnPrintDeckInit(HWND hDlg)
{
    CheckRadioButton(hDlg, IDC_PRINT_CLIPBOARD, IDC_PRINT_PRINTER, g_idPrintDest);
    CheckRadioButton(hDlg, IDC_PRINT_QTYCARD, IDC_PRINT_CARDQTY, g_fPrintCardQty ? IDC_PRINT_CARDQTY : IDC_PRINT_QTYCARD);
    for (const auto &box : s_aPrintBoxes)
        CheckDlgButton(hDlg, box.id, *box.pFlag ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

/* Print: the options from the controls (the destination keeps its value when no button is
 * checked), then the listing to the destination. */
static void OnPrintDeckPrint(HWND hDlg)
{
    static const int kDestinations[] = {IDC_PRINT_CLIPBOARD, IDC_PRINT_FILE, IDC_PRINT_PRINTER};
    for (int id : kDestinations) {
        if (IsDlgButtonChecked(hDlg, id) == BST_CHECKED) {
            g_idPrintDest = id;
            break;
        }
    }
    g_fPrintCardQty = IsDlgButtonChecked(hDlg, IDC_PRINT_CARDQTY) == BST_CHECKED ? 1 : 0;
    for (const auto &box : s_aPrintBoxes)
        *box.pFlag = IsDlgButtonChecked(hDlg, box.id) == BST_CHECKED ? 1 : 0;
    HWND hwndMain = GetParent(hDlg);
    WriteDeckListing(hwndMain ? hwndMain : g_hMainWnd);
}

/* The dialog procedure.  Cancel (also Escape and the close box) changes no option. */
INT_PTR CALLBACK PrintDeckDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    switch (msg) {
    case WM_INITDIALOG:
        return OnPrintDeckInit(hDlg);
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            OnPrintDeckPrint(hDlg);
            EndDialog(hDlg, IDOK);
            return TRUE;
        case IDCANCEL:
            EndDialog(hDlg, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
