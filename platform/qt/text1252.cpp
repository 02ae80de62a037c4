/* text1252.cpp - conversion between the program's Windows-1252 bytes and Qt's Unicode, the
 * copy-out rule of the A functions, and CR LF / LF line-end conversion for edit controls. */
#include "layer_p.h"
#include "posix/cp1252.h"

/* Windows-1252 -> Unicode; len -1 = up to the NUL. */
QString QvFromAnsi(const char *s, int len)
{
    QString out;
    if (!s)
        return out;
    if (len < 0)
        len = (int)strlen(s);
    out.reserve(len);
    for (int i = 0; i < len; i++)
        out.append(QChar((char16_t)QvUnicodeOf1252((unsigned char)s[i])));
    return out;
}

bool QvIn1252(char32_t ucs) { return QvByteOf1252(ucs) >= 0; }

/* Unicode -> Windows-1252; characters the code page lacks become '?', as
 * WideCharToMultiByte does with its default character. */
std::string QvToAnsi(const QString &s)
{
    std::string out;
    out.reserve(s.size());
    for (QChar ch : s) {
        int b = QvByteOf1252(ch.unicode());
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

/* Text that is only shown, by the rule of QvShownAsUtf8 (cp1252.h). */
QString QvFromAnsiDisplay(const char *s)
{
    if (!s)
        return QString();
    return QvShownAsUtf8(s) ? QString::fromUtf8(s) : QvFromAnsi(s);
}
