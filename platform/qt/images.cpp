/* images.cpp - image lists (ImageList_LoadImageA from a BMP strip file, drawing, count,
 * destroy), icons and bitmaps from the module's embedded files (LoadIconA, LoadImageA),
 * window icons from the class, cursors (LoadCursorA, SetCursor as an application-wide
 * override, ShowCursor) and InitCommonControls. */
#include <QApplication>
#include <QBuffer>
#include <QIcon>
#include <QImageReader>
#include <QStyle>
#include <unordered_set>
#include "filebytes.h"
#include "widgets_p.h"

/* The largest bitmap file read: the program's strips are a few KB. */
static const size_t kBitmapFileMax = (size_t)8 << 20;
/* The most memory a decoded image may take, in MB: 262,144 pixels.  The program's largest
 * image (the splash) takes 78 KB and a strip of 1,024 images of 16 by 16 pixels 1 MB; a
 * header that asks for more is refused before its pixels are read, as cutting and
 * recolouring a strip of millions of pixels holds the program for seconds. */
static const int kImageAllocationLimitMb = 1;


struct QvImageList {
    bool alive = true;
    int cx = 16, cy = 16;
    std::vector<QImage> images;
    int index = -1;
};
static std::unordered_set<QvImageList *> &g_lists = *new std::unordered_set<QvImageList *>;  /* lives as long as the process */
static int g_listCounter = 0;

static QvImageList *QvIL(HIMAGELIST h)
{
    QvImageList *l = (QvImageList *)h;
    return l && g_lists.count(l) && l->alive ? l : nullptr;
}

int QvImageListIndex(HIMAGELIST h)
{
    QvImageList *l = QvIL(h);
    return l ? l->index : -1;
}

QImage QvImageFromBytes(const unsigned char *data, size_t size)
{
    if (!data || !size)
        return QImage();
    QByteArray bytes = QByteArray::fromRawData((const char *)data, (qsizetype)size);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kImageAllocationLimitMb);
    return reader.read();
}

void InitCommonControls(void) {}
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX *p) { return p != nullptr; }

/* ImageList_LoadImageA: cuts a bitmap into images cx pixels wide (the image height is the
 * bitmap's).  Only IMAGE_BITMAP.  LR_LOADFROMFILE names a file (NULL if it cannot be read);
 * otherwise a BITMAP resource of the module.  LR_LOADTRANSPARENT makes every pixel of the
 * top-left pixel's colour transparent, so the window background shows through (Windows
 * replaces that colour-table entry with the window colour, which looks the same on the
 * white list; here it works for every colour depth).  crMask other than CLR_NONE makes
 * that colour transparent too. */
HIMAGELIST ImageList_LoadImageA(HINSTANCE hi, LPCSTR name, int cx, int, COLORREF crMask, UINT type, UINT flags)
{
    if (type != IMAGE_BITMAP || cx <= 0 || !name)
        return nullptr;
    QImage img;
    if (flags & LR_LOADFROMFILE) {
        if (IS_INTRESOURCE(name))
            return nullptr;
        /* the program's bitmaps are a few KB; a file of a size no bitmap strip has, or
         * one that is not a regular file, is not read */
        std::string bytes;
        if (!ReadFileBytes(name, &bytes, kBitmapFileMax))
            return nullptr;
        img = QvImageFromBytes((const unsigned char *)bytes.data(), bytes.size());
    } else {
        const RcModule *mod = hi ? (const RcModule *)hi : (const RcModule *)GetModuleHandleA(nullptr);
        const RcBinary *bin = RcFindBinary(mod, name, IMAGE_BITMAP);
        if (bin)
            img = QvImageFromBytes(bin->data, bin->size);
    }
    if (img.isNull() || img.width() < cx)
        return nullptr;
    img = img.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> clear;
    if (flags & LR_LOADTRANSPARENT)
        clear.append(img.pixel(0, 0) | 0xFF000000u);
    if (crMask != CLR_NONE && crMask != CLR_DEFAULT)
        clear.append(qRgb(GetRValue(crMask), GetGValue(crMask), GetBValue(crMask)));
    if (!clear.isEmpty())
        for (int y = 0; y < img.height(); y++) {
            QRgb *row = (QRgb *)img.scanLine(y);
            for (int x = 0; x < img.width(); x++)
                if (clear.contains(row[x] | 0xFF000000u))
                    row[x] = 0;
        }
    QvImageList *l = new QvImageList;
    l->cx = cx;
    l->cy = img.height();
    for (int x = 0; x + cx <= img.width(); x += cx)
        l->images.push_back(img.copy(x, 0, cx, img.height()));
    l->index = g_listCounter++;
    g_lists.insert(l);
    return (HIMAGELIST)l;
}

