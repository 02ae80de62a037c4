/* textconv.h - the program's Windows-1252 text where it meets text of other encodings:
 * file names turned into Windows-1252 for the text the program writes, that text turned
 * into the locale's encoding for the standard output, a text file of UTF-8 or Windows-1252
 * read as Windows-1252, and the characters an edit control refused because Windows-1252
 * lacks them. */
#ifndef QV_PLATFORM_TEXTCONV_H
#define QV_PLATFORM_TEXTCONV_H

#include <string>

#include "win32.h"

/* A file name (the system's bytes: UTF-8 on Linux, the ANSI code page on Windows) as
 * Windows-1252 text, so that it can stand in a text with card names and notes; characters
 * Windows-1252 lacks become '?'. */
std::string FileNameToAnsi(const char *pszName);

/* Windows-1252 text in the encoding of the user's locale, for the standard output (UTF-8
 * on Linux; the ANSI code page on Windows).  Line ends are kept as they are. */
std::string AnsiToLocaleText(const std::string &ansi);

/* The bytes of a text file from outside (a deck list saved by an editor or a web browser) as
 * Windows-1252: bytes that are valid UTF-8 (after a byte order mark, which is dropped) are
 * taken as UTF-8, characters Windows-1252 lacks becoming '?'; any other bytes are taken as
 * Windows-1252 already.  Line ends are kept as they are. */
std::string TextFileToAnsi(const std::string &bytes);

/* Notification code (WM_COMMAND, like EN_CHANGE) of an edit control whose user typed,
 * pasted or dropped characters that Windows-1252 lacks: they were not taken into the
 * text, and RefusedEditText names them.  Posted once for any number of such characters
 * until the parent asks. */
#define EN_CHARSREFUSED 0x0E01

/* The characters edit control hEdit refused since the last call, each once, in the order
 * they came, separated by blanks, as UTF-8 (they have no Windows-1252 form); "" when
 * none.  The record is emptied. */
std::string RefusedEditText(HWND hEdit);

#endif /* QV_PLATFORM_TEXTCONV_H */
