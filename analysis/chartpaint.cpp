/* chartpaint.cpp - the picture of the Deck Charts view, drawn with GDI calls only: the
 * destiny bars of each side, one bar per side split by card type, and a line per card type
 * of the chance to draw one of its cards, with their axes, ticks and labels and one legend
 * of the types, laid out from the font's height so that nothing is cut off or covered down
 * to a picture of 20 x 15 lines of its font (300 x 225 pixels in the list font).  Light side bars are white and dark side bars shaded, as the
 * card list shows the two sides; the types take the card list's colours. */
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include "analysis/deckstats.h"
#include "common/cardcolors.h"
#include "common/globals.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kAxis = RGB(96, 96, 96);
const COLORREF kGrid = RGB(224, 224, 224);

/* What every part of the picture draws with: the DC, the font's height and spacing. */
struct Canvas {
    HDC hdc;
    int th;    /* the font's line height */
    int gap;   /* a small space */
    COLORREF shade;   /* the dark side's colour */
};

int TextWidth(const Canvas &cv, const char *s)
{
    SIZE sz = {0, 0};
    GetTextExtentPoint32A(cv.hdc, s, (int)strlen(s), &sz);
    return (int)sz.cx;
}

void Fill(const Canvas &cv, int l, int t, int r, int b, COLORREF color)
{
    if (r <= l || b <= t)
        return;
    RECT rc = {l, t, r, b};
    HBRUSH br = CreateSolidBrush(color);
    FillRect(cv.hdc, &rc, br);
    DeleteObject(br);
}

void Frame(const Canvas &cv, int l, int t, int r, int b, COLORREF color)
{
    if (r <= l || b <= t)
        return;
    RECT rc = {l, t, r, b};
    HBRUSH br = CreateSolidBrush(color);
    FrameRect(cv.hdc, &rc, br);
    DeleteObject(br);
}

/* A line from (x0, y0) to (x1, y1), the end point left out as LineTo does. */
void Line(const Canvas &cv, int x0, int y0, int x1, int y1, COLORREF color, int width = 1, int style = PS_SOLID)
{
    HPEN pen = CreatePen(style, width, color);
    HGDIOBJ old = SelectObject(cv.hdc, pen);
    MoveToEx(cv.hdc, x0, y0, NULL);
    LineTo(cv.hdc, x1, y1);
    SelectObject(cv.hdc, old);
    DeleteObject(pen);
}

/* Text with its reference point at (x, y) by align (TA_LEFT, TA_CENTER or TA_RIGHT, top). */
void Text(const Canvas &cv, int x, int y, const char *s, UINT align = TA_LEFT, COLORREF color = kBlack)
{
    SetTextAlign(cv.hdc, align | TA_TOP);
    SetTextColor(cv.hdc, color);
    TextOutA(cv.hdc, x, y, s, (int)strlen(s));
}

/* The colour of card type k in the charts: the card list's colour of the type, made lighter
 * for a type that shares it with a type before it (W with D, I with E, V with S), so that
 * every type the deck holds has a colour of its own. */
COLORREF TypeChartColor(int k)
{
    COLORREF base = TypeColor(TypeBrushIndex(kSummaryTypes[k]));
    for (int j = 0; j < k; j++)
        if (TypeColor(TypeBrushIndex(kSummaryTypes[j])) == base) {
            int r = GetRValue(base), g = GetGValue(base), b = GetBValue(base);
            return RGB(r + (255 - r) * 45 / 100, g + (255 - g) * 45 / 100, b + (255 - b) * 45 / 100);
        }
    return base;
}

/* True when text on colour c reads better in white than in black. */
bool IsDark(COLORREF c)
{
    return GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114 < 128000;
}

/* A step of 1, 2 or 5 times a power of ten that divides 0 ... maxValue into at most maxTicks
 * steps. */
long NiceStep(long maxValue, int maxTicks)
{
    if (maxTicks < 1)
        maxTicks = 1;
    for (long scale = 1;; scale *= 10)
        for (long m : {1L, 2L, 5L})
            if (maxValue <= m * scale * maxTicks || scale > 100000000L)
                return m * scale;
}

/* The count label of a bar: where it goes and its text. */
struct Label {
    char text[24];
    int x, w;     /* centre and width */
    int y;        /* top */
};

/* Places labels left to right, each at its own y or as many lines above it as it takes to
 * touch no label placed before it.  Returns the most lines any label was raised. */
