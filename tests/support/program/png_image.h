/* png_image.h - a PNG file's bytes read back by Qt's own PNG reader, for the tests of the
 * pictures the program saves. */
#ifndef QV_TESTS_PNG_IMAGE_H
#define QV_TESTS_PNG_IMAGE_H

#include <cstdint>
#include <string>
#include <vector>

#include "win32.h"

struct PngImage {
    bool ok = false;              /* the bytes are a PNG file Qt reads */
    int w = 0, h = 0;
    std::vector<uint32_t> rgb;    /* 0xRRGGBB, row by row from the top */
    COLORREF At(int x, int y) const
    {
        uint32_t v = rgb[(size_t)y * (size_t)w + (size_t)x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
};
PngImage ReadPng(const std::string &bytes);

#endif
