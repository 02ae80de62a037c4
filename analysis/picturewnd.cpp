/* picturewnd.cpp - the picture of a view in memory (a DIB section in a memory DC), and the
 * Deck Information window's picture control that paints the current view's picture
 * through it and gives a screen reader the picture's figures as text. */
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "accessible.h"
#include "analysis/deckstats.h"
#include "analysis/picture.h"
#include "analysis/reports.h"
#include "common/globals.h"
#include "resource.h"

int BeginPictureBitmap(PictureBitmap *p, HDC hdcLike, int w, int h)
{
    memset(p, 0, sizeof *p);
    if (w < 1 || h < 1)
        return 0;
    p->hdc = CreateCompatibleDC(hdcLike);
    if (!p->hdc)
        return 0;
    BITMAPINFO bmi;
    memset(&bmi, 0, sizeof bmi);
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = w;
    bmi.bmiHeader.biHeight = -h;   /* rows top-down */
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void *pvBits = NULL;
    p->hbm = CreateDIBSection(p->hdc, &bmi, DIB_RGB_COLORS, &pvBits, NULL, 0);
    if (!p->hbm || !pvBits) {
        if (p->hbm)
            DeleteObject(p->hbm);
        DeleteDC(p->hdc);
        memset(p, 0, sizeof *p);
        return 0;
    }
    p->hbmOld = SelectObject(p->hdc, p->hbm);
    p->pBits = (const unsigned char *)pvBits;
    p->w = w;
    p->h = h;
    return 1;
}

void EndPictureBitmap(PictureBitmap *p)
{
    if (!p->hdc)
        return;
    SelectObject(p->hdc, p->hbmOld);
    DeleteObject(p->hbm);
    DeleteDC(p->hdc);
    memset(p, 0, sizeof *p);
}

/* ---- the control --------------------------------------------------------------------- */

#define PICTURE_CLASS "QuorvalinPicture"

/* The size the picture of view is drawn at for a client of cx x cy in font hfont: the
 * client's own, or, when that is smaller than the picture's least size either way, the
 * client's scaled up by one factor until it holds that size (the picture then shrinks to
 * the client, whole). */
static void PictureDrawSize(const DeckInfoPicture *pic, HDC hdc, HFONT hfont, int cx, int cy, int *pw, int *ph)
{
    *pw = cx;
    *ph = cy;
    if (!pic || cx < 1 || cy < 1)
        return;
    HGDIOBJ old = hfont ? SelectObject(hdc, hfont) : NULL;
    TEXTMETRICA tm;
    memset(&tm, 0, sizeof tm);
    GetTextMetricsA(hdc, &tm);
    if (old)
        SelectObject(hdc, old);
    double k = 1.0;
    double kw = (double)(pic->nMinLinesWide * tm.tmHeight) / cx, kh = (double)(pic->nMinLinesHigh * tm.tmHeight) / cy;
    if (kw > k)
        k = kw;
    if (kh > k)
        k = kh;
    *pw = (int)(cx * k + 0.5);
    *ph = (int)(cy * k + 0.5);
}

/* WM_PAINT: the picture drawn whole in a bitmap (of the client's size, or larger and made
 * smaller), then copied, so that nothing flickers. */
static void OnPicturePaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (!hdc)
        return;
    RECT rc;
    GetClientRect(hwnd, &rc);
    const DeckInfoView *view = FindDeckInfoView(g_idStatsView);
    const DeckInfoPicture *picture = view ? view->pPicture : NULL;
    HFONT hfont = (HFONT)GetWindowLongPtrA(hwnd, GWLP_USERDATA);
    int w, h;
    PictureDrawSize(picture, hdc, hfont, rc.right, rc.bottom, &w, &h);
    PictureBitmap pic;
    if (BeginPictureBitmap(&pic, hdc, w, h)) {
        HGDIOBJ hfontOld = hfont ? SelectObject(pic.hdc, hfont) : NULL;
        RECT rcPic = {0, 0, w, h};
        if (picture) {
            picture->pfnPaint(pic.hdc, &rcPic);
        } else {
            HBRUSH white = (HBRUSH)GetStockObject(WHITE_BRUSH);
            FillRect(pic.hdc, &rcPic, white);
        }
        if (w == rc.right && h == rc.bottom) {
            BitBlt(hdc, 0, 0, w, h, pic.hdc, 0, 0, SRCCOPY);
        } else {
            SetStretchBltMode(hdc, HALFTONE);
            SetBrushOrgEx(hdc, 0, 0, NULL);   /* as HALFTONE asks */
            StretchBlt(hdc, 0, 0, rc.right, rc.bottom, pic.hdc, 0, 0, w, h, SRCCOPY);
        }
        if (hfontOld)
            SelectObject(pic.hdc, hfontOld);
        EndPictureBitmap(&pic);
    }
    EndPaint(hwnd, &ps);
}