int PlaceLabels(std::vector<Label> &labels, int th)
{
    int most = 0;
    for (size_t i = 0; i < labels.size(); i++) {
        int raised = 0;
        for (bool moved = true; moved;) {
            moved = false;
            for (size_t j = 0; j < i; j++) {
                const Label &a = labels[i], &b = labels[j];
                bool overX = a.x - a.w / 2 - 1 < b.x + (b.w + 1) / 2 && b.x - b.w / 2 - 1 < a.x + (a.w + 1) / 2;
                bool overY = a.y < b.y + th && b.y < a.y + th;
                if (overX && overY) {
                    labels[i].y = b.y - th;
                    raised++;
                    moved = true;
                }
            }
        }
        if (raised > most)
            most = raised;
    }
    return most;
}

/* ---- destiny ------------------------------------------------------------------------- */

/* The destiny panel in rc: a group of two bars (light, dark) per destiny, counts on top. */
void PaintDestiny(const Canvas &cv, const RECT &rc, const DeckCharts *c)
{
    const int th = cv.th, gap = cv.gap;
    Text(cv, rc.left, rc.top, "destiny");
    /* the sides' key, right of the title */
    const int sw = th * 2 / 3;
    int kx = rc.right - TextWidth(cv, "dark side");
    Fill(cv, kx - gap - sw, rc.top + (th - sw) / 2, kx - gap, rc.top + (th - sw) / 2 + sw, cv.shade);
    Frame(cv, kx - gap - sw, rc.top + (th - sw) / 2, kx - gap, rc.top + (th - sw) / 2 + sw, kBlack);
    Text(cv, kx, rc.top, "dark side");
    kx -= gap + sw + 2 * gap + TextWidth(cv, "light side");
    Frame(cv, kx - gap - sw, rc.top + (th - sw) / 2, kx - gap, rc.top + (th - sw) / 2 + sw, kBlack);
    Text(cv, kx, rc.top, "light side");

    long maxCount = 1;
    for (int s = 0; s < 2; s++)
        for (int k = 0; k < CHART_DESTINIES; k++)
            if (c->destiny[s][k] > maxCount)
                maxCount = c->destiny[s][k];

    /* the bars' places across: they depend on the width alone */
    char maxText[24];
    const int xLabelsH = th + gap / 2;
    int plotBottom = rc.bottom - xLabelsH;
    int headLines = 1;
    for (int pass = 0; pass < 2; pass++) {
        int plotTop = rc.top + th + gap + headLines * th;
        int plotH = plotBottom - plotTop;
        if (plotH < 1)
            plotH = 1;
        long step = NiceStep(maxCount, plotH / (th + gap));
        long axisMax = (maxCount + step - 1) / step * step;
        snprintf(maxText, sizeof maxText, "%ld", axisMax);
        int plotLeft = rc.left + TextWidth(cv, maxText) + 2 * gap;
        int plotW = rc.right - gap - plotLeft;
        int groupW = plotW / CHART_DESTINIES;
        int barW = groupW * 7 / 20;
        if (barW < 1)
            barW = 1;
        std::vector<Label> labels;
        auto barTop = [&](long n) {
            return n <= 0 ? plotBottom : plotBottom - (int)((double)n / (double)axisMax * plotH + 0.5);
        };
        for (int k = 0; k < CHART_DESTINIES; k++) {
            int gx = plotLeft + k * groupW + (groupW - 2 * barW) / 2;
            for (int s = 0; s < 2; s++) {
                long n = c->destiny[s][k];
                if (n == 0)
                    continue;
                Label l;
                snprintf(l.text, sizeof l.text, "%ld", n);
                l.w = TextWidth(cv, l.text);
                l.x = gx + s * barW + barW / 2;
                if (l.x - l.w / 2 <= plotLeft)
                    l.x = plotLeft + 1 + l.w / 2;   /* clear of the value axis */
                if (l.x + (l.w + 1) / 2 > rc.right)
                    l.x = rc.right - (l.w + 1) / 2;
                l.y = barTop(n) - th;
                labels.push_back(l);
            }
        }
        int raised = PlaceLabels(labels, th);
        if (pass == 0 && raised + 1 > headLines) {
            headLines = raised + 1;
            continue;   /* room for the raised labels above the highest bar, then lay out again */
        }
        /* the grid and the value axis, from the top down: a value whose label would touch
           the one above it goes without */
        int labelBottom = INT_MIN;
        for (long v = axisMax; v >= 0; v -= step) {
            int y = plotBottom - (int)((double)v / (double)axisMax * plotH + 0.5);
            if (v > 0)
                Line(cv, plotLeft + 1, y, plotLeft + plotW, y, kGrid);
            char t[24];
            snprintf(t, sizeof t, "%ld", v);
            Line(cv, plotLeft - gap / 2 - 1, y, plotLeft, y, kAxis);
            int ty = y - th / 2;
            if (ty + th > plotBottom + xLabelsH)
                ty = plotBottom + xLabelsH - th;
            if (ty >= labelBottom) {
                Text(cv, plotLeft - gap, ty, t, TA_RIGHT, kAxis);
                labelBottom = ty + th;
            }
        }
        /* the bars and the destinies under them */
        for (int k = 0; k < CHART_DESTINIES; k++) {
            int gx = plotLeft + k * groupW + (groupW - 2 * barW) / 2;
            for (int s = 0; s < 2; s++) {
                long n = c->destiny[s][k];
                if (n <= 0)
                    continue;
                int x = gx + s * barW;
                Fill(cv, x, barTop(n), x + barW, plotBottom, s == 0 ? kWhite : cv.shade);
                Frame(cv, x, barTop(n), x + barW, plotBottom, kBlack);
            }
            char t[8] = "other";
            if (k < CHART_DESTINY_OTHER)
                t[0] = (char)('0' + k), t[1] = '\0';
            Text(cv, plotLeft + k * groupW + groupW / 2, plotBottom + gap / 2, t, TA_CENTER);
        }
        Line(cv, plotLeft, plotTop - th / 2, plotLeft, plotBottom, kAxis);
        Line(cv, plotLeft, plotBottom, plotLeft + plotW, plotBottom, kAxis);
        for (const Label &l : labels)
            if (l.y >= rc.top + th)
                Text(cv, l.x, l.y, l.text, TA_CENTER);
        break;
    }
}

