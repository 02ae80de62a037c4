/* commands_fixture.h - the whole program started headless on eight small test cards
 * (tests/data/commands/cards.dat) in a fresh data folder, for the menu command tests. */
#ifndef QV_TESTS_COMMANDS_FIXTURE_H
#define QV_TESTS_COMMANDS_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "carddb/cardtable.h"
#include "resource.h"
#include "shell/globals.h"
#include "shell/startup.h"
#include "support/temp_folder.h"
#include "testing.h"

/* The folder the test program started in (tests/data, as ctest and the run command start
 * it), taken before any test changes the current directory. */
inline const std::string g_qvStartDir = std::filesystem::current_path().string();

/* tests/data and the source root: from the environment when set, else from the start
 * folder. */
inline std::string TestDataDir()
{
    const char *d = getenv("QV_TEST_DATA");
    return d ? std::string(d) : g_qvStartDir;
}
inline std::string SourceDir()
{
    const char *d = getenv("QV_SOURCE_DIR");
    return d ? std::string(d) : (std::filesystem::path(g_qvStartDir) / ".." / "..").string();
}

class CommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QvResetLayer();
        QvClearMessageBoxLog();
        QvSetScreenSize(1024, 768);
        dir = std::make_unique<TempFolder>(true);
        dir->copyFrom((std::filesystem::path(TestDataDir()) / "commands").string());
        status = StartProgram(GetModuleHandleA(NULL), SW_SHOWNORMAL, &hwnd);
        QvPumpMessages();
        ASSERT_LE(status, 5);
        ASSERT_NE(hwnd, nullptr);
        ASSERT_NE(g_hDeckInfo, nullptr);
        ASSERT_EQ(g_nCards, 8);
        menu = GetMenu(hwnd);
        ASSERT_NE(menu, nullptr);
        QvClearMessageBoxLog();
    }
    void TearDown() override
    {
        QvSetDialogHook({});
        if (hwnd && IsWindow(hwnd))
            DestroyWindow(hwnd);
        QvPumpMessages();
        ShutdownProgram(status > 0 && status <= 5);
        g_hDeckInfo = g_hCardInfo = NULL;
        QvSetScreenSize(0, 0);
        QvResetLayer();
        dir.reset();
    }

    void Command(int id) { SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    bool Checked(int id) const { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0; }
    bool Grayed(int id) const { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0; }
    /* The ids among candidates that carry a check mark. */
    std::vector<int> CheckedAmong(const std::vector<int> &candidates) const
    {
        std::vector<int> out;
        for (int id : candidates)
            if (Checked(id))
                out.push_back(id);
        return out;
    }
    /* Card names of the visible list, in list order, without the trailing marks. */
    std::vector<std::string> VisibleNames() const
    {
        std::vector<std::string> out;
        for (int k = 0; k < g_nVisible; k++) {
            std::string name = g_pCards[g_pSlots[k].iCard].pszName;
            size_t cut = name.find_last_not_of(" \xB7\xD7");
            out.push_back(name.substr(0, cut + 1));
        }
        return out;
    }
    /* Side letters (code position 12) of the visible list, in list order. */
    std::string VisibleSides() const
    {
        std::string out;
        for (int k = 0; k < g_nVisible; k++)
            out += g_pCards[g_pSlots[k].iCard].pszCode[CODE_SIDE];
        return out;
    }

    std::unique_ptr<TempFolder> dir;
    HWND hwnd = NULL;
    HMENU menu = NULL;
    int status = 0;
};

#endif /* QV_TESTS_COMMANDS_FIXTURE_H */
