/* helphtml_test.cpp - the help files' HTML laid out as plain text for the Windows program's
 * help window: line breaks, bullets, tables, references, what is left out, the headings
 * found for the contents list with their places in the text, and the shipped help files. */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/shared/helphtml.h"
#include "support/program/running_program.h"

namespace {

struct LayoutCase {
    const char *html;
    const char *text;
};

TEST(HelpTextFromHtml, LaysOutTheMarkupTheHelpFilesUse)
{
    const LayoutCase cases[] = {
        {"<p>one   two\nthree</p><p>next</p>", "one two three\r\n\r\nnext"},
        {"a<br>b<br/>c", "a\r\nb\r\nc"},
        {"<ul><li>x</li><li>y <b>bold</b>, z</li></ul>", "  \xE2\x80\xA2 x\r\n  \xE2\x80\xA2 y bold, z"},
        {"<ul><li>x<ul><li>in</li></ul></li></ul>", "  \xE2\x80\xA2 x\r\n      \xE2\x80\xA2 in"},
        {"<dl><dt>Term</dt><dd>Meaning</dd></dl>", "Term\r\n    Meaning"},
        {"<table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>", "a\tb\r\nc\td"},
        {"&lt;x&gt; &amp; &#65;&#x42; &eacute; &#xZZ; fish &amp chips",
         "<x> & AB &eacute; &#xZZ; fish &amp chips"},
        {"&nbsp;&mdash;", "\xC2\xA0\xE2\x80\x94"},
        {"<head><title>T</title><style>p{}</style></head><!-- c --><script>x<y</script>body",
         "body"},
        {"<pre>a  b\n  c</pre>", "a  b\r\n  c"},
        {"1 < 2 and <unclosed", "1 < 2 and"},
        {"", ""},
    };
    for (const LayoutCase &c : cases)
        EXPECT_EQ(HelpTextFromHtml(c.html).text, c.text) << c.html;
}

TEST(HelpTextFromHtml, FindsTitleAndHeadingsWithTheirPlaces)
{
    HelpText doc = HelpTextFromHtml("<title> The  Title </title><h1>Top</h1><p>intro</p>"
                                    "<h2><a name=\"x\"></a>Sub <i>part</i></h2>text<h4>small</h4>");
    EXPECT_EQ(doc.title, "The Title");
    EXPECT_EQ(doc.text, "Top\r\n\r\nintro\r\n\r\nSub part\r\n\r\ntext\r\n\r\nsmall");
    ASSERT_EQ(doc.headings.size(), 2u); /* <h4> is not in the contents */
    EXPECT_EQ(doc.headings[0].level, 1);
    EXPECT_EQ(doc.headings[0].text, "Top");
    EXPECT_EQ(doc.text.substr(doc.headings[0].offset, 3), "Top");
    EXPECT_EQ(doc.headings[1].level, 2);
    EXPECT_EQ(doc.headings[1].text, "Sub part");
    EXPECT_EQ(doc.text.substr(doc.headings[1].offset, 8), "Sub part");
}

TEST(HelpTextFromHtml, ShippedHelpFilesHaveTitlesAndContents)
{
    for (const char *name : {"TARVO QUORVALIN.hlp", "TARVO RULES.hlp"}) {
        std::ifstream in(SourceDir() + "/data/" + name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        std::stringstream html;
        html << in.rdbuf();
        HelpText doc = HelpTextFromHtml(html.str());
        EXPECT_FALSE(doc.title.empty()) << name;
        EXPECT_GT(doc.headings.size(), 3u) << name;
        for (const char *tag : {"</", "<p", "<li", "<a ", "<h"}) /* "&lt;" stays as '<' */
            EXPECT_EQ(doc.text.find(tag), std::string::npos) << name << ": " << tag;
        for (const HelpHeading &h : doc.headings)
            EXPECT_EQ(doc.text.compare(h.offset, h.text.size(), h.text), 0) << name << ": " << h.text;
    }
}

} // namespace
