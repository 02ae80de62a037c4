/* customsort_dlg.cpp - the Custom Sort dialog (169): ten sort buttons pressed in the order
 * the cards should sort build the custom sort key, one key letter per button; "<<<" takes
 * the last choice back and "start over" all of them. */
#include <cstring>

#include "decks/groupsort.h"
#include "resource.h"
#include "common/globals.h"

/* The sort buttons: key letter, control and text. */
struct SortButton {
    char ch;
    int id;
    const char *pszText;
};
static const SortButton kSortButtons[] = {
    {'V', IDC_SORT_VALUE, "Value"},     {'2', IDC_SORT_SUBRARITY, "Subrarity"},
    {'R', IDC_SORT_RARITY, "Rarity"},   {'Y', IDC_SORT_TYPE, "Type"},
    {'D', IDC_SORT_DESTINY, "Destiny"}, {'Z', IDC_SORT_SUBTYPE, "Subtype"},
    {'P', IDC_SORT_POWER, "Power"},     {'A', IDC_SORT_ABILITY, "Ability"},
    {'L', IDC_SORT_DEPLOY, "Deploy"},   {'F', IDC_SORT_FORFEIT, "Forfeit"},
};

/* The key being built (primary sort first) and its length. */
static char s_szWorkKey[CUSTOM_KEY_MAX + 1];
static int s_nWork;

/* Control number (and text) of the button of key letter chLetter; 0 and "" for none. */
int SortLetterButton(char chLetter, const char **ppszText)
{
    for (const SortButton &b : kSortButtons) {
        if (b.ch == chLetter) {
            if (ppszText)
                *ppszText = b.pszText;
            return b.id;
        }
    }
    if (ppszText)
        *ppszText = "";
    return 0;
}

/* Key letter of sort button idButton; '0' for any other control. */
char SortButtonLetter(int idButton)
{
    for (const SortButton &b : kSortButtons)
        if (b.id == idButton)
            return b.ch;
    return '0';
}

/* Enables or disables the button of key letter ch.  A button that is disabled while it
 * has the focus hands the focus to OK, so the keyboard keeps working and Enter confirms. */
static void EnableSortButton(HWND hDlg, char ch, BOOL fEnable)
{
    HWND hButton = GetDlgItem(hDlg, SortLetterButton(ch, NULL));
    if (hButton == NULL)
        return;
    if (!fEnable && GetFocus() == hButton)
        SetFocus(GetDlgItem(hDlg, IDOK));
    EnableWindow(hButton, fEnable);
}

/* Opening: the working key starts as g_szCustomKey; every sort in it is listed, in order,
 * and its button disabled.  The key is cut at the first letter that no button stands for
 * or that is already taken, so the list, the disabled buttons and the key stored by OK
 * always agree. */
static void InitCustomSort(HWND hDlg)
{
    HWND hList = GetDlgItem(hDlg, IDC_SORT_LIST);
    s_nWork = 0;
    for (int i = 0; i < CUSTOM_KEY_MAX && g_szCustomKey[i] != '\0'; i++) {
        char ch = g_szCustomKey[i];
        const char *pszText;
        if (SortLetterButton(ch, &pszText) == 0 || memchr(s_szWorkKey, ch, (size_t)s_nWork))
            break;
        SendMessageA(hList, LB_INSERTSTRING, (WPARAM)i, (LPARAM)pszText);
        EnableSortButton(hDlg, ch, FALSE);
        s_szWorkKey[s_nWork++] = ch;
    }
    s_szWorkKey[s_nWork] = '\0';
}

/* A sort button: its letter goes to the end of the key and its text to the end of the
 * list; the button is disabled. */
static void ChooseSort(HWND hDlg, int idButton)
{
    char ch = SortButtonLetter(idButton);
    const char *pszText;
    if (SortLetterButton(ch, &pszText) == 0 || s_nWork >= CUSTOM_KEY_MAX ||
        memchr(s_szWorkKey, ch, (size_t)s_nWork))
        return;
    s_szWorkKey[s_nWork++] = ch;
    s_szWorkKey[s_nWork] = '\0';
    SendDlgItemMessageA(hDlg, IDC_SORT_LIST, LB_ADDSTRING, 0, (LPARAM)pszText);
    EnableSortButton(hDlg, ch, FALSE);
}

/* "<<<": the last choice leaves the list and the key, and its button is enabled again. */
static void TakeBackSort(HWND hDlg)
{
    if (s_nWork <= 0)
        return;
    s_nWork--;
    SendDlgItemMessageA(hDlg, IDC_SORT_LIST, LB_DELETESTRING, (WPARAM)s_nWork, 0);
    EnableSortButton(hDlg, s_szWorkKey[s_nWork], TRUE);
    s_szWorkKey[s_nWork] = '\0';
}

/* "start over": no choice left; every button chosen is enabled again. */
static void StartSortOver(HWND hDlg)
{
    SendDlgItemMessageA(hDlg, IDC_SORT_LIST, LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < s_nWork; i++)
        EnableSortButton(hDlg, s_szWorkKey[i], TRUE);
    s_nWork = 0;
    s_szWorkKey[0] = '\0';
}

/* The dialog procedure.  OK stores the key in g_szCustomKey and leaves g_nDlgResult 1 (the
 * main window then sorts by it); Cancel leaves the key alone and g_nDlgResult 0. */
INT_PTR CALLBACK CustomSortDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    if (msg == WM_INITDIALOG) {
        InitCustomSort(hDlg);
        return TRUE;
    }
    if (msg != WM_COMMAND)
        return FALSE;
    int id = LOWORD(wParam);
    switch (id) {
    case IDC_SORT_BACK:
        TakeBackSort(hDlg);
        return TRUE;
    case IDC_SORT_STARTOVER:
        StartSortOver(hDlg);
        return TRUE;
    case IDOK:
        s_szWorkKey[s_nWork] = '\0';
        memcpy(g_szCustomKey, s_szWorkKey, (size_t)s_nWork + 1);
        g_nDlgResult = 1;
        EndDialog(hDlg, IDOK);
        return TRUE;
    case IDCANCEL:
        g_nDlgResult = 0;
        EndDialog(hDlg, IDCANCEL);
        return TRUE;
    case IDHELP:
        ShowHelpText(hDlg, g_szHelpCustomSort);
        return TRUE;
    default:
        if (SortButtonLetter(id) == '0')
            return FALSE;
        ChooseSort(hDlg, id);
        return TRUE;
    }
}
