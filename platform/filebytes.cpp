/* filebytes.cpp - a whole file read into memory, and a read stream on a regular file (see
 * filebytes.h). */
#include "filebytes.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/types.h>
#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#include "files_p.h"
#endif

/* The last error for path that could not be opened with errno e; on Windows the C
 * library's errors are told as "cannot open". */
static void SetOpenError(const char *path, int e)
{
#ifdef _WIN32
    (void)path;
    (void)e;
    SetLastError(ERROR_OPEN_FAILED);
#else
    if (e == ENOENT)
        QvSetMissingError(path);
    else
        QvSetErrno(e);
#endif
}

/* The size of the regular file open as fp into *pSize; false (with ERROR_BAD_FILE_TYPE)
 * when it is no regular file. */
static bool RegularFileSize(FILE *fp, long long *pSize)
{
#ifdef _WIN32
    struct _stat64 st;
    if (_fstat64(_fileno(fp), &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG) {
#else
    struct stat st;
    if (fstat(fileno(fp), &st) != 0 || !S_ISREG(st.st_mode)) {
#endif
        SetLastError(ERROR_BAD_FILE_TYPE);
        return false;
    }
    *pSize = (long long)st.st_size;
    return true;
}

FILE *OpenRegularFile(const char *path)
{
#ifdef _WIN32
    FILE *fp = fopen(path, "rb");
    if (fp == NULL) {
        SetOpenError(path, errno);
        return NULL;
    }
#else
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
#endif
    long long size;
    if (!RegularFileSize(fp, &size)) {
        fclose(fp);
        return NULL;
    }
    return fp;
}

int ReadFileBytes(const char *path, std::string *bytes, size_t maxBytes)
{
    bytes->clear();
    FILE *fp = OpenRegularFile(path);
    if (fp == NULL)
        return 0;
    long long size = 0;
    if (!RegularFileSize(fp, &size)) {
        fclose(fp);
        return 0;
    }
    if (size < 0 || (unsigned long long)size > maxBytes) {
        fclose(fp);
        SetLastError(ERROR_FILE_TOO_LARGE);
        return 0;
    }
    /* the memory for the whole file at once; the read stops one byte past the bound, for a
     * file that grows while it is read */
    bytes->resize((size_t)size);
    size_t got = fread(&(*bytes)[0], 1, (size_t)size, fp);
    int fOk = !ferror(fp);
    if (fOk && got == (size_t)size) {
        char buf[16384];
        size_t n;
        while (fOk && (n = fread(buf, 1, sizeof buf, fp)) > 0) {
            if (n > maxBytes - bytes->size()) {
                fclose(fp);
                bytes->clear();
                bytes->shrink_to_fit();
                SetLastError(ERROR_FILE_TOO_LARGE);
                return 0;
            }
            bytes->append(buf, n);
            fOk = !ferror(fp);
        }
    } else {
        bytes->resize(got);   /* the file was cut short while it was read */
    }
    fOk = fOk && !ferror(fp);
    fclose(fp);
    if (!fOk) {
        bytes->clear();
        SetLastError(ERROR_OPEN_FAILED);
    }
    return fOk;
}