/* ImageList_Draw: image i at (x, y); FALSE for a bad list, index or DC. */
BOOL ImageList_Draw(HIMAGELIST h, int i, HDC hdc, int x, int y, UINT)
{
    QvImageList *l = QvIL(h);
    QvDC *d = QvD(hdc);
    if (!l || !d || i < 0 || i >= (int)l->images.size())
        return FALSE;
    if (d->painter && d->painter->isActive()) {
        QvApplyState(d);
        d->painter->drawImage(QPoint(x, y), l->images[i]);
    }
    if (g_qvRecording) {
        QvDrawOp op{};
        op.kind = QV_DRAW_ICON;
        op.hwnd = d->wnd ? QvH(d->wnd) : nullptr;
        op.x = x, op.y = y;
        op.rc = {x, y, x + l->cx, y + l->cy};
        op.imageList = l->index;
        op.himl = h;
        op.image = i;
        QvRecord(op);
    }
    return TRUE;
}

/* ImageList_GetImageCount: the number of images; 0 for a bad handle. */
int ImageList_GetImageCount(HIMAGELIST h)
{
    QvImageList *l = QvIL(h);
    return l ? (int)l->images.size() : 0;
}

/* ImageList_GetIconSize: width and height of each image. */
BOOL ImageList_GetIconSize(HIMAGELIST h, int *cx, int *cy)
{
    QvImageList *l = QvIL(h);
    if (!l)
        return FALSE;
    if (cx)
        *cx = l->cx;
    if (cy)
        *cy = l->cy;
    return TRUE;
}

/* ImageList_Destroy: frees the list and its images; the handle is dead afterwards (a later
 * list may get the same handle, as Windows reuses handles).  FALSE for a bad handle. */
BOOL ImageList_Destroy(HIMAGELIST h)
{
    QvImageList *l = QvIL(h);
    if (!l)
        return FALSE;
    g_lists.erase(l);
    delete l;
    return TRUE;
}

void QvResetImageLists(void)
{
    std::vector<QvImageList *> all(g_lists.begin(), g_lists.end());
    for (QvImageList *l : all)
        ImageList_Destroy((HIMAGELIST)l);
    g_listCounter = 0;
}

/* ---- icons and bitmaps ------------------------------------------------------------------ */

static QImage ModuleImage(HINSTANCE inst, LPCSTR name, int type)
{
    const RcModule *mod = inst ? (const RcModule *)inst : (const RcModule *)GetModuleHandleA(nullptr);
    const RcBinary *b = RcFindBinary(mod, name, type);
    return b ? QvImageFromBytes(b->data, b->size) : QImage();
}

/* LoadIconA: an ICON resource of the module (32 x 32), or with no module the standard
 * application icon. */
