/* strings.cpp - the string functions of the API: wsprintfA/wvsprintfA, the lstr* family,
 * and the Windows-1252 aware CharUpperA/CharLowerA/IsCharAlphaA/IsCharAlphaNumericA. */
#include <cstdint>
#include <cstring>
#include "win32.h"

namespace {

/* wsprintfA never writes more than this many bytes, the NUL included. */
const int kWsprintfMax = 1024;

/* Windows-1252 case pairs beyond ASCII: the Latin-1 letters (except the multiplication and
 * division signs) and the five letters the code page adds in 0x80..0x9F. */
unsigned char Upper1252(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return (unsigned char)(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return (unsigned char)(c - 32);
    switch (c) {
    case 0x9A: return 0x8A; /* s caron */
    case 0x9C: return 0x8C; /* oe */
    case 0x9E: return 0x8E; /* z caron */
    case 0xFF: return 0x9F; /* y diaeresis */
    default: return c;
    }
}

unsigned char Lower1252(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return (unsigned char)(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return (unsigned char)(c + 32);
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}

bool Alpha1252(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return true;
    switch (c) {
    case 0x83: case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F:
    case 0xAA: case 0xB5: case 0xBA:
        return true;
    default:
        return (c >= 0xC0 && c != 0xD7 && c != 0xF7);
    }
}

/* The output of one wvsprintfA call, cut at kWsprintfMax - 1 bytes. */
struct Out {
    char *buf;
    int n;
};

void Put(Out &o, char c)
{
    if (o.n < kWsprintfMax - 1)
        o.buf[o.n++] = c;
}

void PutPadded(Out &o, const char *s, int len, int width, bool left, char pad)
{
    int fill = width > len ? width - len : 0;
    if (!left)
        for (int i = 0; i < fill; i++)
            Put(o, pad);
    for (int i = 0; i < len; i++)
        Put(o, s[i]);
    if (left)
        for (int i = 0; i < fill; i++)
            Put(o, ' ');
}

} // namespace

/* Windows' wvsprintfA: formats into buf, which must hold 1024 bytes; output beyond 1023
 * characters is dropped.  The format subset is Windows' own:
 *   %[-][#][0][width][.precision][l|h]type   with type c C d i u x X s S p and %%.
 * No floating point (as in Windows).  '-' left-aligns, '0' pads numbers with zeros, '#'
 * puts 0x/0X before hexadecimal, the precision is the largest number of characters taken
 * from a string and the smallest number of digits of a number.  'l' means a 32-bit value,
 * as long is on Windows.  A NULL string prints "(null)".  A type character outside the
 * set is written as is.  Returns the number of characters stored, the NUL not counted. */
int wvsprintfA(LPSTR buf, LPCSTR fmt, va_list args)
{
    if (!buf || !fmt)
        return 0;
    Out o{buf, 0};
    for (const char *p = fmt; *p; p++) {
        if (*p != '%') {
            Put(o, *p);
            continue;
        }
        p++;
        if (!*p)
            break;
        if (*p == '%') {
            Put(o, '%');
            continue;
        }
        bool left = false, zero = false, alt = false;
        for (;; p++) {
            if (*p == '-') left = true;
            else if (*p == '0') zero = true;
            else if (*p == '#') alt = true;
            else break;
        }
        int width = 0;
        while (*p >= '0' && *p <= '9') {
            if (width < kWsprintfMax)
                width = width * 10 + (*p - '0');
            p++;
        }
        int prec = -1;
        if (*p == '.') {
            p++;
            prec = 0;
            while (*p >= '0' && *p <= '9') {
                if (prec < kWsprintfMax)
                    prec = prec * 10 + (*p - '0');
                p++;
            }
        }
        if (*p == 'l' || *p == 'h')
            p++;
        char type = *p;
        if (!type)
            break;
        char num[40];
        switch (type) {
        case 'c':
        case 'C': {
            char c = (char)va_arg(args, int);
            PutPadded(o, &c, 1, width, left, ' ');
            break;
        }
        case 's':
        case 'S': {
            const char *s = va_arg(args, const char *);
            if (!s)
                s = "(null)";
            int len = 0;
            while (s[len] && (prec < 0 || len < prec))
                len++;
            PutPadded(o, s, len, width, left, ' ');
            break;
        }
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
        case 'p': {
            uint64_t v;
            bool neg = false;
            if (type == 'p') {
                v = (uint64_t)(uintptr_t)va_arg(args, void *);
            } else if (type == 'd' || type == 'i') {
                int32_t s = (int32_t)va_arg(args, int);
                neg = s < 0;
                v = neg ? (uint64_t)(-(int64_t)s) : (uint64_t)s;
            } else {
                v = (uint32_t)va_arg(args, unsigned int);
            }
            unsigned base = (type == 'd' || type == 'i' || type == 'u') ? 10 : 16;
            const char *digits = (type == 'x') ? "0123456789abcdef" : "0123456789ABCDEF";
            char rev[24];
            int nd = 0;
            do {
                rev[nd++] = digits[v % base];
                v /= base;
            } while (v);
            int minDigits = prec >= 0 ? prec : (type == 'p' ? (int)sizeof(void *) * 2 : 1);
            if (minDigits > 20)
                minDigits = 20;
            int len = 0;
            if (neg)
                num[len++] = '-';
            if (alt && base == 16)
            {
                num[len++] = '0';
                num[len++] = type == 'x' ? 'x' : 'X';
            }
            int prefix = len;
            for (int i = nd; i < minDigits; i++)
                num[len++] = '0';
            while (nd)
                num[len++] = rev[--nd];
            if (zero && !left && prec < 0 && width > len) {
                /* zeros go between the sign (or 0x) and the digits */
                PutPadded(o, num, prefix, 0, false, ' ');
                PutPadded(o, num + prefix, len - prefix, width - prefix, false, '0');
            } else {
                PutPadded(o, num, len, width, left, ' ');
            }
            break;
        }
        default:
            Put(o, type);
            break;
        }
    }
    buf[o.n] = '\0';
    return o.n;
}

/* Windows' wsprintfA: wvsprintfA with the arguments given inline. */
int wsprintfA(LPSTR buf, LPCSTR fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    int n = wvsprintfA(buf, fmt, args);
    va_end(args);
    return n;
}

/* Length of s in bytes; 0 for NULL, as Windows gives. */
int lstrlenA(LPCSTR s)
{
    return s ? (int)std::strlen(s) : 0;
}

/* Copies src with its NUL into dst and returns dst; NULL when either is NULL. */
LPSTR lstrcpyA(LPSTR dst, LPCSTR src)
{
    if (!dst || !src)
        return nullptr;
    std::memmove(dst, src, std::strlen(src) + 1);
    return dst;
}

/* Copies at most n - 1 bytes of src and always ends dst with a NUL (for n >= 1), as
 * Windows does; returns dst, or NULL when a pointer is NULL. */
LPSTR lstrcpynA(LPSTR dst, LPCSTR src, int n)
{
    if (!dst || !src)
        return nullptr;
    if (n <= 0)
        return dst;
    int i = 0;
    for (; i < n - 1 && src[i]; i++)
        dst[i] = src[i];
    dst[i] = '\0';
    return dst;
}

/* Appends src to dst and returns dst; NULL when either is NULL. */
LPSTR lstrcatA(LPSTR dst, LPCSTR src)
{
    if (!dst || !src)
        return nullptr;
    std::memmove(dst + std::strlen(dst), src, std::strlen(src) + 1);
    return dst;
}

/* Case-insensitive comparison in Windows-1252: letters compare as their lower case, then
 * as unsigned bytes; a shorter string that is a prefix of the other comes first.  Returns
 * <0, 0, >0.  Windows compares by its linguistic word sort, which also ranks punctuation
 * specially; ours orders non-letters by their byte value. */
int lstrcmpiA(LPCSTR a, LPCSTR b)
{
    if (!a || !b)
        return a ? 1 : (b ? -1 : 0);
    const unsigned char *x = (const unsigned char *)a;
    const unsigned char *y = (const unsigned char *)b;
    for (;; x++, y++) {
        unsigned char cx = Lower1252(*x), cy = Lower1252(*y);
        if (cx != cy)
            return cx < cy ? -1 : 1;
        if (!cx)
            return 0;
    }
}

/* Case-sensitive comparison that sorts as Windows does for letters: alphabetical first
 * ("a" < "B"), and where two strings differ only in case, lower case before upper case
 * at the first such position ("abc" < "Abc").  Returns <0, 0, >0. */
int lstrcmpA(LPCSTR a, LPCSTR b)
{
    int r = lstrcmpiA(a, b);
    if (r != 0 || !a || !b)
        return r;
    for (const unsigned char *x = (const unsigned char *)a, *y = (const unsigned char *)b; *x; x++, y++) {
        if (*x != *y)
            return Lower1252(*x) == *x ? -1 : 1;
    }
    return 0;
}

/* Upper-cases s in place (Windows-1252) and returns it.  As in Windows, a value whose high
 * word is zero is a single character, which is converted and returned in the same form. */
LPSTR CharUpperA(LPSTR s)
{
    if (IS_INTRESOURCE(s))
        return (LPSTR)(uintptr_t)Upper1252((unsigned char)(uintptr_t)s);
    for (unsigned char *p = (unsigned char *)s; *p; p++)
        *p = Upper1252(*p);
    return s;
}

/* Lower-cases s in place (Windows-1252), with the same single-character form. */
LPSTR CharLowerA(LPSTR s)
{
    if (IS_INTRESOURCE(s))
        return (LPSTR)(uintptr_t)Lower1252((unsigned char)(uintptr_t)s);
    for (unsigned char *p = (unsigned char *)s; *p; p++)
        *p = Lower1252(*p);
    return s;
}

/* Letters of Windows-1252: ASCII letters, the accented Latin-1 letters, the ordinal
 * indicators, the micro sign and the letters of 0x80..0x9F. */
BOOL IsCharAlphaA(CHAR ch)
{
    return Alpha1252((unsigned char)ch) ? TRUE : FALSE;
}

/* Letters as IsCharAlphaA, and the digits 0-9. */
BOOL IsCharAlphaNumericA(CHAR ch)
{
    unsigned char c = (unsigned char)ch;
    return (Alpha1252(c) || (c >= '0' && c <= '9')) ? TRUE : FALSE;
}
