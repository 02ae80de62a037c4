/* dibsection_test.cpp - drawing into memory: a DIB section selected into a memory DC takes
 * fills, lines (solid and broken), rectangles, text, BitBlt and StretchBlt, its pixels read
 * through the program's pointer; the default bitmap, one DC per bitmap, DeleteObject
 * refusing a selected bitmap, the sizes and formats refused; and PNG files of such pixels
 * read back by Qt. */
#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <cstring>
#include <random>
#include "layer_fixture.h"
#include "pngwrite.h"

namespace {

class DibSectionTest : public LayerTest {};

/* A 32-bit top-down DIB section of w x h selected into a new memory DC. */
struct MemoryPicture {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    uint32_t *bits = nullptr;
    int w = 0, h = 0;
    MemoryPicture(int width, int height) : w(width), h(height)
    {
        dc = CreateCompatibleDC(nullptr);
        BITMAPINFO bmi;
        memset(&bmi, 0, sizeof bmi);
        bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
        bmi.bmiHeader.biWidth = width;
        bmi.bmiHeader.biHeight = -height;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        void *p = nullptr;
        bitmap = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &p, nullptr, 0);
        bits = (uint32_t *)p;
        previous = SelectObject(dc, bitmap);
    }
    ~MemoryPicture()
    {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    /* The pixel at (x, y) as a COLORREF. */
    COLORREF At(int x, int y) const
    {
        GdiFlush();
        uint32_t v = bits[(size_t)y * w + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
};

TEST_F(DibSectionTest, AMemoryDcDrawsIntoTheSelectedSection)
{
    MemoryPicture pic(40, 30);
    ASSERT_NE(nullptr, pic.bitmap);
    ASSERT_NE(nullptr, pic.bits);
    ASSERT_NE(nullptr, pic.previous) << "a memory DC starts with a bitmap of its own";
    EXPECT_EQ(RGB(0, 0, 0), pic.At(5, 5)) << "a new section is black";

    HBRUSH red = CreateSolidBrush(RGB(175, 0, 0));
    RECT rc = {10, 5, 20, 15};
    FillRect(pic.dc, &rc, red);
    EXPECT_EQ(RGB(175, 0, 0), pic.At(10, 5));
    EXPECT_EQ(RGB(175, 0, 0), pic.At(19, 14));
    EXPECT_EQ(RGB(0, 0, 0), pic.At(20, 14)) << "right edge is outside";
    EXPECT_EQ(RGB(0, 0, 0), pic.At(19, 15)) << "bottom edge is outside";

    HPEN green = CreatePen(PS_SOLID, 1, RGB(0, 120, 0));
    HGDIOBJ oldPen = SelectObject(pic.dc, green);
    MoveToEx(pic.dc, 0, 25, nullptr);
    LineTo(pic.dc, 30, 25);
    EXPECT_EQ(RGB(0, 120, 0), pic.At(0, 25));
    EXPECT_EQ(RGB(0, 120, 0), pic.At(29, 25));
    SelectObject(pic.dc, oldPen);
    DeleteObject(green);

    /* a broken pen leaves gaps on a long line; a solid one none */
    HPEN dashed = CreatePen(PS_DASH, 1, RGB(0, 0, 175));
    oldPen = SelectObject(pic.dc, dashed);
    MoveToEx(pic.dc, 0, 28, nullptr);
    LineTo(pic.dc, 40, 28);
    int drawn = 0;
    for (int x = 0; x < 40; x++)
        drawn += pic.At(x, 28) == RGB(0, 0, 175);
    EXPECT_GT(drawn, 10);
    EXPECT_LT(drawn, 38);
    SelectObject(pic.dc, oldPen);
    DeleteObject(dashed);

    /* text in the text colour, on the DC's fonts */
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    RECT all = {0, 0, 40, 30};
    FillRect(pic.dc, &all, white);
    HFONT font = CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HGDIOBJ oldFont = SelectObject(pic.dc, font);
    SetBkMode(pic.dc, TRANSPARENT);
    SetTextColor(pic.dc, RGB(128, 0, 128));
    TextOutA(pic.dc, 2, 2, "W", 1);
    int purple = 0;
    for (int y = 0; y < 30; y++)
        for (int x = 0; x < 40; x++)
            purple += pic.At(x, y) == RGB(128, 0, 128);
    EXPECT_GT(purple, 20);
    SelectObject(pic.dc, oldFont);
    DeleteObject(font);

    /* BitBlt copies pixels from one section to another */
    MemoryPicture copy(40, 30);
    EXPECT_TRUE(BitBlt(copy.dc, 0, 0, 40, 30, pic.dc, 0, 0, SRCCOPY));
    for (int y = 0; y < 30; y += 3)
        for (int x = 0; x < 40; x += 3)
            EXPECT_EQ(pic.At(x, y), copy.At(x, y)) << x << "," << y;
    DeleteObject(white);
    DeleteObject(red);
}

/* StretchBlt makes a picture smaller: HALFTONE averages the pixels that make one, the
 * other modes take one of them. */
TEST_F(DibSectionTest, StretchBltAveragesInHalftoneMode)
{
    MemoryPicture src(4, 4), dst(2, 2);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++)
            src.bits[y * 4 + x] = ((x + y) % 2 || x >= 2) ? 0xFFFFFF : 0x000000;   /* left: a checker */
    EXPECT_EQ(BLACKONWHITE, SetStretchBltMode(dst.dc, HALFTONE)) << "a DC starts in BLACKONWHITE";
    EXPECT_TRUE(SetBrushOrgEx(dst.dc, 0, 0, nullptr));
    EXPECT_TRUE(StretchBlt(dst.dc, 0, 0, 2, 2, src.dc, 0, 0, 4, 4, SRCCOPY));
    COLORREF grey = dst.At(0, 0), white = dst.At(1, 0);
    EXPECT_EQ(RGB(255, 255, 255), white);
    EXPECT_NEAR(GetRValue(grey), 128, 40) << "black and white averaged";
    EXPECT_EQ(HALFTONE, SetStretchBltMode(dst.dc, COLORONCOLOR));
    EXPECT_TRUE(StretchBlt(dst.dc, 0, 0, 2, 2, src.dc, 0, 0, 4, 4, SRCCOPY));
    COLORREF picked = dst.At(0, 0);
    EXPECT_TRUE(picked == RGB(0, 0, 0) || picked == RGB(255, 255, 255)) << "one of the pixels";
    EXPECT_FALSE(StretchBlt(dst.dc, 0, 0, -2, 2, src.dc, 0, 0, 4, 4, SRCCOPY)) << "no mirroring";
}

TEST_F(DibSectionTest, ABitmapBelongsToOneDcAndIsNotDeletedWhileSelected)
{
    MemoryPicture pic(8, 8);
    HDC other = CreateCompatibleDC(nullptr);
    EXPECT_EQ(nullptr, SelectObject(other, pic.bitmap)) << "already selected into another DC";
    EXPECT_FALSE(DeleteObject(pic.bitmap)) << "a selected bitmap is not deleted";
    HBRUSH b = CreateSolidBrush(RGB(1, 2, 3));
    RECT rc = {0, 0, 8, 8};
    FillRect(pic.dc, &rc, b);   /* still draws: the bitmap is alive */
    EXPECT_EQ(RGB(1, 2, 3), pic.At(7, 7));
    /* selected out, it may go into the other DC */
    EXPECT_EQ((HGDIOBJ)pic.bitmap, SelectObject(pic.dc, pic.previous));
    EXPECT_EQ(pic.previous, SelectObject(other, pic.bitmap));
    SelectObject(pic.dc, pic.bitmap);   /* refused: the other DC holds it */
    EXPECT_EQ((HGDIOBJ)pic.bitmap, SelectObject(other, pic.previous));
    pic.previous = SelectObject(pic.dc, pic.bitmap);
    DeleteDC(other);
    DeleteObject(b);
}

TEST_F(DibSectionTest, OnlyTopDown32BitSectionsOfASaneSizeAreMade)
{
    struct Case {
        const char *what;
        LONG w, h;
        WORD bits;
        DWORD compression;
        bool made;
    } cases[] = {
        {"top-down 32-bit", 16, -16, 32, BI_RGB, true},
        {"bottom-up rows", 16, 16, 32, BI_RGB, false},
        {"24-bit pixels", 16, -16, 24, BI_RGB, false},
        {"no width", 0, -16, 32, BI_RGB, false},
        {"compressed", 16, -16, 32, 3 /* BI_BITFIELDS */, false},
        {"larger than memory should take", 100000, -100000, 32, BI_RGB, false},
    };
    HDC dc = CreateCompatibleDC(nullptr);
    for (const Case &c : cases) {
        BITMAPINFO bmi;
        memset(&bmi, 0, sizeof bmi);
        bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
        bmi.bmiHeader.biWidth = c.w;
        bmi.bmiHeader.biHeight = c.h;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = c.bits;
        bmi.bmiHeader.biCompression = c.compression;
        void *p = (void *)1;
        HBITMAP h = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &p, nullptr, 0);
        EXPECT_EQ(c.made, h != nullptr) << c.what;
        EXPECT_EQ(c.made, p != nullptr) << c.what;
        if (h)
            DeleteObject(h);
    }
    DeleteDC(dc);
}

/* ---- PNG files ------------------------------------------------------------------------ */

/* Pixels (B, G, R, unused) read back from PNG bytes by Qt's own reader, as 0xRRGGBB. */
std::vector<uint32_t> ReadBack(const std::string &png, int *w, int *h)
{
    QImage image = QImage::fromData(QByteArray(png.data(), (qsizetype)png.size()), "PNG");
    *w = image.width();
    *h = image.height();
    std::vector<uint32_t> out;
    for (int y = 0; y < image.height(); y++)
        for (int x = 0; x < image.width(); x++)
            out.push_back(image.pixel(x, y) & 0xFFFFFF);
    return out;
}

TEST(PngWrite, QtReadsBackEveryPixelAndTheSize)
{
    struct Case {
        const char *what;
        int w, h;
        int kind;   /* 0 flat with bars, 1 noise, 2 gradient, 3 long runs across rows */
    } cases[] = {
        {"one pixel", 1, 1, 1},
        {"a chart-like picture", 400, 300, 0},
        {"noise that does not compress", 97, 61, 1},
        {"a gradient (every filter pays)", 256, 40, 2},
        {"runs longer than a match and the window", 3000, 20, 3},
    };
    std::mt19937 rng(29);
    for (const Case &c : cases) {
        int stride = c.w * 4 + (c.w % 3) * 4;   /* rows may be wider than the picture */
        std::vector<unsigned char> px((size_t)stride * c.h, 0xEE);
        std::vector<uint32_t> want;
        for (int y = 0; y < c.h; y++)
            for (int x = 0; x < c.w; x++) {
                uint32_t rgb;
                switch (c.kind) {
                case 0: rgb = (x / 20 % 2 && y > 300 - (x * 7) % 250) ? 0xE8E8E8 : (x % 50 == 0 ? 0 : 0xFFFFFF); break;
                case 1: rgb = rng() & 0xFFFFFF; break;
                case 2: rgb = (uint32_t)((x & 255) << 16 | ((x + y) & 255) << 8 | (y * 5 & 255)); break;
                default: rgb = (x / 700) % 2 ? 0xAF0000 : 0x0000AF; break;
                }
                unsigned char *p = &px[(size_t)y * stride + (size_t)x * 4];
                p[0] = rgb & 0xFF;
                p[1] = (rgb >> 8) & 0xFF;
                p[2] = (rgb >> 16) & 0xFF;
                p[3] = 0x55;   /* the unused byte is not colour */
                want.push_back(rgb);
            }
        std::string png;
        ASSERT_TRUE(EncodePng(px.data(), c.w, c.h, stride, &png)) << c.what;
        int w = 0, h = 0;
        std::vector<uint32_t> got = ReadBack(png, &w, &h);
        EXPECT_EQ(c.w, w) << c.what;
        EXPECT_EQ(c.h, h) << c.what;
        EXPECT_TRUE(got == want) << c.what << ": the pixels read back differ";
        if (c.kind == 0 || c.kind == 3) {
            EXPECT_LT(png.size(), (size_t)c.w * c.h / 8) << c.what << " should compress well";
        }
    }
}

TEST(PngWrite, RefusesAPictureWithoutPixels)
{
    unsigned char px[4] = {0, 0, 0, 0};
    std::string png = "old";
    EXPECT_FALSE(EncodePng(px, 0, 1, 4, &png));
    EXPECT_TRUE(png.empty());
    EXPECT_FALSE(EncodePng(px, 1, 1, 3, &png)) << "a row narrower than its pixels";
    EXPECT_FALSE(EncodePng(nullptr, 1, 1, 4, &png));
}

} // namespace
