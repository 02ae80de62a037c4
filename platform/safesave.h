/* safesave.h - saving a file so that it is always either the old file or the whole new
 * one, and the new one is on the disk when the save reports success.  Every file the
 * program writes goes through here (the settings file through the profile functions).
 *
 * The routine is written only against the Windows API (CreateFileA, WriteFile,
 * FlushFileBuffers, MoveFileExA with MOVEFILE_WRITE_THROUGH), so the same code serves the
 * program on Windows.  A save:
 *   1. finds the file that will really be replaced: an existing file's final path, so a
 *      link keeps pointing at the saved file, and its attributes (permissions);
 *   2. creates a temporary file with a unique name beside it, exclusively (CREATE_NEW: a
 *      name that exists - a file, a folder, a planted link - is never opened or followed),
 *      with the old file's attributes;
 *   3. takes the caller's bytes, checking every write;
 *   4. flushes it to the disk, closes it, and renames it over the old file with
 *      write-through, which flushes the folder;
 *   5. on any failure removes the temporary file, leaves the old file as it was, and keeps
 *      the first error (a Windows error code) for the caller to report.
 * When only the flush of the folder fails, after the rename, the new file is in place and
 * whole but a crash could still bring the old one back: that is reported apart from a
 * failure (SAFE_SAVE_UNCONFIRMED), so the caller can say the file was saved.
 *
 * A save that a crash interrupts leaves its temporary file behind; the names carry the
 * saving process's id, so SafeSaveSweep can tell such leftovers from a save in progress. */
#ifndef QV_PLATFORM_SAFESAVE_H
#define QV_PLATFORM_SAFESAVE_H

#include <cstddef>
#include <string>
#include <vector>
#include "win32.h"

/* What SafeSaveEnd and SafeSaveFile return. */
#define SAFE_SAVE_FAILED 0        /* the old file is as it was; dwError tells why */
#define SAFE_SAVE_DONE 1          /* the new file is in place and on the disk */
#define SAFE_SAVE_UNCONFIRMED 2   /* the new file is in place, whole, but the flush of its
                                     folder failed (dwError): not yet confirmed on the disk */

/* One save in progress.  Declare it, SafeSaveBegin, write, SafeSaveEnd.  A save that is
 * dropped without SafeSaveEnd is abandoned (temporary file removed). */
struct SafeSave {
    HANDLE hFile = INVALID_HANDLE_VALUE;   /* the temporary file while the save is open */
    DWORD dwError = ERROR_SUCCESS;         /* the first failure, ERROR_SUCCESS while none */
    std::string target;                    /* the file that will be replaced */
    std::string temp;                      /* the temporary file */
    std::vector<char> buffer;              /* bytes not yet handed to WriteFile */

    SafeSave() = default;
    SafeSave(const SafeSave &) = delete;
    SafeSave &operator=(const SafeSave &) = delete;
    ~SafeSave();
};

/* Starts saving path: creates the temporary file.  Returns 1, or 0 with ss->dwError (also
 * the last error) when it cannot be created, or when path is a folder or a device
 * (ERROR_ACCESS_DENIED). */
int SafeSaveBegin(SafeSave *ss, const char *path);

/* Adds bytes to the file.  Returns 1 while every write has succeeded; after the first
 * failure it returns 0 and adds nothing more. */
int SafeSaveWrite(SafeSave *ss, const void *data, size_t cb);
/* Adds a string without its NUL; 1 or 0 as SafeSaveWrite. */
int SafeSaveString(SafeSave *ss, const char *s);
/* Adds printf-formatted text; 1 or 0 as SafeSaveWrite. */
#if defined(__GNUC__)
int SafeSaveFormat(SafeSave *ss, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
#else
int SafeSaveFormat(SafeSave *ss, const char *fmt, ...);
#endif

/* Ends the save.  fKeep 1: flushes, closes and renames the file over the old one; returns
 * SAFE_SAVE_DONE (1) when the new file is in place and on the disk, SAFE_SAVE_UNCONFIRMED
 * (2, with ss->dwError and the last error) when it is in place but the folder's flush
 * failed.  fKeep 0 (the caller failed while producing the bytes) or any failure: removes
 * the temporary file, leaves the old file whole and returns SAFE_SAVE_FAILED (0);
 * ss->dwError (and the last error) tell why, ERROR_SUCCESS when the caller abandoned it. */
int SafeSaveEnd(SafeSave *ss, int fKeep);

/* The whole save of one block of bytes.  Returns what SafeSaveEnd returns, with the error
 * in *pdwError (may be NULL) and in the last error. */
int SafeSaveFile(const char *path, const void *data, size_t cb, DWORD *pdwError);

/* Removes the temporary files that saves of this program left in folder (a path, or "" for
 * the current folder) when it was killed mid-save: names ".~qv<process id>-<hex>.tmp"
 * whose process no longer runs.  A file of a process that runs (this one, another copy of
 * the program, or any process that now has that id) is left alone, as is every other name.
 * Returns the number of files removed. */
int SafeSaveSweep(const char *folder);

#endif /* QV_PLATFORM_SAFESAVE_H */
