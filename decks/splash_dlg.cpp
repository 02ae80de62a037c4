/* splash_dlg.cpp - the splash dialog shown while the card database loads. */
#include "decks/splash.h"

/* The splash dialog has nothing of its own to do: TRUE for WM_INITDIALOG, FALSE for
 * everything else. */
INT_PTR CALLBACK SplashDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return msg == WM_INITDIALOG ? TRUE : FALSE;
}
