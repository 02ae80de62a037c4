/* splash.h - the start-up splash dialog's procedure. */
#ifndef QV_DECKS_SPLASH_H
#define QV_DECKS_SPLASH_H
#include "win32.h"
/* Answers WM_INITDIALOG with TRUE and handles nothing else; the loader writes its progress
 * into the dialog's text control. */
INT_PTR CALLBACK SplashDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);
#endif
