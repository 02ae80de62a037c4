/* textconv.cpp - the conversions of textconv.h on Qt: file names, the standard output's
 * text, a text file's bytes, and the record of characters an edit control refused. */
#include "textconv.h"

#include <QStringDecoder>

#include "layer_p.h"

std::string FileNameToAnsi(const char *pszName)
{
    /* as a window title shows it: a valid UTF-8 name as UTF-8, any other as Windows-1252 */
    return QvToAnsi(QvFromAnsiDisplay(pszName ? pszName : ""));
}

std::string AnsiToLocaleText(const std::string &ansi)
{
    QByteArray b = QvFromAnsi(ansi.data(), (int)ansi.size()).toLocal8Bit();
    return std::string(b.constData(), (size_t)b.size());
}

std::string TextFileToAnsi(const std::string &bytes)
{
    QByteArrayView view(bytes.data(), (qsizetype)bytes.size());
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    if (utf8.hasError())
        return bytes;
    return QvToAnsi(text);
}

std::string RefusedEditText(HWND hEdit)
{
    QvWnd *w = QvW(hEdit);
    if (!w)
        return std::string();
    QString chars = w->editRefused;
    w->editRefused.clear();
    w->editRefusedPosted = false;
    QByteArray b = chars.toUtf8();
    return std::string(b.constData(), (size_t)b.size());
}
