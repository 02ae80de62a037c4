/* gdi_dc.cpp - device contexts: window and paint DCs over a window's surface, the display
 * information context, memory DCs, printer DCs; selection of objects, colours, modes, text
 * alignment, world transforms and DPtoLP/LPtoDP, SaveDC/RestoreDC, device capabilities and
 * text metrics. */
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>
#include <cmath>
#include <unordered_set>
#include "layer_p.h"

static std::unordered_set<QvDC *> &g_dcs = *new std::unordered_set<QvDC *>;  /* lives as long as the process */
static int g_screenW = 0, g_screenH = 0;

QvDC *QvD(HDC h)
{
    QvDC *d = (QvDC *)h;
    if (!d || !g_dcs.count(d) || !d->alive)
        return nullptr;
    return d;
}

/* The screen size: the test override, else the primary screen, else 1024 x 768. */
void QvScreenSize(int *w, int *h)
{
    if (g_screenW > 0 && g_screenH > 0) {
        *w = g_screenW, *h = g_screenH;
        return;
    }
    QScreen *s = QGuiApplication::primaryScreen();
    if (s) {
        *w = s->geometry().width(), *h = s->geometry().height();
        return;
    }
    *w = 1024, *h = 768;
}

/* The size of the whole desktop (every screen), at least the screen size a test set. */
void QvDesktopSize(int *w, int *h)
{
    QvScreenSize(w, h);
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        QRect v = s->virtualGeometry();
        *w = std::max(*w, v.width());
        *h = std::max(*h, v.height());
    }
}

/* The rectangle of all screens together in desktop coordinates; the screen a test set,
 * at the origin, when one is set. */
RECT QvVirtualScreen(void)
{
    if (g_screenW > 0 && g_screenH > 0)
        return RECT{0, 0, g_screenW, g_screenH};
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        QRect v = s->virtualGeometry();
        return RECT{v.left(), v.top(), v.left() + v.width(), v.top() + v.height()};
    }
    return RECT{0, 0, 1024, 768};
}

void QvSetScreenSize(int w, int h)
{
    g_screenW = w;
    g_screenH = h;
}

static QvDC *NewDC(int kind)
{
    QvDC *d = new QvDC;
    d->kind = kind;
    d->st.font = QvSystemFont();
    d->st.brush = GetStockObject(WHITE_BRUSH);
    d->st.pen = GetStockObject(BLACK_PEN);
    d->scratch = QImage(4, 4, QImage::Format_RGB32);
    d->scratch.setDotsPerMeterX(3780);
    d->scratch.setDotsPerMeterY(3780);
    g_dcs.insert(d);
    return d;
}

HDC QvNewWindowDC(QvWnd *w, int kind)
{
    QvDC *d = NewDC(kind);
    d->wnd = w;
    if (w && !w->surface.isNull()) {
        if (!w->painter) {
            w->painter = new QPainter(&w->surface);
            w->painterUsers = 0;
        }
        w->painterUsers++;
        d->painter = w->painter;
    }
    if (w && w->font && kind == QVDC_WINDOW && w->ctlKind != QVC_NONE)
        d->st.font = w->font;
    return (HDC)d;
}

HDC QvNewPainterDC(QPainter *p, QvWnd *w)
{
    QvDC *d = NewDC(QVDC_WINDOW);
    d->wnd = w;
    d->painter = p;
    d->ownsPainter = false;
    return (HDC)d;
}

void QvFreeDC(HDC h)
{
    QvDC *d = QvD(h);
    if (!d)
        return;
    if (d->kind == QVDC_MEMORY)
        QvReleaseBitmap(d);
    if (d->painter && d->wnd && d->wnd->painter == d->painter) {
        if (--d->wnd->painterUsers <= 0) {
            d->wnd->painter->end();
            delete d->wnd->painter;
            d->wnd->painter = nullptr;
            d->wnd->painterUsers = 0;
        }
    } else if (d->painter && d->ownsPainter) {
        if (d->painter->isActive())
            d->painter->end();
        delete d->painter;
    }
    d->painter = nullptr;
    if (d->printer) {
        delete d->printer;
        d->printer = nullptr;
    }
    if (d->ownFont)
        DeleteObject(d->ownFont);
    d->alive = false;
    g_dcs.erase(d);
    delete d;
}

