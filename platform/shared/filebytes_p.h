/* filebytes_p.h - what each backend gives the shared reading of whole files
 * (filebytes.cpp): the size of a file open for reading, which must be a regular one.  Each
 * backend implements it beside its OpenRegularFile (filebytes.h).  Only files of platform/
 * include this header. */
#ifndef QV_PLATFORM_FILEBYTES_P_H
#define QV_PLATFORM_FILEBYTES_P_H

#include <cstdio>

/* The size of the regular file open as fp into *pSize; false (with ERROR_BAD_FILE_TYPE)
 * when it is no regular file. */
bool QvRegularFileSize(FILE *fp, long long *pSize);

#endif /* QV_PLATFORM_FILEBYTES_P_H */