/* ---- types --------------------------------------------------------------------------- */

/* The types panel in rc: a bar per side split by card type in the type order, the count of
 * each type inside its part where it fits, the side's total behind the bar. */
void PaintTypes(const Canvas &cv, const RECT &rc, const DeckCharts *c, const int order[SUMMARY_TYPE_COUNT],
                bool fTitle)
{
    const int th = cv.th, gap = cv.gap;
    if (fTitle)
        Text(cv, rc.left, rc.top, "card types");
    const int top = fTitle ? rc.top + th + gap / 2 : rc.top;
    static const char *const kSides[2] = {"light", "dark"};
    long total[2] = {0, 0};
    for (int s = 0; s < 2; s++)
        for (int k = 0; k < SUMMARY_TYPE_COUNT; k++)
            if (c->types[s][k] > 0)
                total[s] += c->types[s][k];
    long scale = total[0] > total[1] ? total[0] : total[1];
    char t[24];
    snprintf(t, sizeof t, "%ld", scale);
    int nameW = TextWidth(cv, kSides[0]) > TextWidth(cv, kSides[1]) ? TextWidth(cv, kSides[0]) : TextWidth(cv, kSides[1]);
    int x0 = rc.left + nameW + gap;
    int barMax = rc.right - x0 - gap - TextWidth(cv, t);
    if (barMax < 1)
        barMax = 1;
    for (int s = 0; s < 2; s++) {
        int y = top + s * (th + gap / 2);
        Text(cv, rc.left, y, kSides[s]);
        long cum = 0;
        int xPrev = x0;
        for (int i = 0; i < SUMMARY_TYPE_COUNT; i++) {
            int k = order[i];
            long n = c->types[s][k];
            if (n <= 0)
                continue;
            cum += n;
            int x = x0 + (int)((double)cum / (double)(scale > 0 ? scale : 1) * barMax + 0.5);
            COLORREF color = TypeChartColor(k);
            Fill(cv, xPrev, y + 1, x, y + th - 1, color);
            snprintf(t, sizeof t, "%ld", n);
            if (TextWidth(cv, t) + 4 <= x - xPrev)
                Text(cv, (xPrev + x) / 2, y, t, TA_CENTER, IsDark(color) ? kWhite : kBlack);
            xPrev = x;
        }
        if (xPrev > x0)
            Frame(cv, x0, y + 1, xPrev, y + th - 1, kBlack);
        snprintf(t, sizeof t, "%ld", total[s]);
        Text(cv, xPrev + gap, y, t);
    }
}

/* ---- the chance to draw a type ------------------------------------------------------- */

/* The draw odds panel in rc: per card type the deck holds a line through its chance of at
 * least one card among the first n drawn, n = 1 ... CHART_DRAWS. */
