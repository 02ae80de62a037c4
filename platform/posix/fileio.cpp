/* fileio.cpp - file handles: CreateFileA, WriteFile, FlushFileBuffers, CloseHandle (also of
 * mapping objects and processes), GetFinalPathNameByHandleA, GetFileInformationByHandle,
 * LockFileEx and UnlockFileEx; folders:
 * CreateDirectoryA (folders with the folders above them in folders.cpp, the shell's special
 * folders in qt/shfolders.cpp); GetCurrentProcessId.
 * Every call that changes the disk passes the test hooks of filehooks.cpp.
 *
 * Where ours differs from Windows: the share mode is not enforced (Linux has no mandatory
 * sharing), a lock covers the whole file whatever range is asked for, and security
 * attributes are not looked at.  A write beyond the process's file-size limit (ulimit -f)
 * fails with ERROR_FILE_TOO_LARGE instead of ending the process, as Windows knows no such
 * signal. */
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>
#include "files_p.h"
#include "win32.h"

namespace {

/* The record behind a file handle. */
struct QvFile {
    int fd;
    bool write;           /* opened with GENERIC_WRITE */
    std::string path;     /* as opened, for the test record */
};

std::unordered_set<QvFile *> g_files;

QvFile *FileOf(HANDLE h)
{
    QvFile *f = static_cast<QvFile *>(h);
    if (!h || h == INVALID_HANDLE_VALUE || !g_files.count(f)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return f;
}

} // namespace

/* A write beyond the file-size limit must come back as an error the program reports, not
 * end the process (SIGXFSZ), so the signal is ignored once for the whole process. */
void QvIgnoreFileSizeSignal(void)
{
    static std::once_flag once;
    std::call_once(once, [] { signal(SIGXFSZ, SIG_IGN); });
}

/* Windows' CreateFileA for files (and, with FILE_FLAG_BACKUP_SEMANTICS, folders):
 * - dwDesiredAccess GENERIC_READ and/or GENERIC_WRITE; 0 opens for querying only (the
 *   file's name and attributes);
 * - dwCreationDisposition CREATE_NEW (fails with ERROR_FILE_EXISTS when the name exists,
 *   whatever it is - also a link, which is never followed), CREATE_ALWAYS, OPEN_EXISTING,
 *   OPEN_ALWAYS (these two set ERROR_ALREADY_EXISTS when the file was there) or
 *   TRUNCATE_EXISTING;
 * - hTemplateFile: an open file whose attributes a newly created file takes; here its
 *   permission bits, exactly (the umask does not reduce them);
 * - FILE_ATTRIBUTE_READONLY in dwFlagsAndAttributes makes a new file read-only.
 * A folder opened without FILE_FLAG_BACKUP_SEMANTICS fails with ERROR_ACCESS_DENIED. */
HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                   LPSECURITY_ATTRIBUTES lpSecurityAttributes, DWORD dwCreationDisposition,
                   DWORD dwFlagsAndAttributes, HANDLE hTemplateFile)
{
    (void)dwShareMode;
    (void)lpSecurityAttributes;
    if (!lpFileName || !*lpFileName || dwCreationDisposition < CREATE_NEW ||
        dwCreationDisposition > TRUNCATE_EXISTING) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    bool read = (dwDesiredAccess & GENERIC_READ) != 0;
    bool write = (dwDesiredAccess & GENERIC_WRITE) != 0;
    int flags = O_CLOEXEC;
    if (read && write)
        flags |= O_RDWR;
    else if (write)
        flags |= O_WRONLY;
    else if (read)
        flags |= O_RDONLY;
    else
        flags |= O_PATH;
    switch (dwCreationDisposition) {
    case CREATE_NEW: flags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: flags |= O_CREAT | O_TRUNC; break;
    case OPEN_ALWAYS: flags |= O_CREAT; break;
    case TRUNCATE_EXISTING: flags |= O_TRUNC; break;
    default: break;
    }
    if ((flags & (O_CREAT | O_TRUNC)) && !write) {
        SetLastError(ERROR_INVALID_PARAMETER);   /* creating or truncating needs write access */
        return INVALID_HANDLE_VALUE;
    }

    mode_t mode = 0666;
    bool exactMode = false;
    if (hTemplateFile && hTemplateFile != INVALID_HANDLE_VALUE) {
        QvFile *t = FileOf(hTemplateFile);
        struct stat st;
        if (!t || fstat(t->fd, &st) != 0)
            return INVALID_HANDLE_VALUE;
        mode = st.st_mode & 07777;
        exactMode = true;
    }
    if (dwFlagsAndAttributes & FILE_ATTRIBUTE_READONLY)
        mode &= ~(mode_t)0222;

    if (write) {
        QvIgnoreFileSizeSignal();
        if (QvFileCallFails(QV_FILE_CREATE, lpFileName))
            return INVALID_HANDLE_VALUE;
    }
    bool existed = false;
    if (dwCreationDisposition == OPEN_ALWAYS || dwCreationDisposition == CREATE_ALWAYS) {
        struct stat st;
        existed = stat(lpFileName, &st) == 0;
    }
    int fd = open(lpFileName, flags, mode);
    if (fd < 0) {
        int e = errno;
        if (e == ENOENT)
            QvSetMissingError(lpFileName);
        else if (e == EEXIST)
            SetLastError(ERROR_FILE_EXISTS);
        else
            QvSetErrno(e);
        if (write)
            QvFileCallFailed(QV_FILE_CREATE, GetLastError());
        return INVALID_HANDLE_VALUE;
    }
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && !(dwFlagsAndAttributes & FILE_FLAG_BACKUP_SEMANTICS)) {
        close(fd);
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    if (exactMode && (flags & O_EXCL))
        fchmod(fd, mode);
    QvFile *f = new QvFile{fd, write, lpFileName};
    g_files.insert(f);
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return static_cast<HANDLE>(f);
}

