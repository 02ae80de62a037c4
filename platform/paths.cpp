/* paths.cpp - JoinPath: a folder and a file name joined with the system's separator. */
#include <cstring>
#include "paths.h"
#include "win32.h"

/* Writes dir + separator + name into out.  A dir that already ends in the separator gets no
 * second one, and an empty dir gives the name alone (a name relative to the current
 * directory).  Returns 1, or 0 when a pointer is missing or the result would not fit in
 * cchOut bytes with its NUL; out then holds an empty string, never a cut path. */
int JoinPath(char *out, size_t cchOut, const char *dir, const char *name)
{
    if (!out || cchOut == 0)
        return 0;
    if (!dir || !name) {
        out[0] = '\0';
        return 0;
    }
    size_t ld = std::strlen(dir);
    size_t ln = std::strlen(name);
    bool sep = ld > 0 && dir[ld - 1] != QV_PATH_SEP;
    size_t need = ld + (sep ? 1 : 0) + ln + 1;
    if (need > cchOut) {
        out[0] = '\0';
        return 0;
    }
    /* dir or name may lie inside out (joining onto a buffer in place): move, do not copy */
    std::memmove(out + ld + (sep ? 1 : 0), name, ln + 1);
    std::memmove(out, dir, ld);
    if (sep)
        out[ld] = QV_PATH_SEP;
    return 1;
}
