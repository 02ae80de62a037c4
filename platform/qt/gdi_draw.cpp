/* gdi_draw.cpp - drawing on device contexts: text output (TextOutA, ExtTextOutA, DrawTextA,
 * TabbedTextOutA) with text colour, background mode and alignment, text extents, filled and
 * framed rectangles, lines, BitBlt, StretchBlt and DrawIcon.  Every call is added to the
 * drawing record when a test has started one. */
#include <QFontMetricsF>
#include <QTextOption>
#include <cmath>
#include "layer_p.h"

double QvFontAveWidth(const QFont &f, QPaintDevice *dev);

static QFont DcFont(QvDC *d) { return QvFontOf((HFONT)d->st.font); }

/* Records a fill, frame, rectangle or line of a DC when the drawing record is on. */
static void RecordShape(QvDC *d, QvDrawKind kind, const RECT &rc, COLORREF color)
{
    if (!g_qvRecording)
        return;
    QvDrawOp op{};
    op.kind = kind;
    op.hwnd = d->wnd ? QvH(d->wnd) : nullptr;
    op.rc = rc;
    op.color = color;
    op.imageList = -1;
    if (kind == QV_DRAW_LINE)
        op.x = rc.right, op.y = rc.bottom;
    QvRecord(op);
}

static void RecordText(QvDC *d, int x, int y, const QRect &cell, const std::string &text)
{
    if (d->kind == QVDC_PRINTER)
        QvLogPrintedText(d, x, y, text);
    if (!g_qvRecording)
        return;
    QvDrawOp op{};
    op.kind = QV_DRAW_TEXT;
    op.hwnd = d->wnd ? QvH(d->wnd) : nullptr;
    op.x = x, op.y = y;
    op.rc = {cell.left(), cell.top(), cell.left() + cell.width(), cell.top() + cell.height()};
    op.text = text;
    op.color = d->st.text;
    op.bkColor = d->st.bk;
    op.bkMode = d->st.bkMode;
    op.align = d->st.align;
    op.imageList = -1;
    QvGdiObj *f = QvG(d->st.font);
    if (f) {
        op.fontFace = f->lf.lfFaceName;
        op.fontHeight = f->lf.lfHeight;
        op.fontWeight = f->lf.lfWeight;
    }
    QvRecord(op);
}

/* GetTextExtentPoint32A: advance width of the text and the font's cell height. */
BOOL GetTextExtentPoint32A(HDC h, LPCSTR s, int c, LPSIZE sz)
{
    QvDC *d = QvD(h);
    if (!d || !sz || (!s && c > 0))
        return FALSE;
    QFontMetricsF fm(DcFont(d), QvMeasureDevice(d));
    sz->cx = c > 0 ? (LONG)std::lround(fm.horizontalAdvance(QvFromAnsi(s, c))) : 0;
    sz->cy = (LONG)(std::ceil(fm.ascent()) + std::ceil(fm.descent()));
    return TRUE;
}

/* Draws one run of text with its reference point (x, y) interpreted by the alignment
 * flags; returns the cell drawn.  Opaque mode fills the cell with the background colour. */
static QRect DrawRun(QvDC *d, int x, int y, const QString &str, const RECT *opaqueRc)
{
    QFont f = DcFont(d);
    QFontMetricsF fm(f, QvMeasureDevice(d));
    int w = (int)std::lround(fm.horizontalAdvance(str));
    int asc = (int)std::ceil(fm.ascent()), hgt = asc + (int)std::ceil(fm.descent());
    UINT a = d->st.align;
    if (a & TA_UPDATECP)
        x = d->st.cur.x(), y = d->st.cur.y();
    int left = x;
    if ((a & TA_CENTER) == TA_CENTER)
        left = x - w / 2;
    else if (a & TA_RIGHT)
        left = x - w;
    int top = y;
    if ((a & TA_BASELINE) == TA_BASELINE)
        top = y - asc;
    else if (a & TA_BOTTOM)
        top = y - hgt;
    QRect cell(left, top, w, hgt);
    if (a & TA_UPDATECP)
        d->st.cur = QPoint((a & TA_RIGHT) ? left : left + w, y);
    if (d->painter && d->painter->isActive()) {
        QvApplyState(d);
        if (opaqueRc)
            d->painter->fillRect(QRect(opaqueRc->left, opaqueRc->top, opaqueRc->right - opaqueRc->left,
                                       opaqueRc->bottom - opaqueRc->top),
                                 QvColor(d->st.bk));
        if (d->st.bkMode == OPAQUE)
            d->painter->fillRect(cell, QvColor(d->st.bk));
        d->painter->setFont(f);
        d->painter->setPen(QvColor(d->st.text));
        d->painter->drawText(QPointF(left, top + asc), str);
    }
    return cell;
}

