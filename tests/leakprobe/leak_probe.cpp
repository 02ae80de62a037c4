/* leak_probe.cpp - a minimal program on the layer that the sanitizer run's leak check must
 * judge rightly: a window closed from Qt's event loop, as the close box closes it, and a
 * clean exit.  Built twice: as it is, it leaks nothing and must pass; with
 * QV_LEAK_PROBE_LEAK its window procedure loses a block when the window closes, a leak of
 * our own code reached through Qt's event loop, which the leak check must report. */
#include <QCoreApplication>
#include <cstring>
#include "testing.h"
#include "win32.h"

#ifdef QV_LEAK_PROBE_LEAK
/* Allocates a block and keeps no pointer to it. */
__attribute__((noinline)) static void LeakFromWindowProcedure(void)
{
    char *volatile block = new char[4000];
    memset(block, 'x', 4000);
    block = nullptr;
}
#endif

static LRESULT CALLBACK ProbeProc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_CLOSE:
#ifdef QV_LEAK_PROBE_LEAK
        LeakFromWindowProcedure();
#endif
        DestroyWindow(h);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(h, msg, wp, lp);
}

int WINAPI WinMain(HINSTANCE inst, HINSTANCE, LPSTR, int show)
{
    WNDCLASSEXA wc;
    memset(&wc, 0, sizeof wc);
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = inst;
    wc.lpszClassName = "QvLeakProbe";
    if (!RegisterClassExA(&wc))
        return 2;
    HWND h = CreateWindowExA(0, "QvLeakProbe", "Leak probe", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL,
                             inst, NULL);
    if (!h)
        return 2;
    ShowWindow(h, show);
    /* the close request comes from Qt's event loop, as a click on the close box does */
    QMetaObject::invokeMethod(QCoreApplication::instance(), [h] { QvRequestClose(h); }, Qt::QueuedConnection);
    MSG m;
    while (GetMessageA(&m, NULL, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    return (int)m.wParam;
}
