/* pictureout.cpp - where the picture of a view goes besides the window: a PNG file (or the
 * view's report as text) through the safe save, and one printed page, scaled to fit. */
#include <cstring>

#include "analysis/deckstats.h"
#include "analysis/picture.h"
#include "analysis/reports.h"
#include "analysis/textfile_dialog.h"
#include "analysis/textoutput.h"
#include "common/globals.h"
#include "common/scaledfont.h"
#include "pngwrite.h"

/* The picture of view idView, or NULL for a view without one. */
static const DeckInfoPicture *PictureOf(int idView)
{
    const DeckInfoView *view = FindDeckInfoView(idView);
    return view ? view->pPicture : NULL;
}

/* Counts the figures of picture pic for the deck as the visible list holds it now. */
static void CountPicture(const DeckInfoPicture *pic)
{
    StatsDeck deck;
    deck.T = BuildDeckTally(&deck.nDeckCards);
    pic->pfnCount(&deck);
}

/* Paints picture pic into rc of hdc in the list font, made for the logical resolution of
 * hdcFont (the picture's own pixels: a memory DC of the screen). */
static void PaintPictureIn(const DeckInfoPicture *pic, HDC hdc, HDC hdcFont, const RECT *rc)
{
    HFONT hfont = CreateListFont(hdcFont);
    HGDIOBJ old = SelectObject(hdc, hfont);
    pic->pfnPaint(hdc, rc);
    SelectObject(hdc, old);
    DeleteObject(hfont);
}

int PicturePng(int idView, std::string *png)
{
    png->clear();
    const DeckInfoPicture *pic = PictureOf(idView);
    if (!pic)
        return 0;
    CountPicture(pic);
    PictureBitmap bmp;
    if (!BeginPictureBitmap(&bmp, NULL, PICTURE_WIDTH, PICTURE_HEIGHT))
        return 0;
    RECT rc = {0, 0, PICTURE_WIDTH, PICTURE_HEIGHT};
    PaintPictureIn(pic, bmp.hdc, bmp.hdc, &rc);
    GdiFlush();
    int fOk = EncodePng(bmp.pBits, bmp.w, bmp.h, bmp.w * 4, png) ? 1 : 0;
    EndPictureBitmap(&bmp);
    return fOk;
}

/* True when the file a picture is saved to is to hold the text: a name ending in ".txt",
 * or the text filter with a name ending in neither ".txt" nor ".png". */
static bool SavesText(const char *path, DWORD nFilterIndex)
{
    size_t n = strlen(path);
    if (n >= 4 && lstrcmpiA(path + n - 4, ".txt") == 0)
        return true;
    if (n >= 4 && lstrcmpiA(path + n - 4, ".png") == 0)
        return false;
    return nFilterIndex == 2;
}

int SavePictureAs(HWND hwndOwner, int idView)
{
    char szFile[TEXT_FILE_PATH_MAX];
    char szTitle[TEXT_FILE_TITLE_MAX];
    ProposeFileName(szFile, sizeof szFile, ".png");
    szTitle[0] = '\0';
    DWORD nFilterIndex = 1;
    if (!ChoosePictureFile(hwndOwner, szFile, szTitle, &nFilterIndex))
        return 1;
    std::string bytes;
    if (SavesText(szFile, nFilterIndex)) {
        bytes = ViewReportBytes(idView);
    } else if (!PicturePng(idView, &bytes)) {
        MessageBoxA(hwndOwner, "There is not enough memory to draw the picture.", APP_TITLE, MB_OK | MB_ICONWARNING);
        return 0;
    }
    return TellSaveResult(hwndOwner, szFile, WriteFileBytes(szFile, bytes));
}

/* The picture on a printed page: the picture's frame scaled to the printable area (the
 * same factor both ways) and centred; ctx is its DeckInfoPicture. */
static bool PrintPicturePage(HDC hdc, int, void *ctx)
{
    const DeckInfoPicture *pic = (const DeckInfoPicture *)ctx;
    int pageW = GetDeviceCaps(hdc, HORZRES), pageH = GetDeviceCaps(hdc, VERTRES);
    double scale = (double)pageW / PICTURE_WIDTH;
    if ((double)pageH / PICTURE_HEIGHT < scale)
        scale = (double)pageH / PICTURE_HEIGHT;
    if (scale <= 0)
        return false;
    int saved = SaveDC(hdc);
    SetGraphicsMode(hdc, GM_ADVANCED);
    XFORM xf = {(FLOAT)scale, 0, 0, (FLOAT)scale, (FLOAT)((pageW - PICTURE_WIDTH * scale) / 2),
                (FLOAT)((pageH - PICTURE_HEIGHT * scale) / 2)};
    bool fOk = SetWorldTransform(hdc, &xf) != 0;
    if (fOk) {
        /* the font of the picture's own pixels, which the transform scales with the rest */
        HDC hdcScreen = CreateCompatibleDC(NULL);
        RECT rc = {0, 0, PICTURE_WIDTH, PICTURE_HEIGHT};
        PaintPictureIn(pic, hdc, hdcScreen, &rc);
        DeleteDC(hdcScreen);
    }
    RestoreDC(hdc, saved);
    return fOk;
}

int PrintPicture(HWND hwndOwner, int idView)
{
    const DeckInfoPicture *pic = PictureOf(idView);
    if (!pic)
        return 0;
    HDC hdc;
    if (!ChoosePrinter(hwndOwner, &hdc))
        return 1;
    CountPicture(pic);
    bool fOk = hdc != NULL && PrintDocumentPages(hdc, 1, PrintPicturePage, (void *)pic);
    if (hdc)
        DeleteDC(hdc);
    if (!fOk) {
        TellPrintFailed(hwndOwner, "picture");
        return 0;
    }
    return 1;
}
