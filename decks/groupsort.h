/* groupsort.h - the group and sort dialogs and the plain information dialogs: Exclude (108)
 * and Include (171), Custom Sort (169), the help text (109) that every Help button opens,
 * and About (105). */
#ifndef QV_DECKS_GROUPSORT_H
#define QV_DECKS_GROUPSORT_H

#include "win32.h"

/* ---- Exclude and Include ------------------------------------------------------------ */
/* Each leaves in g_nDlgResult the number of cards it hid or showed (0 when cancelled). */
INT_PTR CALLBACK ExcludeDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK IncludeDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);

/* Adds the names of the set list's rows to list box hList, from row 0 up to the first
 * empty row, so that the k-th name added stands for row k.  Returns how many it added. */
int AddSetNames(HWND hList);

/* ---- Custom Sort -------------------------------------------------------------------- */
/* Builds g_szCustomKey from the sort buttons; g_nDlgResult is 1 when confirmed, else 0. */
INT_PTR CALLBACK CustomSortDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);

/* The button of sort key letter chLetter: its control number, and its text in *ppszText
 * when ppszText is not NULL; 0 and "" for a letter no button stands for. */
int SortLetterButton(char chLetter, const char **ppszText);
/* The key letter of sort button idButton; '0' for any other control. */
char SortButtonLetter(int idButton);

/* ---- help text and About ------------------------------------------------------------ */
#define HELP_TEXT_CHARS 10000
/* The text dialog 109 shows; each Help button fills it right before opening the dialog. */
extern char g_szHelpText[HELP_TEXT_CHARS];

/* Copies pszText into g_szHelpText (cut to fit) and opens dialog 109 over hOwner. */
void ShowHelpText(HWND hOwner, const char *pszText);

INT_PTR CALLBACK HelpTextDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AboutDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);

/* The help texts of the Help buttons (helptexts.cpp). */
extern const char g_szHelpExclude[];
extern const char g_szHelpInclude[];
extern const char g_szHelpCustomSort[];
extern const char g_szHelpMassAdd[];
extern const char g_szHelpValueEdit[];

#endif /* QV_DECKS_GROUPSORT_H */
