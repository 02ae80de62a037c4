/* cardinfo.h - the Card Information window beside the card list. */
#ifndef QV_DECKS_CARDINFO_H
#define QV_DECKS_CARDINFO_H
#include "win32.h"
LRESULT CALLBACK CardInfoWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
#endif