void PaintOdds(const Canvas &cv, const RECT &rc, const DeckCharts *c, const int order[SUMMARY_TYPE_COUNT])
{
    const int th = cv.th, gap = cv.gap;
    Text(cv, rc.left, rc.top, "chance of at least one in the first n cards");
    int plotLeft = rc.left + TextWidth(cv, "100%") + 2 * gap;
    int plotRight = rc.right - gap;
    int plotTop = rc.top + th + gap + th / 2;
    int plotBottom = rc.bottom - th - gap / 2;
    int plotW = plotRight - plotLeft, plotH = plotBottom - plotTop;
    if (plotW < 1 || plotH < 1)
        return;
    /* per cent ticks: as many quarters as fit */
    int quarters = plotH >= 4 * (th + gap) ? 1 : plotH >= 2 * (th + gap) ? 2 : 4;
    int labelBottom = INT_MIN;
    for (int q = 4; q >= 0; q -= quarters) {
        int y = plotBottom - plotH * q / 4;
        if (q > 0)
            Line(cv, plotLeft + 1, y, plotRight + 1, y, kGrid);
        Line(cv, plotLeft - gap / 2 - 1, y, plotLeft, y, kAxis);
        char t[16];
        snprintf(t, sizeof t, "%d%%", q * 25);
        int ty = y - th / 2;
        if (ty < plotTop - th / 2 - gap)
            ty = plotTop - th / 2 - gap;
        if (ty + th > rc.bottom)
            ty = rc.bottom - th;
        if (ty >= labelBottom) {   /* none on the one above it */
            Text(cv, plotLeft - gap, ty, t, TA_RIGHT, kAxis);
            labelBottom = ty + th;
        }
    }
    /* n in the middle of the n-th of CHART_DRAWS equal steps across */
    auto xOf = [&](int n) { return plotLeft + (int)((n - 0.5) / CHART_DRAWS * plotW + 0.5); };
    auto yOf = [&](int perMille) {
        if (perMille < 0)
            perMille = 0;
        if (perMille > 1000)
            perMille = 1000;
        return plotBottom - (int)((double)perMille / 1000.0 * plotH + 0.5);
    };
    /* the cards drawn: every label that keeps its distance, 1 and 16 among them */
    int every = 1;
    while (every < 8 && (TextWidth(cv, "16") + gap) * CHART_DRAWS / every > plotW)
        every *= 2;
    for (int n = 1; n <= CHART_DRAWS; n++) {
        Line(cv, xOf(n), plotBottom, xOf(n), plotBottom + gap / 2 + 1, kAxis);
        if (n == 1 || n % every == 0) {
            char t[16];
            snprintf(t, sizeof t, "%d", n);
            Text(cv, xOf(n), plotBottom + gap / 2, t, TA_CENTER, kAxis);
        }
    }
    /* the opening hand */
    Line(cv, xOf(HAND_CARDS), plotTop, xOf(HAND_CARDS), plotBottom, kAxis, 1, PS_DOT);
    Line(cv, plotLeft, plotTop - th / 2, plotLeft, plotBottom, kAxis);
    Line(cv, plotLeft, plotBottom, plotRight + 1, plotBottom, kAxis);
    for (int i = 0; i < SUMMARY_TYPE_COUNT; i++) {
        int k = order[i];
        if (c->typeTotal[k] < 1)
            continue;
        HPEN pen = CreatePen(PS_SOLID, 2, TypeChartColor(k));
        HGDIOBJ old = SelectObject(cv.hdc, pen);
        int points = 0;
        for (int n = 1; n <= CHART_DRAWS; n++) {
            int v = c->odds[k][n - 1];
            if (v == NO_CHANCE)
                break;
            if (points++ == 0)
                MoveToEx(cv.hdc, xOf(n), yOf(v), NULL);
            else
                LineTo(cv.hdc, xOf(n), yOf(v));
        }
        SelectObject(cv.hdc, old);
        DeleteObject(pen);
        if (points == 1)   /* a deck of one card: its one chance as a dot */
            Fill(cv, xOf(1) - 2, yOf(c->odds[k][0]) - 2, xOf(1) + 2, yOf(c->odds[k][0]) + 2, TypeChartColor(k));
    }
}

/* ---- the legend and the layout ------------------------------------------------------- */

/* The legend's entries: the types the deck holds on either side, in the type order. */
std::vector<int> LegendTypes(const DeckCharts *c, const int order[SUMMARY_TYPE_COUNT])
{
    std::vector<int> types;
    for (int i = 0; i < SUMMARY_TYPE_COUNT; i++) {
        int k = order[i];
        if (c->types[0][k] > 0 || c->types[1][k] > 0 || c->typeTotal[k] > 0)
            types.push_back(k);
    }
    return types;
}

/* Lays the legend out in rows of width w (or paints it from (x, y) when fPaint); returns
 * the rows it takes. */
