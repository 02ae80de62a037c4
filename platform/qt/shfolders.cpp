/* shfolders.cpp - the shell's special folders (SHGetFolderPathA) as the XDG base and user
 * directories name them. */
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdlib>
#include <cstring>
#include <string>
#include "layer_p.h"
#include "posix/files_p.h"

namespace {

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
        DWORD err = QvMakeFolders(dir, 0700);
        if (err != ERROR_SUCCESS && err != ERROR_ALREADY_EXISTS)
            return E_FAIL;
    }
    memcpy(pszPath, dir.c_str(), dir.size() + 1);
    return QvIsFolder(dir) ? S_OK : S_FALSE;
}
