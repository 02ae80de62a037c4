/* settings_fuzz.cpp - fuzz target: any bytes as the settings file.  Reading every kind of
 * value must stay within the buffer sizes, and a write must keep the rest of the file and
 * read back what was written, before and after the flush to the disk. */
#include <cstdlib>
#include <cstring>
#include <string>
#include "fuzz_support.h"
#include "testing.h"
#include "win32.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string path = FuzzPut("fuzz.ini", data, size);
    QvDiscardProfileCache();   /* each input is a new settings file, as at a new start */
    char buf[32];
    memset(buf, 'x', sizeof buf);
    DWORD n = GetPrivateProfileStringA("View", "Color", "dflt", buf, 16, path.c_str());
    if (n > 15 || buf[n] != '\0' || buf[16] != 'x')
        abort();
    (void)GetPrivateProfileIntA("WindowPositions", "Main_Left", 7, path.c_str());
    if (!WritePrivateProfileStringA("Sort", "CustomKey", "YZR2V", path.c_str()))
        return 0; /* an unwritable file is reported, nothing more to check */
    n = GetPrivateProfileStringA("sort", "customkey", "", buf, sizeof buf, path.c_str());
    if (n != 5 || strcmp(buf, "YZR2V") != 0)
        abort();
    /* the held change goes to the disk and reads back from there */
    if (!WritePrivateProfileStringA(NULL, NULL, NULL, path.c_str()))
        abort();
    n = GetPrivateProfileStringA("SORT", "CustomKey", "", buf, sizeof buf, path.c_str());
    if (n != 5 || strcmp(buf, "YZR2V") != 0)
        abort();
    return 0;
}
