/* profile_test.cpp - the INI functions: reading with Windows' rules (names without regard
 * to case, values trimmed and unquoted, defaults, truncation, leading-digit numbers, name
 * lists), and writing that changes only the line concerned, creates files, deletes keys and
 * sections, and fails without harming the old file. */
#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include "base_tempdir.h"
#include "win32.h"

namespace {

/* A settings file with the oddities real files have: a comment, blanks around names and
 * values, quotes, a key without '=', CR LF line ends, and a last line without one. */
const std::string kSample =
    "; Quorvalin settings\r\n"
    "[View]\r\n"
    "Compressed=1\r\n"
    "  bold = 0  \r\n"
    "Name=  \"Quoted value\"  \r\n"
    "Single='x'\r\n"
    "Half=\"open\r\n"
    "Empty=\r\n"
    "NoEquals\r\n"
    "Number=12abc\r\n"
    "Negative=-76\r\n"
    "Spaces=   \r\n"
    "Dup=first\r\n"
    "Dup=second\r\n"
    "\r\n"
    "[ Sort ]\r\n"
    "Order=40023\r\n"
    "Key=a=b\r\n"
    "[Tail]\r\n"
    "Last=no newline   ";

struct ProfileTest : ::testing::Test {
    BaseTempDir dir;
    std::string ini;
    void SetUp() override
    {
        ini = dir.File("TARVO Quorvalin.ini");
        WriteBytes(ini, kSample);
    }
    std::string Get(const char *app, const char *key, const char *def, DWORD size = 256, DWORD *ret = nullptr)
    {
        char buf[256];
        std::memset(buf, '#', sizeof buf);
        DWORD n = GetPrivateProfileStringA(app, key, def, buf, size, ini.c_str());
        if (ret)
            *ret = n;
        return std::string(buf, n);
    }
};

/* The sample with one line replaced (or removed when repl is NULL). */
std::string SampleWith(const std::string &line, const char *repl)
{
    std::string s = kSample;
    size_t at = s.find(line);
    if (at == std::string::npos)
        return "(line not in sample)";
    s.replace(at, line.size(), repl ? repl : "");
    return s;
}

} // namespace

TEST_F(ProfileTest, ReadingValues)
{
    struct Case {
        const char *app, *key, *def;
        const char *expected;
    } cases[] = {
        {"View", "Compressed", "d", "1"},
        {"VIEW", "COMPRESSED", "d", "1"},            /* names without regard to case */
        {"view", "Bold", "d", "0"},                  /* blanks around name and value */
        {"View", "Name", "d", "Quoted value"},       /* one pair of quotes removed */
        {"View", "Single", "d", "x"},
        {"View", "Half", "d", "\"open"},             /* unmatched quote kept */
        {"View", "Empty", "d", ""},                  /* present but empty: not the default */
        {"View", "NoEquals", "d", ""},
        {"View", "Spaces", "d", ""},
        {"View", "Dup", "d", "first"},               /* first of two */
        {"Sort", "Order", "d", "40023"},             /* "[ Sort ]" */
        {"Sort", "Key", "d", "a=b"},                 /* value runs past a second '=' */
        {"Tail", "Last", "d", "no newline"},
        {"View", "Missing", "dflt  ", "dflt"},       /* default loses its trailing blanks */
        {"View", "Missing", nullptr, ""},
        {"Nowhere", "Compressed", "zz", "zz"},
        {"View", "Order", "other section", "other section"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.app) + "/" + c.key);
        DWORD n = 0;
        EXPECT_EQ(Get(c.app, c.key, c.def, 256, &n), c.expected);
        EXPECT_EQ(n, std::strlen(c.expected));
    }
}

TEST_F(ProfileTest, LongValuesAreCutToTheBuffer)
{
    char buf[16];
    std::memset(buf, '#', sizeof buf);
    EXPECT_EQ(GetPrivateProfileStringA("View", "Name", "", buf, 7, ini.c_str()), 6u);
    EXPECT_STREQ(buf, "Quoted");
    EXPECT_EQ(buf[7], '#'); /* nothing written past nSize */
    EXPECT_EQ(GetPrivateProfileStringA("View", "Name", "", buf, 1, ini.c_str()), 0u);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(GetPrivateProfileStringA("View", "Missing", "0123456789", buf, 5, ini.c_str()), 4u);
    EXPECT_STREQ(buf, "0123");
}

