/* profile_test.cpp - the INI functions: reading with Windows' rules (names without regard
 * to case, values trimmed and unquoted, defaults, truncation, leading-digit numbers, name
 * lists), and writing that changes only the line concerned, creates files, deletes keys and
 * sections, is held until the flush and then written once, and fails without harming the
 * old file. */
#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include "base_tempdir.h"
#include "testing.h"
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
    /* nothing held for this test's folder may reach the next test */
    void TearDown() override { WritePrivateProfileStringA(nullptr, nullptr, nullptr, nullptr); }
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

/* Writes the cached changes of path to the disk. */
BOOL Flush(const std::string &path)
{
    return WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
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
        EXPECT_TRUE(Flush(ini));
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
    EXPECT_TRUE(Flush(fresh));
    EXPECT_EQ(ReadBytes(fresh), "[Tools]\r\nSaveStates=0\r\n");
    EXPECT_TRUE(WritePrivateProfileStringA("View", "Bold", "1", fresh.c_str()));
    EXPECT_TRUE(Flush(fresh));
    EXPECT_EQ(ReadBytes(fresh), "[Tools]\r\nSaveStates=0\r\n[View]\r\nBold=1\r\n");

    /* deleting from a file that does not exist creates nothing */
    std::string never = dir.File("never.ini");
    EXPECT_TRUE(WritePrivateProfileStringA("View", "Bold", nullptr, never.c_str()));
    EXPECT_TRUE(Flush(never));
    EXPECT_FALSE(std::filesystem::exists(never));

    /* a folder that does not exist: the flush fails and says why */
    std::string lost = dir.File("no folder/x.ini");
    EXPECT_TRUE(WritePrivateProfileStringA("View", "Bold", "1", lost.c_str()));
    EXPECT_FALSE(Flush(lost));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_PATH_NOT_FOUND);
    EXPECT_FALSE(WritePrivateProfileStringA(nullptr, "Bold", "1", ini.c_str()));

    /* a file that cannot be replaced keeps its bytes: a full disk stops the write */
    EXPECT_TRUE(WritePrivateProfileStringA("View", "Bold", "1", ini.c_str()));
    QvFailFileCall(QV_FILE_WRITE, 1, ERROR_DISK_FULL);
    EXPECT_FALSE(Flush(ini));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_DISK_FULL);
    QvClearFileFailures();
    EXPECT_EQ(ReadBytes(ini), kSample);
    /* the failed flush dropped the change: nothing is left to write */
    EXPECT_EQ(Get("View", "bold", "d"), "0");
}

/* A series of writes is held and reaches the disk once, at the flush, through the safe
 * save; reads see the held lines meanwhile; writing another file flushes the first. */
TEST_F(ProfileTest, WritesAreHeldUntilTheFlushAndThenWrittenOnce)
{
    QvStartFileRecord();
    for (int i = 0; i < 54; i++) {
        std::string key = "Key" + std::to_string(i);
        EXPECT_TRUE(WritePrivateProfileStringA("Many", key.c_str(), std::to_string(i).c_str(), ini.c_str()));
    }
    EXPECT_EQ(ReadBytes(ini), kSample);                  /* nothing on the disk yet */
    EXPECT_EQ(Get("Many", "key53", "d"), "53");          /* but read back as written */
    EXPECT_EQ(GetPrivateProfileIntA("many", "KEY7", 0, ini.c_str()), 7u);
    for (const QvFileOp &op : QvFileRecord())   /* the file was read, nothing written */
        EXPECT_EQ(op.call, QV_FILE_READ);
    EXPECT_TRUE(Flush(ini));
    int moves = 0, flushes = 0;
    for (const QvFileOp &op : QvFileRecord()) {
        moves += op.call == QV_FILE_MOVE;
        flushes += op.call == QV_FILE_FLUSH;
        if (op.call == QV_FILE_MOVE) {
            EXPECT_EQ(op.path2, ini);
        }
    }
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(flushes, 1);
    EXPECT_EQ(ReadBytes(ini).substr(0, kSample.size()), kSample);
    EXPECT_NE(ReadBytes(ini).find("[Many]\r\nKey0=0\r\n"), std::string::npos);
    size_t written = QvFileRecord().size();
    EXPECT_TRUE(Flush(ini));                             /* nothing left: nothing written */
    EXPECT_EQ(QvFileRecord().size(), written);

    std::string other = dir.File("other.ini");
    size_t before = QvFileRecord().size();
    EXPECT_TRUE(WritePrivateProfileStringA("A", "x", "1", ini.c_str()));
    EXPECT_TRUE(WritePrivateProfileStringA("B", "y", "2", other.c_str()));
    EXPECT_GT(QvFileRecord().size(), before);            /* the first file went to the disk */
    EXPECT_NE(ReadBytes(ini).find("[A]\r\nx=1"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(other));
    EXPECT_TRUE(Flush(other));
    EXPECT_EQ(ReadBytes(other), "[B]\r\ny=2\r\n");
    QvStopFileRecord();
}

TEST_F(ProfileTest, LineEndsOfTheFileAreFollowed)
{
    WriteBytes(ini, "[A]\nx=1\n");
    EXPECT_TRUE(WritePrivateProfileStringA("A", "y", "2", ini.c_str()));
    EXPECT_TRUE(WritePrivateProfileStringA("B", "z", "3", ini.c_str()));
    EXPECT_TRUE(Flush(ini));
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
    EXPECT_TRUE(Flush(ini));
    EXPECT_EQ(ReadBytes(ini).substr(0, head.size()), head);
    EXPECT_EQ(Get("C", "long", "d", 256).size(), 255u);
    EXPECT_EQ(Get("C", "k", "d"), "3");
}
