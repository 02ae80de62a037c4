/* splash_progress_test.cpp - what the card database's loader shows on the start-up splash
 * while it checks for and rebuilds from newer spoiler files (and that a reload shows
 * nothing). */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "support/carddb_fixture.h"
#include "carddb/carddata.h"
#include "common/globals.h"
#include "resource.h"
#include "testing.h"

static INT_PTR CALLBACK QuietDlgProc(HWND, UINT msg, WPARAM, LPARAM)
{
    return msg == WM_INITDIALOG;
}

/* Every text the splash's status control was given, in order. */
static std::vector<std::string> s_progress;
static WNDPROC s_pfnStaticProc;

static LRESULT CALLBACK ProgressProbeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_SETTEXT && lParam)
        s_progress.push_back((const char *)lParam);
    return CallWindowProcA(s_pfnStaticProc, hwnd, msg, wParam, lParam);
}

TEST_F(CardDbTest, ProgressGoesToTheSplash)
{
    HWND hSplash = CreateDialogParamA(g_hInst, MAKEINTRESOURCEA(IDD_SPLASH), NULL, QuietDlgProc, 0);
    ASSERT_NE(hSplash, nullptr);
    HWND hText = GetDlgItem(hSplash, IDC_SPLASH_TEXT);
    ASSERT_NE(hText, nullptr);
    s_pfnStaticProc = (WNDPROC)SetWindowLongPtrA(hText, GWLP_WNDPROC, (LONG_PTR)ProgressProbeProc);
    s_progress.clear();
    Put("set.dat", "l;c;r;p;;Alpha;R1;2;;;;;\n");
    ASSERT_EQ(LoadCardDatabase(hSplash), CARDDATA_OK);
    EXPECT_EQ(s_progress, (std::vector<std::string>{"checking for updates...", "loading 1 sets", "loading set.dat",
                                                    "updates found. creating database..."}));
    char text[128] = "";
    GetDlgItemTextA(hSplash, IDC_SPLASH_TEXT, text, sizeof text);
    EXPECT_STREQ(text, "updates found. creating database...");

    s_progress.clear();
    ASSERT_EQ(LoadCardDatabase(hSplash), CARDDATA_OK);
    EXPECT_EQ(s_progress, (std::vector<std::string>{"checking for updates...", "creating database..."}));
    /* a reload shows nothing */
    s_progress.clear();
    ASSERT_EQ(ReloadCardDatabase(), CARDDATA_OK);
    EXPECT_TRUE(s_progress.empty());
    SetWindowLongPtrA(hText, GWLP_WNDPROC, (LONG_PTR)s_pfnStaticProc);
    DestroyWindow(hSplash);
}
