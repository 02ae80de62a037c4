/* pngwrite.cpp - a small PNG encoder over the pixels of a 32-bit DIB section (see
 * pngwrite.h): each row filtered by the filter that leaves it the smallest sum, the filtered
 * bytes compressed by deflate (matches found through a hash of three bytes, coded with the
 * fixed Huffman codes) in a zlib stream, and the file's chunks with their checksums.  Both
 * programs build it; it needs nothing but the C++ library. */
#include "pngwrite.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

/* ---- checksums ---------------------------------------------------------------------- */

/* The CRC of the PNG chunks (the polynomial of ISO 3309), continued from crc. */
uint32_t Crc32(uint32_t crc, const unsigned char *p, size_t n)
{
    static uint32_t table[256];
    static bool made = false;
    if (!made) {
        for (uint32_t i = 0; i < 256; i++) {
            uint32_t c = i;
            for (int k = 0; k < 8; k++)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        made = true;
    }
    crc = ~crc;
    for (size_t i = 0; i < n; i++)
        crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

/* The Adler-32 checksum that ends a zlib stream. */
uint32_t Adler32(const std::vector<unsigned char> &data)
{
    uint32_t a = 1, b = 0;
    size_t i = 0;
    while (i < data.size()) {
        size_t end = i + 5552 < data.size() ? i + 5552 : data.size();   /* no overflow before the modulo */
        for (; i < end; i++) {
            a += data[i];
            b += a;
        }
        a %= 65521;
        b %= 65521;
    }
    return (b << 16) | a;
}

/* ---- deflate ------------------------------------------------------------------------ */

/* Bits into bytes, the first bit into the lowest bit of a byte, as deflate packs them. */
struct BitWriter {
    std::string *out;
    uint32_t acc = 0;
    int n = 0;
    void Put(uint32_t bits, int count)   /* count <= 24 */
    {
        acc |= bits << n;
        n += count;
        while (n >= 8) {
            out->push_back((char)(acc & 0xFF));
            acc >>= 8;
            n -= 8;
        }
    }
    /* A Huffman code goes out from its highest bit down. */
    void PutCode(uint32_t code, int length)
    {
        uint32_t reversed = 0;
        for (int i = 0; i < length; i++)
            reversed |= ((code >> i) & 1) << (length - 1 - i);
        Put(reversed, length);
    }
    void Finish()
    {
        if (n > 0)
            out->push_back((char)(acc & 0xFF));
        acc = 0;
        n = 0;
    }
};

/* A literal byte or a length symbol (256 ends the block) in the fixed literal/length code. */
void PutLiteralSymbol(BitWriter *bw, int sym)
{
    if (sym < 144)
        bw->PutCode(0x30 + sym, 8);
    else if (sym < 256)
        bw->PutCode(0x190 + (sym - 144), 9);
    else if (sym < 280)
        bw->PutCode(sym - 256, 7);
    else
        bw->PutCode(0xC0 + (sym - 280), 8);
}

const int kLengthBase[29] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59,
                             67, 83, 99, 115, 131, 163, 195, 227, 258};
const int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3,
                              4, 4, 4, 4, 5, 5, 5, 5, 0};
const int kDistBase[30] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769,
                           1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
const int kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8,
                            9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

/* A match of length 3..258 at distance 1..32768. */
void PutMatch(BitWriter *bw, int length, int dist)
{
    int l = 28;
    while (kLengthBase[l] > length)
        l--;
    PutLiteralSymbol(bw, 257 + l);
    if (kLengthExtra[l])
        bw->Put((uint32_t)(length - kLengthBase[l]), kLengthExtra[l]);
    int d = 29;
    while (kDistBase[d] > dist)
        d--;
    bw->PutCode((uint32_t)d, 5);
    if (kDistExtra[d])
        bw->Put((uint32_t)(dist - kDistBase[d]), kDistExtra[d]);
}

const int kWindow = 32768;
const int kMinMatch = 3, kMaxMatch = 258;
const int kHashBits = 15;
const int kMaxChain = 48;   /* candidates tried per position: enough for flat pictures */

inline uint32_t Hash3(const unsigned char *p)
{
    return (((uint32_t)p[0] << 10) ^ ((uint32_t)p[1] << 5) ^ p[2]) & ((1u << kHashBits) - 1);
}

/* data as one final deflate block of the fixed codes, appended to *out.  Each position is
 * matched greedily against the longest earlier string the hash chain leads to. */
