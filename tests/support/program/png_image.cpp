/* png_image.cpp - PNG bytes read back through Qt's image reader (see png_image.h), with
 * room for a picture larger than the layer lets its own icon strips be. */
#include "png_image.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

PngImage ReadPng(const std::string &bytes)
{
    PngImage out;
    if (bytes.size() < 8 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n", 8) != 0)
        return out;
    QByteArray data(bytes.data(), (qsizetype)bytes.size());
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "PNG");
    int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(256);
    QImage image = reader.read();
    QImageReader::setAllocationLimit(limit);
    if (image.isNull())
        return out;
    out.ok = true;
    out.w = image.width();
    out.h = image.height();
    for (int y = 0; y < out.h; y++)
        for (int x = 0; x < out.w; x++)
            out.rgb.push_back(image.pixel(x, y) & 0xFFFFFF);
    return out;
}