QPaintDevice *QvMeasureDevice(QvDC *dc)
{
    if (dc->printer)
        return dc->printer;
    if (dc->painter && dc->painter->device())
        return dc->painter->device();
    return &dc->scratch;
}

/* Sets the painter to the DC's clip and world transform before a drawing call. */
void QvApplyState(QvDC *dc)
{
    QPainter *p = dc->painter;
    if (!p || !p->isActive())
        return;
    if (dc->wnd && dc->wnd->ctlKind != QVC_NONE)
        return; /* a control's own painter: Qt has set its clip and origin */
    p->resetTransform();
    QRegion clip = dc->baseClip;
    bool any = !dc->baseClip.isEmpty() || dc->kind == QVDC_PAINT;
    if (dc->st.hasClip) {
        clip = any ? (clip & dc->st.clip) : dc->st.clip;
        any = true;
    }
    if (any)
        p->setClipRegion(clip);
    else
        p->setClipping(false);
    if (dc->st.gm == GM_ADVANCED)
        p->setWorldTransform(dc->st.world);
}

/* CreateICA/CreateDCA for "DISPLAY": a context to ask the screen's capabilities and measure
 * text.  Other drivers are printers, reached only through PrintDlgA here. */
HDC CreateICA(LPCSTR driver, LPCSTR, LPCSTR, const void *)
{
    if (driver && strcasecmp(driver, "DISPLAY") != 0)
        return nullptr;
    return (HDC)NewDC(QVDC_INFO);
}

HDC CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR port, const void *pdm) { return CreateICA(driver, device, port, pdm); }

/* CreateCompatibleDC: a memory DC with a 1x1 bitmap until one is selected; it draws into
 * the bitmap selected into it (gdi_bitmaps.cpp). */
HDC CreateCompatibleDC(HDC)
{
    QvDC *d = NewDC(QVDC_MEMORY);
    d->scratch = QImage(1, 1, QImage::Format_RGB32);
    d->scratch.fill(Qt::white);
    d->scratch.setDotsPerMeterX(3780);
    d->scratch.setDotsPerMeterY(3780);
    d->st.bitmap = QvDefaultBitmap();
    return (HDC)d;
}

/* DeleteDC: frees a device context from CreateDCA/CreateICA/CreateCompatibleDC; a print
 * job still open is finished first. */
BOOL DeleteDC(HDC h)
{
    QvDC *d = QvD(h);
    if (!d)
        return FALSE;
    if (d->painter && d->docStarted)
        EndDoc(h);
    QvFreeDC(h);
    return TRUE;
}

/* GetDeviceCaps: for the display, pixel size (HORZRES/VERTRES, test-overridable), 96
 * pixels per logical inch, millimetre size from those, 32 bits per pixel and NUMCOLORS -1
 * as on every true-colour display; for printers, the printable area and resolution. */
int GetDeviceCaps(HDC h, int idx)
{
    QvDC *d = QvD(h);
    if (!d)
        return 0;
    if (d->printer) {
        QPrinter *pr = d->printer;
        int dpi = pr->resolution();
        QRect page = pr->pageLayout().paintRectPixels(dpi);
        QRect paper = pr->pageLayout().fullRectPixels(dpi);
        switch (idx) {
        case HORZRES: return page.width();
        case VERTRES: return page.height();
        case LOGPIXELSX:
        case LOGPIXELSY: return dpi;
        case HORZSIZE: return (int)std::lround(page.width() * 25.4 / dpi);
        case VERTSIZE: return (int)std::lround(page.height() * 25.4 / dpi);
        case PHYSICALWIDTH: return paper.width();
        case PHYSICALHEIGHT: return paper.height();
        case PHYSICALOFFSETX: return page.left();
        case PHYSICALOFFSETY: return page.top();
        case BITSPIXEL: return 24;
        case PLANES: return 1;
        case NUMCOLORS: return -1;
        }
        return 0;
    }
    int w, ht;
    QvScreenSize(&w, &ht);
    const int dpi = 96;
    switch (idx) {
    case HORZRES: return w;
    case VERTRES: return ht;
    case LOGPIXELSX:
    case LOGPIXELSY: return dpi;
    case HORZSIZE: return (int)std::lround(w * 25.4 / dpi);
    case VERTSIZE: return (int)std::lround(ht * 25.4 / dpi);
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    }
    return 0;
}

