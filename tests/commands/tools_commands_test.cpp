/* tools_commands_test.cpp - the Tools and Help menus and Exit: Update Data Files, the two
 * order dialogs with and without their message, Save Settings on Exit, Restore Windows on
 * a 1024 x 768 screen, the help viewer for both help files (also after the current
 * directory changed) and a missing help file. */
#include "commands_fixture.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/qt/help_viewer.h"
#include "support/rects.h"

namespace {

TEST_F(CommandsTest, UpdateDataFilesOnlyTellsTheUser)
{
    ASSERT_TRUE(dir->exists("TARVO Cards.qv"));
    Command(IDM_TOOLS_UPDATEDATA);
    ASSERT_EQ(QvMessageBoxLog().size(), 1u);
    const QvMessageBoxCall &box = QvMessageBoxLog()[0];
    EXPECT_EQ(box.text, "The data will update the next time this program is run.\r\n"
                        "To update now, exit and run the Quorvalin again.");
    EXPECT_EQ(box.caption, "Quorvalin 3.5");
    EXPECT_EQ(box.type & MB_ICONMASK, (UINT)MB_ICONEXCLAMATION);
    EXPECT_TRUE(dir->exists("TARVO Cards.qv"));
}

TEST_F(CommandsTest, OrderDialogsTellAboutTheNextStartUnlessCancelled)
{
    struct Case { int id; int button; const char *text; };
    const Case cases[] = {
        {IDM_TOOLS_SETORDER, IDCANCEL, nullptr},
        {IDM_TOOLS_TYPEORDER, IDCANCEL, nullptr},
        {IDM_TOOLS_SETORDER, IDOK,
         "The set order will update the next time this program is run.\r\n"
         "To change it now, exit and run the Quorvalin again."},
        {IDM_TOOLS_TYPEORDER, IDOK,
         "The type order will update the next time this program is run.\r\n"
         "To change it now, exit and run the Quorvalin again."},
    };
    for (const Case &c : cases) {
        int opened = 0, modeSeen = -1;
        QvSetDialogHook([&](HWND hDlg, int templateId) {
            if (templateId != IDD_SORTORDER)
                return;
            opened++;
            modeSeen = g_nOrderDlgMode;
            SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(c.button, BN_CLICKED), 0);
        });
        QvClearMessageBoxLog();
        Command(c.id);
        QvSetDialogHook({});
        EXPECT_EQ(opened, 1) << c.id;
        EXPECT_EQ(modeSeen, c.id == IDM_TOOLS_SETORDER ? 2 : 1) << c.id;
        if (c.text == nullptr) {
            EXPECT_TRUE(QvMessageBoxLog().empty()) << c.id;
            EXPECT_EQ(g_nOrderDlgMode, 0);
        } else {
            ASSERT_EQ(QvMessageBoxLog().size(), 1u) << c.id;
            EXPECT_EQ(QvMessageBoxLog()[0].text, c.text);
            EXPECT_EQ(QvMessageBoxLog()[0].caption, "Quorvalin 3.5");
            EXPECT_EQ(QvMessageBoxLog()[0].type & MB_ICONMASK, (UINT)MB_ICONEXCLAMATION);
        }
    }
}

TEST_F(CommandsTest, RestoreWindowsOn1024x768)
{
    MoveWindow(hwnd, 5, 6, 300, 200, TRUE);
    MoveWindow(g_hDeckInfo, 400, 10, 200, 150, TRUE);
    MoveWindow(g_hCardInfo, 420, 300, 180, 120, TRUE);
    Command(IDM_TOOLS_RESTOREWINDOWS);
    QvPumpMessages();

    RECT rc;
    ASSERT_TRUE(GetWindowRect(hwnd, &rc));
    EXPECT_TRUE(SameRect(rc, 102, 76, 614, 692)) << RectText(rc);
    ASSERT_TRUE(GetWindowRect(g_hDeckInfo, &rc));
    EXPECT_TRUE(SameRect(rc, 614, 76, 922, 384)) << RectText(rc);
    ASSERT_TRUE(GetWindowRect(g_hCardInfo, &rc));
    EXPECT_TRUE(SameRect(rc, 614, 384, 922, 692)) << RectText(rc);
    EXPECT_TRUE(SameRect(g_rcMain, 102, 76, 614, 692)) << RectText(g_rcMain);
    EXPECT_TRUE(SameRect(g_rcStats, 614, 76, 922, 384)) << RectText(g_rcStats);
    EXPECT_TRUE(SameRect(g_rcInfo, 614, 384, 922, 692)) << RectText(g_rcInfo);
}

