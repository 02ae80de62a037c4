/* entry.cpp - the process entry point: creates the layer's application object and calls the
 * program's WinMain with its own module, no previous instance, the command line in Windows'
 * form (the arguments after the program's name, quoted as Windows would pass them) and
 * SW_SHOWNORMAL, as the Windows start-up code would. */
#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include "posix/files_p.h"
#include "posix/argjoin.h"
#include "layer_p.h"

/* True when Qt has somewhere to show windows: an X or Wayland display, or a platform chosen
 * explicitly (such as "offscreen"). */
static bool HaveDisplay(void)
{
    const char *names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    for (const char *name : names) {
        const char *v = getenv(name);
        if (v && *v)
            return true;
    }
    return false;
}

/* True when the arguments ask for a report on the standard output (--report VIEW or
 * --report=VIEW before a "--"): the program then opens no window, display or not. */
static bool AsksForReport(int argc, char **argv)
{
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--") == 0)
            return false;
        if (strcmp(argv[i], "--report") == 0 || strncmp(argv[i], "--report=", 9) == 0)
            return true;
    }
    return false;
}

/* The toolkit's messages while the program runs without windows (a report, --help, no
 * display): its notes and warnings about the desktop it does not use ("XDG_RUNTIME_DIR not
 * set", fonts, platform plugins) are not the program's and stay off the standard error;
 * a critical or fatal failure still shows there, named as the program's. */
static void CommandLineToolkitMessage(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    fprintf(stderr, "quorvalin: %s\n", msg.toLocal8Bit().constData());
    fflush(stderr);
}

int main(int argc, char **argv)
{
    /* Without a display, or for a report, the program still answers the options that need
     * none (--help, --version, --report): Qt runs on its offscreen platform, and
     * GetSystemMetrics(SM_CMONITORS) tells the program there is no screen, so it says so
     * instead of opening windows, and a message box becomes a line on the standard error. */
    std::vector<char *> args(argv, argv + argc);
    static char platformOption[] = "-platform", offscreen[] = "offscreen";
    if (!HaveDisplay() || AsksForReport(argc, argv)) {
        g_qvNoDisplay = true;
        args.insert(args.begin() + 1, {platformOption, offscreen});
        qInstallMessageHandler(CommandLineToolkitMessage);
    }
    args.push_back(nullptr);
    int qtArgc = (int)args.size() - 1;
    QvIgnoreFileSizeSignal();
    QApplication app(qtArgc, args.data());
#ifdef QV_APP_ID
    /* the desktop entry the windows belong to (their icon and name in a Wayland session) */
    QGuiApplication::setDesktopFileName(QStringLiteral(QV_APP_ID));
#endif
    /* Qt takes the C library's locale from the environment; the program's numbers (card
     * values, files it reads and writes) always use a decimal point, as on Windows. */
    setlocale(LC_NUMERIC, "C");
    /* the session's end (SIGTERM, SIGHUP) reaches a program with windows as Windows tells
       it, WM_QUERYENDSESSION and WM_ENDSESSION; a run without windows ends at once */
    if (!g_qvNoDisplay)
        QvEndSessionOnSignals();
    /* Qt has taken out the options that are its own (-platform, -style, ...) */
    std::string cmdLine = QvJoinCommandLine(qtArgc, args.data());
    return WinMain(GetModuleHandleA(NULL), NULL, cmdLine.data(), SW_SHOWNORMAL);
}