/* TextOutA: the text at (x, y) by the DC's alignment, colour and background mode. */
BOOL TextOutA(HDC h, int x, int y, LPCSTR s, int c)
{
    QvDC *d = QvD(h);
    if (!d || (!s && c > 0) || c < 0)
        return FALSE;
    std::string bytes(s ? s : "", c);
    QRect cell = DrawRun(d, x, y, QvFromAnsi(bytes.data(), c), nullptr);
    RecordText(d, x, y, cell, bytes);
    return TRUE;
}

/* ExtTextOutA: as TextOutA, with ETO_OPAQUE filling the rectangle with the background
 * colour and ETO_CLIPPED clipping to it.  Character spacing (lpDx) is not applied. */
BOOL ExtTextOutA(HDC h, int x, int y, UINT opt, const RECT *rc, LPCSTR s, UINT c, const INT *)
{
    QvDC *d = QvD(h);
    if (!d || (!s && c > 0))
        return FALSE;
    std::string bytes(s ? s : "", c);
    bool clipped = (opt & ETO_CLIPPED) && rc && d->painter && d->painter->isActive();
    if (clipped) {
        d->painter->save();
    }
    QvDcState keep = d->st;
    if (clipped) {
        QRegion r(QRect(rc->left, rc->top, rc->right - rc->left, rc->bottom - rc->top));
        d->st.clip = d->st.hasClip ? (d->st.clip & r) : r;
        d->st.hasClip = true;
    }
    QRect cell = DrawRun(d, x, y, QvFromAnsi(bytes.data(), (int)c), (opt & ETO_OPAQUE) ? rc : nullptr);
    QPoint cur = d->st.cur;
    d->st = keep;
    d->st.cur = cur;
    if (clipped)
        d->painter->restore();
    if ((opt & ETO_OPAQUE) && rc)
        RecordShape(d, QV_DRAW_FILL, *rc, d->st.bk);
    RecordText(d, x, y, cell, bytes);
    return TRUE;
}

/* Removes '&' mnemonic markers ("&&" is a literal '&'). */
static QString StripPrefix(const QString &s)
{
    QString o;
    for (int i = 0; i < s.size(); i++) {
        if (s[i] == '&' && i + 1 < s.size()) {
            i++;
        } else if (s[i] == '&')
            continue;
        o.append(s[i]);
    }
    return o;
}

/* DrawTextA: text formatted in a rectangle - DT_LEFT/CENTER/RIGHT, DT_TOP/VCENTER/BOTTOM
 * (single line), DT_WORDBREAK, DT_EXPANDTABS (every 8 average characters), DT_NOPREFIX,
 * DT_CALCRECT (only measures: the rectangle's bottom, and right for one line, are set).
 * Returns the height of the text. */
