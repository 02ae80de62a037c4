/* scaledfont.cpp - CreateScaledFont, the point-sized font routine shared by the card list,
 * the Card Information window and the Deck Information dialog, and the list font they (and
 * the deck charts' picture) make with it. */
#include <cmath>
#include <cstring>

#include "common/globals.h"
#include "common/scaledfont.h"

/* Resolution of the device in dots per inch along x and y: the logical resolution, or the
 * physical one from the device's size in millimetres (falling back to the logical one when
 * the device reports no size, so that nothing divides by zero). */
static void GetDeviceDpi(HDC hdc, BOOL useLogicalResolution, double *pcxDpi, double *pcyDpi)
{
    *pcxDpi = GetDeviceCaps(hdc, LOGPIXELSX);
    *pcyDpi = GetDeviceCaps(hdc, LOGPIXELSY);
    if (useLogicalResolution)
        return;
    int cxMm = GetDeviceCaps(hdc, HORZSIZE);
    int cyMm = GetDeviceCaps(hdc, VERTSIZE);
    if (cxMm > 0)
        *pcxDpi = GetDeviceCaps(hdc, HORZRES) * 25.4 / cxMm;
    if (cyMm > 0)
        *pcyDpi = GetDeviceCaps(hdc, VERTRES) * 25.4 / cyMm;
}

/* Creates a font of face `face`, heightTenths tenths of a point high and (unless
 * widthTenths is 0) widthTenths tenths of a point wide, measured against the device's
 * logical or physical resolution and converted to the context's logical units under an
 * identity world transform.  attributes: bit 0 bold (weight 700), bit 1 italic, bit 2
 * underline, bit 3 strike-out.  The width is made by measuring the face's average character
 * width at the requested height and scaling it by width/height, so 90 tenths wide at 100
 * tenths high gives nine tenths of the face's natural width.  The context's state (mode,
 * transform, selected font) is as before on return.  The caller deletes the font. */
HFONT CreateScaledFont(HDC hdc, LPCSTR face, int heightTenths, int widthTenths,
                       int attributes, BOOL useLogicalResolution)
{
    int saved = SaveDC(hdc);
    SetGraphicsMode(hdc, GM_ADVANCED);
    ModifyWorldTransform(hdc, NULL, MWT_IDENTITY);
    /* The program never moves the viewport or window origin of any context, so both are at
     * (0, 0) here and the conversion below measures sizes only. */

    double cxDpi, cyDpi;
    GetDeviceDpi(hdc, useLogicalResolution, &cxDpi, &cyDpi);

    POINT pt;
    pt.x = (LONG)(widthTenths * cxDpi / 72.0);
    pt.y = (LONG)(heightTenths * cyDpi / 72.0);
    DPtoLP(hdc, &pt, 1);

    LOGFONTA lf;
    memset(&lf, 0, sizeof lf);
    lf.lfHeight = -(LONG)(std::fabs((double)pt.y) * 0.1 + 0.5);
    lf.lfWeight = (attributes & 1) ? 700 : 0;
    lf.lfItalic = (attributes & 2) ? 1 : 0;
    lf.lfUnderline = (attributes & 4) ? 1 : 0;
    lf.lfStrikeOut = (attributes & 8) ? 1 : 0;
    if (face)
        lstrcpynA(lf.lfFaceName, face, (int)sizeof lf.lfFaceName);

    HFONT hfont = CreateFontIndirectA(&lf);
    if (widthTenths != 0 && pt.y != 0 && hfont) {
        HGDIOBJ old = SelectObject(hdc, hfont);
        TEXTMETRICA tm;
        memset(&tm, 0, sizeof tm);
        GetTextMetricsA(hdc, &tm);
        SelectObject(hdc, old);
        DeleteObject(hfont);
        lf.lfWidth = (LONG)(std::fabs((double)pt.x) * tm.tmAveCharWidth / std::fabs((double)pt.y) + 0.5);
        hfont = CreateFontIndirectA(&lf);
    }

    RestoreDC(hdc, saved);
    return hfont;
}

void SwapWindowFont(HWND hwnd, HFONT hfont, HFONT *pOwn, HFONT *pShared,
                    void (*apply)(HWND hwnd, HFONT hfont))
{
    HFONT hfontOld = *pOwn;
    *pShared = hfont;
    *pOwn = hfont;
    apply(hwnd, hfont);
    if (hfontOld && hfontOld != hfont)
        DeleteObject(hfontOld);
}

void FreeWindowFont(HFONT *pOwn, HFONT *pShared)
{
    if (!*pOwn)
        return;
    if (*pShared == *pOwn)
        *pShared = NULL;
    DeleteObject(*pOwn);
    *pOwn = NULL;
}

HFONT CreateListFont(HDC hdc)
{
    return CreateScaledFont(hdc, "Arial", 100, g_fCompressed ? 90 : 100, g_fBold ? 1 : 0, TRUE);
}
