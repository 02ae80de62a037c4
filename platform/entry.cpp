/* entry.cpp - the process entry point: creates the layer's application object and calls the
 * program's WinMain with its own module, no previous instance, an empty command line and
 * SW_SHOWNORMAL, as the Windows start-up code would. */
#include <QApplication>
#include "win32.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    char cmdLine[] = "";
    return WinMain(GetModuleHandleA(NULL), NULL, cmdLine, SW_SHOWNORMAL);
}