int DrawTextA(HDC h, LPCSTR s, int c, LPRECT rc, UINT fmt)
{
    QvDC *d = QvD(h);
    if (!d || !s || !rc)
        return 0;
    if (c < 0)
        c = (int)strlen(s);
    std::string bytes(s, c);
    QString str = QvFromAnsi(bytes.data(), c);
    if (!(fmt & DT_NOPREFIX))
        str = StripPrefix(str);
    if (!(fmt & DT_SINGLELINE))
        str.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QFont f = DcFont(d);
    QFontMetricsF fm(f, QvMeasureDevice(d));
    int flags = 0;
    if (fmt & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (fmt & DT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    if (fmt & DT_SINGLELINE) {
        flags |= Qt::TextSingleLine;
        if (fmt & DT_VCENTER)
            flags |= Qt::AlignVCenter;
        else if (fmt & DT_BOTTOM)
            flags |= Qt::AlignBottom;
        else
            flags |= Qt::AlignTop;
    } else
        flags |= Qt::AlignTop;
    if (fmt & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (fmt & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    double tab = 8 * std::round(QvFontAveWidth(f, QvMeasureDevice(d)));
    QRectF box(rc->left, rc->top, rc->right - rc->left, rc->bottom - rc->top);
    QRectF used = fm.boundingRect(box, flags, str, (int)tab);
    int height = (int)std::ceil(used.height());
    if (fmt & DT_CALCRECT) {
        if ((fmt & DT_SINGLELINE) || !(fmt & DT_WORDBREAK))
            rc->right = rc->left + (LONG)std::ceil(used.width());
        rc->bottom = rc->top + height;
        return height;
    }
    if (d->painter && d->painter->isActive()) {
        QvApplyState(d);
        if (!(fmt & DT_NOCLIP))
            d->painter->setClipRect(box, d->painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        if (d->st.bkMode == OPAQUE)
            d->painter->fillRect(used, QvColor(d->st.bk));
        d->painter->setFont(f);
        d->painter->setPen(QvColor(d->st.text));
        QTextOption opt;
        opt.setTabStopDistance(tab);
        opt.setAlignment(Qt::Alignment(flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)));
        opt.setWrapMode((fmt & DT_WORDBREAK) ? QTextOption::WordWrap : QTextOption::NoWrap);
        d->painter->drawText(box, str, opt);
    }
    RecordText(d, rc->left, rc->top, used.toAlignedRect(), bytes);
    return height;
}

/* TabbedTextOutA: text with tabs expanded to stops: no stops = every 8 average character
 * widths; one stop = every that many units; several = those positions (from nTabOrigin);
 * a tab past the last stop is dropped.  Each run is one TEXT entry in the drawing record.
 * Returns the extent (width low word, height high word). */
LONG TabbedTextOutA(HDC h, int x, int y, LPCSTR s, int c, int nTabs, const INT *tabs, int origin)
{
    QvDC *d = QvD(h);
    if (!d || (!s && c > 0))
        return 0;
    QFontMetricsF fm(DcFont(d), QvMeasureDevice(d));
    int every = 0;
    if (nTabs <= 0 || !tabs)
        every = 8 * (int)std::lround(QvFontAveWidth(DcFont(d), QvMeasureDevice(d)));
    else if (nTabs == 1)
        every = tabs[0];
    int hgt = (int)(std::ceil(fm.ascent()) + std::ceil(fm.descent()));
    UINT keepAlign = d->st.align;
    d->st.align = (d->st.align & ~(TA_CENTER | TA_UPDATECP));
    int cx = x;
    int start = 0;
    for (int i = 0; i <= c; i++) {
        if (i < c && s[i] != '\t')
            continue;
        std::string run(s + start, i - start);
        if (!run.empty()) {
            QRect cell = DrawRun(d, cx, y, QvFromAnsi(run.data(), (int)run.size()), nullptr);
            RecordText(d, cx, y, cell, run);
            cx += cell.width();
        }
        if (i < c) {
            int rel = cx - origin;
            if (every > 0)
                cx = origin + (rel / every + 1) * every;
            else {
                int k = 0;
                while (k < nTabs && std::abs(tabs[k]) <= rel)
                    k++;
                if (k < nTabs)
                    cx = origin + std::abs(tabs[k]);
            }
        }
        start = i + 1;
    }
    d->st.align = keepAlign;
    return MAKELONG(cx - x, hgt);
}

/* A brush handle may be a system colour index + 1, as Windows allows. */
static bool BrushColor(HBRUSH hbr, QColor *c, COLORREF *ref)
{
    uintptr_t v = (uintptr_t)hbr;
    if (v > 0 && v <= 32) {
        *ref = GetSysColor((int)v - 1);
        *c = QvColor(*ref);
        return true;
    }
    QvGdiObj *o = QvG(hbr);
    if (!o || o->kind != QVG_BRUSH || o->null)
        return false;
    *ref = o->color;
    *c = QvColor(o->color);
    return true;
}

/* FillRect: fills left..right-1, top..bottom-1 with the brush (not the selected one). */
int FillRect(HDC h, const RECT *rc, HBRUSH hbr)
{
    QvDC *d = QvD(h);
    QColor col;
    COLORREF ref;
    if (!d || !rc || !BrushColor(hbr, &col, &ref))
        return 0;
    if (d->painter && d->painter->isActive() && !IsRectEmpty(rc)) { /* an inverted rectangle fills nothing */
        QvApplyState(d);
        d->painter->fillRect(QRect(rc->left, rc->top, rc->right - rc->left, rc->bottom - rc->top), col);
    }
    RecordShape(d, QV_DRAW_FILL, *rc, ref);
    return 1;
}

/* FrameRect: a one-unit border inside the rectangle in the brush's colour. */
int FrameRect(HDC h, const RECT *rc, HBRUSH hbr)
{
    QvDC *d = QvD(h);
    QColor col;
    COLORREF ref;
    if (!d || !rc || !BrushColor(hbr, &col, &ref))
        return 0;
    if (d->painter && d->painter->isActive() && !IsRectEmpty(rc)) {
        QvApplyState(d);
        QRect r(rc->left, rc->top, rc->right - rc->left, rc->bottom - rc->top);
        d->painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), col);
        d->painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), col);
        d->painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), col);
        d->painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), col);
    }
    RecordShape(d, QV_DRAW_RECT, *rc, ref);
    return 1;
}

