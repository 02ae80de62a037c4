/* gdi_test.cpp - painting and GDI: the drawing record of a WM_PAINT (text, fills, icons),
 * fonts from LOGFONTA, device caps, world transforms and DPtoLP, SaveDC/RestoreDC,
 * invalidation and ScrollWindow, the scroll bar and image lists from BMP strips. */
#include <cstdio>
#include "layer_fixture.h"

static HIMAGELIST g_paintList;
static LRESULT CALLBACK PaintProc(HWND h, UINT m, WPARAM wp, LPARAM lp)
{
    if (m == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        HBRUSH br = CreateSolidBrush(RGB(232, 232, 232));
        RECT r = {40, 17, 300, 33};
        FillRect(dc, &r, br);
        DeleteObject(br);
        HFONT f = CreateFontA(-13, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        HGDIOBJ old = SelectObject(dc, f);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(175, 0, 0));
        TextOutA(dc, 44, 17, "Corva \xB7 Drexa", 13);
        SetTextAlign(dc, TA_RIGHT);
        SetTextColor(dc, RGB(96, 96, 96));
        TextOutA(dc, 42, 17, "3", 1);
        SetTextAlign(dc, TA_LEFT);
        if (g_paintList)
            ImageList_Draw(g_paintList, 1, dc, 0, 17, ILD_NORMAL);
        SelectObject(dc, old);
        DeleteObject(f);
        EndPaint(h, &ps);
        return 0;
    }
    return DefWindowProcA(h, m, wp, lp);
}

/* Writes a 24-bit BMP strip of n 16x16 images: image k is filled with colour k, except the
 * top-left pixel of the strip (and every pixel of that colour) in magenta. */
static std::string WriteStrip(const char *name, int n)
{
    std::string path = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/" + name;
    int w = 16 * n, h = 16, row = (w * 3 + 3) & ~3;
    std::vector<unsigned char> px(row * h, 0);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            unsigned char *p = &px[(h - 1 - y) * row + x * 3];
            bool key = (x % 16 < 2 && y < 2);
            p[0] = key ? 255 : (unsigned char)(40 * (x / 16));
            p[1] = key ? 0 : 100;
            p[2] = key ? 255 : 50;
        }
    unsigned char hdr[54] = {'B', 'M'};
    auto put32 = [&](int off, uint32_t v) { for (int i = 0; i < 4; i++) hdr[off + i] = (unsigned char)(v >> (8 * i)); };
    put32(2, 54 + (uint32_t)px.size());
    put32(10, 54);
    put32(14, 40);
    put32(18, (uint32_t)w);
    put32(22, (uint32_t)h);
    hdr[26] = 1;
    hdr[28] = 24;
    put32(34, (uint32_t)px.size());
    FILE *f = fopen(path.c_str(), "wb");
    fwrite(hdr, 1, 54, f);
    fwrite(px.data(), 1, px.size(), f);
    fclose(f);
    return path;
}

