/* text1252.cpp - conversion between the program's Windows-1252 bytes and Qt's Unicode, the
 * copy-out rule of the A functions, and CR LF / LF line-end conversion for edit controls. */
#include "layer_p.h"

/* Unicode values of bytes 0x80..0x9F in Windows-1252; 0 marks the five unassigned bytes,
 * which map to the C1 control of the same value as Windows' own conversion does. */
static const unsigned short k1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

/* Windows-1252 -> Unicode; len -1 = up to the NUL. */
QString QvFromAnsi(const char *s, int len)
{
    QString out;
    if (!s)
        return out;
    if (len < 0)
        len = (int)strlen(s);
    out.reserve(len);
    for (int i = 0; i < len; i++) {
        unsigned char c = (unsigned char)s[i];
        if (c >= 0x80 && c < 0xA0 && k1252High[c - 0x80])
            out.append(QChar(k1252High[c - 0x80]));
        else
            out.append(QChar((ushort)c));
    }
    return out;
}

/* The Windows-1252 byte of a character, or -1 when the code page lacks it. */
static int ByteOf1252(char32_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u < 0x100))
        return (int)u;
    for (int i = 0; i < 32; i++)
        if (k1252High[i] == u || (!k1252High[i] && u == 0x80 + (char32_t)i))
            return 0x80 + i;
    return -1;
}

bool QvIn1252(char32_t ucs) { return ByteOf1252(ucs) >= 0; }

/* Unicode -> Windows-1252; characters the code page lacks become '?', as
 * WideCharToMultiByte does with its default character. */
std::string QvToAnsi(const QString &s)
{
    std::string out;
    out.reserve(s.size());
    for (QChar ch : s) {
        int b = ByteOf1252(ch.unicode());
        out.push_back(b < 0 ? '?' : (char)b);
    }
    return out;
}

/* Copies as GetWindowTextA does: at most cch-1 bytes and a NUL; returns bytes copied. */
int QvCopyOut(const std::string &src, char *buf, int cch)
{
    if (!buf || cch <= 0)
        return 0;
    int n = (int)src.size();
    if (n > cch - 1)
        n = cch - 1;
    memcpy(buf, src.data(), n);
    buf[n] = 0;
    return n;
}

std::string QvCrLfToLf(const std::string &s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); i++) {
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
            continue;
        out.push_back(s[i]);
    }
    return out;
}

std::string QvLfToCrLf(const std::string &s)
{
    std::string out;
    out.reserve(s.size() + s.size() / 16);
    for (size_t i = 0; i < s.size(); i++) {
        if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r'))
            out.push_back('\r');
        out.push_back(s[i]);
    }
    return out;
}

/* Text that is only shown (window titles, message boxes, static texts): file names are the
 * system's bytes (UTF-8) inside otherwise Windows-1252 strings, so a string that is valid
 * UTF-8 and uses it is shown as UTF-8; anything else as Windows-1252.  The card names'
 * single 0xB7 and 0xD7 bytes are never valid UTF-8, so they keep their meaning. */
QString QvFromAnsiDisplay(const char *s)
{
    if (!s)
        return QString();
    bool multi = false;
    const unsigned char *p = (const unsigned char *)s;
    while (*p) {
        if (*p < 0x80) {
            p++;
            continue;
        }
        int n = (*p & 0xE0) == 0xC0 ? 1 : (*p & 0xF0) == 0xE0 ? 2 : (*p & 0xF8) == 0xF0 ? 3 : -1;
        if (n < 0 || *p == 0xC0 || *p == 0xC1)
            return QvFromAnsi(s);
        for (int i = 1; i <= n; i++)
            if ((p[i] & 0xC0) != 0x80)
                return QvFromAnsi(s);
        multi = true;
        p += n + 1;
    }
    return multi ? QString::fromUtf8(s) : QvFromAnsi(s);
}
