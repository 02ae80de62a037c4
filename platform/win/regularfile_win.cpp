/* regularfile_win.cpp - OpenRegularFile (filebytes.h) on Windows: a file opened for reading
 * through the C library only when it is a regular one; and the size of such a file. */
#include "filebytes.h"

#include <io.h>
#include <sys/stat.h>
#include <sys/types.h>
#include "shared/filebytes_p.h"

bool QvRegularFileSize(FILE *fp, long long *pSize)
{
    struct _stat64 st;
    if (_fstat64(_fileno(fp), &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG) {
        SetLastError(ERROR_BAD_FILE_TYPE);
        return false;
    }
    *pSize = (long long)st.st_size;
    return true;
}

FILE *OpenRegularFile(const char *path)
{
    FILE *fp = fopen(path, "rb");
    if (fp == NULL) {
        /* the C library's errors are told as "cannot open" */
        SetLastError(ERROR_OPEN_FAILED);
        return NULL;
    }
    long long size;
    if (!QvRegularFileSize(fp, &size)) {
        fclose(fp);
        return NULL;
    }
    return fp;
}