/* SelectObject: returns the previous object of the same kind.  Bitmaps go into memory DCs
 * only, each into one DC at a time (NULL otherwise), and the DC draws into the bitmap. */
HGDIOBJ SelectObject(HDC h, HGDIOBJ obj)
{
    QvDC *d = QvD(h);
    QvGdiObj *o = QvG(obj);
    if (!d || !o)
        return nullptr;
    HGDIOBJ old = nullptr;
    switch (o->kind) {
    case QVG_FONT: old = d->st.font; d->st.font = obj; break;
    case QVG_BRUSH: old = d->st.brush; d->st.brush = obj; break;
    case QVG_PEN: old = d->st.pen; d->st.pen = obj; break;
    case QVG_BITMAP:
        if (d->kind != QVDC_MEMORY || (o->selectedIn && o->selectedIn != d))
            return nullptr;
        old = d->st.bitmap;
        d->st.bitmap = obj;
        QvSyncMemoryBitmap(d);
        break;
    default: return nullptr;
    }
    return old;
}

COLORREF SetTextColor(HDC h, COLORREF c)
{
    QvDC *d = QvD(h);
    if (!d)
        return CLR_NONE;
    COLORREF o = d->st.text;
    d->st.text = c;
    return o;
}
COLORREF GetTextColor(HDC h)
{
    QvDC *d = QvD(h);
    return d ? d->st.text : CLR_NONE;
}
COLORREF SetBkColor(HDC h, COLORREF c)
{
    QvDC *d = QvD(h);
    if (!d)
        return CLR_NONE;
    COLORREF o = d->st.bk;
    d->st.bk = c;
    return o;
}
COLORREF GetBkColor(HDC h)
{
    QvDC *d = QvD(h);
    return d ? d->st.bk : CLR_NONE;
}
/* SetBkMode: TRANSPARENT or OPAQUE; returns the previous mode, 0 on error. */
int SetBkMode(HDC h, int mode)
{
    QvDC *d = QvD(h);
    if (!d || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    int o = d->st.bkMode;
    d->st.bkMode = mode;
    return o;
}
/* SetTextAlign: TA_LEFT/TA_RIGHT/TA_CENTER with TA_TOP/TA_BASELINE/TA_BOTTOM for TextOutA;
 * returns the previous alignment, GDI_ERROR for a bad context. */
UINT SetTextAlign(HDC h, UINT a)
{
    QvDC *d = QvD(h);
    if (!d)
        return (UINT)-1; /* GDI_ERROR */
    UINT o = d->st.align;
    d->st.align = a;
    return o;
}
UINT GetTextAlign(HDC h)
{
    QvDC *d = QvD(h);
    return d ? d->st.align : (UINT)-1;
}

/* SetGraphicsMode: GM_ADVANCED allows a world transform; going back to GM_COMPATIBLE
 * resets it to the identity.  Returns the previous mode, 0 on error. */
int SetGraphicsMode(HDC h, int mode)
{
    QvDC *d = QvD(h);
    if (!d || (mode != GM_COMPATIBLE && mode != GM_ADVANCED))
        return 0;
    int o = d->st.gm;
    d->st.gm = mode;
    if (mode == GM_COMPATIBLE)
        d->st.world = QTransform(); /* leaving advanced mode needs the identity in Windows */
    return o;
}
int GetGraphicsMode(HDC h)
{
    QvDC *d = QvD(h);
    return d ? d->st.gm : 0;
}

static QTransform FromXform(const XFORM *x) { return QTransform(x->eM11, x->eM12, x->eM21, x->eM22, x->eDx, x->eDy); }

/* SetWorldTransform: only in GM_ADVANCED mode, as in Windows. */
BOOL SetWorldTransform(HDC h, const XFORM *x)
{
    QvDC *d = QvD(h);
    if (!d || !x || d->st.gm != GM_ADVANCED)
        return FALSE;
    d->st.world = FromXform(x);
    return TRUE;
}

/* GetWorldTransform: the current world transform. */
BOOL GetWorldTransform(HDC h, LPXFORM x)
{
    QvDC *d = QvD(h);
    if (!d || !x)
        return FALSE;
    const QTransform &t = d->st.world;
    *x = {(FLOAT)t.m11(), (FLOAT)t.m12(), (FLOAT)t.m21(), (FLOAT)t.m22(), (FLOAT)t.dx(), (FLOAT)t.dy()};
    return TRUE;
}

/* ModifyWorldTransform: MWT_IDENTITY, MWT_LEFTMULTIPLY (the given transform applies first),
 * MWT_RIGHTMULTIPLY (it applies last). */
BOOL ModifyWorldTransform(HDC h, const XFORM *x, DWORD mode)
{
    QvDC *d = QvD(h);
    if (!d || d->st.gm != GM_ADVANCED)
        return FALSE;
    if (mode == MWT_IDENTITY) {
        d->st.world = QTransform();
        return TRUE;
    }
    if (!x)
        return FALSE;
    if (mode == MWT_LEFTMULTIPLY)
        d->st.world = FromXform(x) * d->st.world;
    else if (mode == MWT_RIGHTMULTIPLY)
        d->st.world = d->st.world * FromXform(x);
    else
        return FALSE;
    return TRUE;
}

/* DPtoLP/LPtoDP through the world transform (the mapping mode is always MM_TEXT here),
 * rounding to the nearest unit.  DPtoLP fails for a transform that cannot be inverted. */
BOOL DPtoLP(HDC h, LPPOINT pts, int n)
{
    QvDC *d = QvD(h);
    if (!d || !pts)
        return FALSE;
    bool ok = true;
    QTransform inv = d->st.world.inverted(&ok);
    if (!ok)
        return FALSE;
    for (int i = 0; i < n; i++) {
        QPointF p = inv.map(QPointF(pts[i].x, pts[i].y));
        pts[i].x = (LONG)std::lround(p.x());
        pts[i].y = (LONG)std::lround(p.y());
    }
    return TRUE;
}

/* LPtoDP: logical to device coordinates through the world transform, rounded. */
BOOL LPtoDP(HDC h, LPPOINT pts, int n)
{
    QvDC *d = QvD(h);
    if (!d || !pts)
        return FALSE;
    for (int i = 0; i < n; i++) {
        QPointF p = d->st.world.map(QPointF(pts[i].x, pts[i].y));
        pts[i].x = (LONG)std::lround(p.x());
        pts[i].y = (LONG)std::lround(p.y());
    }
    return TRUE;
}

/* SetMapMode: MM_TEXT only (one logical unit is one device pixel). */
int SetMapMode(HDC h, int mode)
{
    QvDC *d = QvD(h);
    if (!d || mode != MM_TEXT)
        return 0;
    int o = d->st.mapMode;
    d->st.mapMode = mode;
    return o;
}

/* SaveDC returns the new depth (1, 2, ...); RestoreDC takes a depth or a negative count
 * relative to the top, and drops the saved states above it. */
int SaveDC(HDC h)
{
    QvDC *d = QvD(h);
    if (!d)
        return 0;
    d->saved.push_back(d->st);
    return (int)d->saved.size();
}

/* RestoreDC: restores the state saved by SaveDC number n (negative: relative to the last
 * one) and drops the states saved after it. */
BOOL RestoreDC(HDC h, int n)
{
    QvDC *d = QvD(h);
    if (!d)
        return FALSE;
    int depth = (int)d->saved.size();
    int target = n < 0 ? depth + n + 1 : n;
    if (target < 1 || target > depth)
        return FALSE;
    d->st = d->saved[target - 1];
    d->saved.resize(target - 1);
    QvSyncMemoryBitmap(d);   /* the bitmap saved with the state is the selected one again */
    return TRUE;
}

/* IntersectClipRect: narrows the clip region to a rectangle in logical units (through the
 * world transform in GM_ADVANCED mode: the device rectangle that holds it). */
int IntersectClipRect(HDC h, int l, int t, int r, int b)
{
    QvDC *d = QvD(h);
    if (!d)
        return 0;
    QRect logical(l, t, r - l, b - t);
    QRegion nr(d->st.gm == GM_ADVANCED ? d->st.world.mapRect(logical) : logical);
    d->st.clip = d->st.hasClip ? (d->st.clip & nr) : nr;
    d->st.hasClip = true;
    return d->st.clip.isEmpty() ? 1 /* NULLREGION */ : 3 /* COMPLEXREGION */;
}

/* The average character width GDI reports for a font: the weighted average of the lower-case
 * letters and the space (the classic OS/2 table definition, which is what the Windows faces
 * carry), rounded. */
double QvFontAveWidth(const QFont &f, QPaintDevice *dev)
{
    static const int weights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                    56, 17, 4,  49, 56, 71,  31, 10, 18, 3,  18, 2, 166};
    QFontMetricsF fm = dev ? QFontMetricsF(f, dev) : QFontMetricsF(f);
    double sum = 0;
    for (int i = 0; i < 26; i++)
        sum += fm.horizontalAdvance(QChar('a' + i)) * weights[i];
    sum += fm.horizontalAdvance(QChar(' ')) * weights[26];
    return sum / 1000.0;
}