void Deflate(const std::vector<unsigned char> &data, std::string *out)
{
    BitWriter bw{out};
    bw.Put(1, 1);   /* the last block */
    bw.Put(1, 2);   /* of the fixed Huffman codes */
    const size_t n = data.size();
    std::vector<int32_t> head((size_t)1 << kHashBits, -1);
    std::vector<int32_t> prev(kWindow, -1);
    auto insert = [&](size_t pos) {
        if (pos + kMinMatch > n)
            return;
        uint32_t h = Hash3(&data[pos]);
        prev[pos % kWindow] = head[h];
        head[h] = (int32_t)pos;
    };
    size_t pos = 0;
    while (pos < n) {
        int bestLen = 0, bestDist = 0;
        if (pos + kMinMatch <= n) {
            int32_t cand = head[Hash3(&data[pos])];
            size_t maxLen = n - pos < (size_t)kMaxMatch ? n - pos : (size_t)kMaxMatch;
            for (int chain = 0; cand >= 0 && chain < kMaxChain; chain++) {
                size_t dist = pos - (size_t)cand;
                if (dist > (size_t)kWindow)
                    break;
                size_t len = 0;
                while (len < maxLen && data[(size_t)cand + len] == data[pos + len])
                    len++;
                if ((int)len > bestLen) {
                    bestLen = (int)len;
                    bestDist = (int)dist;
                    if (len == maxLen)
                        break;
                }
                int32_t next = prev[(size_t)cand % kWindow];
                if (next >= cand)
                    break;   /* the slot was taken by a later position: the chain ends */
                cand = next;
            }
        }
        if (bestLen >= kMinMatch) {
            PutMatch(&bw, bestLen, bestDist);
            for (int k = 0; k < bestLen; k++)
                insert(pos + (size_t)k);
            pos += (size_t)bestLen;
        } else {
            PutLiteralSymbol(&bw, data[pos]);
            insert(pos);
            pos++;
        }
    }
    PutLiteralSymbol(&bw, 256);
    bw.Finish();
}

/* ---- the file ----------------------------------------------------------------------- */

void PutBE32(std::string *out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out->push_back((char)((v >> shift) & 0xFF));
}

/* Appends the chunk of type (four letters) with its data, length and CRC. */
void PutChunk(std::string *out, const char *type, const std::string &data)
{
    PutBE32(out, (uint32_t)data.size());
    std::string body(type, 4);
    body += data;
    out->append(body);
    PutBE32(out, Crc32(0, (const unsigned char *)body.data(), body.size()));
}

inline int Paeth(int a, int b, int c)
{
    int p = a + b - c;
    int pa = abs(p - a), pb = abs(p - b), pc = abs(p - c);
    return (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
}

/* The rows as RGB bytes, each after the filter byte of the filter (0 none, 1 sub, 2 up, 3
 * average, 4 Paeth) whose output has the smallest sum of magnitudes (as signed bytes). */
void FilterRows(const unsigned char *pixels, int width, int height, int stride, std::vector<unsigned char> *out)
{
    const size_t rowBytes = (size_t)width * 3;
    std::vector<unsigned char> cur(rowBytes), above(rowBytes, 0), trial(rowBytes), best(rowBytes);
    out->reserve((rowBytes + 1) * (size_t)height);
    for (int y = 0; y < height; y++) {
        const unsigned char *src = pixels + (size_t)y * (size_t)stride;
        for (int x = 0; x < width; x++) {
            cur[(size_t)x * 3] = src[x * 4 + 2];       /* red */
            cur[(size_t)x * 3 + 1] = src[x * 4 + 1];   /* green */
            cur[(size_t)x * 3 + 2] = src[x * 4];       /* blue */
        }
        long bestSum = -1;
        int bestFilter = 0;
        for (int f = 0; f <= 4; f++) {
            long sum = 0;
            for (size_t i = 0; i < rowBytes; i++) {
                int a = i >= 3 ? cur[i - 3] : 0, b = above[i], c = i >= 3 ? above[i - 3] : 0;
                int predicted = f == 0 ? 0 : f == 1 ? a : f == 2 ? b : f == 3 ? (a + b) / 2 : Paeth(a, b, c);
                unsigned char v = (unsigned char)(cur[i] - predicted);
                trial[i] = v;
                sum += v < 128 ? v : 256 - v;
            }
            if (bestSum < 0 || sum < bestSum) {
                bestSum = sum;
                bestFilter = f;
                best.swap(trial);
            }
        }
        out->push_back((unsigned char)bestFilter);
        out->insert(out->end(), best.begin(), best.end());
        above.swap(cur);
    }
}

} // namespace

bool EncodePng(const unsigned char *pixels, int width, int height, int stride, std::string *out)
{
    out->clear();
    if (!pixels || width <= 0 || height <= 0 || stride < width * 4 ||
        (int64_t)width * height > ((int64_t)1 << 28))
        return false;
    try {
        std::vector<unsigned char> filtered;
        FilterRows(pixels, width, height, stride, &filtered);

        std::string zlib;
        zlib.push_back((char)0x78);   /* deflate with a 32 KiB window, */
        zlib.push_back((char)0x01);   /* no dictionary; the header's check bits */
        Deflate(filtered, &zlib);
        PutBE32(&zlib, Adler32(filtered));

        static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        out->assign((const char *)kSignature, 8);
        std::string ihdr;
        PutBE32(&ihdr, (uint32_t)width);
        PutBE32(&ihdr, (uint32_t)height);
        ihdr += std::string("\x08\x02\x00\x00\x00", 5);   /* 8-bit RGB, deflate, filtered, no interlace */
        PutChunk(out, "IHDR", ihdr);
        std::string phys;
        PutBE32(&phys, 3780);   /* 96 pixels to the inch, in pixels to the metre */
        PutBE32(&phys, 3780);
        phys.push_back((char)1);
        PutChunk(out, "pHYs", phys);
        PutChunk(out, "IDAT", zlib);
        PutChunk(out, "IEND", std::string());
    } catch (const std::bad_alloc &) {
        out->clear();
        return false;
    }
    return true;
}
