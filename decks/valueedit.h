/* valueedit.h - the Card Value Editor (dialog 325): the selected card's value, and the
 * price guide's source text and date. */
#ifndef QV_DECKS_VALUEEDIT_H
#define QV_DECKS_VALUEEDIT_H

#include "win32.h"

/* 1 while the source and date boxes are read-only; set to 1 each time the editor opens. */
extern int g_fSourceLocked;

/* The dialog procedure, run modal over the main window for the selected card. */
INT_PTR CALLBACK ValueEditDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);

#endif /* QV_DECKS_VALUEEDIT_H */
