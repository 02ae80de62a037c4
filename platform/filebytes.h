/* filebytes.h - reading the program's files: a whole file into memory as its bytes, for the
 * files the program reads whole (decks, binders, reports, the price guide, the settings,
 * help files), and a read stream on a file, for the files read line by line (the set list,
 * the spoiler files).  Only regular files are read: a pipe, a device or a socket is refused
 * before anything is read from it (and its opening never waits for a writer), so a file
 * name that leads to one can neither freeze the program nor feed it without end. */
#ifndef QV_PLATFORM_FILEBYTES_H
#define QV_PLATFORM_FILEBYTES_H

#include <cstddef>
#include <cstdio>
#include <string>

#include "win32.h"

/* The last error of a file that is not a regular file (a folder, a pipe, a device, a
 * socket) and so is not read (Windows' code for a file of a type that is refused). */
#ifndef ERROR_BAD_FILE_TYPE
#define ERROR_BAD_FILE_TYPE 222L
#endif

/* The largest file ReadFileBytes reads unless told otherwise: 512 MiB.  The largest files
 * the program writes stay far below it: a deck or binder of every card of a list of a
 * million cards is a million card lines of at most about 300 bytes (a name of up to 255
 * bytes and the short fields), 300 MB, and its notes are what an edit box holds; the price
 * guide has one line of a name and a value for each card. */
#define QV_FILE_BYTES_MAX ((size_t)512 << 20)

/* Opens path for reading as bytes ("rb") when it is a regular file (a link to one is
 * followed).  NULL with the last error set when it cannot be opened (the system's reason)
 * or is not a regular file (ERROR_BAD_FILE_TYPE). */
FILE *OpenRegularFile(const char *path);

/* The whole file's bytes into *bytes (emptied first), reading only a regular file of at
 * most maxBytes bytes; the memory is taken once, for the file's size.  Returns 1, or 0
 * with the last error set: the system's reason when the file cannot be opened,
 * ERROR_BAD_FILE_TYPE when it is not a regular file, ERROR_FILE_TOO_LARGE when it holds
 * more than maxBytes bytes (told from its size before anything is read) and
 * ERROR_OPEN_FAILED when reading fails. */
int ReadFileBytes(const char *path, std::string *bytes, size_t maxBytes = QV_FILE_BYTES_MAX);

#endif /* QV_PLATFORM_FILEBYTES_H */