TEST_F(CommandsTest, SaveSettingsOnExitToggles)
{
    ASSERT_EQ(g_fSaveSettings, 1);
    Command(IDM_TOOLS_SAVESETTINGS);
    EXPECT_EQ(g_fSaveSettings, 0);
    EXPECT_FALSE(Checked(IDM_TOOLS_SAVESETTINGS));
    /* Closing now writes only SaveStates. */
    Command(IDM_FILE_EXIT);
    EXPECT_FALSE(IsWindow(hwnd));
    std::string ini = dir->read("TARVO Quorvalin.ini");
    EXPECT_NE(ini.find("SaveStates=0"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("Compressed"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("Main_Left"), std::string::npos) << ini;
}

class HelpCommands : public CommandsTest {
protected:
    void TearDown() override
    {
        QvCloseHelpViewers();
        CommandsTest::TearDown();
    }
    /* Copies a shipped help file into the data folder. */
    void ShipHelpFile(const std::string &name)
    {
        std::ifstream in(std::filesystem::path(SourceDir()) / "data" / name, std::ios::binary);
        ASSERT_TRUE(in.good()) << name;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        dir->write(name, bytes.str());
    }
};

TEST_F(HelpCommands, BothHelpFilesOpenInTheViewer)
{
    struct Case { int id; const char *file; const char *mustContain; };
    const Case cases[] = {
        {IDM_HELP_CONTENTS, "TARVO QUORVALIN.hlp", "Deck Information"},
        {IDM_HELP_RULES, "TARVO RULES.hlp", "forfeit"},
    };
    int n = 0;
    for (const Case &c : cases) {
        ShipHelpFile(c.file);
        Command(c.id);
        EXPECT_TRUE(QvMessageBoxLog().empty()) << c.file;
        ASSERT_EQ(QvHelpViewerCount(), ++n) << c.file;
        EXPECT_EQ(QvHelpViewerPath(n - 1), dir->file(c.file));
        EXPECT_NE(QvHelpViewerText(n - 1).find(c.mustContain), std::string::npos) << c.file;
    }
    /* Asking again brings the open viewer forward instead of opening another. */
    Command(IDM_HELP_CONTENTS);
    EXPECT_EQ(QvHelpViewerCount(), 2);
}

TEST_F(HelpCommands, HelpIsFoundInTheDataFolderAfterTheCurrentDirectoryChanged)
{
    ShipHelpFile("TARVO QUORVALIN.hlp");
    TempFolder elsewhere;
    ASSERT_TRUE(SetCurrentDirectoryA(elsewhere.path().c_str()));
    Command(IDM_HELP_CONTENTS);
    EXPECT_TRUE(QvMessageBoxLog().empty());
    ASSERT_EQ(QvHelpViewerCount(), 1);
    EXPECT_EQ(QvHelpViewerPath(0), dir->file("TARVO QUORVALIN.hlp"));
}

TEST_F(HelpCommands, MissingHelpFileIsReported)
{
    Command(IDM_HELP_RULES);
    EXPECT_EQ(QvHelpViewerCount(), 0);
    ASSERT_EQ(QvMessageBoxLog().size(), 1u);
    const QvMessageBoxCall &box = QvMessageBoxLog()[0];
    EXPECT_NE(box.text.find("\"TARVO RULES.hlp\" could not be opened"), std::string::npos) << box.text;
    EXPECT_EQ(box.caption, "Quorvalin 3.5");
    EXPECT_EQ(box.type & MB_ICONMASK, (UINT)MB_ICONWARNING);
}

} // namespace
