/* filebytes.h - reading a whole file into memory as its bytes, for the files the program
 * reads whole (reports, the price guide).  Written against the C library and the Windows
 * API alone, so it is the same code on every system. */
#ifndef QV_PLATFORM_FILEBYTES_H
#define QV_PLATFORM_FILEBYTES_H

#include <string>

/* The whole file's bytes into *bytes (emptied first).  Returns 1, or 0 with
 * ERROR_OPEN_FAILED as the last error when the file cannot be opened or read. */
int ReadFileBytes(const char *path, std::string *bytes);

#endif /* QV_PLATFORM_FILEBYTES_H */
