/* nowindows.cpp - the window and cursor functions a program without a display reaches
 * (the loader's progress on a splash dialog, the wait cursor): there is no window to find
 * or to give a text, and no cursor to load; the cursor the program sets and the count of
 * ShowCursor are kept as Windows keeps them. */
#include "win32.h"

static HCURSOR g_cursor = nullptr;
static int g_showCount = 0;

HWND GetDlgItem(HWND, int) { return nullptr; }

BOOL SetWindowTextA(HWND, LPCSTR) { return FALSE; }

HCURSOR LoadCursorA(HINSTANCE, LPCSTR) { return nullptr; }

HCURSOR SetCursor(HCURSOR h)
{
    HCURSOR old = g_cursor;
    g_cursor = h;
    return old;
}

int ShowCursor(BOOL show)
{
    g_showCount += show ? 1 : -1;
    return g_showCount;
}
