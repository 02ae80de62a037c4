/* files_p.h - what the layer's file functions share: the Windows error code of an errno
 * value, and the test hooks every file-system call passes through (the record of calls and
 * the injected failures of platform/testing.h).  Only files of platform/ include this. */
#ifndef QV_PLATFORM_FILES_P_H
#define QV_PLATFORM_FILES_P_H

#include <string>
#include <sys/stat.h>
#include "testing.h"
#include "win32.h"

/* The Windows error code that stands for an errno value. */
DWORD QvErrorFromErrno(int e);
/* SetLastError with the code of an errno value. */
void QvSetErrno(int e);
/* ENOENT for path: ERROR_PATH_NOT_FOUND when its folder is missing, else
 * ERROR_FILE_NOT_FOUND, as Windows tells the two apart. */
void QvSetMissingError(const std::string &path);
/* The FILETIME of a time of the file system. */
FILETIME QvFileTimeOf(const struct timespec &ts);
/* The attributes Windows would report for a file with this status and (bare) name. */
DWORD QvAttributesOf(const struct stat &st, const char *name);
/* The folder part of a path ("." for a bare name, "/" for a name in the root). */
std::string QvFolderOf(const std::string &path);

/* Whether path is a folder (a link to one is followed). */
bool QvIsFolder(const std::string &path);
/* Makes path and every missing folder above it with the given mode (less the umask).
 * Returns ERROR_SUCCESS, ERROR_ALREADY_EXISTS when path was there already, or the error of
 * the first folder that could not be made (folders.cpp). */
DWORD QvMakeFolders(const std::string &path, mode_t mode);

/* The descriptor behind a file handle of CreateFileA; -1 (ERROR_INVALID_HANDLE) for any
 * other handle. */
int QvFileDescriptorOf(HANDLE h);
/* CloseHandle of a file mapping object (filemap.cpp); false when h is none. */
bool QvCloseMappingHandle(HANDLE h);
/* CloseHandle of a process handle of OpenProcess (process.cpp); false when h is none. */
bool QvCloseProcessHandle(HANDLE h);

/* Makes a write beyond the file-size limit an ordinary failed write (ERROR_FILE_TOO_LARGE)
 * instead of a signal that ends the process; called once by the first file opened for
 * writing and by the process's start. */
void QvIgnoreFileSizeSignal(void);

/* Called by every file-system call of the given kind before it touches the disk: returns
 * true (and sets the last error) when a test has made this call fail; records the call
 * while recording is on. */
bool QvFileCallFails(QvFileCall call, const std::string &path, const std::string &path2 = std::string());
/* Records that a call of this kind that did reach the file system failed with error. */
void QvFileCallFailed(QvFileCall call, DWORD error);
/* Forgets the record and every injected failure (QvResetLayer). */
void QvResetFileHooks(void);

#endif /* QV_PLATFORM_FILES_P_H */
