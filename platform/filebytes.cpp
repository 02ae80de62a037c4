/* filebytes.cpp - a whole file read into memory (see filebytes.h). */
#include "filebytes.h"

#include <cstdio>
#include "win32.h"

int ReadFileBytes(const char *path, std::string *bytes)
{
    bytes->clear();
    FILE *fp = fopen(path, "rb");
    if (fp == NULL) {
        SetLastError(ERROR_OPEN_FAILED);
        return 0;
    }
    char buf[16384];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, fp)) > 0)
        bytes->append(buf, n);
    int fOk = !ferror(fp);
    fclose(fp);
    if (!fOk)
        SetLastError(ERROR_OPEN_FAILED);
    return fOk;
}