/* Windows' WriteFile, synchronous only (lpOverlapped must be NULL): all the bytes are
 * written, or the call fails with the error (ERROR_DISK_FULL, ERROR_FILE_TOO_LARGE, ...),
 * *lpNumberOfBytesWritten telling how many reached the file before it. */
BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite,
               LPDWORD lpNumberOfBytesWritten, LPOVERLAPPED lpOverlapped)
{
    if (lpNumberOfBytesWritten)
        *lpNumberOfBytesWritten = 0;
    QvFile *f = FileOf(hFile);
    if (!f)
        return FALSE;
    if (lpOverlapped || (!lpBuffer && nNumberOfBytesToWrite)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!f->write) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (QvFileCallFails(QV_FILE_WRITE, f->path))
        return FALSE;
    const char *p = static_cast<const char *>(lpBuffer);
    DWORD done = 0;
    while (done < nNumberOfBytesToWrite) {
        ssize_t n = write(f->fd, p + done, nNumberOfBytesToWrite - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            QvSetErrno(n == 0 ? ENOSPC : errno);
            QvFileCallFailed(QV_FILE_WRITE, GetLastError());
            if (lpNumberOfBytesWritten)
                *lpNumberOfBytesWritten = done;
            return FALSE;
        }
        done += (DWORD)n;
    }
    if (lpNumberOfBytesWritten)
        *lpNumberOfBytesWritten = done;
    return TRUE;
}

/* Windows' FlushFileBuffers: returns once the file's data and size are on the disk
 * (fsync). */
BOOL FlushFileBuffers(HANDLE hFile)
{
    QvFile *f = FileOf(hFile);
    if (!f)
        return FALSE;
    if (QvFileCallFails(QV_FILE_FLUSH, f->path))
        return FALSE;
    if (fsync(f->fd) != 0) {
        QvSetErrno(errno);
        QvFileCallFailed(QV_FILE_FLUSH, GetLastError());
        return FALSE;
    }
    return TRUE;
}

int QvFileDescriptorOf(HANDLE h)
{
    QvFile *f = FileOf(h);
    return f ? f->fd : -1;
}

/* Windows' CloseHandle for the handles CreateFileA and CreateFileMappingA give.  A file
 * opened for writing reports a failure the file system kept for the close (a network or
 * quota error); the handle is gone either way.  Any other handle: ERROR_INVALID_HANDLE. */
BOOL CloseHandle(HANDLE hObject)
{
    if (QvCloseMappingHandle(hObject) || QvCloseProcessHandle(hObject))
        return TRUE;
    QvFile *f = FileOf(hObject);
    if (!f)
        return FALSE;
    g_files.erase(f);
    bool failed = f->write && QvFileCallFails(QV_FILE_CLOSE, f->path);
    int r = close(f->fd);
    if (!failed && r != 0 && f->write && errno != EINTR) {
        QvSetErrno(errno);
        QvFileCallFailed(QV_FILE_CLOSE, GetLastError());
        failed = true;
    }
    delete f;
    return failed ? FALSE : TRUE;
}

/* Windows' GetFinalPathNameByHandleA: the full path of the open file with every link
 * resolved.  Returns its length; when cchFilePath is too small nothing is copied and the
 * size needed (with the NUL) is returned; 0 with the error on failure.  Windows' result
 * carries a "\\?\" prefix; ours is the plain absolute path. */
DWORD GetFinalPathNameByHandleA(HANDLE hFile, LPSTR lpszFilePath, DWORD cchFilePath, DWORD dwFlags)
{
    (void)dwFlags;
    QvFile *f = FileOf(hFile);
    if (!f)
        return 0;
    std::string link = "/proc/self/fd/" + std::to_string(f->fd);
    char buf[4096];
    ssize_t n = readlink(link.c_str(), buf, sizeof buf - 1);
    if (n <= 0 || buf[0] != '/') {
        QvSetErrno(n < 0 ? errno : ENOENT);
        return 0;
    }
    if (!lpszFilePath || cchFilePath < (DWORD)n + 1)
        return (DWORD)n + 1;
    memcpy(lpszFilePath, buf, (size_t)n);
    lpszFilePath[n] = '\0';
    return (DWORD)n;
}

