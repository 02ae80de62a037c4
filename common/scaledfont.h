/* scaledfont.h - the point-sized font routine every window of the program uses for its
 * list font. */
#ifndef QV_COMMON_SCALEDFONT_H
#define QV_COMMON_SCALEDFONT_H

#include "win32.h"

/* The "Arial"-style font of every window: heightTenths/widthTenths in tenths of a point,
 * attributes bit 0 bold, 1 italic, 2 underline, 3 strike-out; widthTenths 0 = natural width.
 * The caller owns (and deletes) the font. */
HFONT CreateScaledFont(HDC hdc, LPCSTR face, int heightTenths, int widthTenths,
                       int attributes, BOOL useLogicalResolution);

/* The list font of every window by the view options: "Arial" 10 points high, 9 points
 * wide when Compressed is on (else 10), bold when Bold is on, at the logical resolution of
 * hdc.  The caller deletes it. */
HFONT CreateListFont(HDC hdc);

/* The list font of a window that shares it with the others (*pShared, the font the edit
 * boxes take): hfont becomes the window's own font *pOwn and the shared one, apply(hwnd,
 * hfont) gives it to the window's controls, and then the font the window made before is
 * deleted (each window deletes the fonts it creates, once its controls no longer use them). */
void SwapWindowFont(HWND hwnd, HFONT hfont, HFONT *pOwn, HFONT *pShared,
                    void (*apply)(HWND hwnd, HFONT hfont));
/* The window is going away: deletes its own font *pOwn, and stops sharing it when it is
 * the shared one. */
void FreeWindowFont(HFONT *pOwn, HFONT *pShared);

#endif /* QV_COMMON_SCALEDFONT_H */
