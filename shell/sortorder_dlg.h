/* sortorder_dlg.h - the Change Sort Order dialog of the Tools menu, which rewrites the set
 * order or the type order for the next start. */
#ifndef QV_SHELL_SORTORDER_DLG_H
#define QV_SHELL_SORTORDER_DLG_H

#include "win32.h"

/* The Change Sort Order dialog (360): set order when g_nOrderDlgMode is 2, type order when
 * it is 1.  OK writes the new order (set list file or settings), Cancel sets the mode to 0. */
INT_PTR CALLBACK SortOrderDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);

#endif /* QV_SHELL_SORTORDER_DLG_H */
