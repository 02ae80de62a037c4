/* paths.h - joining a folder and a file name with the system's separator.  The application
 * builds every path through JoinPath and never writes a separator itself. */
#ifndef QV_PLATFORM_PATHS_H
#define QV_PLATFORM_PATHS_H

#include <cstddef>

/* Writes dir + separator + name into out (at most cchOut bytes with the NUL).  Returns 1,
 * or 0 when the result would not fit (out then holds an empty string). */
int JoinPath(char *out, size_t cchOut, const char *dir, const char *name);

#endif /* QV_PLATFORM_PATHS_H */