/* The selected pen as Qt draws it.  A broken style takes the lengths of dashes, dots and
 * gaps Windows draws a one-unit pen with (in units); a wider pen is solid. */
static QPen DcPen(QvDC *d)
{
    QvGdiObj *p = QvG(d->st.pen);
    if (!p || p->null)
        return QPen(Qt::NoPen);
    QPen pen(QvColor(p->color));
    pen.setWidth(std::max(1, p->penWidth));
    if (p->penWidth <= 1) {
        switch (p->penStyle) {
        case PS_DASH: pen.setDashPattern({18, 6}); break;
        case PS_DOT: pen.setDashPattern({3, 3}); break;
        case PS_DASHDOT: pen.setDashPattern({9, 6, 3, 6}); break;
        case PS_DASHDOTDOT: pen.setDashPattern({9, 3, 3, 3, 3, 3}); break;
        }
    }
    return pen;
}

/* Rectangle: outlined with the selected pen, filled with the selected brush. */
BOOL Rectangle(HDC h, int l, int t, int r, int b)
{
    QvDC *d = QvD(h);
    if (!d)
        return FALSE;
    QvGdiObj *br = QvG(d->st.brush);
    if (d->painter && d->painter->isActive()) {
        QvApplyState(d);
        if (br && !br->null)
            d->painter->fillRect(QRect(l, t, r - l, b - t), QvColor(br->color));
        d->painter->setPen(DcPen(d));
        d->painter->setBrush(Qt::NoBrush);
        d->painter->drawRect(QRect(l, t, r - l - 1, b - t - 1));
    }
    QvGdiObj *pen = QvG(d->st.pen);
    RecordShape(d, QV_DRAW_RECT, RECT{l, t, r, b}, pen ? pen->color : 0);
    return TRUE;
}

/* MoveToEx: sets the current position, returning the old one in *old when given. */
BOOL MoveToEx(HDC h, int x, int y, LPPOINT old)
{
    QvDC *d = QvD(h);
    if (!d)
        return FALSE;
    if (old)
        old->x = d->st.cur.x(), old->y = d->st.cur.y();
    d->st.cur = QPoint(x, y);
    return TRUE;
}

