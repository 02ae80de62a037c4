/* test_main.cpp - the main() of every test program: starts the layer headless (no window
 * is ever shown, no dialog waits on a person), gives the run a state folder of its own (so
 * no test touches the user's), and runs the GoogleTest cases. */
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include "testing.h"

/* The run's own state folder, removed at the end of the run. */
static std::string s_stateHome;

static void RemoveStateHome(void)
{
    std::error_code ec;
    if (!s_stateHome.empty())
        std::filesystem::remove_all(s_stateHome, ec);
}

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QV_SOURCE_DIR", QV_SOURCE_DIR_DEFAULT, 0);
    setenv("QV_TEST_DATA", QV_TEST_DATA_DEFAULT, 0);
    /* a child run of one test (support/child_process.h) uses its parent's, and may be
     * killed before it could remove one of its own */
    std::string tmpl = (std::filesystem::temp_directory_path() / "qvstate-XXXXXX").string();
    if (!getenv("QV_CHILD_ROLE") && mkdtemp(tmpl.data())) {
        s_stateHome = tmpl;
        setenv("XDG_STATE_HOME", s_stateHome.c_str(), 1);
        atexit(RemoveStateHome);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QvStartHeadless(argc, argv);
    return RUN_ALL_TESTS();
}
