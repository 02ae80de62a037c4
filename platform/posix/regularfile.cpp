/* regularfile.cpp - OpenRegularFile (filebytes.h) on POSIX: a file opened for reading only
 * when it is a regular one, without waiting on a pipe; and the size of such a file. */
#include "filebytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include "posix/files_p.h"
#include "shared/filebytes_p.h"

/* The last error for path that could not be opened with errno e. */
static void SetOpenError(const char *path, int e)
{
    if (e == ENOENT)
        QvSetMissingError(path);
    else
        QvSetErrno(e);
}

bool QvRegularFileSize(FILE *fp, long long *pSize)
{
    struct stat st;
    if (fstat(fileno(fp), &st) != 0 || !S_ISREG(st.st_mode)) {
        SetLastError(ERROR_BAD_FILE_TYPE);
        return false;
    }
    *pSize = (long long)st.st_size;
    return true;
}

FILE *OpenRegularFile(const char *path)
{
    /* Without O_NONBLOCK, opening a pipe waits for a writer, for good if none comes; the
     * flag is taken off again once the file is known to be a regular one. */
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        SetOpenError(path, errno);
        return NULL;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        SetLastError(ERROR_BAD_FILE_TYPE);
        return NULL;
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags != -1)
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    FILE *fp = fdopen(fd, "rb");
    if (fp == NULL) {
        int e = errno;
        close(fd);
        SetOpenError(path, e);
        return NULL;
    }
    long long size;
    if (!QvRegularFileSize(fp, &size)) {
        fclose(fp);
        return NULL;
    }
    return fp;
}
