/* cardlist.h - the painted card list of the main window: its message handlers (painting,
 * size and move, scrolling, keys, characters, mouse, the select message and the card popup
 * commands), the row and scroll-range helpers and the quantity steps. */
#ifndef QV_SHELL_CARDLIST_H
#define QV_SHELL_CARDLIST_H

#include "win32.h"
#include "carddb/cardtable.h"
#include "common/scaledfont.h"

/* Width of one quantity column and the x, from the column's left edge, where its number ends. */
#define QTY_COLUMN_WIDTH 46
#define QTY_RIGHT_EDGE 42

/* ---- message handlers, called by MainWndProc ------------------------------------------ */
void OnListPaint(HWND hwnd);                                   /* WM_PAINT */
void OnListSize(HWND hwnd, int cx, int cy);                    /* WM_SIZE */
void OnListMove(HWND hwnd);                                    /* WM_MOVE */
void OnListVScroll(HWND hwnd, int code, int pos);              /* WM_VSCROLL: LOWORD, HIWORD of wParam */
void OnListWheel(HWND hwnd, int delta);                        /* WM_MOUSEWHEEL: the wheel delta */
void OnListKeyDown(HWND hwnd, int vk, LPARAM lParam);          /* WM_KEYDOWN */
void OnListChar(HWND hwnd, int ch, LPARAM lParam);             /* WM_CHAR (repeat count in LOWORD(lParam)) */
void OnListLButtonDown(HWND hwnd, WPARAM keys, int x, int y);  /* WM_LBUTTONDOWN */
void OnListRButtonDown(HWND hwnd, WPARAM keys, int x, int y);  /* WM_RBUTTONDOWN */
void OnListMouseMove(HWND hwnd, WPARAM keys, int x, int y);    /* WM_MOUSEMOVE */
void OnListSelect(HWND hwnd, int index);                       /* WM_USER: select list index */
int  OnPopupCommand(HWND hwnd, int id);                        /* 40043/40045/40047: returns 1 if handled */
LRESULT OnListAccQuery(HWND hwnd, WPARAM what, LPARAM lParam); /* WM_QV_ACCQUERY (accessible.h) */

/* ---- shared routines ---------------------------------------------------------------- */
/* Recomputes g_iMaxTop, clamps g_iTop, g_iSel and g_iCursorTop, sets the scroll bar. */
void SetListScrollRange(HWND hwnd);
/* Invalidates the name area of the selected row. */
void InvalidateSelRow(HWND hwnd);
/* Paints what is pending in the list, then has the Card Information window repaint. */
void UpdateCardInfo(HWND hwnd);
/* UpdateCardInfo when the selected entry's card is not the one the Card Information window
 * was last asked to show; the main window calls it after every command. */
void FollowSelectedCard(HWND hwnd);
/* Marks the deck modified and repaints the selected row's deck quantity cell. */
void MarkQtyChanged(HWND hwnd);
/* One step up / down of the selected card's deck quantity (and its own count while
 * combining), then the repaint and the Deck Information refresh. Act on the main window
 * g_hMainWnd. */
void IncDeckQty(void);
void DecDeckQty(void);
/* Selects the entry under client y (click selection). */
void SelectRowAt(HWND hwnd, int y);
/* Selects list index index and scrolls it to the fourth band where the list allows. */
void SelectIndex(HWND hwnd, int index);
/* Opens the card popup menu at client point (x, y). */
void ShowCardPopup(HWND hwnd, int x, int y);

/* ---- what a screen reader hears (cardlist_access.cpp) ------------------------------- */
/* Entry i's row as a sighted user reads it, in words: "Title, unique, dark side, Set,
 * rare 2, character, destiny 3, deck 2, binder 1" (the set, rarity, type and destiny as
 * their icon columns are shown, the quantities as their columns are). */
void FormatRowSpeech(int i, char *out, int cchOut);
/* Tells a listening screen reader that the selection moved to g_iSel. */
void AnnounceSelection(HWND hwnd);
/* Tells a listening screen reader that the selected row's text changed (its quantities). */
void AnnounceSelectedRowText(HWND hwnd);

/* ---- row geometry helpers of the card list files ---------------------------------- */
struct CardEntry;
/* g_nRowHeight, never below 1 (so that no division by it can fail). */
int ListRowHeight(void);
/* Whole row bands in the window: g_cyClient / row height. */
int ListPageSize(void);
/* List index of the entry under client y: g_iTop + y / row height - 1 (not clamped). */
int ListEntryAt(int y);

#endif /* QV_SHELL_CARDLIST_H */
