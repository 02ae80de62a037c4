/* running_program.h - the whole program started headless (start-up without the message
 * loop) in a fresh temporary data folder, for tests that drive it through messages, and
 * the folders tests take their fixtures from. */
#ifndef QV_TESTS_RUNNING_PROGRAM_H
#define QV_TESTS_RUNNING_PROGRAM_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/temp_folder.h"
#include "win32.h"

/* tests/data and the source root (the test main sets both in the environment). */
std::string TestDataDir();
std::string SourceDir();

class RunningProgramTest : public ::testing::Test {
private:
    void Start();
    void Stop();

protected:
    /* Copies every file of folder (a fixture folder or the shipped data) into a fresh
     * current data folder and runs the program's start-up there on a screen of
     * screenWidth x screenHeight (1024x768 unless the test says otherwise); the
     * status, main window and menu are kept below.  The user's state folder
     * (XDG_STATE_HOME) is a fresh one too, or stateHome when given.  The recovery timer
     * is stopped, so nothing is written behind a test's back; recovery tests tick it
     * themselves.  ini, when not empty, is written as the settings file first. */
    void StartIn(const std::string &folder, const std::string &stateHome = std::string(),
                 const std::string &ini = std::string());
    /* Closes the windows without a save prompt and releases everything start-up made. */
    void TearDown() override;
    /* Ends the program as its exit does (the card data released, so a changed price guide
     * is written) and starts it again in the same data folder, as a new process would. */
    void Restart();

    LRESULT Command(int id) { return SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    bool Checked(int id) const { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0; }
    bool Grayed(int id) const { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0; }

    int screenWidth = 1024, screenHeight = 768;
    /* When set, the layer's record of file calls (testing.h) starts right before start-up. */
    bool recordFileCalls = false;

    std::unique_ptr<TempFolder> dir;
    std::unique_ptr<TempFolder> state;     /* the fresh state folder, when one was made */
    HWND hwnd = NULL;
    HMENU menu = NULL;
    int status = 0;
};

#endif
