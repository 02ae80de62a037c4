/* folders.cpp - making folders (SHCreateDirectoryExA, and the folders the shell's special
 * folders need) and GetFullPathNameA, on POSIX. */
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>
#include "files_p.h"

namespace {

/* The Windows error code for a failed mkdir or stat. */
DWORD ErrorFromMkdir(int e)
{
    switch (e) {
    case ENOENT: case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case EACCES: case EPERM: case EROFS: return ERROR_ACCESS_DENIED;
    case ENOSPC: case EDQUOT: return ERROR_DISK_FULL;
    case ENAMETOOLONG: return ERROR_INVALID_NAME;
    default: return ERROR_GEN_FAILURE;
    }
}

} // namespace

bool QvIsFolder(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

DWORD QvMakeFolders(const std::string &path, mode_t mode)
{
    if (QvIsFolder(path))
        return ERROR_ALREADY_EXISTS;
    for (size_t i = 1; i <= path.size(); i++) {
        if (i < path.size() && path[i] != '/')
            continue;
        std::string part = path.substr(0, i);
        if (mkdir(part.c_str(), mode) != 0 && errno != EEXIST)
            return ErrorFromMkdir(errno);
        if (!QvIsFolder(part))
            return ERROR_PATH_NOT_FOUND; /* a file stands where a folder should be */
    }
    return ERROR_SUCCESS;
}

/* Windows' SHCreateDirectoryExA: makes the folder pszPath (an absolute path) and every
 * missing folder above it.  Returns ERROR_SUCCESS; ERROR_ALREADY_EXISTS when it was there
 * (ERROR_FILE_EXISTS when a file has its name); ERROR_BAD_PATHNAME for a relative path;
 * else the error of the folder that could not be made (ERROR_ACCESS_DENIED, ...).  The
 * security attributes are not read: folders get 0777 less the umask. */
int SHCreateDirectoryExA(HWND hwnd, LPCSTR pszPath, const struct _SECURITY_ATTRIBUTES *psa)
{
    (void)hwnd;
    (void)psa;
    if (!pszPath || pszPath[0] != '/') {
        SetLastError(ERROR_BAD_PATHNAME);
        return ERROR_BAD_PATHNAME;
    }
    std::string path = pszPath;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    struct stat st;
    DWORD err;
    if (stat(path.c_str(), &st) == 0)
        err = S_ISDIR(st.st_mode) ? ERROR_ALREADY_EXISTS : ERROR_FILE_EXISTS;
    else
        err = QvMakeFolders(path, 0777);
    SetLastError(err);
    return (int)err;
}

/* Windows' GetFullPathNameA: lpFileName made absolute against the current directory, with
 * "." and ".." parts and doubled separators resolved by the text alone (no link is
 * followed; the file need not exist).  *lpFilePart (when given) points at the last part in
 * lpBuffer, NULL when the path ends in a separator.  Returns the length without the NUL,
 * or, when the buffer is too small, the size needed with the NUL; 0 on failure. */
DWORD GetFullPathNameA(LPCSTR lpFileName, DWORD nBufferLength, LPSTR lpBuffer, LPSTR *lpFilePart)
{
    if (lpFilePart)
        *lpFilePart = NULL;
    if (!lpFileName || !*lpFileName) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    std::string whole;
    if (lpFileName[0] != '/') {
        char cwd[4096];
        if (!getcwd(cwd, sizeof cwd)) {
            SetLastError(ErrorFromMkdir(errno));
            return 0;
        }
        whole = cwd;
        whole.push_back('/');
        whole.append(lpFileName);
    } else {
        whole = lpFileName;
    }
    bool trailing = whole.back() == '/';
    std::vector<std::string> parts;
    size_t i = 0;
    while (i < whole.size()) {
        size_t j = whole.find('/', i);
        if (j == std::string::npos)
            j = whole.size();
        std::string part = whole.substr(i, j - i);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        i = j + 1;
    }
    std::string out;
    for (const std::string &p : parts) {
        out.push_back('/');
        out.append(p);
    }
    if (out.empty() || trailing)
        out.push_back('/');
    if (out.size() + 1 > nBufferLength || !lpBuffer)
        return (DWORD)(out.size() + 1);
    memcpy(lpBuffer, out.c_str(), out.size() + 1);
    if (lpFilePart && out.back() != '/')
        *lpFilePart = lpBuffer + out.find_last_of('/') + 1;
    return (DWORD)out.size();
}
