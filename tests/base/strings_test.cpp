/* strings_test.cpp - wsprintfA's format subset, the lstr* functions, Windows-1252 case
 * and letter tests, JoinPath, and the global memory blocks used for clipboard data. */
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <string>
#include "paths.h"
#include "win32.h"

namespace {

struct FormatCase {
    const char *name;
    std::function<int(char *)> call;
    std::string expected;
};

} // namespace

TEST(Wsprintf, FormatsOfTheWindowsSubset)
{
    const char *nul = nullptr;
    const FormatCase cases[] = {
        {"d", [](char *b) { return wsprintfA(b, "%d", 42); }, "42"},
        {"i negative", [](char *b) { return wsprintfA(b, "%i", -7); }, "-7"},
        {"width", [](char *b) { return wsprintfA(b, "[%5d]", 42); }, "[   42]"},
        {"left", [](char *b) { return wsprintfA(b, "[%-5d]", 42); }, "[42   ]"},
        {"zero pad after sign", [](char *b) { return wsprintfA(b, "[%05d]", -42); }, "[-0042]"},
        {"left beats zero", [](char *b) { return wsprintfA(b, "[%-05d]", 3); }, "[3    ]"},
        {"precision of numbers", [](char *b) { return wsprintfA(b, "%.3d", 7); }, "007"},
        {"u", [](char *b) { return wsprintfA(b, "%u", (unsigned)-1); }, "4294967295"},
        {"x", [](char *b) { return wsprintfA(b, "%x", 255); }, "ff"},
        {"X", [](char *b) { return wsprintfA(b, "%X", 0xBEEFu); }, "BEEF"},
        {"hash", [](char *b) { return wsprintfA(b, "%#x", 255); }, "0xff"},
        {"lu", [](char *b) { return wsprintfA(b, "%lu", (DWORD)3000000000u); }, "3000000000"},
        {"ld", [](char *b) { return wsprintfA(b, "%ld", (LONG)-5); }, "-5"},
        {"li", [](char *b) { return wsprintfA(b, "%li", (LONG)2147483647); }, "2147483647"},
        {"lx zero pad", [](char *b) { return wsprintfA(b, "%08lX", (DWORD)0xBEEF); }, "0000BEEF"},
        {"int minimum", [](char *b) { return wsprintfA(b, "%d", (int)0x80000000u); }, "-2147483648"},
        {"s", [](char *b) { return wsprintfA(b, "%s!", "abc"); }, "abc!"},
        {"s width", [](char *b) { return wsprintfA(b, "[%6s]", "abc"); }, "[   abc]"},
        {"s left", [](char *b) { return wsprintfA(b, "[%-6s]", "abc"); }, "[abc   ]"},
        {"s precision", [](char *b) { return wsprintfA(b, "[%.2s]", "abcdef"); }, "[ab]"},
        {"s width and precision", [](char *b) { return wsprintfA(b, "[%5.2s]", "abcdef"); }, "[   ab]"},
        {"s null", [nul](char *b) { return wsprintfA(b, "%s", nul); }, "(null)"},
        {"c", [](char *b) { return wsprintfA(b, "%c%3c", 'x', 'y'); }, "x  y"},
        {"percent", [](char *b) { return wsprintfA(b, "100%%"); }, "100%"},
        {"no floating point", [](char *b) { return wsprintfA(b, "%f|%i", 5); }, "f|5"},
        {"per mille", [](char *b) { return wsprintfA(b, "%i.%i", 123 / 10, 123 % 10); }, "12.3"},
        {"card reference", [](char *b) { return wsprintfA(b, "%s\t\t\t\t\t\t\t\t\t\t\t%d", "Card", 17); },
         "Card\t\t\t\t\t\t\t\t\t\t\t17"},
        {"1252 bytes pass", [](char *b) { return wsprintfA(b, "%s", "A\xB7" "B\xD7"); }, "A\xB7" "B\xD7"},
        {"path", [](char *b) { return wsprintfA(b, "%s%c%s", "dir", QV_PATH_SEP, "f.ini"); }, "dir/f.ini"},
    };
    for (const FormatCase &c : cases) {
        SCOPED_TRACE(c.name);
        char buf[1024];
        int n = c.call(buf);
        EXPECT_EQ(std::string(buf), c.expected);
        EXPECT_EQ(n, (int)c.expected.size());
    }
}

TEST(Wsprintf, OutputStopsAt1023Characters)
{
    std::string big(2000, 'z');
    std::vector<char> buf(4096, '#');
    int n = wsprintfA(buf.data(), "ab%s", big.c_str());
    EXPECT_EQ(n, 1023);
    EXPECT_EQ(buf[1023], '\0');
    EXPECT_EQ(buf[1024], '#');
    EXPECT_EQ(std::string(buf.data(), 3), "abz");
}

TEST(Lstr, CopyLengthAndConcatenate)
{
    char buf[16];
    std::memset(buf, '#', sizeof buf);
    EXPECT_EQ(lstrcpynA(buf, "abcdef", 4), buf);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(buf[4], '#');
    lstrcpynA(buf, "xy", 10);
    EXPECT_STREQ(buf, "xy");
    lstrcpynA(buf, "abc", 1);
    EXPECT_STREQ(buf, "");
    buf[0] = 'k';
    lstrcpynA(buf, "abc", 0);
    EXPECT_EQ(buf[0], 'k');
    EXPECT_EQ(lstrcpynA(nullptr, "a", 3), nullptr);

    EXPECT_EQ(lstrlenA(nullptr), 0);
    EXPECT_EQ(lstrlenA("four"), 4);
    lstrcpyA(buf, "ab");
    EXPECT_EQ(lstrcatA(buf, "cd"), buf);
    EXPECT_STREQ(buf, "abcd");
}

