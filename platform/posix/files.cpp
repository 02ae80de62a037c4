/* files.cpp - files and folders: directory enumeration with wildcards (FindFirstFileA,
 * FindNextFileA, FindClose), DeleteFileA, MoveFileExA, CopyFileA, GetFileAttributesA, the
 * current and temporary directories, GetModuleFileNameA, and the thread's last error. */
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include "files_p.h"
#include "win32.h"

namespace {

thread_local DWORD t_lastError = ERROR_SUCCESS;

unsigned char FoldCase(unsigned char c)
{
    char s[2] = {(char)c, 0};
    CharUpperA(s);
    return (unsigned char)s[0];
}

/* Windows' wildcard match: '*' any run of characters, '?' any one character, letters
 * compared without regard to case; "*.*" matches every name, dotted or not. */
bool WildMatch(const char *pat, const char *name)
{
    if (std::strcmp(pat, "*.*") == 0 || std::strcmp(pat, "*") == 0)
        return true;
    const char *star = nullptr, *resume = nullptr;
    while (*name) {
        if (*pat == '*') {
            star = pat++;
            resume = name;
        } else if (*pat == '?' || (*pat && FoldCase((unsigned char)*pat) == FoldCase((unsigned char)*name))) {
            pat++;
            name++;
        } else if (star) {
            pat = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pat == '*')
        pat++;
    return *pat == '\0';
}

struct FindState {
    std::vector<WIN32_FIND_DATAA> entries;
    size_t next;
};

/* Names in the order NTFS lists them: by their upper-case form, then by their bytes. */
bool NameBefore(const WIN32_FIND_DATAA &a, const WIN32_FIND_DATAA &b)
{
    int r = lstrcmpiA(a.cFileName, b.cFileName);
    if (r != 0)
        return r < 0;
    return std::strcmp(a.cFileName, b.cFileName) < 0;
}

/* Copies a file's bytes into a new temporary file beside dst and renames it over dst, so
 * that dst is either the old file or the whole copy.  Keeps the mode and the times. */
bool CopyWhole(const char *src, const char *dst, bool failIfExists)
{
    int in = open(src, O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        QvSetErrno(errno);
        return false;
    }
    struct stat st;
    if (fstat(in, &st) != 0 || S_ISDIR(st.st_mode)) {
        SetLastError(S_ISDIR(st.st_mode) ? ERROR_ACCESS_DENIED : QvErrorFromErrno(errno));
        close(in);
        return false;
    }
    std::string tmp = std::string(dst) + ".qvtmpXXXXXX";
    std::vector<char> tmpl(tmp.begin(), tmp.end());
    tmpl.push_back('\0');
    int out = mkstemp(tmpl.data());
    if (out < 0) {
        QvSetErrno(errno);
        close(in);
        return false;
    }
    bool ok = true;
    char buf[65536];
    for (;;) {
        ssize_t n = read(in, buf, sizeof buf);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        for (ssize_t off = 0; off < n;) {
            ssize_t w = write(out, buf + off, (size_t)(n - off));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                ok = false;
                break;
            }
            off += w;
        }
        if (!ok)
            break;
    }
    int err = ok ? 0 : errno;
    if (ok) {
        fchmod(out, st.st_mode & 07777);
        struct timespec times[2] = {st.st_atim, st.st_mtim};
        futimens(out, times);
    }
    if (close(out) != 0 && ok) {
        ok = false;
        err = errno;
    }
    close(in);
    if (ok) {
        if (failIfExists) {
            /* link() refuses to replace an existing name, so no other writer is overwritten */
            if (link(tmpl.data(), dst) != 0) {
                err = errno;
                ok = false;
            }
            unlink(tmpl.data());
            if (!ok) {
                SetLastError(err == EEXIST ? ERROR_FILE_EXISTS : QvErrorFromErrno(err));
                return false;
            }
            return true;
        }
        if (rename(tmpl.data(), dst) != 0) {
            ok = false;
            err = errno;
        }
    }
    if (!ok) {
        unlink(tmpl.data());
        QvSetErrno(err);
    }
    return ok;
}

} // namespace

/* The FILETIME of a time of the file system (files_p.h). */
FILETIME QvFileTimeOf(const struct timespec &ts)
{
    /* seconds between 1601-01-01 and 1970-01-01 */
    int64_t v = ((int64_t)ts.tv_sec + 11644473600LL) * 10000000LL + ts.tv_nsec / 100;
    if (v < 0)
        v = 0;
    FILETIME ft;
    ft.dwLowDateTime = (DWORD)((uint64_t)v & 0xffffffffu);
    ft.dwHighDateTime = (DWORD)((uint64_t)v >> 32);
    return ft;
}

