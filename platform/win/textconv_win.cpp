/* textconv_win.cpp - the conversions of textconv.h for the Windows program: file names are
 * in the ANSI code page and the standard output takes it.  The program's edit controls are
 * ANSI windows fed by an ANSI message loop: Windows turns a typed or pasted character the
 * code page lacks into '?' before the control sees it, so no control here can tell which
 * character it was, none sends EN_CHARSREFUSED, and RefusedEditText names nothing. */
#include "textconv.h"

#include <vector>

/* Text of code page cpFrom in code page cpTo, through UTF-16. */
static std::string Recode(const std::string &s, UINT cpFrom, UINT cpTo)
{
    if (s.empty() || cpFrom == cpTo)
        return s;
    int n = MultiByteToWideChar(cpFrom, 0, s.data(), (int)s.size(), NULL, 0);
    if (n <= 0)
        return s;
    std::vector<wchar_t> w((size_t)n);
    MultiByteToWideChar(cpFrom, 0, s.data(), (int)s.size(), w.data(), n);
    int m = WideCharToMultiByte(cpTo, 0, w.data(), n, NULL, 0, NULL, NULL);
    if (m <= 0)
        return s;
    std::string out((size_t)m, '\0');
    WideCharToMultiByte(cpTo, 0, w.data(), n, &out[0], m, NULL, NULL);
    return out;
}

std::string FileNameToAnsi(const char *pszName)
{
    return Recode(pszName ? pszName : "", GetACP(), 1252);
}

std::string AnsiToLocaleText(const std::string &ansi)
{
    return Recode(ansi, 1252, GetACP());
}

std::string TextFileToAnsi(const std::string &bytes)
{
    std::string b = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? bytes.substr(3) : bytes;
    if (b.empty())
        return b;
    /* valid UTF-8 only: an invalid sequence makes the conversion fail */
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, b.data(), (int)b.size(), NULL, 0) <= 0)
        return bytes;
    return Recode(b, CP_UTF8, 1252);
}

std::string RefusedEditText(HWND)
{
    return std::string();
}
