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
#include "common/globals.h"
#include "shell/startup.h"
#include "support/program/running_program.h"
#include "testing.h"

class CommandsTest : public RunningProgramTest {
protected:
    void SetUp() override
    {
        StartIn((std::filesystem::path(TestDataDir()) / "commands").string());
        ASSERT_LE(status, 5);
        ASSERT_NE(hwnd, nullptr);
        ASSERT_NE(g_hDeckInfo, nullptr);
        ASSERT_EQ(g_nCards, 8);
        ASSERT_NE(menu, nullptr);
        QvClearMessageBoxLog();
    }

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
};

#endif /* QV_TESTS_COMMANDS_FIXTURE_H */
