/* cp1252.h - the program's Windows-1252 bytes and Unicode: each byte's character and back,
 * and the rule for text that is only shown (a valid UTF-8 file name inside it is shown as
 * UTF-8).  The layer on Qt and the stand-ins of a program without a display share them.
 * Only files of platform/ (and the layer's own tests) include this header. */
#ifndef QV_PLATFORM_CP1252_H
#define QV_PLATFORM_CP1252_H

#include <string>

/* The Unicode character of a Windows-1252 byte; the five bytes the code page leaves
 * unassigned are the C1 controls of the same value, as Windows' own conversion has them. */
char32_t QvUnicodeOf1252(unsigned char c);
/* The Windows-1252 byte of a character, or -1 when the code page lacks it. */
int QvByteOf1252(char32_t u);
/* Whether text that is only shown (window titles, message boxes, static texts) is read as
 * UTF-8: file names are the system's bytes (UTF-8) inside otherwise Windows-1252 strings,
 * so a string that is valid UTF-8 and uses it is shown as UTF-8; anything else as
 * Windows-1252.  The card names' single 0xB7 and 0xD7 bytes are never valid UTF-8, so they
 * keep their meaning. */
bool QvShownAsUtf8(const char *s);
/* Shown-only text (the rule above) as UTF-8, for a line on the standard error. */
std::string QvShownTextUtf8(const char *s);

#endif /* QV_PLATFORM_CP1252_H */
