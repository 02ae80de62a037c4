/* qtytools.h - the quantity tools: the dialogs that set deck quantities by typing or in
 * bulk (Enter Qty, Mass Card Add/Remove, Create Want List) and the want list command. */
#ifndef QV_DECKS_QTYTOOLS_H
#define QV_DECKS_QTYTOOLS_H

#include "win32.h"

/* Enter Qty (dialog 355): sets the selected card's deck quantity to the typed number. */
INT_PTR CALLBACK EnterQtyDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);

/* Mass Card Add/Remove (dialog 356): each Apply adds the typed amount to the deck and own
 * quantities of every visible card of the selected rarities, sides and sets; the dialog
 * stays open until Close. */
INT_PTR CALLBACK MassAddDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);

/* Adds amount to nDeckQty and nOwnQty (each held inside 0 ... 99999) of every visible
 * card whose code line holds chRarity at position 9, chRarity2 at 10, chSide at 12 and, at
 * 11, the code letter of a set selected in hSetList (item k stands for set-list row k).
 * Returns the number of cards whose quantities changed. */
int MassAdjustSets(HWND hSetList, char chRarity, char chRarity2, char chSide, int amount);

/* Create Want List (dialog 358): OK turns every visible card's deck quantity into the
 * number still missing to reach the typed count and marks the deck modified; Cancel
 * clears the modified flag. */
INT_PTR CALLBACK WantListDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);

/* Tools > Create Want List: the save prompt for a modified deck (Cancel ends it), the
 * dialog, and then, when the want list was made, the deck loses its file and becomes
 * untitled, so that it is never saved over the deck it came from. */
void CreateWantList(HWND hwndMain);

#endif /* QV_DECKS_QTYTOOLS_H */
