/* shown_text_test.cpp - text that is only shown, as a line on the standard error (a message
 * box with no display, in either set of window functions) and as the screen shows it: the
 * same characters, for Windows-1252 text, valid UTF-8 file names and bytes that only look
 * like UTF-8. */
#include <gtest/gtest.h>
#include <string>
#include "platform/posix/cp1252.h"
#include "platform/qt/layer_p.h"

namespace {

TEST(ShownText, TheStandardErrorLineHasTheCharactersTheScreenShows)
{
    const char *const cases[] = {
        "plain",
        "Kell Ardan \xb7 \xd7",              /* the card names' marks */
        "\x80\x81\x8d\x9f\xa0\xff",          /* the high half, unassigned bytes among it */
        "caf\xc3\xa9.deck",                  /* a UTF-8 file name */
        "caf\xc3\xa9 \xb7",                  /* UTF-8 and a lone mark: Windows-1252 */
        "a\xe0\x80\x80z",                    /* overlong */
        "a\xed\xa0\x80z",                    /* a surrogate */
        "a\xf4\x90\x80\x80z",                /* beyond U+10FFFF */
        "a\xef\xbf\xbf\xf0\x9f\x83\x8f",     /* a noncharacter and a character beyond U+FFFF */
    };
    for (const char *s : cases) {
        QByteArray screen = QvFromAnsiDisplay(s).toUtf8();
        EXPECT_EQ(QvShownTextUtf8(s), std::string(screen.constData(), (size_t)screen.size())) << s;
    }
}

}  // namespace