/* Attributes Windows would report for a file with this status and name (files_p.h). */
DWORD QvAttributesOf(const struct stat &st, const char *name)
{
    DWORD a = 0;
    if (S_ISDIR(st.st_mode))
        a |= FILE_ATTRIBUTE_DIRECTORY;
    else if (!S_ISREG(st.st_mode))
        a |= FILE_ATTRIBUTE_DEVICE;   /* a device, pipe or socket: nothing to save over */
    if (!(st.st_mode & S_IWUSR))
        a |= FILE_ATTRIBUTE_READONLY;
    if (name[0] == '.' && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0)
        a |= FILE_ATTRIBUTE_HIDDEN;
    return a ? a : FILE_ATTRIBUTE_NORMAL;
}


/* The Windows error code that stands for an errno value. */
DWORD QvErrorFromErrno(int e)
{
    switch (e) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES: case EPERM: case EISDIR: return ERROR_ACCESS_DENIED;
    case EROFS: return ERROR_WRITE_PROTECT;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOSPC: case EDQUOT: return ERROR_DISK_FULL;
    case EFBIG: return ERROR_FILE_TOO_LARGE;
    case EIO: return ERROR_IO_DEVICE;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case ENAMETOOLONG: case ELOOP: return ERROR_INVALID_NAME;
    case EBUSY: case ETXTBSY: return ERROR_SHARING_VIOLATION;
    case EWOULDBLOCK: return ERROR_LOCK_VIOLATION;
    case EBADF: return ERROR_INVALID_HANDLE;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    default: return ERROR_GEN_FAILURE;
    }
}

void QvSetErrno(int e) { SetLastError(QvErrorFromErrno(e)); }

std::string QvFolderOf(const std::string &path)
{
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

/* ENOENT for a file whose folder is missing is "path not found" in Windows' terms. */
void QvSetMissingError(const std::string &path)
{
    size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0) {
        struct stat st;
        if (stat(path.substr(0, slash).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            SetLastError(ERROR_PATH_NOT_FOUND);
            return;
        }
    }
    SetLastError(ERROR_FILE_NOT_FOUND);
}

/* Flushes a folder's entries (names made, renamed or removed in it) to the disk. */
static bool SyncFolder(const std::string &dir)
{
    if (QvFileCallFails(QV_FILE_SYNC_FOLDER, dir))
        return false;
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        QvSetErrno(errno);
        QvFileCallFailed(QV_FILE_SYNC_FOLDER, GetLastError());
        return false;
    }
    /* EINVAL: a file system that keeps nothing to flush (such as a pipe or a special file
     * system); its entries are as durable as they get */
    bool ok = fsync(fd) == 0 || errno == EINVAL;
    int e = errno;
    close(fd);
    if (!ok) {
        QvSetErrno(e);
        QvFileCallFailed(QV_FILE_SYNC_FOLDER, GetLastError());
    }
    return ok;
}

/* The calling thread's last error code, as set by the failing function. */
DWORD GetLastError(void)
{
    return t_lastError;
}

void SetLastError(DWORD dwErrCode)
{
    t_lastError = dwErrCode;
}

/* Lists the files of a folder that match the last part of lpFileName, which may hold '*'
 * and '?' (a folder, the separator, then a pattern such as "*.deck"); no folder part
 * means the current directory.  The first match
 * is returned at once, the rest by FindNextFileA, in NTFS's order (by name, case ignored).
 * Each entry carries attributes, size and times (ftLastWriteTime from the modification
 * time; Linux keeps no creation time, so ftCreationTime repeats it).  Windows would also
 * match against 8.3 short names; there are none here.  No match: INVALID_HANDLE_VALUE with
 * ERROR_FILE_NOT_FOUND (ERROR_PATH_NOT_FOUND when the folder is missing). */
