/* save_faults.cpp - a save run against every failure of the disk, and its order of calls. */
#include "support/save_faults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "testing.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/* Text of the last message box shown since the log was cleared, "" when none. */
std::string LastBox()
{
    const auto &log = QvMessageBoxLog();
    return log.empty() ? std::string() : log.back().text;
}

const char *KindName(QvFileCall call)
{
    switch (call) {
    case QV_FILE_CREATE: return "create";
    case QV_FILE_WRITE: return "write";
    case QV_FILE_FLUSH: return "flush";
    case QV_FILE_CLOSE: return "close";
    case QV_FILE_MOVE: return "rename";
    case QV_FILE_SYNC_FOLDER: return "folder flush";
    case QV_FILE_DELETE: return "delete";
    case QV_FILE_READ: return "read";
    }
    return "?";
}

} // namespace

std::vector<std::string> LeftoverTempFiles(const std::string &folder)
{
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto &e : fs::directory_iterator(folder, ec)) {
        std::string name = e.path().filename().string();
        if (name.rfind(".~qv", 0) == 0)
            out.push_back(name);
    }
    return out;
}

std::string SavedButNotConfirmed(const std::string &name)
{
    return "File " + name + " was saved, but the disk has not confirmed it yet.";
}

int CheckSaveUnderEveryFailure(const SaveUnderTest &t)
{
    EXPECT_FALSE(t.toldSaved.empty());
    const std::string folder = fs::path(t.path).parent_path().string();
    int failures = 0;
    for (QvFileCall call : {QV_FILE_CREATE, QV_FILE_WRITE, QV_FILE_FLUSH, QV_FILE_CLOSE, QV_FILE_MOVE}) {
        for (int n = 1; n < 10000; n++) {
            SCOPED_TRACE(std::string(KindName(call)) + " number " + std::to_string(n) + " fails");
            t.prepare();
            QvClearMessageBoxLog();
            QvFailFileCall(call, n, ERROR_DISK_FULL);
            t.save();
            bool hit = !QvFileFailurePending(call);
            QvClearFileFailures();
            if (!hit) {
                /* fewer calls of this kind than n: the save went through */
                EXPECT_EQ(LastBox(), "");
                EXPECT_NE(ReadAll(t.path), t.oldBytes);
                break;
            }
            failures++;
            EXPECT_EQ(ReadAll(t.path), t.oldBytes);
            EXPECT_EQ(LeftoverTempFiles(folder), std::vector<std::string>());
            std::string box = LastBox();
            EXPECT_EQ(box.rfind(t.told, 0), 0u) << box;
            EXPECT_NE(box.find("There is not enough space on the disk."), std::string::npos) << box;
        }
    }
    {
        SCOPED_TRACE("the folder flush after the rename fails");
        t.prepare();
        QvClearMessageBoxLog();
        QvFailFileCall(QV_FILE_SYNC_FOLDER, 1, ERROR_IO_DEVICE);
        t.save();
        EXPECT_FALSE(QvFileFailurePending(QV_FILE_SYNC_FOLDER));
        QvClearFileFailures();
        EXPECT_NE(ReadAll(t.path), t.oldBytes);
        EXPECT_EQ(LeftoverTempFiles(folder), std::vector<std::string>());
        std::string box = LastBox();
        EXPECT_EQ(box.rfind(t.toldSaved, 0), 0u) << box;
        EXPECT_NE(box.find("I/O device error"), std::string::npos) << box;
        failures++;
    }
    return failures;
}

void CheckDurableOrder(const std::string &path, const std::function<void()> &save)
{
    const std::string folder = fs::path(path).parent_path().string();
    QvStartFileRecord();
    save();
    QvStopFileRecord();
    std::vector<QvFileOp> ops;
    /* a settings file is read once more to be written over what is on the disk then */
    for (const QvFileOp &op : QvFileRecord())
        if (op.call != QV_FILE_DELETE && op.call != QV_FILE_READ)
            ops.push_back(op);
    ASSERT_GE(ops.size(), 5u);
    /* create, write..., flush, close, rename, folder flush */
    const std::string temp = ops[0].path;
    EXPECT_EQ(ops[0].call, QV_FILE_CREATE);
    EXPECT_EQ(fs::path(temp).parent_path().string(), folder);
    EXPECT_EQ(fs::path(temp).filename().string().rfind(".~qv", 0), 0u) << temp;
    size_t i = 1;
    int writes = 0;
    while (i < ops.size() && ops[i].call == QV_FILE_WRITE) {
        EXPECT_EQ(ops[i].path, temp);
        writes++;
        i++;
    }
    EXPECT_GE(writes, 1);
    ASSERT_EQ(ops.size(), i + 4);
    EXPECT_EQ(ops[i].call, QV_FILE_FLUSH);
    EXPECT_EQ(ops[i].path, temp);
    EXPECT_EQ(ops[i + 1].call, QV_FILE_CLOSE);
    EXPECT_EQ(ops[i + 2].call, QV_FILE_MOVE);
    EXPECT_EQ(ops[i + 2].path, temp);
    EXPECT_EQ(ops[i + 2].path2, path);
    EXPECT_EQ(ops[i + 3].call, QV_FILE_SYNC_FOLDER);
    EXPECT_EQ(ops[i + 3].path, folder);
    for (const QvFileOp &op : ops)
        EXPECT_EQ(op.error, (DWORD)ERROR_SUCCESS);
}
