/* paths.cpp - JoinPath: a folder and a file name joined with the system's separator;
 * GetInstalledDataFolder: the installed data beside the program file. */
#include <cstring>
#include <string>
#include "paths.h"
#include "testing.h"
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

/* Where the install puts the shipped data, relative to the folder of the program file (set
 * by the build from its install folders, "../share/quorvalin" for the usual layout). */
#ifndef QV_INSTALLED_DATA_FROM_PROGRAM
#define QV_INSTALLED_DATA_FROM_PROGRAM "../share/quorvalin"
#endif

static int IsFolder(const char *path)
{
    DWORD attrs = GetFileAttributesA(path);
    return attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
}

/* A test's stand-in for the program file's place (QvSetInstalledDataFolder). */
static std::string s_installedForTest;

void QvSetInstalledDataFolder(const std::string &path)
{
    s_installedForTest = path;
}

/* The installed data folder (see paths.h): the program file's folder joined with
 * QV_INSTALLED_DATA_FROM_PROGRAM, made a full path; 1 when it is a folder. */
int GetInstalledDataFolder(char *out, size_t cchOut)
{
    if (!out || cchOut == 0)
        return 0;
    out[0] = '\0';
    if (!s_installedForTest.empty()) {
        if (s_installedForTest.size() >= cchOut)
            return 0;
        std::memcpy(out, s_installedForTest.c_str(), s_installedForTest.size() + 1);
        return IsFolder(out);
    }
    char program[MAX_PATH + 1];
    DWORD n = GetModuleFileNameA(NULL, program, sizeof program);
    if (n == 0 || n >= sizeof program)
        return 0;
    char *sep = std::strrchr(program, QV_PATH_SEP);
    if (!sep)
        return 0;
    sep[1] = '\0';
    char joined[2 * MAX_PATH];
    if (!JoinPath(joined, sizeof joined, program, QV_INSTALLED_DATA_FROM_PROGRAM))
        return 0;
    DWORD len = GetFullPathNameA(joined, (DWORD)cchOut, out, NULL);
    if (len == 0 || len >= cchOut) {
        out[0] = '\0';
        return 0;
    }
    return IsFolder(out);
}
