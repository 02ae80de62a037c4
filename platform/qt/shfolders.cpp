/* shfolders.cpp - the shell's special folders (SHGetFolderPathA) as the XDG base and user
 * directories name them, SHCreateDirectoryExA, and GetFullPathNameA. */
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>
#include "layer_p.h"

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

bool IsFolder(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

/* Makes path and every missing folder above it with the given mode (less the umask).
 * Returns ERROR_SUCCESS, ERROR_ALREADY_EXISTS when path was there already, or the error of
 * the first folder that could not be made. */
DWORD MakeFolders(const std::string &path, mode_t mode)
{
    if (IsFolder(path))
        return ERROR_ALREADY_EXISTS;
    for (size_t i = 1; i <= path.size(); i++) {
        if (i < path.size() && path[i] != '/')
            continue;
        std::string part = path.substr(0, i);
        if (mkdir(part.c_str(), mode) != 0 && errno != EEXIST)
            return ErrorFromMkdir(errno);
        if (!IsFolder(part))
            return ERROR_PATH_NOT_FOUND; /* a file stands where a folder should be */
    }
    return ERROR_SUCCESS;
}

/* An XDG base directory: the variable when it holds an absolute path (a relative one is
 * ignored, as the XDG base directory rules say), else $HOME followed by fallback. */
std::string XdgBaseDir(const char *variable, const char *fallback)
{
    const char *v = getenv(variable);
    if (v && v[0] == '/')
        return v;
    const char *home = getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + fallback;
    return std::string();
}

/* The user's documents folder (XDG_DOCUMENTS_DIR of the user directories) when it exists,
 * else the home folder: a file dialog must open in a folder that is there. */
std::string DocumentsDir(void)
{
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!docs.isEmpty() && QFileInfo(docs).isDir())
        return docs.toLocal8Bit().toStdString();
    const char *home = getenv("HOME");
    if (home && home[0] == '/')
        return home;
    return QDir::homePath().toLocal8Bit().toStdString();
}

} // namespace

/* Windows' SHGetFolderPathA for the folders the program uses, at their XDG places:
 *   CSIDL_APPDATA        the user's own application data: $XDG_DATA_HOME, by default
 *                        $HOME/.local/share;
 *   CSIDL_LOCAL_APPDATA  data of this machine only (kept across restarts, never shared):
 *                        the state folder, $XDG_STATE_HOME, by default $HOME/.local/state;
 *   CSIDL_PERSONAL       the user's documents folder (xdg-user-dirs), or the home folder
 *                        when there is none.
 * CSIDL_FLAG_CREATE makes the folder (private to the user, 0700, as the XDG rules ask)
 * when it is missing.  pszPath receives at most MAX_PATH bytes, without a trailing
 * separator.  Returns S_OK; S_FALSE when the folder does not exist and was not to be made
 * (the path is still given, as Windows does); E_FAIL when it cannot be told (no HOME),
 * made, or is too long; E_INVALIDARG for any other folder. */
HRESULT SHGetFolderPathA(HWND hwnd, int csidl, HANDLE hToken, DWORD dwFlags, LPSTR pszPath)
{
    (void)hwnd;
    (void)hToken;
    (void)dwFlags;
    if (!pszPath)
        return E_INVALIDARG;
    pszPath[0] = '\0';
    std::string dir;
    switch (csidl & ~CSIDL_FLAG_CREATE) {
    case CSIDL_APPDATA:
        dir = XdgBaseDir("XDG_DATA_HOME", "/.local/share");
        break;
    case CSIDL_LOCAL_APPDATA:
        dir = XdgBaseDir("XDG_STATE_HOME", "/.local/state");
        break;
    case CSIDL_PERSONAL:
        dir = DocumentsDir();
        break;
    default:
        return E_INVALIDARG;
    }
    if (dir.empty())
        return E_FAIL;
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    if (dir.size() + 1 > MAX_PATH)
        return E_FAIL;
    if (csidl & CSIDL_FLAG_CREATE) {
        DWORD err = MakeFolders(dir, 0700);
        if (err != ERROR_SUCCESS && err != ERROR_ALREADY_EXISTS)
            return E_FAIL;
    }
    memcpy(pszPath, dir.c_str(), dir.size() + 1);
    return IsFolder(dir) ? S_OK : S_FALSE;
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
        err = MakeFolders(path, 0777);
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
