/* cp1252.cpp - Windows-1252 bytes and Unicode characters, and shown-only text as UTF-8
 * (see cp1252.h). */
#include "cp1252.h"

/* Unicode values of bytes 0x80..0x9F in Windows-1252; 0 marks the five unassigned bytes. */
static const unsigned short k1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

char32_t QvUnicodeOf1252(unsigned char c)
{
    if (c >= 0x80 && c < 0xA0 && k1252High[c - 0x80])
        return k1252High[c - 0x80];
    return c;
}

int QvByteOf1252(char32_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u < 0x100))
        return (int)u;
    for (int i = 0; i < 32; i++)
        if (k1252High[i] == u || (!k1252High[i] && u == 0x80 + (char32_t)i))
            return 0x80 + i;
    return -1;
}

bool QvShownAsUtf8(const char *s)
{
    if (!s)
        return false;
    bool multi = false;
    const unsigned char *p = (const unsigned char *)s;
    while (*p) {
        if (*p < 0x80) {
            p++;
            continue;
        }
        int n = (*p & 0xE0) == 0xC0 ? 1 : (*p & 0xF0) == 0xE0 ? 2 : (*p & 0xF8) == 0xF0 ? 3 : -1;
        if (n < 0 || *p == 0xC0 || *p == 0xC1)
            return false;
        for (int i = 1; i <= n; i++)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        multi = true;
        p += n + 1;
    }
    return multi;
}

/* Appends the UTF-8 form of character u (below 0x10000: every Windows-1252 character). */
static void AppendUtf8(std::string &out, char32_t u)
{
    if (u < 0x80) {
        out.push_back((char)u);
    } else if (u < 0x800) {
        out.push_back((char)(0xC0 | (u >> 6)));
        out.push_back((char)(0x80 | (u & 0x3F)));
    } else {
        out.push_back((char)(0xE0 | (u >> 12)));
        out.push_back((char)(0x80 | ((u >> 6) & 0x3F)));
        out.push_back((char)(0x80 | (u & 0x3F)));
    }
}

/* The character a UTF-8 sequence of n + 1 bytes (n 1 to 3) at p encodes, or -1 for one a decoder
 * refuses although its bytes have the right form: an overlong form, a surrogate, or a value
 * beyond U+10FFFF. */
static long DecodeUtf8(const unsigned char *p, int n)
{
    static const long kLeast[4] = {0, 0x80, 0x800, 0x10000};
    long u = p[0] & (0x3F >> n);
    for (int i = 1; i <= n; i++)
        u = (u << 6) | (p[i] & 0x3F);
    if (u < kLeast[n] || (u >= 0xD800 && u < 0xE000) || u > 0x10FFFF)
        return -1;
    return u;
}

std::string QvShownTextUtf8(const char *s)
{
    if (!s)
        return std::string();
    std::string out;
    const unsigned char *p = (const unsigned char *)s;
    if (!QvShownAsUtf8(s)) {
        for (; *p; p++)
            AppendUtf8(out, QvUnicodeOf1252(*p));
        return out;
    }
    /* valid in form: kept, but for sequences no decoder takes, whose every byte becomes
     * U+FFFD, as Qt shows them on the screen */
    while (*p) {
        int n = *p < 0x80 ? 0 : (*p & 0xE0) == 0xC0 ? 1 : (*p & 0xF0) == 0xE0 ? 2 : 3;
        if (n > 0 && DecodeUtf8(p, n) < 0) {
            for (int i = 0; i <= n; i++)
                out += "\xEF\xBF\xBD";
        } else {
            out.append((const char *)p, (size_t)n + 1);
        }
        p += n + 1;
    }
    return out;
}
