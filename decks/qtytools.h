/* qtytools.h - the quantity tools: the dialogs that set deck quantities by typing or in
 * bulk. */
#ifndef QV_DECKS_QTYTOOLS_H
#define QV_DECKS_QTYTOOLS_H

#include "win32.h"

/* Enter Qty (dialog 355): sets the selected card's deck quantity to the typed number. */
INT_PTR CALLBACK EnterQtyDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);

#endif /* QV_DECKS_QTYTOOLS_H */