TEST(Lstr, Comparisons)
{
    struct Case {
        const char *a, *b;
        int ci; /* sign of lstrcmpiA */
        int cs; /* sign of lstrcmpA */
    } cases[] = {
        {"abc", "ABC", 0, -1},         /* lower case first when only case differs */
        {"ABC", "abc", 0, 1},
        {"a", "B", -1, -1},            /* alphabetical, not by code */
        {"Zeta", "alpha", 1, 1},
        {"ab", "abc", -1, -1},         /* a prefix comes first */
        {"caf\xE9", "CAF\xC9", 0, -1}, /* Windows-1252 letters fold too */
        {"same", "same", 0, 0},
        {"", "", 0, 0},
    };
    auto sign = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(sign(lstrcmpiA(c.a, c.b)), c.ci);
        EXPECT_EQ(sign(lstrcmpA(c.a, c.b)), c.cs);
    }
}

TEST(CharCase, Windows1252Letters)
{
    char s[] = "stra\xDF" "e \xE9\x9A\xFF\x9C\x9E \xD7\xF7 1-z";
    EXPECT_EQ(CharUpperA(s), s);
    EXPECT_STREQ(s, "STRA\xDF" "E \xC9\x8A\x9F\x8C\x8E \xD7\xF7 1-Z");
    CharLowerA(s);
    EXPECT_STREQ(s, "stra\xDF" "e \xE9\x9A\xFF\x9C\x9E \xD7\xF7 1-z");
    /* the single-character form */
    EXPECT_EQ((uintptr_t)CharUpperA((LPSTR)(uintptr_t)'q'), (uintptr_t)'Q');
    EXPECT_EQ((uintptr_t)CharLowerA((LPSTR)(uintptr_t)0xC9), (uintptr_t)0xE9);

    struct Case {
        char c;
        BOOL alpha, alnum;
    } cases[] = {
        {'a', TRUE, TRUE}, {'Z', TRUE, TRUE}, {'5', FALSE, TRUE}, {' ', FALSE, FALSE}, {'-', FALSE, FALSE},
        {'\xE9', TRUE, TRUE}, {'\xC0', TRUE, TRUE}, {'\x8A', TRUE, TRUE}, {'\xFF', TRUE, TRUE},
        {'\xD7', FALSE, FALSE}, {'\xF7', FALSE, FALSE}, {'\xB7', FALSE, FALSE}, {'\xA9', FALSE, FALSE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((int)(unsigned char)c.c);
        EXPECT_EQ(IsCharAlphaA(c.c), c.alpha);
        EXPECT_EQ(IsCharAlphaNumericA(c.c), c.alnum);
    }
}

TEST(JoinPathTest, JoinsAndRefusesWhatDoesNotFit)
{
    struct Case {
        const char *dir, *name;
        size_t size;
        int ok;
        const char *expected;
    } cases[] = {
        {"data", "TARVO Cards.qv", 64, 1, "data/TARVO Cards.qv"},
        {"data/", "x.bmp", 64, 1, "data/x.bmp"},
        {"", "x.bmp", 64, 1, "x.bmp"},
        {"/", "x", 64, 1, "/x"},
        {"abc", "de", 7, 1, "abc/de"},  /* exactly fits with its NUL */
        {"abc", "de", 6, 0, ""},        /* one short: nothing, not a cut path */
        {"abc", "de", 1, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.dir) + " + " + c.name + " in " + std::to_string(c.size));
        char out[64];
        std::memset(out, '#', sizeof out);
        EXPECT_EQ(JoinPath(out, c.size, c.dir, c.name), c.ok);
        EXPECT_STREQ(out, c.expected);
    }
    char out[8] = "x";
    EXPECT_EQ(JoinPath(nullptr, 8, "a", "b"), 0);
    EXPECT_EQ(JoinPath(out, 0, "a", "b"), 0);
    EXPECT_EQ(out[0], 'x');
    EXPECT_EQ(JoinPath(out, 8, nullptr, "b"), 0);
    EXPECT_STREQ(out, "");

    /* joining onto a buffer in place */
    char buf[MAX_PATH] = "/home/user";
    EXPECT_EQ(JoinPath(buf, sizeof buf, buf, "deck.deck"), 1);
    EXPECT_STREQ(buf, "/home/user/deck.deck");
}

TEST(GlobalMemory, BlocksLockUnlockAndFree)
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 16);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GlobalSize(h), 16u);
    char *p = (char *)GlobalLock(h);
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 16; i++)
        EXPECT_EQ(p[i], 0);
    std::strcpy(p, "clip text");
    EXPECT_EQ(GlobalLock(h), p);       /* locked twice */
    EXPECT_TRUE(GlobalUnlock(h));      /* still locked */
    EXPECT_FALSE(GlobalUnlock(h));     /* now unlocked */
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_SUCCESS);
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_NOT_LOCKED);
    EXPECT_STREQ((char *)GlobalLock(h), "clip text");
    GlobalUnlock(h);
    EXPECT_EQ(GlobalFree(h), nullptr);
    EXPECT_EQ(GlobalFree(h), h);       /* a second free is refused */
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
    EXPECT_EQ(GlobalSize(h), 0u);

    HGLOBAL f = GlobalAlloc(GMEM_FIXED, 4);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(GlobalLock(f), f);       /* a fixed block's handle is its memory */
    EXPECT_FALSE(GlobalUnlock(f));
    EXPECT_EQ(GlobalFree(f), nullptr);
}
