/* session_test.cpp - the session's end as the layer tells it: a signal (SIGHUP, SIGTERM)
 * becomes WM_QUERYENDSESSION to every top-level window and then WM_ENDSESSION; a window
 * that refuses keeps the program running, and once all agree the program ends with status
 * 0.  Run in a child process, which the session's end ends. */
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "layer_fixture.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {

FILE *s_log = nullptr;
bool s_agree = false;   /* whether window "A" lets the session end */

/* Logs the session's messages of windows "A" and "B" (their titles); A refuses the end
 * until s_agree. */
LRESULT CALLBACK SessionProc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_QUERYENDSESSION || msg == WM_ENDSESSION) {
        char name[8] = "";
        GetWindowTextA(h, name, sizeof name);
        if (msg == WM_QUERYENDSESSION)
            fprintf(s_log, "%s query %lx\n", name, (unsigned long)lp);
        else
            fprintf(s_log, "%s end %d %lx\n", name, (int)wp, (unsigned long)lp);
        fflush(s_log);
        if (msg == WM_QUERYENDSESSION && name[0] == 'A' && !s_agree)
            return FALSE;
    }
    return DefWindowProcA(h, msg, wp, lp);
}

/* Runs the layer's events for a moment: the signal's byte reaches the loop through a pipe. */
void PumpAWhile(void)
{
    for (int i = 0; i < 20; i++) {
        QvPumpMessages();
        usleep(10000);
    }
}

TEST(SessionChild, RefusedOnceThenEnded)
{
    if (!IsChildRole("session"))
        GTEST_SKIP() << "runs in the child of Session.ARefusalKeepsTheProgramAndAnEndEndsItWithZero";
    alarm(60);
    QvResetLayer();
    s_log = fopen(getenv("QV_SESSION_LOG"), "w");
    ASSERT_NE(s_log, nullptr);
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = SessionProc;
    wc.lpszClassName = "QvSessionTest";
    ASSERT_TRUE(RegisterClassExA(&wc));
    HWND a = CreateWindowExA(0, "QvSessionTest", "A", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, NULL, NULL, NULL, NULL);
    HWND b = CreateWindowExA(0, "QvSessionTest", "B", WS_OVERLAPPEDWINDOW, 10, 200, 200, 100, a, NULL, NULL, NULL);
    ASSERT_TRUE(a && b);
    QvEndSessionOnSignals();
    kill(getpid(), SIGHUP);
    PumpAWhile();
    fprintf(s_log, "running\n");
    fflush(s_log);
    s_agree = true;
    kill(getpid(), SIGTERM);
    PumpAWhile();
    ADD_FAILURE() << "the session's end did not end the program";
}

TEST(Session, ARefusalKeepsTheProgramAndAnEndEndsItWithZero)
{
    TempFolder dir(false);
    int st = RunChildTest("SessionChild.RefusedOnceThenEnded", "session", {"QV_SESSION_LOG=" + dir.file("log")});
    ASSERT_TRUE(WIFEXITED(st)) << "the child ended by a signal, status " << st;
    EXPECT_EQ(WEXITSTATUS(st), 0);
    /* SIGHUP is the log-off; a refusal by A ends the asking, and A hears that the session
     * goes on; SIGTERM then asks both, and both hear that it ends */
    EXPECT_EQ(dir.read("log"), "A query 80000000\n"
                               "A end 0 80000000\n"
                               "running\n"
                               "A query 0\n"
                               "B query 0\n"
                               "A end 1 0\n"
                               "B end 1 0\n");
}

} // namespace