class GdiTest : public LayerTest {
protected:
    HWND win = nullptr;
    void SetUp() override
    {
        LayerTest::SetUp();
        g_paintList = nullptr;
        WNDCLASSEXA wc = {sizeof wc, CS_HREDRAW | CS_VREDRAW, PaintProc, 0, 0, nullptr, nullptr, nullptr,
                          (HBRUSH)GetStockObject(WHITE_BRUSH), nullptr, "QvPaint", nullptr};
        RegisterClassExA(&wc);
        win = CreateWindowExA(0, "QvPaint", "P", WS_OVERLAPPEDWINDOW | WS_VSCROLL, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(win, nullptr);
    }
};

TEST_F(GdiTest, PaintIsRecordedWithColoursFontsAndIcons)
{
    std::string path = WriteStrip("qv_types.bmp", 4);
    g_paintList = ImageList_LoadImageA(nullptr, path.c_str(), 16, 0, CLR_NONE, IMAGE_BITMAP, LR_LOADFROMFILE | LR_LOADTRANSPARENT);
    ASSERT_NE(g_paintList, nullptr);
    QvStartDrawRecord();
    RECT upd = {0, 0, 200, 40};
    QvPaintNow(win, &upd);
    QvStopDrawRecord();
    std::vector<QvDrawOp> ops;
    for (const QvDrawOp &op : QvDrawRecord())
        if (op.hwnd == win)
            ops.push_back(op);
    ASSERT_EQ(ops.size(), 5u) << "background erase, fill, two texts, one icon";
    EXPECT_EQ(ops[0].kind, QV_DRAW_FILL);
    EXPECT_EQ(ops[0].color, RGB(255, 255, 255)) << "WM_ERASEBKGND with the class brush";
    EXPECT_EQ(ops[1].kind, QV_DRAW_FILL);
    EXPECT_EQ(ops[1].color, RGB(232, 232, 232));
    EXPECT_EQ(ops[1].rc.left, 40);
    EXPECT_EQ(ops[1].rc.bottom, 33);
    EXPECT_EQ(ops[2].kind, QV_DRAW_TEXT);
    EXPECT_EQ(ops[2].text, "Corva \xB7 Drexa");
    EXPECT_EQ(ops[2].x, 44);
    EXPECT_EQ(ops[2].y, 17);
    EXPECT_EQ(ops[2].color, RGB(175, 0, 0));
    EXPECT_EQ(ops[2].bkMode, TRANSPARENT);
    EXPECT_EQ(ops[2].fontFace, "Arial");
    EXPECT_EQ(ops[2].fontHeight, -13);
    EXPECT_EQ(ops[2].fontWeight, FW_BOLD);
    EXPECT_EQ(ops[3].text, "3");
    EXPECT_EQ(ops[3].align, (UINT)TA_RIGHT);
    EXPECT_EQ(ops[3].rc.right, 42) << "right-aligned text ends at x";
    EXPECT_EQ(ops[4].kind, QV_DRAW_ICON);
    EXPECT_EQ(ops[4].himl, g_paintList);
    EXPECT_EQ(ops[4].image, 1);
    EXPECT_EQ(ops[4].x, 0);
    EXPECT_EQ(ops[4].y, 17);
    /* the paint validated the window */
    RECT r;
    EXPECT_FALSE(GetUpdateRect(win, &r, FALSE));
}

TEST_F(GdiTest, ImageListsFromStrips)
{
    std::string path = WriteStrip("qv_rarity.bmp", 5);
    HIMAGELIST l = ImageList_LoadImageA(nullptr, path.c_str(), 16, 0, CLR_NONE, IMAGE_BITMAP, LR_LOADFROMFILE | LR_LOADTRANSPARENT);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(l), 5);
    int cx = 0, cy = 0;
    ImageList_GetIconSize(l, &cx, &cy);
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);
    HDC dc = GetDC(win);
    EXPECT_TRUE(ImageList_Draw(l, 4, dc, 0, 0, ILD_NORMAL));
    EXPECT_FALSE(ImageList_Draw(l, 5, dc, 0, 0, ILD_NORMAL));
    ReleaseDC(win, dc);
    EXPECT_TRUE(ImageList_Destroy(l));
    EXPECT_EQ(ImageList_GetImageCount(l), 0);
    EXPECT_EQ(ImageList_LoadImageA(nullptr, "/nonexistent/generic.bmp", 16, 0, CLR_NONE, IMAGE_BITMAP, LR_LOADFROMFILE), nullptr);
}

