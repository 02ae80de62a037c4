/* helphtml.cpp - HelpTextFromHtml: the help files' HTML laid out as plain text (see
 * helphtml.h).  It understands the small part of HTML the help files use: headings,
 * paragraphs, line breaks, lists, definition lists, tables, inline markup (whose tags are
 * dropped and whose text is kept) and character references. */
#include "helphtml.h"

#include <cstdint>
#include <cstring>

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c; }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

/* Appends code point cp as UTF-8 (nothing for a value outside Unicode). */
void AppendUtf8(std::string &out, uint32_t cp)
{
    if (cp < 0x80) {
        out += (char)cp;
    } else if (cp < 0x800) {
        out += (char)(0xC0 | (cp >> 6));
        out += (char)(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        if (cp >= 0xD800 && cp <= 0xDFFF)
            return;
        out += (char)(0xE0 | (cp >> 12));
        out += (char)(0x80 | ((cp >> 6) & 0x3F));
        out += (char)(0x80 | (cp & 0x3F));
    } else if (cp <= 0x10FFFF) {
        out += (char)(0xF0 | (cp >> 18));
        out += (char)(0x80 | ((cp >> 12) & 0x3F));
        out += (char)(0x80 | ((cp >> 6) & 0x3F));
        out += (char)(0x80 | (cp & 0x3F));
    }
}

struct NamedEntity {
    const char *name;
    uint32_t cp;
};

const NamedEntity kEntities[] = {
    {"amp", '&'},      {"lt", '<'},       {"gt", '>'},        {"quot", '"'},
    {"apos", '\''},    {"nbsp", 0xA0},    {"mdash", 0x2014},  {"ndash", 0x2013},
    {"hellip", 0x2026}, {"copy", 0xA9},   {"reg", 0xAE},      {"middot", 0xB7},
    {"times", 0xD7},   {"bull", 0x2022},  {"laquo", 0xAB},    {"raquo", 0xBB},
};

/* Decodes the character reference at html[pos] ('&'): appends it to out and returns the
 * position after it; an unknown or broken one is kept as it stands (its '&' alone). */
size_t DecodeReference(std::string_view html, size_t pos, std::string &out)
{
    size_t end = html.find(';', pos + 1);
    if (end == std::string_view::npos || end - pos > 12) {
        out += '&';
        return pos + 1;
    }
    std::string_view name = html.substr(pos + 1, end - pos - 1);
    if (!name.empty() && name[0] == '#') {
        uint32_t cp = 0;
        bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
        size_t i = hex ? 2 : 1;
        bool any = false;
        for (; i < name.size(); i++) {
            char c = name[i];
            int d = c >= '0' && c <= '9' ? c - '0'
                    : hex && Lower(c) >= 'a' && Lower(c) <= 'f' ? Lower(c) - 'a' + 10
                                                                 : -1;
            if (d < 0 || cp > 0x10FFFF)
                break;
            cp = cp * (hex ? 16 : 10) + (uint32_t)d;
            any = true;
        }
        if (any && i == name.size()) {
            AppendUtf8(out, cp);
            return end + 1;
        }
    } else {
        for (const NamedEntity &e : kEntities) {
            if (name == e.name) {
                AppendUtf8(out, e.cp);
                return end + 1;
            }
        }
    }
    out += '&';
    return pos + 1;
}

/* The text being laid out: words are added with the breaks and separators that are due
 * before them, so no line ends in a blank and the text neither starts nor ends with a
 * line break. */
struct Layout {
    HelpText doc;
    int pendingBreaks = 0;     /* 1: a new line is due, 2: a blank line */
    bool pendingSpace = false; /* a blank between two words */
    bool pendingTab = false;   /* a tab before the next table cell */
    std::string pendingPrefix; /* bullet or indent of the line that starts next */
    int listDepth = 0;
    int heading = 0;           /* level of the heading being read, 0 outside one */
    std::string *title = nullptr; /* the title being read, else null */
    bool inHead = false;
    bool pre = false;

    void Break(int n)
    {
        if (n > pendingBreaks)
            pendingBreaks = n;
        pendingSpace = false;
        pendingTab = false;
        pendingPrefix.clear();
    }

    /* Adds text that holds no blanks (or, inside <pre>, any text). */
    void Word(const std::string &w)
    {
        if (w.empty())
            return;
        if (title) {
            if (!title->empty() && pendingSpace)
                *title += ' ';
            pendingSpace = false;
            *title += w;
            return;
        }
        if (inHead)
            return;
        std::string &t = doc.text;
        if (!t.empty()) {
            for (int i = 0; i < pendingBreaks; i++)
                t += "\r\n";
        }
        if (pendingBreaks > 0 || t.empty())
            t += pendingPrefix;
        else if (pendingTab)
            t += '\t';
        else if (pendingSpace)
            t += ' ';
        pendingBreaks = 0;
        pendingSpace = pendingTab = false;
        pendingPrefix.clear();
        if (heading > 0) {
            HelpHeading &h = doc.headings.back();
            if (h.text.empty())
                h.offset = t.size();
            else
                h.text += ' ';
            h.text += w;
        }
        t += w;
    }
};

/* The tag at html[pos] ('<'): its lower-case name (without '/'), whether it closes, and
 * the position after its '>'. */
size_t ReadTag(std::string_view html, size_t pos, std::string *name, bool *closing)
{
    size_t end = html.find('>', pos);
    if (end == std::string_view::npos)
        end = html.size();
    size_t i = pos + 1;
    *closing = i < end && html[i] == '/';
    if (*closing)
        i++;
    name->clear();
    while (i < end && !IsSpace(html[i]) && html[i] != '/' && html[i] != '>')
        *name += Lower(html[i++]);
    return end < html.size() ? end + 1 : end;
}

/* Skips from pos to after the closing tag </name>; the end of the text when none. */
size_t SkipElement(std::string_view html, size_t pos, const char *name)
{
    std::string close = std::string("</") + name;
    for (size_t i = pos; i < html.size(); i++) {
        if (html[i] != '<' || html.size() - i < close.size())
            continue;
        bool match = true;
        for (size_t k = 0; k < close.size() && match; k++)
            match = Lower(html[i + k]) == close[k];
        if (match) {
            size_t end = html.find('>', i);
            return end == std::string_view::npos ? html.size() : end + 1;
        }
    }
    return html.size();
}

bool IsHeading(const std::string &n) { return n.size() == 2 && n[0] == 'h' && n[1] >= '1' && n[1] <= '6'; }

bool IsBlock(const std::string &n)
{
    static const char *const kBlocks[] = {"p", "ul", "ol", "dl", "table", "div", "pre", "blockquote", "hr"};
    for (const char *b : kBlocks)
        if (n == b)
            return true;
    return false;
}

void Tag(Layout &lay, const std::string &n, bool closing)
{
    if (n == "head") {
        lay.inHead = !closing;
    } else if (n == "title") {
        lay.title = closing ? nullptr : &lay.doc.title;
        lay.pendingSpace = false;
    } else if (IsHeading(n)) {
        lay.Break(2);
        lay.heading = 0;
        if (!closing && n[1] <= '3' && !lay.inHead) {
            lay.heading = n[1] - '0';
            lay.doc.headings.push_back(HelpHeading{lay.heading, std::string(), lay.doc.text.size()});
        }
    } else if (IsBlock(n)) {
        if (n == "ul" || n == "ol")
            lay.listDepth += closing ? (lay.listDepth > 0 ? -1 : 0) : 1;
        if (n == "pre")
            lay.pre = !closing;
        /* a list inside a list item goes on with single line breaks */
        lay.Break((n == "ul" || n == "ol") && lay.listDepth > (closing ? 0 : 1) ? 1 : 2);
    } else if (n == "br" || n == "tr" || n == "dt") {
        lay.Break(1);
    } else if (n == "li" && !closing) {
        lay.Break(1);
        lay.pendingPrefix = std::string((size_t)(lay.listDepth > 1 ? lay.listDepth - 1 : 0) * 4, ' ') +
                            "  \xE2\x80\xA2 ";
    } else if (n == "dd" && !closing) {
        lay.Break(1);
        lay.pendingPrefix = "    ";
    } else if ((n == "td" || n == "th") && !closing) {
        if (lay.pendingBreaks == 0 && !lay.doc.text.empty())
            lay.pendingTab = true;
    }
}

} // namespace