HANDLE FindFirstFileA(LPCSTR lpFileName, LPWIN32_FIND_DATAA lpFindFileData)
{
    if (!lpFileName || !lpFindFileData || !*lpFileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    std::string whole = lpFileName;
    size_t slash = whole.find_last_of('/');
    std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : whole.substr(0, slash));
    std::string pat = slash == std::string::npos ? whole : whole.substr(slash + 1);
    if (pat.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    DIR *d = opendir(dir.c_str());
    if (!d) {
        SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : QvErrorFromErrno(errno));
        return INVALID_HANDLE_VALUE;
    }
    FindState *fs = new FindState();
    fs->next = 0;
    while (struct dirent *e = readdir(d)) {
        if (!WildMatch(pat.c_str(), e->d_name))
            continue;
        size_t len = std::strlen(e->d_name);
        if (len >= MAX_PATH)
            continue; /* cannot be reported in cFileName */
        std::string full = dir + "/" + e->d_name;
        struct stat st;
        if (stat(full.c_str(), &st) != 0 && lstat(full.c_str(), &st) != 0)
            continue; /* vanished meanwhile */
        WIN32_FIND_DATAA fd;
        std::memset(&fd, 0, sizeof fd);
        fd.dwFileAttributes = QvAttributesOf(st, e->d_name);
        fd.ftLastWriteTime = QvFileTimeOf(st.st_mtim);
        fd.ftLastAccessTime = QvFileTimeOf(st.st_atim);
        fd.ftCreationTime = fd.ftLastWriteTime;
        uint64_t size = S_ISDIR(st.st_mode) ? 0 : (uint64_t)st.st_size;
        fd.nFileSizeHigh = (DWORD)(size >> 32);
        fd.nFileSizeLow = (DWORD)(size & 0xffffffffu);
        std::memcpy(fd.cFileName, e->d_name, len + 1);
        fs->entries.push_back(fd);
    }
    closedir(d);
    if (fs->entries.empty()) {
        delete fs;
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    std::sort(fs->entries.begin(), fs->entries.end(), NameBefore);
    *lpFindFileData = fs->entries[fs->next++];
    SetLastError(ERROR_SUCCESS);
    return (HANDLE)fs;
}

/* The next match of a FindFirstFileA search; FALSE with ERROR_NO_MORE_FILES at the end. */
BOOL FindNextFileA(HANDLE hFindFile, LPWIN32_FIND_DATAA lpFindFileData)
{
    if (!hFindFile || hFindFile == INVALID_HANDLE_VALUE || !lpFindFileData) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    FindState *fs = (FindState *)hFindFile;
    if (fs->next >= fs->entries.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *lpFindFileData = fs->entries[fs->next++];
    return TRUE;
}

/* Ends a search and releases its handle. */
BOOL FindClose(HANDLE hFindFile)
{
    if (!hFindFile || hFindFile == INVALID_HANDLE_VALUE) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    delete (FindState *)hFindFile;
    return TRUE;
}

/* Deletes a file (not a folder: ERROR_ACCESS_DENIED, as Windows). */
BOOL DeleteFileA(LPCSTR lpFileName)
{
    if (!lpFileName || !*lpFileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    struct stat st;
    if (lstat(lpFileName, &st) == 0 && S_ISDIR(st.st_mode)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (QvFileCallFails(QV_FILE_DELETE, lpFileName))
        return FALSE;
    if (unlink(lpFileName) != 0) {
        if (errno == ENOENT)
            QvSetMissingError(lpFileName);
        else
            QvSetErrno(errno);
        QvFileCallFailed(QV_FILE_DELETE, GetLastError());
        return FALSE;
    }
    return TRUE;
}

/* Renames a file or folder.  An existing target is replaced only with
 * MOVEFILE_REPLACE_EXISTING (else ERROR_ALREADY_EXISTS); the replacement is atomic: the
 * new name holds either the old file or the moved one, never a mixture.
 * MOVEFILE_WRITE_THROUGH returns only once the move is on the disk: the folders of both
 * names are flushed.  When that flush fails the move has happened but may not survive a
 * power cut, and the call fails with the error (Windows would not return before the move
 * was written).  The file's own data is not flushed here: a writer flushes it with
 * FlushFileBuffers before the move.  A move to another file system fails with
 * ERROR_NOT_SAME_DEVICE, as Windows does without MOVEFILE_COPY_ALLOWED. */
BOOL MoveFileExA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, DWORD dwFlags)
{
    if (!lpExistingFileName || !lpNewFileName || !*lpExistingFileName || !*lpNewFileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    struct stat st;
    if (lstat(lpExistingFileName, &st) != 0) {
        QvSetMissingError(lpExistingFileName);
        return FALSE;
    }
    if (QvFileCallFails(QV_FILE_MOVE, lpExistingFileName, lpNewFileName))
        return FALSE;
    if (dwFlags & MOVEFILE_REPLACE_EXISTING) {
        if (rename(lpExistingFileName, lpNewFileName) != 0) {
            QvSetErrno(errno);
            QvFileCallFailed(QV_FILE_MOVE, GetLastError());
            return FALSE;
        }
    } else {
        if (renameat2(AT_FDCWD, lpExistingFileName, AT_FDCWD, lpNewFileName, RENAME_NOREPLACE) != 0) {
            if (errno != EINVAL && errno != ENOSYS) {
                QvSetErrno(errno);
                QvFileCallFailed(QV_FILE_MOVE, GetLastError());
                return FALSE;
            }
            /* the file system cannot refuse replacement itself: check, then rename */
            struct stat dst;
            if (lstat(lpNewFileName, &dst) == 0) {
                SetLastError(ERROR_ALREADY_EXISTS);
                QvFileCallFailed(QV_FILE_MOVE, GetLastError());
                return FALSE;
            }
            if (rename(lpExistingFileName, lpNewFileName) != 0) {
                QvSetErrno(errno);
                QvFileCallFailed(QV_FILE_MOVE, GetLastError());
                return FALSE;
            }
        }
    }
    if (dwFlags & MOVEFILE_WRITE_THROUGH) {
        std::string to = QvFolderOf(lpNewFileName), from = QvFolderOf(lpExistingFileName);
        if (!SyncFolder(to))
            return FALSE;
        if (from != to && !SyncFolder(from))
            return FALSE;
    }
    return TRUE;
}

/* Copies a file, keeping its last-write time.  With bFailIfExists an existing target is
 * left alone and the call fails with ERROR_FILE_EXISTS.  The target is never left half
 * written: the copy goes to a temporary file beside it that is then renamed. */
BOOL CopyFileA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, BOOL bFailIfExists)
{
    if (!lpExistingFileName || !lpNewFileName || !*lpExistingFileName || !*lpNewFileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (bFailIfExists) {
        struct stat dst;
        if (lstat(lpNewFileName, &dst) == 0) {
            SetLastError(ERROR_FILE_EXISTS);
            return FALSE;
        }
    }
    return CopyWhole(lpExistingFileName, lpNewFileName, bFailIfExists != FALSE) ? TRUE : FALSE;
}

/* The attributes of a file or folder, or INVALID_FILE_ATTRIBUTES with the error. */
DWORD GetFileAttributesA(LPCSTR lpFileName)
{
    if (!lpFileName || !*lpFileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_FILE_ATTRIBUTES;
    }
    struct stat st;
    if (stat(lpFileName, &st) != 0) {
        if (errno == ENOENT)
            QvSetMissingError(lpFileName);
        else
            QvSetErrno(errno);
        return INVALID_FILE_ATTRIBUTES;
    }
    std::string p = lpFileName;
    size_t slash = p.find_last_of('/');
    return QvAttributesOf(st, slash == std::string::npos ? p.c_str() : p.c_str() + slash + 1);
}

/* Copies s into a caller's buffer by Windows' rule for these functions: when it fits
 * (with its NUL) the length without the NUL is returned; otherwise nothing is copied and
 * the size needed, NUL included, is returned. */
static DWORD CopyPathOut(const std::string &s, DWORD nBufferLength, LPSTR lpBuffer)
{
    if (!lpBuffer || nBufferLength < s.size() + 1)
        return (DWORD)s.size() + 1;
    std::memcpy(lpBuffer, s.c_str(), s.size() + 1);
    return (DWORD)s.size();
}

/* The current directory, by the rule of CopyPathOut; 0 with the error when it cannot be
 * read. */
DWORD GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer)
{
    std::vector<char> buf(4096);
    while (!getcwd(buf.data(), buf.size())) {
        if (errno != ERANGE || buf.size() > (1u << 20)) {
            QvSetErrno(errno);
            return 0;
        }
        buf.resize(buf.size() * 2);
    }
    return CopyPathOut(buf.data(), nBufferLength, lpBuffer);
}

/* Makes lpPathName the current directory; a file there gives ERROR_DIRECTORY. */
BOOL SetCurrentDirectoryA(LPCSTR lpPathName)
{
    if (!lpPathName || !*lpPathName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (chdir(lpPathName) != 0) {
        SetLastError(errno == ENOTDIR ? ERROR_DIRECTORY : (errno == ENOENT ? ERROR_FILE_NOT_FOUND : QvErrorFromErrno(errno)));
        return FALSE;
    }
    return TRUE;
}

/* The folder for temporary files ($TMPDIR, else /tmp), ending in the separator as
 * Windows' does, by the rule of CopyPathOut. */
DWORD GetTempPathA(DWORD nBufferLength, LPSTR lpBuffer)
{
    const char *env = std::getenv("TMPDIR");
    std::string p = (env && *env) ? env : "/tmp";
    if (p.back() != QV_PATH_SEP)
        p += QV_PATH_SEP;
    return CopyPathOut(p, nBufferLength, lpBuffer);
}

/* The full path of the running program.  Only the program's own module exists here, so
 * hModule is not looked at.  A buffer too small receives the path cut to nSize - 1
 * characters and its NUL, and the result is nSize with ERROR_INSUFFICIENT_BUFFER. */
DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize)
{
    std::vector<char> buf(4096);
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n < 0) {
        QvSetErrno(errno);
        return 0;
    }
    buf[(size_t)n] = '\0';
    if (!lpFilename || nSize == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    if ((DWORD)n >= nSize) {
        std::memcpy(lpFilename, buf.data(), nSize - 1);
        lpFilename[nSize - 1] = '\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return nSize;
    }
    std::memcpy(lpFilename, buf.data(), (size_t)n + 1);
    return (DWORD)n;
}
