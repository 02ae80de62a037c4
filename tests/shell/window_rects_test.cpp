/* window_rects_test.cpp - window rectangles across desktops of different sizes: a run on a
 * desktop too small for the saved rectangles (another screen, or a scaled one, which is
 * smaller in device-independent pixels) shows the defaults but keeps the saved rectangles
 * in the settings file, unless the user moves a window or restores the windows. */
#include <gtest/gtest.h>

#include <string>

#include "resource.h"
#include "common/globals.h"
#include "support/rects.h"
#include "support/program/running_program.h"
#include "testing.h"

namespace {

const char kSaved[] = "[WindowPositions]\r\n"
                      "Main_Left=102\r\nMain_Right=614\r\nMain_Top=76\r\nMain_Bottom=692\r\n"
                      "Info_Left=614\r\nInfo_Right=922\r\nInfo_Top=384\r\nInfo_Bottom=692\r\n"
                      "Stats_Left=614\r\nStats_Right=922\r\nStats_Top=76\r\nStats_Bottom=384\r\n";

class SmallDesktop : public RunningProgramTest {
protected:
    void SetUp() override
    {
        screenWidth = 512, screenHeight = 384; /* 1024 x 768 at a scale of 2 */
        StartIn(SourceDir() + "/data", std::string(), kSaved);
        ASSERT_LE(status, 5);
    }
    /* [WindowPositions] as the settings file holds it after closing */
    std::string SavedAfterClosing()
    {
        SendMessageA(hwnd, WM_CLOSE, 0, 0);
        QvPumpMessages();
        std::string text = dir->read("TARVO Quorvalin.ini");
        size_t at = text.find("[WindowPositions]");
        if (at == std::string::npos)
            return std::string();
        size_t end = text.find("\r\n[", at);
        return text.substr(at, end == std::string::npos ? std::string::npos : end + 2 - at);
    }
};

TEST_F(SmallDesktop, DefaultsShownButTheSavedRectanglesKept)
{
    RECT rc;
    GetWindowRect(hwnd, &rc);
    EXPECT_TRUE(SameRect(rc, 51, 38, 307, 346)) << RectText(rc) << ": the defaults for 512 x 384";
    EXPECT_EQ(SavedAfterClosing(), kSaved);
}

TEST_F(SmallDesktop, AWindowTheUserMovedIsSavedWhereItStands)
{
    MoveWindow(g_hCardInfo, 300, 200, 180, 150, TRUE);
    std::string saved = SavedAfterClosing();
    EXPECT_NE(saved.find("Info_Left=300\r\nInfo_Right=480\r\nInfo_Top=200\r\nInfo_Bottom=350\r\n"), std::string::npos)
        << saved;
    EXPECT_NE(saved.find("Main_Left=102\r\nMain_Right=614\r\n"), std::string::npos) << saved;
}

TEST_F(SmallDesktop, RestoreWindowsSavesTheDefaults)
{
    Command(IDM_TOOLS_RESTOREWINDOWS);
    std::string saved = SavedAfterClosing();
    EXPECT_NE(saved.find("Main_Left=51\r\nMain_Right=307\r\nMain_Top=38\r\nMain_Bottom=346\r\n"), std::string::npos)
        << saved;
}

} // namespace
