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

#endif /* QV_COMMON_SCALEDFONT_H */
