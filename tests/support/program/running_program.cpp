/* running_program.cpp - the whole program started headless for a test. */
#include "support/program/running_program.h"

#include <cstdlib>

#include "carddb/priceguide.h"
#include "decks/deckfile_state.h"
#include "decks/deckrecovery.h"
#include "common/globals.h"
#include "shell/datafolder.h"
#include "shell/startup.h"
#include "testing.h"

std::string TestDataDir() { return getenv("QV_TEST_DATA"); }
std::string SourceDir() { return getenv("QV_SOURCE_DIR"); }

void RunningProgramTest::StartIn(const std::string &folder, const std::string &stateHome, const std::string &ini)
{
    QvResetLayer();
    QvClearMessageBoxLog();
    QvSetScreenSize(screenWidth, screenHeight);
    if (stateHome.empty()) {
        state = std::make_unique<TempFolder>(false);
        setenv("XDG_STATE_HOME", state->path().c_str(), 1);
    } else {
        setenv("XDG_STATE_HOME", stateHome.c_str(), 1);
    }
    dir = std::make_unique<TempFolder>(true);
    dir->copyFrom(folder);
    if (!ini.empty())
        dir->write("TARVO Quorvalin.ini", ini);
    Start();
}

/* Start-up in the current folder on the test's screen, with the state a new process has. */
void RunningProgramTest::Start()
{
    QvSetScreenSize(screenWidth, screenHeight);
    g_fValuesChanged = 0;
    SetDataFolder(".");
    if (recordFileCalls)
        QvStartFileRecord();
    status = StartProgram(GetModuleHandleA(NULL), SW_SHOWNORMAL, &hwnd);
    if (hwnd)
        KillTimer(hwnd, RECOVERY_TIMER_ID);
    QvPumpMessages();
    menu = hwnd ? GetMenu(hwnd) : NULL;
}

/* The windows closed without a save prompt, the card data and tables released. */
void RunningProgramTest::Stop()
{
    QvSetDialogHook({});
    g_bDeckModified = 0; /* no save prompt while the windows go */
    if (hwnd && IsWindow(hwnd))
        DestroyWindow(hwnd);
    QvPumpMessages();
    ShutdownProgram(status > 0 && status <= 5);
    g_hDeckInfo = g_hCardInfo = NULL;
    g_szDeckPath[0] = g_szDeckTitle[0] = '\0';
    g_szBinderPath[0] = g_szBinderTitle[0] = '\0';
    g_fValuesChanged = 0;
    hwnd = NULL;
    menu = NULL;
    status = 0;
    QvResetLayer();
}

void RunningProgramTest::Restart()
{
    Stop();
    Start();
}

void RunningProgramTest::TearDown()
{
    Stop();
    QvSetScreenSize(0, 0);
    QvResetLayer();
    dir.reset();
    state.reset();
}
