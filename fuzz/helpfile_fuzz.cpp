/* helpfile_fuzz.cpp - fuzz target: any bytes as a help file, opened by WinHelpA in the help
 * viewer, with an image beside it (pic.bmp) for its <img> tags.  A file the viewer takes
 * must open in exactly one viewer whose text can be read, one it refuses (too large, too
 * deeply nested) in none; closing it must leave none. */
#include <cstdlib>
#include "fuzz_support.h"
#include "platform/qt/help_viewer.h"
#include "testing.h"
#include "win32.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool imagePut = [] {
        /* a bitmap of 2 by 2 pixels, 24 bits each */
        static const uint8_t kPic[] = {
            'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0,
            0, 0, 0, 0, 16, 0, 0, 0, 0x13, 0x0b, 0, 0, 0x13, 0x0b, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 255, 255, 255, 255, 0, 0, 255, 0, 255, 0, 0, 255, 0, 0};
        FuzzPut("pic.bmp", kPic, sizeof kPic);
        return true;
    }();
    (void)imagePut;
    std::string path = FuzzPut("fuzz.hlp", data, size);
    if (!WinHelpA(NULL, path.c_str(), HELP_CONTENTS, 0)) {
        DWORD e = GetLastError();
        if (e != ERROR_BAD_FORMAT && e != ERROR_FILE_TOO_LARGE)
            abort();           /* the file is there and readable: only its content refuses it */
        if (QvHelpViewerCount() != 0)
            abort();
        return 0;
    }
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