TEST_F(ProfileTest, ReadingNumbers)
{
    struct Case {
        const char *app, *key;
        int def;
        int expected;
    } cases[] = {
        {"View", "Compressed", 7, 1},
        {"View", "Number", 7, 12},       /* leading digits only */
        {"View", "Negative", 7, -76},    /* window positions can be negative */
        {"View", "Name", 7, 0},          /* no digits: 0, not the default */
        {"View", "Empty", 7, 0},
        {"View", "Missing", 7, 7},
        {"Nowhere", "Number", -3, -3},
        {"Sort", "Order", 0, 40023},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.app) + "/" + c.key);
        EXPECT_EQ((int)GetPrivateProfileIntA(c.app, c.key, c.def, ini.c_str()), c.expected);
    }
}

TEST_F(ProfileTest, MissingFileGivesDefaults)
{
    std::string none = dir.File("none.ini");
    char buf[32] = "x";
    EXPECT_EQ(GetPrivateProfileStringA("View", "Bold", "def", buf, sizeof buf, none.c_str()), 3u);
    EXPECT_STREQ(buf, "def");
    EXPECT_EQ(GetPrivateProfileIntA("View", "Bold", 42, none.c_str()), 42u);
    EXPECT_EQ(GetPrivateProfileStringA(nullptr, nullptr, "def", buf, sizeof buf, none.c_str()), 0u);
    EXPECT_EQ(buf[0], '\0');
    EXPECT_FALSE(std::filesystem::exists(none));
}

TEST_F(ProfileTest, ListsOfSectionAndKeyNames)
{
    char buf[128];
    DWORD n = GetPrivateProfileStringA(nullptr, nullptr, nullptr, buf, sizeof buf, ini.c_str());
    EXPECT_EQ(std::string(buf, n + 1), std::string("View\0Sort\0Tail\0\0", 16));
    EXPECT_EQ(buf[n], '\0');

    n = GetPrivateProfileStringA("sort", nullptr, nullptr, buf, sizeof buf, ini.c_str());
    EXPECT_EQ(std::string(buf, n + 1), std::string("Order\0Key\0\0", 11));

    /* too small: cut, ended by two NULs, nSize - 2 returned */
    n = GetPrivateProfileStringA(nullptr, nullptr, nullptr, buf, 8, ini.c_str());
    EXPECT_EQ(n, 6u);
    EXPECT_EQ(std::string(buf, 8), std::string("View\0S\0\0", 8));
}

