/* sortorder_dlg.cpp - the Change Sort Order dialog (360): reorders the sets (written to
 * the set list file) or the card types (written to the settings file) for the next start. */
#include <cstdio>
#include <cstring>
#include <string>
#include "win32.h"
#include "paths.h"
#include "profile.h"
#include "safesave.h"
#include "resource.h"
#include "common/globals.h"
#include "common/filemessages.h"
#include "carddb/setlist.h"
#include "shell/sortorder_dlg.h"

#define ORDER_ROW_CHARS 32
#define ORDER_MODE_TYPES 1
#define ORDER_MODE_SETS 2

/* The dialog's own rows (code letter, then name) and its selection. */
static char s_aOrderRows[SET_LIST_ROWS][ORDER_ROW_CHARS];
static int s_nOrderRows;
static int s_iOrderSel;

/* The card types in the order the type-order dialog always starts from. */
static const char *const kTypeRows[] = {
    "LLocation", "CCharacter", "RCreature", "VVehicle", "SStarship", "IInterrupt",
    "EEffect", "WWeapon", "DDevice", "NEpic Event", "JJedi Test",
};

/* Copies a row text into the dialog's row n, cut to ORDER_ROW_CHARS - 1 characters. */
static void SetOrderRow(int n, const char *text)
{
    size_t len = strnlen(text, ORDER_ROW_CHARS - 1);
    memcpy(s_aOrderRows[n], text, len);
    s_aOrderRows[n][len] = '\0';
}

/* Shows the rows (names only) in the list box and selects row iSel. */
static void FillOrderList(HWND hDlg, int iSel)
{
    HWND hList = GetDlgItem(hDlg, IDC_ORDER_LIST);
    SendMessageA(hList, LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < s_nOrderRows; i++)
        SendMessageA(hList, LB_ADDSTRING, 0, (LPARAM)(s_aOrderRows[i] + 1));
    if (s_nOrderRows > 0)
        SendMessageA(hList, LB_SETCURSEL, (WPARAM)iSel, 0);
}

/* Loads the rows for the current mode: the non-empty set rows in set order, or the eleven
 * types in their fixed order. */
static void InitOrderDialog(HWND hDlg)
{
    s_iOrderSel = 0;
    s_nOrderRows = 0;
    if (g_nOrderDlgMode == ORDER_MODE_SETS) {
        for (int i = 0; i < SET_LIST_ROWS; i++)
            if (g_aSetList[i][0])
                SetOrderRow(s_nOrderRows++, g_aSetList[i]);
    } else {
        for (const char *row : kTypeRows)
            SetOrderRow(s_nOrderRows++, row);
    }
    FillOrderList(hDlg, 0);
}

/* Exchanges the selected row with its neighbour (delta -1 up, +1 down) when there is one. */
static void MoveOrderRow(HWND hDlg, int delta)
{
    int j = s_iOrderSel + delta;
    if (s_iOrderSel < 0 || s_iOrderSel >= s_nOrderRows || j < 0 || j >= s_nOrderRows)
        return;
    char tmp[ORDER_ROW_CHARS];
    memcpy(tmp, s_aOrderRows[s_iOrderSel], ORDER_ROW_CHARS);
    memcpy(s_aOrderRows[s_iOrderSel], s_aOrderRows[j], ORDER_ROW_CHARS);
    memcpy(s_aOrderRows[j], tmp, ORDER_ROW_CHARS);
    s_iOrderSel = j;
    FillOrderList(hDlg, j);
}

/* Rewrites the set list file with the rows in their new order (one line each, no empty
 * lines), through the safe save; a failure writes nothing and is reported.  Returns 1 when
 * the file was written. */
static int SaveSetOrder(HWND hDlg)
{
    char szPath[MAX_PATH + 32];
    if (!JoinPath(szPath, sizeof szPath, g_szAppDir, SET_LIST_FILE_NAME)) {
        ShowFileError(hDlg, "Could not write file %s!", SET_LIST_FILE_NAME, ERROR_INVALID_NAME);
        return 0;
    }
    std::string text;
    for (int i = 0; i < s_nOrderRows; i++) {
        text += s_aOrderRows[i];
        text += '\n';
    }
    DWORD dwError;
    int result = SafeSaveFile(szPath, text.data(), text.size(), &dwError);
    if (result == SAFE_SAVE_UNCONFIRMED)
        ShowSaveUnconfirmed(hDlg, szPath, dwError);
    if (result != SAFE_SAVE_FAILED)
        return 1;
    ShowFileError(hDlg, "Could not write file %s!", szPath, dwError);
    return 0;
}

/* Writes the type letters of the rows, in order, to [Sort] TypeOrder, and the settings file
 * to the disk at once; a failure is reported.  Returns 1 when written. */
static int SaveTypeOrder(HWND hDlg)
{
    char szOrder[SET_LIST_ROWS + 1];
    int n = 0;
    for (int i = 0; i < s_nOrderRows; i++)
        szOrder[n++] = s_aOrderRows[i][0];
    szOrder[n] = '\0';
    BOOL result = WritePrivateProfileStringA("Sort", "TypeOrder", szOrder, g_szIniFile);
    if (result)
        result = FlushProfileFile(g_szIniFile);
    if (result == SAFE_SAVE_UNCONFIRMED)
        ShowSaveUnconfirmed(hDlg, g_szIniFile, GetLastError());
    if (result)
        return 1;
    ShowFileError(hDlg, "Could not write the settings file %s!", g_szIniFile, GetLastError());
    return 0;
}

/* Handles the dialog's commands: list selection, Up, Down, OK and Cancel. */
static void OnOrderCommand(HWND hDlg, int id, int code)
{
    switch (id) {
    case IDC_ORDER_LIST:
        if (code == LBN_SELCHANGE) {
            LRESULT sel = SendDlgItemMessageA(hDlg, IDC_ORDER_LIST, LB_GETCURSEL, 0, 0);
            if (sel != LB_ERR)
                s_iOrderSel = (int)sel;
        }
        break;
    case IDC_ORDER_UP:
        if (s_iOrderSel > 0)
            MoveOrderRow(hDlg, -1);
        break;
    case IDC_ORDER_DOWN:
        MoveOrderRow(hDlg, +1);
        break;
    case IDOK:
        /* a failed save is reported and claims nothing: no "next start" message follows */
        if (!(g_nOrderDlgMode == ORDER_MODE_SETS ? SaveSetOrder(hDlg) : SaveTypeOrder(hDlg)))
            g_nOrderDlgMode = 0;
        EndDialog(hDlg, IDOK);
        break;
    case IDCANCEL:
        g_nOrderDlgMode = 0;
        EndDialog(hDlg, IDCANCEL);
        break;
    }
}

/* Dialog procedure of Change Sort Order; the mode is g_nOrderDlgMode (2 sets, 1 types). */
INT_PTR CALLBACK SortOrderDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_INITDIALOG:
        InitOrderDialog(hDlg);
        return TRUE;
    case WM_COMMAND:
        OnOrderCommand(hDlg, LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    }
    return FALSE;
}
