/* brainiac_test.cpp - the Brainiac Calculator opened from the Tools menu of the running
 * program and worked as a person does: digits typed into the four boxes, Enter for Compute;
 * the four worked examples, numbers as long as the boxes take, and only OK closing it. */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "resource.h"
#include "common/globals.h"
#include "support/program/keyboard.h"
#include "support/program/running_program.h"
#include "testing.h"

namespace {

class BrainiacTest : public RunningProgramTest {
protected:
    void SetUp() override
    {
        StartIn((std::filesystem::path(TestDataDir()) / "commands").string());
        ASSERT_LE(status, 5);
    }
    /* Opens the calculator from the menu and lets drive work it.  Returns how many times
     * it opened. */
    int Run(const std::function<void(HWND)> &drive)
    {
        int opened = 0;
        QvSetDialogHook([&](HWND hDlg, int templateId) {
            if (templateId != IDD_BRAINIAC)
                return;
            opened++;
            drive(hDlg);
        });
        Command(IDM_TOOLS_BRAINIAC);
        QvSetDialogHook({});
        return opened;
    }
    static std::string Text(HWND hDlg, int id)
    {
        char sz[64] = "";
        GetDlgItemTextA(hDlg, id, sz, (int)sizeof sz);
        return sz;
    }
};

TEST_F(BrainiacTest, ComputesThePowerOfTheWorkedExamples)
{
    struct Case {
        const char *name;
        const char *lightHand, *lightForce, *darkHand, *darkForce;
        const char *power;
    };
    const Case cases[] = {
        {"all empty: sqrt(pi)", "", "", "", "", "Power: 1.8"},
        {"root below 1 is raised to 1", "5", "", "4", "", "Power: 1.0"},
        {"dark hand 2, dark Force 3", "", "", "2", "3", "Power: 3.9"},
        {"negative sum", "10", "", "", "", "Power: 1.0"},
        {"both sides", "3", "2", "9", "7", "Power: 5.6"},   /* sqrt(18 + 10 + pi) = 5.58 */
        {"nine digits each", "", "", "999999999", "999999999", "Power: 70710.7"},
        {"nine digits on the light side", "999999999", "999999999", "", "", "Power: 1.0"},
    };
    for (const Case &c : cases) {
        int opened = Run([&](HWND hDlg) {
            EXPECT_EQ(Text(hDlg, IDC_BRAIN_RESULT), "Power: 1.0");
            EXPECT_EQ(Text(hDlg, IDC_BRAIN_LIGHTHAND), "");
            TypeInto(hDlg, IDC_BRAIN_LIGHTHAND, c.lightHand);
            TypeInto(hDlg, IDC_BRAIN_LIGHTFORCE, c.lightForce);
            TypeInto(hDlg, IDC_BRAIN_DARKHAND, c.darkHand);
            TypeInto(hDlg, IDC_BRAIN_DARKFORCE, c.darkForce);
            PressDialogKey(hDlg, IDC_BRAIN_DARKFORCE, VK_RETURN);
            EXPECT_EQ(Text(hDlg, IDC_BRAIN_RESULT), c.power) << c.name;
            SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(hDlg, IDOK));
        });
        EXPECT_EQ(opened, 1);
    }
}

TEST_F(BrainiacTest, BoxesTakeNineDigitsAndOnlyOkCloses)
{
    Run([&](HWND hDlg) {
        TypeInto(hDlg, IDC_BRAIN_DARKHAND, "1234567890");
        EXPECT_EQ(Text(hDlg, IDC_BRAIN_DARKHAND), "123456789");
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_BRAIN_COMPUTE, BN_CLICKED),
                     (LPARAM)GetDlgItem(hDlg, IDC_BRAIN_COMPUTE));
        EXPECT_EQ(Text(hDlg, IDC_BRAIN_RESULT), "Power: 19245.0");   /* sqrt(370370367 + pi) */

        PressDialogKey(hDlg, IDC_BRAIN_DARKHAND, VK_ESCAPE);
        SendMessageA(hDlg, WM_CLOSE, 0, 0);
        QvPumpMessages();
        EXPECT_TRUE(IsWindowVisible(hDlg)) << "Escape and the close box leave it open";
        SendDlgItemMessageA(hDlg, IDOK, BM_CLICK, 0, 0);
    });
}

}  // namespace
