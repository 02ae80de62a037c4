/* gdi_objects.cpp - GDI objects: fonts from LOGFONTA (Windows faces resolved to installed
 * metric-compatible ones, negative height = character height, width = average character
 * width), solid brushes, pens, stock objects, system colours, GetObjectA, DeleteObject. */
#include <QFontDatabase>
#include <QFontMetricsF>
#include <cmath>
#include <cstdlib>
#include <strings.h>
#include <unordered_set>
#include "layer_p.h"

double QvFontAveWidth(const QFont &f, QPaintDevice *dev);

static std::unordered_set<QvGdiObj *> &g_objs = *new std::unordered_set<QvGdiObj *>;  /* lives as long as the process */

QvGdiObj *QvG(HGDIOBJ h)
{
    QvGdiObj *o = (QvGdiObj *)h;
    if (!o || !g_objs.count(o) || !o->alive)
        return nullptr;
    return o;
}

static QvGdiObj *NewObj(int kind)
{
    QvGdiObj *o = new QvGdiObj;
    o->kind = kind;
    g_objs.insert(o);
    return o;
}

QColor QvColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

/* Windows faces and the installed faces drawn with the same metrics. */
static QString ResolveFace(const char *face)
{
    static const struct { const char *win, *ours; } map[] = {
        {"Arial", "Liberation Sans"}, {"Helvetica", "Liberation Sans"}, {"MS Sans Serif", "Liberation Sans"},
        {"MS Shell Dlg", "Liberation Sans"}, {"MS Shell Dlg 2", "Liberation Sans"}, {"Tahoma", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"}, {"System", "Liberation Sans"}, {"Segoe UI", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"}, {"Times", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"}, {"Fixedsys", "Liberation Mono"}, {"Terminal", "Liberation Mono"},
    };
    if (!face || !*face)
        return "Liberation Sans";
    for (auto &m : map)
        if (strcasecmp(m.win, face) == 0)
            return m.ours;
    return QString::fromLatin1(face);
}

/* Builds the Qt font for a LOGFONTA.  lfHeight < 0: character (em) height in pixels;
 * > 0: cell height (ascent + descent); 0: a default 16-pixel cell.  lfWidth > 0 stretches
 * the face so that its average character width is lfWidth. */
static QFont MakeQFont(const LOGFONTA &lf)
{
    QFont f(ResolveFace(lf.lfFaceName));
    f.setStyleStrategy(QFont::PreferMatch);
    if ((lf.lfPitchAndFamily & 3) == FIXED_PITCH || (lf.lfPitchAndFamily & 0xF0) == FF_MODERN)
        f.setStyleHint(QFont::Monospace);
    else if ((lf.lfPitchAndFamily & 0xF0) == FF_ROMAN)
        f.setStyleHint(QFont::Serif);
    else
        f.setStyleHint(QFont::SansSerif);
    int h = lf.lfHeight;
    if (h < 0)
        f.setPixelSize(std::max(1, -h));
    else {
        int cell = h ? h : 16;
        f.setPixelSize(100);
        QFontMetricsF fm(f);
        double ratio = (fm.ascent() + fm.descent()) / 100.0;
        f.setPixelSize(std::max(1, (int)std::lround(cell / (ratio > 0 ? ratio : 1.0))));
    }
    int wgt = lf.lfWeight ? (int)lf.lfWeight : FW_NORMAL;
    f.setWeight(QFont::Weight(std::clamp(wgt, 100, 900)));
    f.setItalic(lf.lfItalic);
    f.setUnderline(lf.lfUnderline);
    f.setStrikeOut(lf.lfStrikeOut);
    if (lf.lfWidth > 0) {
        double natural = QvFontAveWidth(f, nullptr);
        if (natural > 0) {
            int stretch = (int)std::lround(lf.lfWidth * 100.0 / natural);
            f.setStretch(std::clamp(stretch, 1, 4000));
        }
    }
    return f;
}

/* CreateFontIndirectA: a font from the LOGFONTA (negative height: character height,
 * positive: cell height; width 0: the face's own; "Arial" resolves to a metric-compatible
 * face).  NULL for a NULL description. */
HFONT CreateFontIndirectA(const LOGFONTA *lf)
{
    if (!lf)
        return nullptr;
    QvGdiObj *o = NewObj(QVG_FONT);
    o->lf = *lf;
    o->lf.lfFaceName[LF_FACESIZE - 1] = 0;
    o->qfont = MakeQFont(o->lf);
    return (HFONT)o;
}

/* CreateFontA: CreateFontIndirectA with the fields given one by one. */
HFONT CreateFontA(int h, int w, int esc, int orient, int weight, DWORD italic, DWORD underline, DWORD strike,
                  DWORD charset, DWORD outPrec, DWORD clipPrec, DWORD quality, DWORD pitch, LPCSTR face)
{
    LOGFONTA lf{};
    lf.lfHeight = h;
    lf.lfWidth = w;
    lf.lfEscapement = esc;
    lf.lfOrientation = orient;
    lf.lfWeight = weight;
    lf.lfItalic = (BYTE)italic;
    lf.lfUnderline = (BYTE)underline;
    lf.lfStrikeOut = (BYTE)strike;
    lf.lfCharSet = (BYTE)charset;
    lf.lfOutPrecision = (BYTE)outPrec;
    lf.lfClipPrecision = (BYTE)clipPrec;
    lf.lfQuality = (BYTE)quality;
    lf.lfPitchAndFamily = (BYTE)pitch;
    if (face)
        strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirectA(&lf);
}

QFont QvFontOf(HFONT h)
{
    QvGdiObj *o = QvG(h);
    if (!o || o->kind != QVG_FONT)
        o = QvG(QvSystemFont());
    return o->qfont;
}

/* CreateSolidBrush: a brush of one colour, freed with DeleteObject. */
HBRUSH CreateSolidBrush(COLORREF c)
{
    QvGdiObj *o = NewObj(QVG_BRUSH);
    o->color = c & 0xFFFFFF;
    return (HBRUSH)o;
}

/* CreatePen: a pen of the style, width and colour; PS_NULL draws nothing, PS_DASH, PS_DOT,
 * PS_DASHDOT and PS_DASHDOTDOT draw broken lines when the pen is one unit wide (wider ones
 * draw solid, as on Windows). */
HPEN CreatePen(int style, int width, COLORREF c)
{
    QvGdiObj *o = NewObj(QVG_PEN);
    o->color = c & 0xFFFFFF;
    o->penStyle = style;
    o->penWidth = width;
    o->null = style == PS_NULL;
    return (HPEN)o;
}

static QvGdiObj *StockFont(int height, int weight, const char *face, bool fixed)
{
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfPitchAndFamily = fixed ? FIXED_PITCH | FF_MODERN : VARIABLE_PITCH | FF_SWISS;
    strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    QvGdiObj *o = (QvGdiObj *)CreateFontIndirectA(&lf);
    o->stock = true;
    return o;
}

/* GetStockObject: the stock brushes, pens and fonts; they are never deleted.  The system
 * font is a bold 16-pixel cell, as the classic "System" font. */
HGDIOBJ GetStockObject(int i)
{
    static QvGdiObj *stock[20] = {};
    if (i < 0 || i >= 20)
        return nullptr;
    if (!stock[i]) {
        QvGdiObj *o = nullptr;
        switch (i) {
        case WHITE_BRUSH: o = (QvGdiObj *)CreateSolidBrush(RGB(255, 255, 255)); break;
        case LTGRAY_BRUSH: o = (QvGdiObj *)CreateSolidBrush(RGB(192, 192, 192)); break;
        case GRAY_BRUSH: o = (QvGdiObj *)CreateSolidBrush(RGB(128, 128, 128)); break;
        case DKGRAY_BRUSH: o = (QvGdiObj *)CreateSolidBrush(RGB(64, 64, 64)); break;
        case BLACK_BRUSH: o = (QvGdiObj *)CreateSolidBrush(RGB(0, 0, 0)); break;
        case NULL_BRUSH: o = (QvGdiObj *)CreateSolidBrush(0); o->null = true; break;
        case WHITE_PEN: o = (QvGdiObj *)CreatePen(PS_SOLID, 1, RGB(255, 255, 255)); break;
        case BLACK_PEN: o = (QvGdiObj *)CreatePen(PS_SOLID, 1, 0); break;
        case NULL_PEN: o = (QvGdiObj *)CreatePen(5, 1, 0); break;
        case OEM_FIXED_FONT: o = StockFont(12, FW_NORMAL, "Terminal", true); break;
        case ANSI_FIXED_FONT: o = StockFont(-13, FW_NORMAL, "Courier New", true); break;
        case ANSI_VAR_FONT: o = StockFont(-11, FW_NORMAL, "MS Sans Serif", false); break;
        case SYSTEM_FONT: o = StockFont(16, FW_BOLD, "System", false); break;
        case DEFAULT_GUI_FONT: o = StockFont(-11, FW_NORMAL, "MS Shell Dlg", false); break;
        default: return nullptr;
        }
        o->stock = true;
        stock[i] = o;
    }
    return stock[i];
}

HFONT QvSystemFont(void) { return (HFONT)GetStockObject(SYSTEM_FONT); }

/* GetSysColor: the colours of the standard light scheme. */
DWORD GetSysColor(int i)
{
    switch (i) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT: return RGB(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(240, 240, 240);
    case COLOR_GRAYTEXT: return RGB(109, 109, 109);
    }
    return RGB(192, 192, 192);
}

/* GetSysColorBrush: the shared brush of a system colour; never to be deleted (DeleteObject
 * leaves it alone).  NULL for an unknown index. */
HBRUSH GetSysColorBrush(int i)
{
    static QvGdiObj *b[32] = {};
    if (i < 0 || i >= 32)
        return nullptr;
    if (!b[i]) {
        b[i] = (QvGdiObj *)CreateSolidBrush(GetSysColor(i));
        b[i]->stock = true;
    }
    return (HBRUSH)b[i];
}

/* Frees object o (not a stock one); a bitmap selected into a DC is taken out of it first. */
static void FreeObject(QvGdiObj *o)
{
    if (o->selectedIn) {
        o->selectedIn->st.bitmap = QvDefaultBitmap();
        QvReleaseBitmap(o->selectedIn);
    }
    o->alive = false;
    o->image = QImage();
    free(o->dibBits);
    g_objs.erase(o);
    delete o;
}

/* DeleteObject: frees a font, brush, pen or bitmap; stock objects are left alone.  A bitmap
 * still selected into a DC is not freed (FALSE), as Windows documents.  (A font, brush or
 * pen still selected is freed anyway; the DC then falls back to defaults.) */
BOOL DeleteObject(HGDIOBJ h)
{
    QvGdiObj *o = QvG(h);
    if (!o)
        return FALSE;
    if (o->stock)
        return TRUE;
    if (o->selectedIn)
        return FALSE;
    FreeObject(o);
    return TRUE;
}

/* GetObjectA: LOGFONTA of a font; for a bitmap the BITMAP fields are not declared in our
 * header, so its size in the first two LONGs (width, height) after a type LONG. */
int GetObjectA(HANDLE h, int c, LPVOID pv)
{
    QvGdiObj *o = QvG(h);
    if (!o)
        return 0;
    if (o->kind == QVG_FONT) {
        if (!pv)
            return sizeof(LOGFONTA);
        int n = std::min(c, (int)sizeof(LOGFONTA));
        memcpy(pv, &o->lf, n);
        return n;
    }
    if (o->kind == QVG_BITMAP) {
        LONG v[3] = {0, o->image.width(), o->image.height()};
        if (!pv)
            return sizeof(v);
        int n = std::min(c, (int)sizeof(v));
        memcpy(pv, v, n);
        return n;
    }
    return 0;
}

QvGdiObj *QvNewImageObject(int kind, const QImage &img)
{
    QvGdiObj *o = NewObj(kind);
    o->image = img;
    return o;
}

/* Frees every object the program made (test reset); stock objects stay. */
void QvResetGdi(void)
{
    std::vector<QvGdiObj *> all(g_objs.begin(), g_objs.end());
    for (QvGdiObj *o : all)
        if (!o->stock && o->kind != QVG_ICON && o->cursorShape < 0)
            FreeObject(o);
}
