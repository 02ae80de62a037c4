/* test_main.cpp - the main() of every test program: starts the layer headless (no window
 * is ever shown, no dialog waits on a person) and runs the GoogleTest cases. */
#include <gtest/gtest.h>
#include <cstdlib>
#include "testing.h"

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QV_SOURCE_DIR", QV_SOURCE_DIR_DEFAULT, 0);
    setenv("QV_TEST_DATA", QV_TEST_DATA_DEFAULT, 0);
    ::testing::InitGoogleTest(&argc, argv);
    QvStartHeadless(argc, argv);
    return RUN_ALL_TESTS();
}
