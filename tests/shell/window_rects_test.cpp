/* window_rects_test.cpp - window rectangles across desktops of different sizes: a run on a
 * desktop too small for the saved rectangles (another screen, or a scaled one, which is
 * smaller in device-independent pixels) shows the defaults but keeps the saved rectangles
 * in the settings file, unless the user moves a window or restores the windows; and a run
 * on a desktop that tells no window's place (Wayland) keeps the saved places and saves
 * only the sizes. */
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
    /* Each of the three windows as a Wayland desktop reports it, whatever the program
     * asked: at the desktop's origin (its frame's border and caption left and above), at
     * the size the window has, or cx x cy for the main window when cx is not 0. */
    void ReportedAtTheOrigin(int cx = 0, int cy = 0)
    {
        for (HWND h : {hwnd, g_hDeckInfo, g_hCardInfo}) {
            RECT rc;
            GetWindowRect(h, &rc);
            bool main = h == hwnd && cx;
            MoveWindow(h, -4, -27, main ? cx : rc.right - rc.left, main ? cy : rc.bottom - rc.top, TRUE);
        }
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

/* a layout the user arranged on a desktop that tells places */
const char kArranged[] = "[WindowPositions]\r\n"
                         "Main_Left=200\r\nMain_Right=700\r\nMain_Top=100\r\nMain_Bottom=650\r\n"
                         "Info_Left=720\r\nInfo_Right=1000\r\nInfo_Top=400\r\nInfo_Bottom=700\r\n"
                         "Stats_Left=720\r\nStats_Right=1000\r\nStats_Top=100\r\nStats_Bottom=380\r\n";

class DesktopWithoutPlaces : public SmallDesktop {
protected:
    void SetUp() override
    {
        screenWidth = 1024, screenHeight = 768;
        StartIn(SourceDir() + "/data", std::string(), kArranged);
        ASSERT_LE(status, 5);
        QvTestWindowPositionsUnknown(true);
    }
};

TEST_F(DesktopWithoutPlaces, ThePlacesSavedStayAndTheSizesFollowTheUser)
{
    ReportedAtTheOrigin(600, 500);
    const std::string want = "[WindowPositions]\r\n"
                             "Main_Left=200\r\nMain_Right=800\r\nMain_Top=100\r\nMain_Bottom=600\r\n"
                             "Info_Left=720\r\nInfo_Right=1000\r\nInfo_Top=400\r\nInfo_Bottom=700\r\n"
                             "Stats_Left=720\r\nStats_Right=1000\r\nStats_Top=100\r\nStats_Bottom=380\r\n";
    EXPECT_EQ(SavedAfterClosing(), want);
}

TEST_F(DesktopWithoutPlaces, RestoreWindowsSavesTheDefaultPlaces)
{
    Command(IDM_TOOLS_RESTOREWINDOWS);
    ReportedAtTheOrigin();
    std::string saved = SavedAfterClosing();
    EXPECT_NE(saved.find("Main_Left=102\r\nMain_Right=614\r\nMain_Top=76\r\nMain_Bottom=692\r\n"), std::string::npos)
        << saved;
}

/* Saved on a larger desktop, shown at the defaults here, never placed by the user: the
 * saved rectangles stay whole */
TEST_F(SmallDesktop, WithoutPlacesTheRectanglesItCouldNotUseAreKept)
{
    QvTestWindowPositionsUnknown(true);
    ReportedAtTheOrigin();
    EXPECT_EQ(SavedAfterClosing(), kSaved);
}

} // namespace
