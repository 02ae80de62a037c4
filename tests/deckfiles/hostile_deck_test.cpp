/* hostile_deck_test.cpp - deck files that are no files or are far too large (a pipe with no
 * writer, a link to /dev/zero, a sparse file of 2 GB), from the command line and from File >
 * Open: each is refused at once with a message that names it and says why, and the program
 * goes on.  A file name of 255 bytes deep in folders opens as any other. */
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "deckfiles_fixture.h"
#include "filebytes.h"
#include "shell/cmdline.h"

namespace fs = std::filesystem;

namespace {

const char kDeck[] = TEST_HEADER "FALSE\r\nCharlie Trick;l;p;3;0;0\r\nENDCARDS\r\nnotes";
const char kNotRegular[] = "It is not a regular file (it is a folder, a device, a pipe or a socket), so it is not read.";
const char kTooLarge[] = "The file is larger than any file of its kind can be, so it is not read.";

class HostileDeckTest : public DeckFilesTest {
protected:
    void SetUp() override
    {
        DeckFilesTest::SetUp();
        ASSERT_EQ(mkfifo(dir->file("pipe.deck").c_str(), 0600), 0);
        ASSERT_EQ(symlink("/dev/zero", dir->file("zero.deck").c_str()), 0);
        dir->write("sparse.deck", "");
        ASSERT_EQ(truncate(dir->file("sparse.deck").c_str(), (off_t)2 << 30), 0);
    }
    struct Case {
        const char *name;
        const char *why;
    };
    const Case cases[3] = {{"pipe.deck", kNotRegular}, {"zero.deck", kNotRegular}, {"sparse.deck", kTooLarge}};
};

TEST_F(HostileDeckTest, FromTheCommandLineEachIsNamedWithItsReason)
{
    for (const Case &c : cases) {
        QvClearMessageBoxLog();
        CommandLine cl;
        ASSERT_EQ(ParseCommandLine(c.name, &cl), CMD_RUN);
        OpenCommandLineFiles(hwnd, &cl);
        ASSERT_EQ(QvMessageBoxLog().size(), 1u) << c.name;
        EXPECT_EQ(QvMessageBoxLog()[0].text, std::string("The deck file given on the command line could not be read (") +
                                                 c.why + "):\n" + dir->file(c.name));
        EXPECT_STREQ(g_szDeckPath, "");
        EXPECT_TRUE(IsWindow(hwnd));
    }
}

TEST_F(HostileDeckTest, FileOpenAndOpenBinderSayWhyAndKeepTheQuantities)
{
    Slot("Charlie Trick", 'p').nDeckQty = 2;
    for (const Case &c : cases) {
        QvScriptFileDialogAnswers({dir->file(c.name), dir->file(c.name)});
        Command(IDM_FILE_OPEN);
        EXPECT_EQ(LastMessage(), std::string("Could not read file ") + c.name + "!\r\n\r\n" + c.why);
        Command(IDM_FILE_OPENBINDER);
        EXPECT_EQ(LastMessage(), std::string("Could not read file ") + c.name + "!\r\n\r\n" + c.why);
        EXPECT_EQ(Slot("Charlie Trick", 'p').nDeckQty, 2);
    }
}

TEST_F(HostileDeckTest, ANameOf255BytesDeepInFoldersOpens)
{
    std::string folder = dir->path();
    while (folder.size() < 3000)
        folder += "/" + std::string(200, 'f');
    fs::create_directories(folder);
    std::string name = std::string(250, 'n') + ".deck";
    ASSERT_EQ(name.size(), 255u);
    std::string path = folder + "/" + name;
    FILE *f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs(kDeck, f);
    fclose(f);

    CommandLine cl;
    ASSERT_EQ(ParseCommandLine(("\"" + path + "\"").c_str(), &cl), CMD_RUN);
    OpenCommandLineFiles(hwnd, &cl);
    EXPECT_EQ(LastMessage(), "");
    EXPECT_EQ(std::string(g_szDeckPath), path);
    EXPECT_EQ(Caption(), "Quorvalin 3.5 - " + name);
    EXPECT_EQ(Slot("Charlie Trick", 'p').nDeckQty, 3);

    Slot("Charlie Trick", 'p').nDeckQty = 4;
    EXPECT_EQ(Command(IDM_FILE_SAVE), 1);
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(path.c_str(), &bytes));
    EXPECT_NE(bytes.find("Charlie Trick;l;p;4;0;0"), std::string::npos);
}

} // namespace
