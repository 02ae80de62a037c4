/* gdi_bitmaps.cpp - bitmaps a program draws into: CreateDIBSection (32-bit pixels the
 * program reads and writes through the pointer it gets), the bitmap a memory DC draws on
 * once one is selected into it, and GdiFlush. */
#include <cstdlib>
#include <cstring>
#include "layer_p.h"

/* The 1 x 1 bitmap every memory DC starts with, as Windows gives one: SelectObject of a
 * program's bitmap returns it, so that the program can select it back before it deletes its
 * own.  Nothing is drawn on it here. */
HGDIOBJ QvDefaultBitmap(void)
{
    static QvGdiObj *bitmap = nullptr;
    if (!bitmap) {
        QImage one(1, 1, QImage::Format_RGB32);
        one.fill(Qt::black);
        bitmap = QvNewImageObject(QVG_BITMAP, one);
        bitmap->stock = true;
    }
    return bitmap;
}

/* Ends the painting of memory DC d on the bitmap it drew into, and gives that bitmap free. */
void QvReleaseBitmap(QvDC *d)
{
    if (d->painter && d->ownsPainter) {
        if (d->painter->isActive())
            d->painter->end();
        delete d->painter;
    }
    d->painter = nullptr;
    d->ownsPainter = false;
    if (QvGdiObj *old = QvG(d->painted))
        if (old->selectedIn == d)
            old->selectedIn = nullptr;
    d->painted = nullptr;
}

/* Makes memory DC d draw into the bitmap selected into it now.  The default bitmap takes no
 * drawing; text is measured on the DC's scratch image then. */
void QvSyncMemoryBitmap(QvDC *d)
{
    if (d->kind != QVDC_MEMORY || d->painted == d->st.bitmap)
        return;
    QvReleaseBitmap(d);
    QvGdiObj *bmp = QvG(d->st.bitmap);
    if (!bmp || bmp->stock || bmp->image.isNull())
        return;
    bmp->selectedIn = d;
    d->painted = d->st.bitmap;
    d->painter = new QPainter;
    d->ownsPainter = true;
    if (!d->painter->begin(&bmp->image)) {
        delete d->painter;
        d->painter = nullptr;
        d->ownsPainter = false;
    }
}

/* CreateDIBSection: a device-independent bitmap whose pixels the program reaches through
 * *ppvBits.  Given are: biWidth > 0, biHeight < 0 (rows top-down) or > 0 (bottom-up),
 * biPlanes 1, biBitCount 32, biCompression BI_RGB and DIB_RGB_COLORS: each pixel a DWORD of
 * blue (low byte), green, red and an unused byte, each row biWidth pixels.  The pixels start
 * black.  Differences: only 32-bit BI_RGB top-down bitmaps, which are what the program
 * draws into, are made (others fail with ERROR_INVALID_PARAMETER); no file mapping section
 * (hSection must be NULL); the unused byte of a pixel drawn here is 255, not 0.  The bitmap
 * goes with DeleteObject, which fails while it is selected into a DC. */
HBITMAP CreateDIBSection(HDC, const BITMAPINFO *bmi, UINT usage, void **ppvBits, HANDLE hSection, DWORD)
{
    if (ppvBits)
        *ppvBits = nullptr;
    if (!bmi || usage != DIB_RGB_COLORS || hSection) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const BITMAPINFOHEADER &h = bmi->bmiHeader;
    /* at most 16384 pixels each way and 64 MiB of pixels, as Qt's own images allow */
    const int64_t w = h.biWidth, rows = h.biHeight < 0 ? -(int64_t)h.biHeight : h.biHeight;
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biPlanes != 1 || h.biBitCount != 32 ||
        h.biCompression != BI_RGB || h.biHeight >= 0 || w <= 0 || w > 16384 || rows > 16384 ||
        w * rows * 4 > ((int64_t)64 << 20)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    size_t cb = (size_t)(w * rows * 4);
    unsigned char *bits = (unsigned char *)calloc(1, cb);
    if (!bits) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    QImage image(bits, (int)w, (int)rows, (qsizetype)(w * 4), QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);   /* 96 pixels to the inch, as the display's fonts */
    image.setDotsPerMeterY(3780);
    QvGdiObj *o = QvNewImageObject(QVG_BITMAP, image);
    o->dibBits = bits;
    if (ppvBits)
        *ppvBits = bits;
    return (HBITMAP)o;
}

/* GdiFlush: drawing here is done by the time each call returns, so the pixels of a DIB
 * section are always up to date; TRUE. */
BOOL GdiFlush(void) { return TRUE; }
