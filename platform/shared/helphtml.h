/* helphtml.h - the program's HTML help files as plain text, for a help window without an
 * HTML engine (the Windows program's, help_win.cpp): the document's title, its text laid
 * out in lines, and its headings with where each starts, for a contents list. */
#ifndef QV_PLATFORM_HELPHTML_H
#define QV_PLATFORM_HELPHTML_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct HelpHeading {
    int level;          /* 1 for <h1>, 2 for <h2>, ... */
    std::string text;   /* the heading's words, UTF-8 */
    size_t offset;      /* byte offset in HelpText::text where the heading starts */
};

struct HelpText {
    std::string title;                 /* <title>, UTF-8; "" when there is none */
    std::string text;                  /* UTF-8, lines ended by CR LF (as an edit box takes them) */
    std::vector<HelpHeading> headings; /* <h1> ... <h3>, in document order */
};

/* Lays out UTF-8 HTML as plain text: runs of blanks become one space; headings,
 * paragraphs, lists, definition lists and tables start on lines of their own (a blank
 * line around headings and paragraphs); list items get a bullet, definitions an indent,
 * table cells a tab between them; character references are decoded; the head, scripts,
 * styles and comments are left out. */
HelpText HelpTextFromHtml(std::string_view html);

#endif /* QV_PLATFORM_HELPHTML_H */
