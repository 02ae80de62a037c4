/* timers_test.cpp - window timers: WM_TIMER with the timer's id, never piling up while the
 * program is busy, gone after KillTimer and with the window. */
#include <chrono>
#include <thread>
#include "layer_fixture.h"

namespace {

/* Lets time pass while the program does not read its queue (Qt events still run, as they
 * would inside a long command). */
void BusyFor(int ms)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    MSG m;
    while (std::chrono::steady_clock::now() < end) {
        PeekMessageA(&m, NULL, WM_USER + 999, WM_USER + 999, PM_NOREMOVE);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

int TimerMessages(HWND h, WPARAM id)
{
    int n = 0;
    for (const LoggedMsg &m : g_log)
        n += m.hwnd == h && m.msg == WM_TIMER && m.wp == id;
    return n;
}

TEST_F(LayerTest, TimersPostOneWmTimerAtATimeAndStopWhenKilled)
{
    RegisterLogClass();
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(SetTimer(h, 7, 10, NULL), (UINT_PTR)7);
    BusyFor(150);                                  /* many intervals pass ... */
    g_log.clear();
    QvPumpMessages();
    EXPECT_EQ(TimerMessages(h, 7), 1);             /* ... and one WM_TIMER waits */
    BusyFor(60);
    QvPumpMessages();
    EXPECT_EQ(TimerMessages(h, 7), 2);

    BusyFor(60);
    EXPECT_TRUE(KillTimer(h, 7));                  /* the waiting one goes too */
    BusyFor(60);
    QvPumpMessages();
    EXPECT_EQ(TimerMessages(h, 7), 2);
    EXPECT_FALSE(KillTimer(h, 7));

    EXPECT_EQ(SetTimer(h, 8, 10, [](HWND, UINT, UINT_PTR, DWORD) {}), (UINT_PTR)0);
    EXPECT_EQ(SetTimer(NULL, 9, 10, NULL), (UINT_PTR)0);

    SetTimer(h, 10, 10, NULL);
    DestroyWindow(h);
    BusyFor(60);
    g_log.clear();
    QvPumpMessages();
    EXPECT_EQ(TimerMessages(h, 10), 0);
}

}  // namespace
