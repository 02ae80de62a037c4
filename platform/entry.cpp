/* entry.cpp - the process entry point: creates the layer's application object and calls the
 * program's WinMain with its own module, no previous instance, an empty command line and
 * SW_SHOWNORMAL, as the Windows start-up code would. */
#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include "files_p.h"
#include "win32.h"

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

int main(int argc, char **argv)
{
    if (!HaveDisplay()) {
        fprintf(stderr, "Quorvalin needs a graphical display, and none is set (DISPLAY is empty).\n"
                        "Start it from a desktop session, or in a virtual one: xvfb-run -a %s\n",
                argv[0]);
        return 1;
    }
    QvIgnoreFileSizeSignal();
    QApplication app(argc, argv);
    /* Qt takes the C library's locale from the environment; the program's numbers (card
     * values, files it reads and writes) always use a decimal point, as on Windows. */
    setlocale(LC_NUMERIC, "C");
    char cmdLine[] = "";
    return WinMain(GetModuleHandleA(NULL), NULL, cmdLine, SW_SHOWNORMAL);
}