int LegendRows(const Canvas &cv, const std::vector<int> &types, int x, int y, int w, bool fPaint)
{
    const int th = cv.th, gap = cv.gap, sw = th * 2 / 3;
    int rows = types.empty() ? 0 : 1, cx = 0;
    for (int k : types) {
        int entry = sw + gap + TextWidth(cv, kSummaryTypeNames[k]);
        if (cx > 0 && cx + entry > w) {
            rows++;
            cx = 0;
        }
        if (fPaint) {
            int ex = x + cx, ey = y + (rows - 1) * th;
            Fill(cv, ex, ey + (th - sw) / 2, ex + sw, ey + (th - sw) / 2 + sw, TypeChartColor(k));
            Frame(cv, ex, ey + (th - sw) / 2, ex + sw, ey + (th - sw) / 2 + sw, kBlack);
            Text(cv, ex + sw + gap, ey, kSummaryTypeNames[k]);
        }
        cx += entry + 3 * gap;
    }
    return rows;
}

} // namespace

void PaintDeckCharts(HDC hdc, const RECT *prc)
{
    const DeckCharts *c = ShownDeckCharts();
    RECT rc = *prc;
    int saved = SaveDC(hdc);
    IntersectClipRect(hdc, rc.left, rc.top, rc.right, rc.bottom);
    SetBkMode(hdc, TRANSPARENT);
    TEXTMETRICA tm;
    memset(&tm, 0, sizeof tm);
    GetTextMetricsA(hdc, &tm);
    Canvas cv = {hdc, tm.tmHeight > 0 ? (int)tm.tmHeight : 1, 0, DarkSideShade(hdc)};
    cv.gap = cv.th / 4 > 2 ? cv.th / 4 : 2;
    Fill(cv, rc.left, rc.top, rc.right, rc.bottom, kWhite);
    if (c->T < 1) {
        Text(cv, (rc.left + rc.right) / 2, (rc.top + rc.bottom - cv.th) / 2, "no cards", TA_CENTER);
        RestoreDC(hdc, saved);
        return;
    }
    const int th = cv.th, gap = cv.gap;
    InflateRect(&rc, -gap, -gap);
    int order[SUMMARY_TYPE_COUNT];
    ChartTypeOrder(order);
    std::vector<int> legend = LegendTypes(c, order);

    /* wide pictures: destiny on the left, the rest on the right; else one above the other */
    int w = rc.right - rc.left, h = rc.bottom - rc.top;
    RECT rcDestiny = rc, rcRest = rc;
    bool fSideBySide = w >= 2 * h;
    if (fSideBySide) {
        rcDestiny.right = rc.left + w * 9 / 20;
        rcRest.left = rcDestiny.right + th;
    }
    int legendH = LegendRows(cv, legend, 0, 0, rcRest.right - rcRest.left, false) * th;
    int oddsFixed = th + gap + th / 2 + th + gap / 2;
    int destinyFixed = th + gap + th + th + gap / 2;
    /* the plots share what the rest leaves; where that is little, the types go without
       their title and the parts closer together */
    auto roomLeft = [&](int pad, bool fTypesTitle) {
        int typesH = (fTypesTitle ? th + gap / 2 : 0) + 2 * (th + gap / 2);
        int room = (rcRest.bottom - rcRest.top) - typesH - oddsFixed - legendH - 2 * pad;
        if (!fSideBySide)
            room -= destinyFixed + pad;
        return room;
    };
    bool fRoomy = roomLeft(th / 2, true) >= 6 * th;
    int pad = fRoomy ? th / 2 : gap;
    int typesH = (fRoomy ? th + gap / 2 : 0) + 2 * (th + gap / 2);
    int room = roomLeft(pad, fRoomy);
    if (room < 2 * th)
        room = 2 * th;
    int oddsPlot = fSideBySide ? room : room * 11 / 20;
    if (!fSideBySide) {
        rcDestiny.bottom = rc.top + destinyFixed + (room - oddsPlot);
        rcRest.top = rcDestiny.bottom + pad;
    }
    RECT rcTypes = rcRest, rcOdds = rcRest;
    rcTypes.bottom = rcTypes.top + typesH;
    rcOdds.top = rcTypes.bottom + pad;
    rcOdds.bottom = rcOdds.top + oddsFixed + oddsPlot;
    PaintDestiny(cv, rcDestiny, c);
    PaintTypes(cv, rcTypes, c, order, fRoomy);
    PaintOdds(cv, rcOdds, c, order);
    LegendRows(cv, legend, rcRest.left, rcOdds.bottom + pad, rcRest.right - rcRest.left, true);
    RestoreDC(hdc, saved);
}