HICON LoadIconA(HINSTANCE inst, LPCSTR name)
{
    QImage img;
    if (!inst) {
        img = qApp->style()->standardIcon(QStyle::SP_DesktopIcon).pixmap(32, 32).toImage();
    } else {
        img = ModuleImage(inst, name, IMAGE_ICON);
        if (!img.isNull() && img.width() != 32)
            img = img.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (img.isNull())
        return nullptr;
    return (HICON)QvNewImageObject(QVG_ICON, img);
}

/* LoadImageA: IMAGE_BITMAP or IMAGE_ICON from the module's embedded files or, with
 * LR_LOADFROMFILE, from a file; an icon is scaled to cx x cy (0 = 32, or its own size with
 * LR_DEFAULTSIZE off and no size given for bitmaps). */
HANDLE LoadImageA(HINSTANCE inst, LPCSTR name, UINT type, int cx, int cy, UINT flags)
{
    if (type != IMAGE_BITMAP && type != IMAGE_ICON)
        return nullptr;
    QImage img;
    if (flags & LR_LOADFROMFILE) {
        if (!name || IS_INTRESOURCE(name))
            return nullptr;
        img = QImage(QString::fromLocal8Bit(name));
    } else
        img = ModuleImage(inst, name, (int)type);
    if (img.isNull())
        return nullptr;
    if (type == IMAGE_ICON) {
        int w = cx ? cx : 32, h = cy ? cy : 32;
        if (img.width() != w || img.height() != h)
            img = img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else if (cx > 0 && cy > 0 && (img.width() != cx || img.height() != cy))
        img = img.scaled(cx, cy);
    return QvNewImageObject(type == IMAGE_ICON ? QVG_ICON : QVG_BITMAP, img);
}

/* DestroyIcon: frees an icon made by LoadImageA/LoadIconA; system icons and cursors are
 * left alone (FALSE). */
BOOL DestroyIcon(HICON h)
{
    QvGdiObj *o = QvG(h);
    if (!o || o->kind != QVG_ICON || o->cursorShape >= 0)
        return FALSE;
    o->kind = QVG_BITMAP; /* so that DeleteObject frees it */
    return DeleteObject(h);
}

void QvApplyClassIcon(QvWnd *w)
{
    if (!w->frame || !w->cls)
        return;
    QIcon icon;
    QvGdiObj *big = QvG(w->cls->icon), *small = QvG(w->cls->iconSm);
    if (big && !big->image.isNull())
        icon.addPixmap(QPixmap::fromImage(big->image));
    if (small && !small->image.isNull())
        icon.addPixmap(QPixmap::fromImage(small->image));
    if (!icon.isNull())
        w->frame->setWindowIcon(icon);
}

/* ---- cursors ------------------------------------------------------------------------------ */

static HCURSOR g_cursor = nullptr;
static bool g_override = false;
static int g_showCount = 0;

/* LoadCursorA: the standard cursors (arrow, I-beam, wait) for a NULL module. */
HCURSOR LoadCursorA(HINSTANCE inst, LPCSTR name)
{
    static QvGdiObj *arrow = nullptr, *ibeam = nullptr, *wait = nullptr;
    if (inst || !IS_INTRESOURCE(name))
        return nullptr;
    QvGdiObj **slot;
    int shape;
    if (name == IDC_ARROW)
        slot = &arrow, shape = Qt::ArrowCursor;
    else if (name == IDC_IBEAM)
        slot = &ibeam, shape = Qt::IBeamCursor;
    else if (name == IDC_WAIT)
        slot = &wait, shape = Qt::WaitCursor;
    else
        return nullptr;
    if (!*slot) {
        *slot = QvNewImageObject(QVG_ICON, QImage());
        (*slot)->cursorShape = shape;
        (*slot)->stock = true;
    }
    return (HCURSOR)*slot;
}

/* SetCursor: the cursor shows at once over the whole program (an application override
 * cursor; the arrow or NULL removes the override).  Returns the previous cursor. */
HCURSOR SetCursor(HCURSOR h)
{
    HCURSOR old = g_cursor;
    QvGdiObj *o = QvG(h);
    g_cursor = h;
    bool wantOverride = o && o->cursorShape >= 0 && o->cursorShape != Qt::ArrowCursor;
    if (wantOverride) {
        QCursor c((Qt::CursorShape)o->cursorShape);
        if (g_override)
            QApplication::changeOverrideCursor(c);
        else
            QApplication::setOverrideCursor(c);
        g_override = true;
    } else if (g_override) {
        QApplication::restoreOverrideCursor();
        g_override = false;
    }
    return old;
}

/* ShowCursor: the display counter; the cursor is hidden while it is below 0. */
int ShowCursor(BOOL show)
{
    int before = g_showCount;
    g_showCount += show ? 1 : -1;
    if (before >= 0 && g_showCount < 0)
        QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    else if (before < 0 && g_showCount >= 0)
        QApplication::restoreOverrideCursor();
    return g_showCount;
}
