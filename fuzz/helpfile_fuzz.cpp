/* helpfile_fuzz.cpp - fuzz target: any bytes as a help file, opened by WinHelpA in the help
 * viewer.  A readable file must open in exactly one viewer whose text can be read; closing
 * it must leave none. */
#include <cstdlib>
#include "fuzz_support.h"
#include "help_viewer.h"
#include "testing.h"
#include "win32.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string path = FuzzPut("fuzz.hlp", data, size);
    if (!WinHelpA(NULL, path.c_str(), HELP_CONTENTS, 0))
        abort();               /* the file is there and readable */
    if (QvHelpViewerCount() != 1)
        abort();
    (void)QvHelpViewerText(0);
    (void)QvHelpViewerTitle(0);
    WinHelpA(NULL, path.c_str(), HELP_QUIT, 0);
    QvPumpMessages();
    if (QvHelpViewerCount() != 0)
        abort();
    return 0;
}
