/* profile_shared_test.cpp - the settings file as one process's own and as a file two
 * processes share: read from the disk once however many reads follow (a large file does
 * not make every read slow), and flushed as this process's changes made over the file as it
 * is on the disk then, so keys another process saved meanwhile are kept. */
#include <gtest/gtest.h>
#include <string>
#include "base_tempdir.h"
#include "testing.h"
#include "win32.h"

namespace {

struct SharedProfile : ::testing::Test {
    BaseTempDir dir;
    std::string ini;
    void SetUp() override
    {
        QvDiscardProfileCache();
        ini = dir.File("TARVO Quorvalin.ini");
    }
    void TearDown() override
    {
        QvStopFileRecord();
        QvDiscardProfileCache();
    }
    std::string Get(const char *app, const char *key)
    {
        char buf[64];
        GetPrivateProfileStringA(app, key, "", buf, sizeof buf, ini.c_str());
        return buf;
    }
    static int Reads(const std::string &path)
    {
        int n = 0;
        for (const QvFileOp &op : QvFileRecord())
            n += op.call == QV_FILE_READ && op.path == path;
        return n;
    }
};

TEST_F(SharedProfile, ALargeFileIsReadOnceForEveryRead)
{
    std::string big = "[View]\r\nBold=1\r\n";
    for (int i = 0; big.size() < 8u * 1024 * 1024; i++)
        big += "[Junk" + std::to_string(i) + "]\r\nKey=" + std::string(200, 'x') + "\r\n";
    big += "[WindowPositions]\r\nMain_Left=12\r\n";
    WriteBytes(ini, big);

    QvStartFileRecord();
    for (int i = 0; i < 60; i++) {
        EXPECT_EQ(GetPrivateProfileIntA("WindowPositions", "Main_Left", 0, ini.c_str()), 12u);
        EXPECT_EQ(Get("View", "Bold"), "1");
    }
    char names[64];
    GetPrivateProfileStringA(NULL, NULL, "", names, sizeof names, ini.c_str());
    EXPECT_EQ(std::string(names), "View");
    EXPECT_TRUE(WritePrivateProfileStringA("View", "Bold", "0", ini.c_str()));
    EXPECT_EQ(Get("View", "Bold"), "0");
    EXPECT_EQ(Reads(ini), 1);

    /* the flush reads it once more, to write over what is on the disk then */
    EXPECT_TRUE(WritePrivateProfileStringA(NULL, NULL, NULL, ini.c_str()));
    EXPECT_EQ(Reads(ini), 2);
    EXPECT_EQ(Get("View", "Bold"), "0");
    EXPECT_EQ(Reads(ini), 2);
    std::string now = ReadBytes(ini);
    EXPECT_EQ(now.substr(0, 16), "[View]\r\nBold=0\r\n");
    EXPECT_EQ(now.size(), big.size());
}

TEST_F(SharedProfile, TheFlushKeepsWhatAnotherProcessSavedMeanwhile)
{
    WriteBytes(ini, "[View]\r\nBold=0\r\nColor=1\r\n[Sort]\r\nOrder=40023\r\n");
    /* this process reads everything, as the program does at start */
    EXPECT_EQ(Get("View", "Bold"), "0");
    EXPECT_EQ(Get("Sort", "Order"), "40023");

    /* another copy saves: Bold and Order changed, a key and a section added */
    WriteBytes(ini, "[View]\r\nBold=1\r\nColor=1\r\nNew=5\r\n[Sort]\r\nOrder=40030\r\n[Other]\r\nx=1\r\n");

    /* this process writes every key it knows, changing only Color and adding a section:
     * the keys written with the values it read are no changes */
    EXPECT_TRUE(WritePrivateProfileStringA("View", "Bold", "0", ini.c_str()));
    EXPECT_TRUE(WritePrivateProfileStringA("View", "Color", "0", ini.c_str()));
    EXPECT_TRUE(WritePrivateProfileStringA("Sort", "Order", "40023", ini.c_str()));
    EXPECT_TRUE(WritePrivateProfileStringA("Find", "Name", "1", ini.c_str()));
    EXPECT_TRUE(WritePrivateProfileStringA(NULL, NULL, NULL, ini.c_str()));
    EXPECT_EQ(ReadBytes(ini), "[View]\r\nBold=1\r\nColor=0\r\nNew=5\r\n[Sort]\r\nOrder=40030\r\n[Other]\r\nx=1\r\n"
                              "[Find]\r\nName=1\r\n");
    /* and reads now see the file as written */
    EXPECT_EQ(Get("View", "New"), "5");

    /* a key this process changed wins over the other's value for it */
    WriteBytes(ini, "[View]\r\nBold=1\r\nColor=7\r\n");
    EXPECT_TRUE(WritePrivateProfileStringA("View", "Bold", "0", ini.c_str()));
    EXPECT_TRUE(WritePrivateProfileStringA(NULL, NULL, NULL, ini.c_str()));
    EXPECT_EQ(ReadBytes(ini), "[View]\r\nBold=0\r\nColor=7\r\n");
}

TEST_F(SharedProfile, AFailedFlushDropsTheChangesAndATryAgainWritesThem)
{
    WriteBytes(ini, "[View]\r\nBold=0\r\n");
    EXPECT_TRUE(WritePrivateProfileStringA("View", "Bold", "1", ini.c_str()));
    QvFailFileCall(QV_FILE_WRITE, 1, ERROR_DISK_FULL);
    EXPECT_FALSE(WritePrivateProfileStringA(NULL, NULL, NULL, ini.c_str()));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_DISK_FULL);
    EXPECT_EQ(ReadBytes(ini), "[View]\r\nBold=0\r\n");
    EXPECT_EQ(Get("View", "Bold"), "0");
    /* the same write again is a change again */
    EXPECT_TRUE(WritePrivateProfileStringA("View", "Bold", "1", ini.c_str()));
    EXPECT_TRUE(WritePrivateProfileStringA(NULL, NULL, NULL, ini.c_str()));
    EXPECT_EQ(ReadBytes(ini), "[View]\r\nBold=1\r\n");
    QvClearFileFailures();
}

}  // namespace