TEST_F(ProfileTest, WritingChangesOnlyTheLineConcerned)
{
    struct Case {
        const char *name;
        const char *app, *key, *value;
        std::string expected;
    } cases[] = {
        {"replace keeps the key's spelling", "VIEW", "BOLD", "1", SampleWith("  bold = 0  \r\n", "bold=1\r\n")},
        {"replace with blanks", "View", "Compressed", " 5 ", SampleWith("Compressed=1\r\n", "Compressed= 5 \r\n")},
        {"new key after the section's last line", "View", "Extra", "9",
         SampleWith("Dup=second\r\n", "Dup=second\r\nExtra=9\r\n")},
        {"new key in the last section ends the unterminated line", "Tail", "More", "x",
         kSample + "\r\nMore=x\r\n"},
        {"new section at the end", "Print", "Destination", "1114",
         kSample + "\r\n[Print]\r\nDestination=1114\r\n"},
        {"delete key", "View", "single", nullptr, SampleWith("Single='x'\r\n", nullptr)},
        {"delete first of duplicate keys", "View", "Dup", nullptr, SampleWith("Dup=first\r\n", nullptr)},
        {"delete missing key", "View", "Nothing", nullptr, kSample},
        {"delete key of missing section", "Nowhere", "Bold", nullptr, kSample},
        {"delete section", "sort", nullptr, nullptr, SampleWith("[ Sort ]\r\nOrder=40023\r\nKey=a=b\r\n", nullptr)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(ini, kSample);
        EXPECT_TRUE(WritePrivateProfileStringA(c.app, c.key, c.value, ini.c_str()));
        EXPECT_EQ(ReadBytes(ini), c.expected);
    }
    /* no temporary files are left behind */
    int files = 0;
    for (auto &e : std::filesystem::directory_iterator(dir.path)) {
        (void)e;
        files++;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(ProfileTest, WrittenValuesReadBack)
{
    EXPECT_TRUE(WritePrivateProfileStringA("WindowPositions", "Main_Left", "-1280", ini.c_str()));
    EXPECT_EQ((int)GetPrivateProfileIntA("WindowPositions", "Main_Left", 0, ini.c_str()), -1280);
    EXPECT_TRUE(WritePrivateProfileStringA("Sort", "CustomKey", "YZR2V%s", ini.c_str()));
    EXPECT_EQ(Get("Sort", "CustomKey", ""), "YZR2V%s");
    EXPECT_TRUE(WritePrivateProfileStringA("Sort", "CustomKey", "  padded  ", ini.c_str()));
    EXPECT_EQ(Get("Sort", "CustomKey", ""), "padded");
    EXPECT_TRUE(WritePrivateProfileStringA("Tools", "SaveStates", "", ini.c_str()));
    EXPECT_EQ(Get("Tools", "SaveStates", "default"), "");
}

TEST_F(ProfileTest, WritingCreatesTheFileAndFailsSafely)
{
    std::string fresh = dir.File("fresh.ini");
    EXPECT_TRUE(WritePrivateProfileStringA("Tools", "SaveStates", "0", fresh.c_str()));
    EXPECT_EQ(ReadBytes(fresh), "[Tools]\r\nSaveStates=0\r\n");
    EXPECT_TRUE(WritePrivateProfileStringA("View", "Bold", "1", fresh.c_str()));
    EXPECT_EQ(ReadBytes(fresh), "[Tools]\r\nSaveStates=0\r\n[View]\r\nBold=1\r\n");

    /* deleting from a file that does not exist creates nothing */
    std::string never = dir.File("never.ini");
    EXPECT_TRUE(WritePrivateProfileStringA("View", "Bold", nullptr, never.c_str()));
    EXPECT_FALSE(std::filesystem::exists(never));

    /* a folder that does not exist: failure reported */
    std::string lost = dir.File("no folder/x.ini");
    EXPECT_FALSE(WritePrivateProfileStringA("View", "Bold", "1", lost.c_str()));
    EXPECT_FALSE(WritePrivateProfileStringA(nullptr, "Bold", "1", ini.c_str()));

    /* a file that cannot be replaced keeps its bytes: a read-only folder stops the write */
    if (geteuid() != 0) {
        chmod(dir.path.c_str(), 0555);
        EXPECT_FALSE(WritePrivateProfileStringA("View", "Bold", "1", ini.c_str()));
        chmod(dir.path.c_str(), 0755);
        EXPECT_EQ(ReadBytes(ini), kSample);
    }
}

TEST_F(ProfileTest, LineEndsOfTheFileAreFollowed)
{
    WriteBytes(ini, "[A]\nx=1\n");
    EXPECT_TRUE(WritePrivateProfileStringA("A", "y", "2", ini.c_str()));
    EXPECT_TRUE(WritePrivateProfileStringA("B", "z", "3", ini.c_str()));
    EXPECT_EQ(ReadBytes(ini), "[A]\nx=1\ny=2\n[B]\nz=3\n");
}

TEST_F(ProfileTest, OddFilesAreReadWithoutHarm)
{
    std::string longValue(100000, 'v');
    const std::string head("[Open\r\n=no key\r\nk=1\r\n\x00junk\n[B]\rx=2\n[C]\nlong=", 44);
    WriteBytes(ini, head + longValue + "\n");
    /* "[Open" still names a section; a NUL is just a byte of its line */
    EXPECT_EQ(Get("Open", "k", "d"), "1");
    EXPECT_EQ(Get("Open", "", "d"), "no key");
    EXPECT_EQ(Get("C", "long", "d", 10), "vvvvvvvvv");
    EXPECT_EQ(GetPrivateProfileIntA("B", "x", 9, ini.c_str()), 9u); /* a lone CR is no line end */
    EXPECT_TRUE(WritePrivateProfileStringA("C", "k", "3", ini.c_str()));
    EXPECT_EQ(ReadBytes(ini).substr(0, head.size()), head);
    EXPECT_EQ(Get("C", "long", "d", 256).size(), 255u);
    EXPECT_EQ(Get("C", "k", "d"), "3");
}
