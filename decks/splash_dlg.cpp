/* splash_dlg.cpp - the splash dialog shown while the card database loads. */
#include "decks/splash.h"

INT_PTR CALLBACK SplashDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return msg == WM_INITDIALOG ? TRUE : FALSE;
}