int QvAvgCharWidth(const QFont &f, QPaintDevice *dev)
{
    QFontMetricsF fm(f, dev);
    double w = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return ((int)std::lround(w) / 26 + 1) / 2;
}

/* GetTextMetricsA: from the selected font on this device.  tmInternalLeading is the cell
 * height less the character height; tmAveCharWidth is the font's own average width. */
BOOL GetTextMetricsA(HDC h, LPTEXTMETRICA tm)
{
    QvDC *d = QvD(h);
    if (!d || !tm)
        return FALSE;
    QFont f = QvFontOf((HFONT)d->st.font);
    QFontMetricsF fm(f, QvMeasureDevice(d));
    memset(tm, 0, sizeof(*tm));
    tm->tmAscent = (LONG)std::ceil(fm.ascent());
    tm->tmDescent = (LONG)std::ceil(fm.descent());
    tm->tmHeight = tm->tmAscent + tm->tmDescent;
    int em = f.pixelSize() > 0 ? f.pixelSize() : (int)std::lround(f.pointSizeF() * 96 / 72);
    tm->tmInternalLeading = std::max(0, (int)tm->tmHeight - em);
    tm->tmExternalLeading = (LONG)std::max(0.0, std::round(fm.leading()));
    tm->tmAveCharWidth = (LONG)std::lround(QvFontAveWidth(f, QvMeasureDevice(d)));
    tm->tmMaxCharWidth = (LONG)std::lround(fm.maxWidth());
    tm->tmWeight = f.weight();
    tm->tmDigitizedAspectX = tm->tmDigitizedAspectY = 96;
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFF;
    tm->tmDefaultChar = '?';
    tm->tmBreakChar = ' ';
    tm->tmItalic = f.italic();
    tm->tmUnderlined = f.underline();
    tm->tmStruckOut = f.strikeOut();
    /* TMPF_FIXED_PITCH set means variable pitch; of the face found, not the one asked for */
    tm->tmPitchAndFamily = QFontInfo(f).fixedPitch() ? 0 : 1;
    tm->tmCharSet = ANSI_CHARSET;
    return TRUE;
}
