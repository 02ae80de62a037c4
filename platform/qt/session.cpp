/* session.cpp - the end of the desktop session as Windows tells it to a program.  SIGTERM
 * (the session ending, or a `kill`) and SIGHUP (the terminal or the login going away)
 * become WM_QUERYENDSESSION to every top-level window and then WM_ENDSESSION, and the
 * program ends with status 0 once its windows have heard it, as Windows ends a program
 * after WM_ENDSESSION.  The signal handler only writes the signal's number into a pipe;
 * the messages go out from Qt's event loop when it reads the pipe, in whichever loop runs
 * then (the program's, a modal dialog's or a message box's). */
#include <QApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include "layer_p.h"

static int s_pipe[2] = {-1, -1};
static bool s_ending = false;   /* the messages are out: a signal meanwhile adds nothing */

static void OnSessionSignal(int sig)
{
    int saved = errno;
    unsigned char b = (unsigned char)sig;
    ssize_t r = write(s_pipe[1], &b, 1);   /* a full pipe already holds a request */
    (void)r;
    errno = saved;
}

/* The session ends (lp: ENDSESSION_ flags): every top-level window is asked first, then the
 * windows asked are told whether the session ends; when none refused, the process ends with
 * status 0. */
static void EndSession(LPARAM lp)
{
    if (s_ending)
        return;
    s_ending = true;
    std::vector<HWND> tops, asked;
    for (QvWnd *t : g_qvTopLevels)
        if (t->alive)
            tops.push_back(QvH(t));
    bool ends = true;
    for (HWND h : tops) {
        if (!QvW(h))
            continue;
        asked.push_back(h);
        if (!SendMessageA(h, WM_QUERYENDSESSION, 0, lp)) {
            ends = false;
            break;
        }
    }
    for (HWND h : asked)
        if (QvW(h))
            SendMessageA(h, WM_ENDSESSION, ends ? TRUE : FALSE, lp);
    s_ending = false;
    if (ends) {
        fflush(nullptr);
        _exit(0);
    }
}

void QvEndSessionOnSignals(void)
{
    if (s_pipe[0] >= 0 || !qApp)
        return;
    if (pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        s_pipe[0] = s_pipe[1] = -1;
        return;
    }
    QSocketNotifier *n = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(n, &QSocketNotifier::activated, [] {
        unsigned char buf[64];
        LPARAM lp = 0;
        ssize_t got;
        while ((got = read(s_pipe[0], buf, sizeof buf)) > 0)
            for (ssize_t i = 0; i < got; i++)
                if (buf[i] == SIGHUP)
                    lp = (LPARAM)ENDSESSION_LOGOFF;
        EndSession(lp);
    });
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = OnSessionSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
}
