/* cardinfo_wnd.cpp - the Card Information window: a top-level window owned by the main
 * window that lives as long as the program and keeps its rectangle for the settings file.
 * The painting of the selected card's details is not built yet; the window shows its
 * background until then. */
#include "decks/cardinfo.h"

#include "shell/globals.h"

/* The Card Information window procedure: keeps g_rcInfo equal to the window rectangle
 * and ends the program when the window goes (it lives exactly as long as the program). */
LRESULT CALLBACK CardInfoWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SIZE:
    case WM_MOVE:
        GetWindowRect(hwnd, &g_rcInfo);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}
