/* cardinfo.h - the Card Information window beside the card list: its window procedure, its
 * two text boxes and layout, and the routines that build what it paints for the selected
 * card (display name, cost icon index, the per-type attribute row and type label). */
#ifndef QV_DECKS_CARDINFO_H
#define QV_DECKS_CARDINFO_H

#include "win32.h"
#include "carddb/cardtable.h"

/* Child identifier of both text boxes. */
#define IDC_CARDINFO_EDIT 1

/* Room for a display name (including the NUL); longer names are cut to fit. */
#define CARDINFO_NAME_MAX 256
/* Room for one attribute text or type label (including the NUL). */
#define CARDINFO_TEXT_MAX 32

/* Image lists the window draws from besides the card's own icon references. */
#define IML_DEPLOY 7
#define IML_FORFEIT 8
#define IML_BACKS 9
/* Cost picture of a starship whose deploy cost is "?" (both cost lists). */
#define COST_IMAGE_UNKNOWN 11

/* Client-area layout, recomputed on every size change (all in client pixels):
 * W x Ht the client size, H the list row height, x0 the left and right margin (taken once
 * when the window is created), xR = W - x0, xC = the centre between x0 and xR, yM = Ht / 2. */
struct CardInfoLayout {
    int W, Ht, H, x0, xR, xC, yM;
};
extern CardInfoLayout g_infoLayout;

/* The lore box (upper) and the game text box (lower); NULL until the window exists. */
extern HWND g_hLoreEdit;
extern HWND g_hTextEdit;

/* What the type block of one card paints: up to three attribute texts (empty = none), the
 * type label (empty = none), and the cost pictures when fCostIcons is set. */
struct CardTypeBlock {
    char szLeft[CARDINFO_TEXT_MAX];
    char szMiddle[CARDINFO_TEXT_MAX];
    char szRight[CARDINFO_TEXT_MAX];
    char szLabel[CARDINFO_TEXT_MAX];
    int fCostIcons;
    int iDeployImage;        /* image of list IML_DEPLOY */
    int iForfeitImage;       /* image of list IML_FORFEIT */
};

LRESULT CALLBACK CardInfoWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

/* ---- routines of the window's files ------------------------------------------------- */
/* Recomputes g_infoLayout for a client area of cx x cy and moves both text boxes. */
void LayoutCardInfo(int cx, int cy);
/* WM_PAINT: paints the selected card (nothing but the background when the list is empty). */
void PaintCardInfo(HWND hwnd);
/* WM_QV_ACCQUERY (accessible.h): the painted fields of the selected card as text, in
 * reading order, for a screen reader (cardinfo_access.cpp). */
LRESULT OnCardInfoAccQuery(HWND hwnd, WPARAM what, LPARAM lParam);
/* The font of the window and its text boxes: Arial 10 point, by g_fCompressed and g_fBold.
 * The caller owns it. */
HFONT CreateCardInfoFont(HDC hdc);

/* The name line text of a card name (title, blank, marks): " marks title" when the name
 * holds a uniqueness mark (0xB7 or 0xD7), else " name".  Writes at most cchOut bytes with
 * the NUL, cutting a longer result. */
void FormatDisplayName(char *out, int cchOut, const char *name);
/* Cuts text (room cchText, at least strlen + 3) word by word from the end, each cut ending
 * in "...", while it is longer than 3 characters and measures wider than cxSpace with the
 * font selected into hdc; stops when no blank after the first character is left. */
void ShortenDisplayName(HDC hdc, char *text, int cchText, int cxSpace);
/* Image index of a cost digit: its value for "0" to "9", 10 for any other character. */
int DigitIconIndex(char ch);
/* Fills *pBlock with the type block of the card (attribute row, cost pictures, label). */
void BuildCardTypeBlock(const CardEntry *pCard, CardTypeBlock *pBlock);

#endif /* QV_DECKS_CARDINFO_H */
