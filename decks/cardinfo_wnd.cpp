/* cardinfo_wnd.cpp - the Card Information window: a top-level window owned by the main
 * window that lives as long as the program.  Holds its procedure, the creation of its two
 * text boxes and their font, the layout on size changes and the rectangle kept for the
 * settings file.  The painting of the selected card is in cardinfo_paint.cpp. */
#include "decks/cardinfo.h"

#include "accessible.h"
#include "analysis/deckinfo.h"
#include "common/scaledfont.h"
#include "common/globals.h"
#include "common/sidemessages.h"

HWND g_hLoreEdit = nullptr;
HWND g_hTextEdit = nullptr;
CardInfoLayout g_infoLayout = {0, 0, 0, 0, 0, 0, 0};

/* The font this window made last; both text boxes use it.  g_hfontEdit holds it too until
 * the Deck Information dialog makes its own. */
static HFONT s_hfontCardInfo = nullptr;

/* The font of the window and its text boxes: Arial 10 point high, 9 point wide when
 * Compressed is on (else 10), bold when Bold is on, at the display's logical resolution.
 * The caller deletes it. */
HFONT CreateCardInfoFont(HDC hdc)
{
    return CreateListFont(hdc);
}

/* Gives font hfont to both text boxes. */
static void ApplyCardInfoFont(HWND hwnd, HFONT hfont)
{
    SendMessageA(g_hLoreEdit, WM_SETFONT, (WPARAM)hfont, TRUE);
    SendMessageA(g_hTextEdit, WM_SETFONT, (WPARAM)hfont, TRUE);
}

/* Makes a new font by the current options, stores it in g_hfontEdit and gives it to both
 * text boxes; the font this window made before is deleted once they no longer use it (each
 * window deletes only the fonts it created). */
static void SetCardInfoFont(HWND hwnd)
{
    HDC hdc = GetDC(hwnd);
    HFONT hfont = CreateCardInfoFont(hdc);
    ReleaseDC(hwnd, hdc);
    SwapWindowFont(hwnd, hfont, &s_hfontCardInfo, &g_hfontEdit, ApplyCardInfoFont);
}

/* The window is going away: deletes its font (and stops sharing it through g_hfontEdit). */
static void FreeCardInfoFont(void)
{
    FreeWindowFont(&s_hfontCardInfo, &g_hfontEdit);
}

/* One multi-line text box with border and vertical scroll bar, of no size yet. */
static HWND CreateInfoEdit(HWND hwnd)
{
    return CreateWindowExA(0, "edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE,
                           0, 0, 0, 0, hwnd, (HMENU)(INT_PTR)IDC_CARDINFO_EDIT, g_hInst, NULL);
}

/* WM_CREATE: fixes the margin from the row height, makes the font and both text boxes. */
static void OnCardInfoCreate(HWND hwnd)
{
    g_infoLayout.H = g_nRowHeight;
    g_infoLayout.x0 = g_nRowHeight + 4;
    g_hLoreEdit = CreateInfoEdit(hwnd);
    g_hTextEdit = CreateInfoEdit(hwnd);
    SetCardInfoFont(hwnd);
    RECT rc;
    GetClientRect(hwnd, &rc);
    LayoutCardInfo(rc.right - rc.left, rc.bottom - rc.top);
}

/* Recomputes the layout for a client area of cx x cy and places the text boxes: the lore
 * box between the name row and the type label, the game text box over the lower half down
 * to the set and value row.  Sizes that come out negative are made 0. */
void LayoutCardInfo(int cx, int cy)
{
    CardInfoLayout &L = g_infoLayout;
    L.W = cx;
    L.Ht = cy;
    L.H = g_nRowHeight;
    L.xR = L.W - L.x0;
    L.xC = L.x0 + (L.xR - L.x0) / 2;
    L.yM = L.Ht / 2;

    int width = L.W - 2 * L.x0;
    int loreTop = L.H + 2;
    int loreHeight = (L.yM - 2 * L.H) - loreTop;
    int textHeight = (L.Ht - L.H) - L.yM;
    MoveWindow(g_hLoreEdit, L.x0, loreTop, width > 0 ? width : 0, loreHeight > 0 ? loreHeight : 0, TRUE);
    MoveWindow(g_hTextEdit, L.x0, L.yM, width > 0 ? width : 0, textHeight > 0 ? textHeight : 0, TRUE);
}

/* WM_DESTROY: the boxes go with the window; the font goes too, and the program ends. */
static void OnCardInfoDestroy(void)
{
    g_hLoreEdit = NULL;
    g_hTextEdit = NULL;
    FreeCardInfoFont();
    PostQuitMessage(0);
}

/* The Card Information window procedure: creates and lays out the text boxes, keeps
 * g_rcInfo equal to the window rectangle, paints the selected card, rebuilds its font when
 * the main window says the font options changed (WM_USER), refuses to be closed on its
 * own, and ends the program when the window goes (it lives exactly as long as the
 * program). */
LRESULT CALLBACK CardInfoWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        OnCardInfoCreate(hwnd);
        return 0;
    case WM_SIZE:
        LayoutCardInfo(LOWORD(lParam), HIWORD(lParam));
        GetWindowRect(hwnd, &g_rcInfo);
        return 0;
    case WM_MOVE:
        GetWindowRect(hwnd, &g_rcInfo);
        return 0;
    case WM_PAINT:
        PaintCardInfo(hwnd);
        return 0;
    case WM_QV_ACCQUERY:
        return OnCardInfoAccQuery(hwnd, wParam, lParam);
    case WM_USER:                   /* SIDE_REMAKE_FONTS, the one request it gets */
        SetCardInfoFont(hwnd);
        return 0;
    case WM_CLOSE:
        /* The window lives as long as the program and has no close box; a close request
           (Alt+F4 while it has the focus) is refused.  The program is closed from the main
           window, which asks to save the deck first. */
        return 0;
    case WM_DESTROY:
        OnCardInfoDestroy();
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}
