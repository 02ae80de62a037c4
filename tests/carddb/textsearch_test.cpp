/* textsearch_test.cpp - the case-folded substring and prefix tests of the search: folding
 * of A-Z only, phrases with blanks, empty texts, bytes above 0x7F, texts far longer than
 * 4095 characters, and the skipping search held to a plain scan on random texts. */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "carddb/textsearch.h"

namespace {

struct ContainsCase {
    const char *name;
    const char *needle;
    const char *haystack;
    int expected;
};

TEST(TextContains, FoldsOnlyAsciiLettersAndMatchesRunsOfBytes)
{
    const ContainsCase cases[] = {
        {"capitals find mixed case", "MARA STONE", "Mara Stoneweaver", 1},
        {"lower case finds capitals", "stark", "STARK Commander", 1},
        {"end of a word, a blank, start of the next", "ra sto", "Mara Stoneweaver", 1},
        {"the blank is part of the phrase", "rasto", "Mara Stoneweaver", 0},
        {"words in another order", "stoneweaver mara", "Mara Stoneweaver", 0},
        {"end of a word finds the whole word", "weaver", "Mara Stoneweaver", 1},
        {"empty needle in a text", "", "anything", 1},
        {"empty needle in an empty text", "", "", 1},
        {"needle in an empty text", "a", "", 0},
        {"needle longer than the text", "Mara Stoneweaver!", "Mara Stoneweaver", 0},
        {"the mark byte matches itself", "\xB7", "Mara Stoneweaver \xB7", 1},
        {"the mark byte is not another byte", "\xB7", "Mara Stoneweaver \x97", 0},
        {"accented capitals are not folded", "\xE9t\xE9", "\xC9T\xC9", 0},
        {"letters beside accented bytes are", "\xE9T\xE9", "x\xE9t\xE9x", 1},
        {"[ is not {", "[", "{", 0},
        {"@ is not `", "@", "`", 0},
        {"a repeated start", "aab", "aaab", 1},
        {"a partial match before the real one", "abcabd", "abcabcabd", 1},
        {"match at the very end", "end", "the end", 1},
        {"match at the very start", "THE", "the end", 1},
    };
    for (const ContainsCase &c : cases)
        EXPECT_EQ(TextContains(c.needle, c.haystack), c.expected) << c.name;
}

TEST(TextContains, SearchesTextsOfAnyLengthWhole)
{
    for (size_t at : {size_t(4090), size_t(4095), size_t(4096), size_t(20000)}) {
        std::string text(at, 'x');
        text += "Docking Bay";
        text += std::string(50, 'y');
        EXPECT_EQ(TextContains("docking bay", text.c_str()), 1) << at;
        EXPECT_EQ(TextContains("docking bat", text.c_str()), 0) << at;
    }
    std::string needle(5000, 'q');
    std::string hay = std::string(7000, 'q');
    EXPECT_EQ(TextContains(needle.c_str(), hay.c_str()), 1);
    hay[3000] = 'Q';
    EXPECT_EQ(TextContains(needle.c_str(), hay.c_str()), 1);
    hay[2500] = 'r';
    EXPECT_EQ(TextContains(needle.c_str(), hay.c_str()), 0);
}

/* The search against a plain scan of the folded texts, on random texts made of few
 * different bytes (many partial matches, both cases, a blank, a high byte and a byte that
 * differs from a letter by the case bit only), long enough to be searched sixteen
 * positions at a time and to leave every length of tail. */
TEST(TextContains, AgreesWithAPlainScanOnRandomTexts)
{
    const char alphabet[] = {'a', 'A', 'b', 'B', ' ', '\xB7', '[', '{'};
    std::mt19937 rng(11);
    auto random = [&](size_t maxLen) {
        std::string s(rng() % (maxLen + 1), ' ');
        for (char &c : s)
            c = alphabet[rng() % sizeof alphabet];
        return s;
    };
    auto fold = [](std::string s) {
        for (char &c : s)
            if (c >= 'A' && c <= 'Z')
                c = (char)(c + 32);
        return s;
    };
    for (int i = 0; i < 20000; i++) {
        std::string needle = random(5), hay = random(70);
        int expected = fold(hay).find(fold(needle)) != std::string::npos ? 1 : 0;
        ASSERT_EQ(TextContains(needle.c_str(), hay.c_str()), expected)
            << "needle \"" << needle << "\" in \"" << hay << "\"";
    }
}

TEST(TextBeginsWith, ComparesTheStartWithAsciiLettersFolded)
{
    const ContainsCase cases[] = {
        {"capitals of the name", "st", "STARK Commander", 1},
        {"mixed case", "sTaRk c", "STARK Commander", 1},
        {"the whole name", "stark commander", "STARK Commander", 1},
        {"longer than the name", "stark commanders", "STARK Commander", 0},
        {"not at the start", "commander", "STARK Commander", 0},
        {"empty prefix", "", "STARK Commander", 1},
        {"empty name", "s", "", 0},
        {"accented capitals are not folded", "\xE9", "\xC9" "clair", 0},
    };
    for (const ContainsCase &c : cases)
        EXPECT_EQ(TextBeginsWith(c.needle, c.haystack), c.expected) << c.name;
}

}  // namespace
