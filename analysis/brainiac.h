/* brainiac.h - the Brainiac Calculator dialog: the power sqrt(3(X-Y) + 2(A-B) + pi), at
 * least 1, from the hands and the Force of both sides. */
#ifndef QV_ANALYSIS_BRAINIAC_H
#define QV_ANALYSIS_BRAINIAC_H

#include "win32.h"

/* Dialog 361, run modally with the main window as owner.  Compute (also Enter) shows the
 * power as "Power: %.1f"; only OK closes it. */
INT_PTR CALLBACK BrainiacDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);

#endif /* QV_ANALYSIS_BRAINIAC_H */