/* ---- what a screen reader reads ----------------------------------------------------- */

/* The picture's figures as a screen reader reads them: the lines of the view's report after
 * its title, each with its runs of blanks made one; made once per refresh. */
static std::vector<std::string> s_accLines;
static bool s_fAccLinesMade = false;

static const std::vector<std::string> &AccessibleLines(void)
{
    if (s_fAccLinesMade)
        return s_accLines;
    s_accLines.clear();
    std::string report;
    AppendViewReport(&report, g_idStatsView);
    size_t start = report.find('\n');   /* after the title */
    while (start != std::string::npos && start < report.size()) {
        size_t end = report.find('\n', start + 1);
        std::string line, raw = report.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
        for (char c : raw)
            if (c != ' ' || (!line.empty() && line.back() != ' '))
                line += c;
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        if (!line.empty())
            s_accLines.push_back(line);
        start = end;
    }
    s_fAccLinesMade = true;
    return s_accLines;
}

/* WM_QV_ACCQUERY: a pane of text fields, the report's lines, each as large as the picture
 * (the lines are what the bars and curves show, not one part of them). */
static LRESULT OnPictureAccQuery(HWND hwnd, WPARAM what, LPARAM lParam)
{
    const DeckInfoView *view = FindDeckInfoView(g_idStatsView);
    if (!view || !view->pPicture)
        return DefWindowProcA(hwnd, WM_QV_ACCQUERY, what, lParam);
    const std::vector<std::string> &lines = AccessibleLines();
    switch (what) {
    case QVACC_COUNT:
        return (LRESULT)lines.size();
    case QVACC_ROLE:
        return ROLE_SYSTEM_PANE;
    case QVACC_FOCUS:
    case QVACC_HITTEST:
        return -1;
    case QVACC_ITEM: {
        QVACCITEM *it = (QVACCITEM *)lParam;
        if (!it || it->iItem < 0 || it->iItem >= (int)lines.size())
            return FALSE;
        if (it->pszName && it->cchName > 0)
            snprintf(it->pszName, (size_t)it->cchName, "%s", lines[(size_t)it->iItem].c_str());
        it->dwRole = ROLE_SYSTEM_STATICTEXT;
        it->dwState = 0;
        GetClientRect(hwnd, &it->rcItem);
        return TRUE;
    }
    }
    return DefWindowProcA(hwnd, WM_QV_ACCQUERY, what, lParam);
}

void PictureChanged(HWND hPicture)
{
    s_fAccLinesMade = false;
    s_accLines.clear();
    InvalidateRect(hPicture, NULL, FALSE);
    NotifyWinEvent(EVENT_OBJECT_REORDER, hPicture, OBJID_CLIENT, CHILDID_SELF);
}

static LRESULT CALLBACK PictureWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_QV_ACCQUERY:
        return OnPictureAccQuery(hwnd, wParam, lParam);
    case WM_PAINT:
        OnPicturePaint(hwnd);
        return 0;
    case WM_ERASEBKGND:
        return 1;   /* the paint covers every pixel */
    case WM_SETFONT:
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, (LONG_PTR)wParam);
        if (LOWORD(lParam))
            InvalidateRect(hwnd, NULL, FALSE);
        return 0;
    case WM_GETFONT:
        return GetWindowLongPtrA(hwnd, GWLP_USERDATA);
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

HWND CreatePictureControl(HWND hDlg)
{
    HINSTANCE hInst = GetModuleHandleA(NULL);
    WNDCLASSEXA wc;
    memset(&wc, 0, sizeof wc);
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = PictureWndProc;
    wc.hInstance = hInst;
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.lpszClassName = PICTURE_CLASS;
    RegisterClassExA(&wc);   /* fails harmlessly once the class is there */
    return CreateWindowExA(0, PICTURE_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hDlg,
                           (HMENU)(INT_PTR)IDC_DECKINFO_PICTURE, hInst, NULL);
}