TEST_F(GdiTest, FontsResolveArialAndHonourHeightAndWidth)
{
    HDC dc = GetDC(win);
    TEXTMETRICA tm;
    /* the default font of a window DC is the bold system font, row height at most 17 */
    GetTextMetricsA(dc, &tm);
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    HFONT f = CreateFontA(-13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    SelectObject(dc, f);
    GetTextMetricsA(dc, &tm);
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 13) << "negative height = character height";
    EXPECT_EQ(tm.tmHeight, 15) << "Arial's 13-pixel cell, as on Windows";
    EXPECT_EQ(tm.tmAveCharWidth, 6);
    SIZE sz;
    GetTextExtentPoint32A(dc, "Wide", 4, &sz);
    EXPECT_EQ(sz.cy, tm.tmHeight);
    EXPECT_GT(sz.cx, 20);
    LONG natural = tm.tmAveCharWidth;
    HFONT narrow = CreateFontA(-26, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    SelectObject(dc, narrow);
    GetTextMetricsA(dc, &tm);
    EXPECT_NEAR(tm.tmAveCharWidth, 10, 1) << "width = average character width";
    (void)natural;
    HFONT cell = CreateFontA(20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    SelectObject(dc, cell);
    GetTextMetricsA(dc, &tm);
    EXPECT_NEAR(tm.tmHeight, 20, 1) << "positive height = cell height";
    LOGFONTA lf;
    EXPECT_EQ(GetObjectA(cell, sizeof lf, &lf), (int)sizeof lf);
    EXPECT_EQ(lf.lfHeight, 20);
    EXPECT_STREQ(lf.lfFaceName, "Arial");
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(f);
    DeleteObject(narrow);
    DeleteObject(cell);
    ReleaseDC(win, dc);
}

TEST_F(GdiTest, DisplayCapsFollowTheScreenSize)
{
    QvSetScreenSize(1024, 768);
    HDC ic = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
    ASSERT_NE(ic, nullptr);
    EXPECT_EQ(GetDeviceCaps(ic, HORZRES), 1024);
    EXPECT_EQ(GetDeviceCaps(ic, VERTRES), 768);
    EXPECT_EQ(GetDeviceCaps(ic, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(ic, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(ic, NUMCOLORS), -1);
    EXPECT_EQ(GetDeviceCaps(ic, HORZSIZE), 271);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    DeleteDC(ic);
    EXPECT_EQ(GetDeviceCaps(ic, HORZRES), 0) << "a deleted DC answers nothing";
    EXPECT_EQ(CreateICA("WINSPOOL", nullptr, nullptr, nullptr), nullptr);
}

TEST_F(GdiTest, WorldTransformAndSavedStates)
{
    HDC dc = GetDC(win);
    XFORM x = {2, 0, 0, 2, 10, 20};
    EXPECT_FALSE(SetWorldTransform(dc, &x)) << "needs the advanced mode";
    EXPECT_EQ(SetGraphicsMode(dc, GM_ADVANCED), GM_COMPATIBLE);
    int depth = SaveDC(dc);
    EXPECT_EQ(depth, 1);
    EXPECT_TRUE(SetWorldTransform(dc, &x));
    POINT p[2] = {{30, 60}, {10, 20}};
    EXPECT_TRUE(DPtoLP(dc, p, 2));
    EXPECT_EQ(p[0].x, 10);
    EXPECT_EQ(p[0].y, 20);
    EXPECT_EQ(p[1].x, 0);
    EXPECT_TRUE(LPtoDP(dc, p, 1));
    EXPECT_EQ(p[0].x, 30);
    XFORM shift = {1, 0, 0, 1, 5, 0};
    ModifyWorldTransform(dc, &shift, MWT_LEFTMULTIPLY); /* shift first, then scale */
    XFORM got;
    GetWorldTransform(dc, &got);
    EXPECT_FLOAT_EQ(got.eDx, 20);
    SetTextColor(dc, RGB(1, 2, 3));
    EXPECT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetGraphicsMode(dc), GM_ADVANCED) << "the mode was set before SaveDC";
    GetWorldTransform(dc, &got);
    EXPECT_FLOAT_EQ(got.eM11, 1);
    EXPECT_FALSE(RestoreDC(dc, 1)) << "nothing saved any more";
    XFORM singular = {0, 0, 0, 0, 0, 0};
    SetWorldTransform(dc, &singular);
    EXPECT_FALSE(DPtoLP(dc, p, 1));
    ReleaseDC(win, dc);
}

TEST_F(GdiTest, InvalidationAndScrollWindow)
{
    RECT r;
    InvalidateRect(win, nullptr, TRUE);
    UpdateWindow(win);
    EXPECT_TRUE(GetUpdateRect(win, &r, FALSE)) << "a hidden window is not painted";
    ShowWindow(win, SW_SHOW);
    UpdateWindow(win);
    EXPECT_FALSE(GetUpdateRect(win, &r, FALSE));
    RECT band = {0, 40, 100, 60};
    InvalidateRect(win, &band, FALSE);
    ASSERT_TRUE(GetUpdateRect(win, &r, FALSE));
    EXPECT_EQ(r.top, 40);
    RECT client;
    GetClientRect(win, &client);
    ScrollWindow(win, 0, -20, nullptr, nullptr);
    ASSERT_TRUE(GetUpdateRect(win, &r, FALSE));
    EXPECT_EQ(r.top, 20) << "the pending region moved with the pixels";
    EXPECT_EQ(r.bottom, client.bottom) << "the uncovered strip at the bottom is invalid";
    UpdateWindow(win);
    EXPECT_FALSE(GetUpdateRect(win, &r, FALSE));
}

TEST_F(GdiTest, ScrollBarRangePositionAndVisibility)
{
    RECT before, after;
    GetClientRect(win, &before);
    SCROLLINFO si = {sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(win, SB_VERT, &si);
    EXPECT_EQ(si.nMax, 100) << "the default range";
    SetScrollRange(win, SB_VERT, 0, 50, FALSE);
    EXPECT_EQ(SetScrollPos(win, SB_VERT, 70, TRUE), 0);
    EXPECT_EQ(GetScrollPos(win, SB_VERT), 50) << "the position is kept inside the range";
    SCROLLINFO page = {sizeof page, SIF_PAGE, 0, 0, 10, 0, 0};
    SetScrollInfo(win, SB_VERT, &page, TRUE);
    EXPECT_EQ(GetScrollPos(win, SB_VERT), 41) << "with a page the last position is max - page + 1";
    g_log.clear();
    SetScrollRange(win, SB_VERT, 0, 0, FALSE);
    GetClientRect(win, &after);
    EXPECT_EQ(after.right - before.right, GetSystemMetrics(SM_CXVSCROLL)) << "an empty range hides the bar";
    SetScrollRange(win, SB_VERT, 0, 5, FALSE);
    GetClientRect(win, &after);
    EXPECT_NE(after.right, before.right) << "six positions fit in the page of ten: still hidden";
    SetScrollRange(win, SB_VERT, 0, 50, FALSE);
    GetClientRect(win, &after);
    EXPECT_EQ(after.right, before.right);
    int mn = -1, mx = -1;
    GetScrollRange(win, SB_VERT, &mn, &mx);
    EXPECT_EQ(mn, 0);
    EXPECT_EQ(mx, 50);
}

static std::vector<std::pair<WPARAM, LPARAM>> g_sizes;
static LRESULT CALLBACK SizeProc(HWND h, UINT m, WPARAM wp, LPARAM lp)
{
    if (m == WM_SIZE)
        g_sizes.push_back({wp, lp});
    return DefWindowProcA(h, m, wp, lp);
}

TEST_F(GdiTest, HidingTheBarSendsSizeWithTheWiderClient)
{
    WNDCLASSEXA wc = {sizeof wc, 0, SizeProc, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "QvSize", nullptr};
    RegisterClassExA(&wc);
    HWND h = CreateWindowExA(0, "QvSize", "", WS_OVERLAPPEDWINDOW | WS_VSCROLL, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    RECT c;
    GetClientRect(h, &c);
    g_sizes.clear();
    SetScrollRange(h, SB_VERT, 0, 0, FALSE);
    ASSERT_EQ(g_sizes.size(), 1u);
    EXPECT_EQ(LOWORD(g_sizes[0].second), c.right + GetSystemMetrics(SM_CXVSCROLL));
}