/* LineTo: from the current position to (x, y), excluding the end point; moves there. */
BOOL LineTo(HDC h, int x, int y)
{
    QvDC *d = QvD(h);
    if (!d)
        return FALSE;
    QPoint from = d->st.cur;
    if (d->painter && d->painter->isActive()) {
        QvApplyState(d);
        d->painter->setPen(DcPen(d));
        d->painter->drawLine(from, QPoint(x, y));
    }
    QvGdiObj *pen = QvG(d->st.pen);
    RecordShape(d, QV_DRAW_LINE, RECT{from.x(), from.y(), x, y}, pen ? pen->color : 0);
    d->st.cur = QPoint(x, y);
    return TRUE;
}

/* BitBlt (SRCCOPY): copies from a memory DC's selected bitmap. */
BOOL BitBlt(HDC h, int x, int y, int cx, int cy, HDC src, int x1, int y1, DWORD)
{
    QvDC *d = QvD(h), *s = QvD(src);
    if (!d || !s)
        return FALSE;
    QvGdiObj *bmp = QvG(s->st.bitmap);
    if (!bmp)
        return FALSE;
    if (d->painter && d->painter->isActive()) {
        QvApplyState(d);
        d->painter->drawImage(QPoint(x, y), bmp->image, QRect(x1, y1, cx, cy));
    }
    return TRUE;
}

/* StretchBlt (SRCCOPY): copies a rectangle of a memory DC's selected bitmap into a
 * rectangle of another size, stretched or compressed; in HALFTONE mode the pixels that make
 * one are averaged (smooth), in the other modes the nearest is taken.  Differences: no
 * mirroring (negative sizes fail) and only SRCCOPY. */
BOOL StretchBlt(HDC h, int x, int y, int cx, int cy, HDC src, int x1, int y1, int cx1, int cy1, DWORD)
{
    QvDC *d = QvD(h), *s = QvD(src);
    if (!d || !s || cx < 0 || cy < 0 || cx1 < 0 || cy1 < 0)
        return FALSE;
    QvGdiObj *bmp = QvG(s->st.bitmap);
    if (!bmp)
        return FALSE;
    if (d->painter && d->painter->isActive()) {
        QvApplyState(d);
        d->painter->save();
        d->painter->setRenderHint(QPainter::SmoothPixmapTransform, d->st.stretchMode == HALFTONE);
        d->painter->drawImage(QRect(x, y, cx, cy), bmp->image, QRect(x1, y1, cx1, cy1));
        d->painter->restore();
    }
    return TRUE;
}

/* SetStretchBltMode: BLACKONWHITE, WHITEONBLACK, COLORONCOLOR or HALFTONE; returns the
 * previous mode, 0 on error. */
int SetStretchBltMode(HDC h, int mode)
{
    QvDC *d = QvD(h);
    if (!d || mode < BLACKONWHITE || mode > HALFTONE)
        return 0;
    int old = d->st.stretchMode;
    d->st.stretchMode = mode;
    return old;
}

/* SetBrushOrgEx: the brush origin, kept and returned (solid brushes, the only ones here,
 * look the same from any origin). */
BOOL SetBrushOrgEx(HDC h, int x, int y, LPPOINT old)
{
    QvDC *d = QvD(h);
    if (!d)
        return FALSE;
    if (old)
        old->x = d->st.brushOrg.x(), old->y = d->st.brushOrg.y();
    d->st.brushOrg = QPoint(x, y);
    return TRUE;
}

/* DrawIcon: draws an icon or bitmap handle at its own size. */
BOOL DrawIcon(HDC h, int x, int y, HICON ic)
{
    QvDC *d = QvD(h);
    QvGdiObj *o = QvG(ic);
    if (!d || !o || o->image.isNull())
        return FALSE;
    if (d->painter && d->painter->isActive()) {
        QvApplyState(d);
        d->painter->drawImage(QPoint(x, y), o->image);
    }
    if (g_qvRecording) {
        QvDrawOp op{};
        op.kind = QV_DRAW_ICON;
        op.hwnd = d->wnd ? QvH(d->wnd) : nullptr;
        op.x = x, op.y = y;
        op.imageList = -1;
        op.image = -1;
        QvRecord(op);
    }
    return TRUE;
}
