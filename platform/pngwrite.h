/* pngwrite.h - a picture's pixels as the bytes of a PNG file.  The Windows API has no PNG
 * writer of its own, so both programs encode the pixels of a 32-bit DIB section here
 * (platform/shared/pngwrite.cpp: the C++ library only). */
#ifndef QV_PLATFORM_PNGWRITE_H
#define QV_PLATFORM_PNGWRITE_H

#include <string>

/* Encodes width x height pixels as a PNG file of 8-bit RGB colour at 96 pixels to the inch
 * into *out.  The rows run top-down, stride bytes apart; each pixel is 4 bytes: blue,
 * green, red and an unused byte (as a 32-bit BI_RGB DIB section holds them).  Returns false,
 * with *out empty, for a size that is not positive or that memory cannot hold. */
bool EncodePng(const unsigned char *pixels, int width, int height, int stride, std::string *out);

#endif /* QV_PLATFORM_PNGWRITE_H */