/* Windows' LockFileEx, synchronous: a shared or (LOCKFILE_EXCLUSIVE_LOCK) exclusive lock;
 * with LOCKFILE_FAIL_IMMEDIATELY a lock held elsewhere fails at once with
 * ERROR_LOCK_VIOLATION, otherwise the call waits.  Ours locks the whole file, and two
 * handles of one process exclude each other as two processes do.  The lock goes with the
 * handle's close or the process's end. */
BOOL LockFileEx(HANDLE hFile, DWORD dwFlags, DWORD dwReserved, DWORD nNumberOfBytesToLockLow,
                DWORD nNumberOfBytesToLockHigh, LPOVERLAPPED lpOverlapped)
{
    (void)dwReserved;
    (void)nNumberOfBytesToLockLow;
    (void)nNumberOfBytesToLockHigh;
    (void)lpOverlapped;
    QvFile *f = FileOf(hFile);
    if (!f)
        return FALSE;
    int op = (dwFlags & LOCKFILE_EXCLUSIVE_LOCK) ? LOCK_EX : LOCK_SH;
    if (dwFlags & LOCKFILE_FAIL_IMMEDIATELY)
        op |= LOCK_NB;
    while (flock(f->fd, op) != 0) {
        if (errno == EINTR)
            continue;
        SetLastError(errno == EWOULDBLOCK ? ERROR_LOCK_VIOLATION : QvErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}

/* Windows' UnlockFileEx: gives up the handle's lock. */
BOOL UnlockFileEx(HANDLE hFile, DWORD dwReserved, DWORD nNumberOfBytesToUnlockLow,
                  DWORD nNumberOfBytesToUnlockHigh, LPOVERLAPPED lpOverlapped)
{
    (void)dwReserved;
    (void)nNumberOfBytesToUnlockLow;
    (void)nNumberOfBytesToUnlockHigh;
    (void)lpOverlapped;
    QvFile *f = FileOf(hFile);
    if (!f)
        return FALSE;
    if (flock(f->fd, LOCK_UN) != 0) {
        SetLastError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    return TRUE;
}

/* Windows' CreateDirectoryA: makes one folder (its parent must exist: else
 * ERROR_PATH_NOT_FOUND); an existing name fails with ERROR_ALREADY_EXISTS.  The folder
 * gets the usual permissions (0777 less the umask); security attributes are not read. */
BOOL CreateDirectoryA(LPCSTR lpPathName, LPSECURITY_ATTRIBUTES lpSecurityAttributes)
{
    (void)lpSecurityAttributes;
    if (!lpPathName || !*lpPathName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (mkdir(lpPathName, 0777) != 0) {
        if (errno == ENOENT)
            SetLastError(ERROR_PATH_NOT_FOUND);
        else
            QvSetErrno(errno);
        return FALSE;
    }
    return TRUE;
}

/* Windows' GetFileInformationByHandle: attributes, times, size, link count, and the file's
 * identity - the volume serial number and file index, which here are the device and inode
 * numbers (the index's high half holds the inode's high bits), so two handles name the
 * same file exactly when both agree, as on Windows. */
BOOL GetFileInformationByHandle(HANDLE hFile, LPBY_HANDLE_FILE_INFORMATION lpFileInformation)
{
    QvFile *f = FileOf(hFile);
    if (!f)
        return FALSE;
    if (!lpFileInformation) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    struct stat st;
    if (fstat(f->fd, &st) != 0) {
        QvSetErrno(errno);
        return FALSE;
    }
    std::memset(lpFileInformation, 0, sizeof *lpFileInformation);
    lpFileInformation->dwFileAttributes = QvAttributesOf(st, "");
    lpFileInformation->ftCreationTime = QvFileTimeOf(st.st_ctim);
    lpFileInformation->ftLastAccessTime = QvFileTimeOf(st.st_atim);
    lpFileInformation->ftLastWriteTime = QvFileTimeOf(st.st_mtim);
    lpFileInformation->dwVolumeSerialNumber = (DWORD)(st.st_dev ^ ((uint64_t)st.st_dev >> 32));
    lpFileInformation->nFileSizeHigh = (DWORD)((uint64_t)st.st_size >> 32);
    lpFileInformation->nFileSizeLow = (DWORD)((uint64_t)st.st_size & 0xffffffffu);
    lpFileInformation->nNumberOfLinks = (DWORD)st.st_nlink;
    lpFileInformation->nFileIndexHigh = (DWORD)((uint64_t)st.st_ino >> 32);
    lpFileInformation->nFileIndexLow = (DWORD)((uint64_t)st.st_ino & 0xffffffffu);
    return TRUE;
}

DWORD GetCurrentProcessId(void)
{
    return (DWORD)getpid();
}
