/* entry.cpp - the process entry point: creates the layer's application object and calls the
 * program's WinMain with its own module, no previous instance, an empty command line and
 * SW_SHOWNORMAL, as the Windows start-up code would. */
#include <QApplication>
#include <clocale>
#include "win32.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    /* Qt takes the C library's locale from the environment; the program's numbers (card
     * values, files it reads and writes) always use a decimal point, as on Windows. */
    setlocale(LC_NUMERIC, "C");
    char cmdLine[] = "";
    return WinMain(GetModuleHandleA(NULL), NULL, cmdLine, SW_SHOWNORMAL);
}
