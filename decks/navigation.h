/* navigation.h - the two navigation dialogs: Jump to Card Name, which moves the card list's
 * selection while the user types the start of a name, and Find Criteria, which searches the
 * card texts into the Deck Information window. */
#ifndef QV_DECKS_NAVIGATION_H
#define QV_DECKS_NAVIGATION_H

#include "win32.h"

/* Jump to Card Name (dialog 348), run modally with the main window as owner.  The opener
 * sets g_iJumpSaved to the selection first: an emptied box and Escape go back to it. */
INT_PTR CALLBACK JumpDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);

/* Find Criteria (dialog 349), run modally with the main window as owner. */
INT_PTR CALLBACK FindDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);

#endif /* QV_DECKS_NAVIGATION_H */