HelpText HelpTextFromHtml(std::string_view html)
{
    Layout lay;
    std::string word;
    size_t pos = 0;
    auto flushWord = [&]() {
        lay.Word(word);
        word.clear();
    };
    while (pos < html.size()) {
        char c = html[pos];
        if (c == '<') {
            if (html.compare(pos, 4, "<!--") == 0) {
                size_t end = html.find("-->", pos + 4);
                pos = end == std::string_view::npos ? html.size() : end + 3;
                continue;
            }
            if (pos + 1 < html.size() && (html[pos + 1] == '!' || html[pos + 1] == '?')) {
                size_t end = html.find('>', pos);
                pos = end == std::string_view::npos ? html.size() : end + 1;
                continue;
            }
            std::string name;
            bool closing = false;
            size_t after = ReadTag(html, pos, &name, &closing);
            if (name.empty()) {
                word += c;
                pos++;
                continue;
            }
            flushWord();
            if (!closing && (name == "script" || name == "style")) {
                pos = SkipElement(html, after, name.c_str());
                continue;
            }
            Tag(lay, name, closing);
            pos = after;
        } else if (IsSpace(c) && !lay.pre) {
            flushWord();
            lay.pendingSpace = true;
            pos++;
        } else if (c == '\n' && lay.pre) {
            flushWord();
            lay.Break(1);
            pos++;
        } else if (c == '\r' && lay.pre) {
            pos++;
        } else if (c == '&') {
            pos = DecodeReference(html, pos, word);
        } else {
            word += c;
            pos++;
        }
    }
    flushWord();
    return lay.doc;
}
