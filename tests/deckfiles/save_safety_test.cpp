/* save_safety_test.cpp - a deck is never lost to a failed save: every failure of the disk
 * reported with the file's name and the reason, the old file whole and the deck still
 * modified; the durable order of a save; permissions and links kept; a planted name never
 * followed; a file-size limit and a full file system met for real in child processes. */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "deckfiles_fixture.h"
#include "support/child_process.h"
#include "support/save_faults.h"

namespace fs = std::filesystem;

namespace {

class DeckSaveTest : public DeckFilesTest {
protected:
    /* A deck with changes, belonging to t.deck whose old bytes are kOld (opened from the
     * file as it is now). */
    void ModifiedDeckOf(const std::string &name)
    {
        strcpy(g_szDeckPath, dir->file(name).c_str());
        RememberDeckFileStamp(g_szDeckPath);
        strcpy(g_szDeckTitle, name.c_str());
        Slot("Charlie Trick", 'p').nDeckQty = 3;
        g_bDeckModified = 1;
    }
    static constexpr const char *kOld = "the old deck\r\n";
};

TEST_F(DeckSaveTest, AFailedSaveIsReportedWithTheReasonAndLosesNothing)
{
    dir->write("t.deck", kOld);
    ModifiedDeckOf("t.deck");
    QvFailFileCall(QV_FILE_WRITE, 1, ERROR_DISK_FULL);
    EXPECT_EQ(Command(IDM_FILE_SAVE), 0);
    EXPECT_EQ(LastMessage(), "Could not write file t.deck!\r\n\r\nThere is not enough space on the disk.");
    EXPECT_EQ(QvMessageBoxLog().back().caption, "Quorvalin 3.5");
    EXPECT_EQ(dir->read("t.deck"), kOld);
    EXPECT_EQ(g_bDeckModified, 1);
    EXPECT_STREQ(g_szDeckTitle, "t.deck");
    EXPECT_EQ(LeftoverTempFiles(dir->path()), std::vector<std::string>());

    /* Save As into a folder that does not exist: the new name is kept, nothing saved. */
    QvScriptFileDialogAnswers({dir->file("no folder/n.deck")});
    EXPECT_EQ(Command(IDM_FILE_SAVEAS), 0);
    EXPECT_EQ(LastMessage(), "Could not write file n.deck!\r\n\r\nThe system cannot find the path specified.");
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - n.deck *");
    EXPECT_EQ(g_bDeckModified, 1);

    /* Then Save succeeds and clears the flag. */
    strcpy(g_szDeckPath, dir->file("t.deck").c_str());
    EXPECT_EQ(Command(IDM_FILE_SAVE), 1);
    EXPECT_EQ(g_bDeckModified, 0);
    EXPECT_NE(dir->read("t.deck").find("Charlie Trick;l;p;3;0;0\r\n"), std::string::npos);
}

TEST_F(DeckSaveTest, SaveAndSaveAsSurviveEveryFailureOfTheDisk)
{
    SaveUnderTest save;
    save.path = dir->file("t.deck");
    save.oldBytes = kOld;
    save.told = "Could not write file t.deck!";
    save.toldSaved = SavedButNotConfirmed("t.deck");
    save.prepare = [&] {
        dir->write("t.deck", kOld);
        ModifiedDeckOf("t.deck");
    };
    save.save = [&] {
        int saved = (int)Command(IDM_FILE_SAVE);
        EXPECT_EQ(g_bDeckModified, saved ? 0 : 1);
    };
    EXPECT_GE(CheckSaveUnderEveryFailure(save), 6);

    /* Save As to a new file: "old" is no file at all */
    SaveUnderTest saveAs;
    saveAs.path = dir->file("new.deck");
    saveAs.told = "Could not write file new.deck!";
    saveAs.toldSaved = SavedButNotConfirmed("new.deck");
    saveAs.prepare = [&] {
        fs::remove(dir->file("new.deck"));
        ModifiedDeckOf("t.deck");
        QvScriptFileDialogAnswers({dir->file("new.deck")});
    };
    saveAs.save = [&] { Command(IDM_FILE_SAVEAS); };
    EXPECT_GE(CheckSaveUnderEveryFailure(saveAs), 6);
}

TEST_F(DeckSaveTest, SaveWritesThenFlushesThenRenamesThenFlushesTheFolder)
{
    dir->write("t.deck", kOld);
    ModifiedDeckOf("t.deck");
    CheckDurableOrder(dir->file("t.deck"), [&] { EXPECT_EQ(Command(IDM_FILE_SAVE), 1); });
}

TEST_F(DeckSaveTest, SavingKeepsPermissionsAndWritesThroughALink)
{
    dir->write("t.deck", kOld);
    chmod(dir->file("t.deck").c_str(), 0640);
    ModifiedDeckOf("t.deck");
    ASSERT_EQ(Command(IDM_FILE_SAVE), 1);
    struct stat st;
    ASSERT_EQ(stat(dir->file("t.deck").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    /* a deck opened through a link in another folder: the link stays, the file it names is
     * replaced, and nothing is left beside either */
    fs::create_directory(dir->file("real"));
    dir->write("real/target.deck", kOld);
    chmod(dir->file("real/target.deck").c_str(), 0600);
    fs::create_symlink(dir->file("real/target.deck"), dir->file("link.deck"));
    ModifiedDeckOf("link.deck");
    ASSERT_EQ(Command(IDM_FILE_SAVE), 1);
    EXPECT_TRUE(fs::is_symlink(dir->file("link.deck")));
    EXPECT_NE(dir->read("real/target.deck").find("Charlie Trick;l;p;3;0;0"), std::string::npos);
    ASSERT_EQ(stat(dir->file("real/target.deck").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(LeftoverTempFiles(dir->path()), std::vector<std::string>());
    EXPECT_EQ(LeftoverTempFiles(dir->file("real")), std::vector<std::string>());
}

TEST_F(DeckSaveTest, APlantedLinkOrFolderIsNeverWrittenThrough)
{
    /* the names a save once used for its temporary file, taken by a link to another file
     * and by a folder: the save goes through and the other file is untouched */
    dir->write("victim.txt", "precious");
    fs::create_symlink(dir->file("victim.txt"), dir->file("t.deck.tmp"));
    fs::create_directory(dir->file("t.deck.qvtmp"));
    dir->write("t.deck", kOld);
    ModifiedDeckOf("t.deck");
    EXPECT_EQ(Command(IDM_FILE_SAVE), 1);
    EXPECT_EQ(dir->read("victim.txt"), "precious");
    EXPECT_NE(dir->read("t.deck").find("Charlie Trick"), std::string::npos);

    /* a folder or a device where the deck should be is not replaced */
    fs::create_directory(dir->file("folder.deck"));
    ModifiedDeckOf("folder.deck");
    EXPECT_EQ(Command(IDM_FILE_SAVE), 0);
    EXPECT_EQ(LastMessage(), "Could not write file folder.deck!\r\n\r\nAccess is denied.");
    EXPECT_TRUE(fs::is_directory(dir->file("folder.deck")));
    strcpy(g_szDeckPath, "/dev/null");
    EXPECT_EQ(Command(IDM_FILE_SAVE), 0);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

/* ---- the real limits, in child processes ------------------------------------------------ */

/* A deck file far larger than 64 KB. */
void MakeLargeDeck(DeckFilesTest &t)
{
    std::string notes;
    while (notes.size() < 300000)
        notes += "a line of notes that makes the deck file large\r\n";
    SetWindowTextA(GetDlgItem(g_hDeckInfo, IDC_DECKINFO_NOTES), notes.c_str());
    (void)t;
}

TEST_F(DeckSaveTest, ChildHitsTheFileSizeLimit)
{
    if (!IsChildRole("file-size-limit"))
        GTEST_SKIP() << "runs in the child of FileSizeLimit.ASaveBeyondItIsReportedNotFatal";
    dir->write("t.deck", kOld);
    ModifiedDeckOf("t.deck");
    MakeLargeDeck(*this);
    struct rlimit lim;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &lim), 0);
    lim.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lim), 0);
    EXPECT_EQ(Command(IDM_FILE_SAVE), 0);
    EXPECT_EQ(LastMessage(), "Could not write file t.deck!\r\n\r\n"
                             "The file size exceeds the limit allowed and cannot be saved.");
    EXPECT_EQ(dir->read("t.deck"), kOld);
    EXPECT_EQ(g_bDeckModified, 1);
    EXPECT_EQ(LeftoverTempFiles(dir->path()), std::vector<std::string>());
    std::ofstream(getenv("QV_CHILD_MARK")) << "ran";
}

TEST(FileSizeLimit, ASaveBeyondItIsReportedNotFatal)
{
    std::string mark = (fs::temp_directory_path() / ("qv-fsize-" + std::to_string(getpid()))).string();
    int status = RunChildTest("DeckSaveTest.ChildHitsTheFileSizeLimit", "file-size-limit", {"QV_CHILD_MARK=" + mark});
    ASSERT_TRUE(WIFEXITED(status)) << "the child was ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::exists(mark)) << "the child did not run the save";
    fs::remove(mark);
}

TEST_F(DeckSaveTest, ChildFillsItsOwnFileSystem)
{
    if (!IsChildRole("full-disk"))
        GTEST_SKIP() << "runs in the child of FullDisk.ASaveOnAFullFileSystemIsReported";
    /* a small file system of the child's own (a private mount namespace) */
    fs::create_directory(dir->file("small"));
    ASSERT_EQ(mount("tmpfs", dir->file("small").c_str(), "tmpfs", 0, "size=1m"), 0) << strerror(errno);
    std::string deck = dir->file("small/t.deck");
    std::ofstream(deck, std::ios::binary) << kOld;
    {
        std::ofstream filler(dir->file("small/filler"), std::ios::binary);
        std::string block(4096, 'f');
        while (filler.write(block.data(), (std::streamsize)block.size()) && filler.flush()) {
        }
    }
    strcpy(g_szDeckPath, deck.c_str());
    strcpy(g_szDeckTitle, "t.deck");
    Slot("Charlie Trick", 'p').nDeckQty = 3;
    g_bDeckModified = 1;
    MakeLargeDeck(*this);
    EXPECT_EQ(Command(IDM_FILE_SAVE), 0);
    EXPECT_EQ(LastMessage(), "Could not write file t.deck!\r\n\r\nThere is not enough space on the disk.");
    std::ifstream in(deck, std::ios::binary);
    std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(now, kOld);
    EXPECT_EQ(g_bDeckModified, 1);
    EXPECT_EQ(LeftoverTempFiles(dir->file("small")), std::vector<std::string>());
    /* room again: the same save goes through */
    fs::remove(dir->file("small/filler"));
    EXPECT_EQ(Command(IDM_FILE_SAVE), 1);
    EXPECT_EQ(g_bDeckModified, 0);
    umount2(dir->file("small").c_str(), MNT_DETACH);
    std::ofstream(getenv("QV_CHILD_MARK")) << "ran";
}

TEST(FullDisk, ASaveOnAFullFileSystemIsReported)
{
    if (system("unshare -m --propagation private true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no private mount namespace here (unshare -m needs the right to mount)";
    std::string mark = (fs::temp_directory_path() / ("qv-full-" + std::to_string(getpid()))).string();
    int status = RunChildTest("DeckSaveTest.ChildFillsItsOwnFileSystem", "full-disk", {"QV_CHILD_MARK=" + mark},
                              {"unshare", "-m", "--propagation", "private"});
    ASSERT_TRUE(WIFEXITED(status)) << "the child was ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::exists(mark)) << "the child did not run the save";
    fs::remove(mark);
}

}  // namespace
