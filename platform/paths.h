/* paths.h - joining a folder and a file name with the system's separator, and where the
 * data installed with the program lies.  The application
 * builds every path through JoinPath and never writes a separator itself. */
#ifndef QV_PLATFORM_PATHS_H
#define QV_PLATFORM_PATHS_H

#include <cstddef>

/* Writes dir + separator + name into out (at most cchOut bytes with the NUL).  Returns 1,
 * or 0 when the result would not fit (out then holds an empty string). */
int JoinPath(char *out, size_t cchOut, const char *dir, const char *name);

/* The folder that holds the data installed with the program (the spoiler files, icon
 * strips and help files it ships with): the folder the install puts them in, found from
 * the program file's own place, so an installed tree can be moved as a whole.  Writes its
 * full path into out and returns 1 when that folder exists; returns 0 when it does not
 * (out then holds the folder looked for, to name in a message) or cannot be told (out
 * empty). */
int GetInstalledDataFolder(char *out, size_t cchOut);

#endif /* QV_PLATFORM_PATHS_H */
