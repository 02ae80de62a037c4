/* filemessages.h - the message boxes about files that could not be read or written, with
 * the system's reason, and the reasons themselves. */
#ifndef QV_COMMON_FILEMESSAGES_H
#define QV_COMMON_FILEMESSAGES_H

#include <cstddef>
#include "win32.h"

/* Shows format (one %s) filled with title, or "(untitled)" when title is empty or NULL,
 * in a warning box captioned with the program title. */
void ShowFileMessage(HWND hwnd, const char *format, const char *title);
/* The same box for a file that could not be written or read, with the system's reason for
 * error (a Windows error code) on a line of its own below the text. */
void ShowFileError(HWND hwnd, const char *format, const char *title, DWORD error);
/* The text ShowFileError shows, into out (cchOut bytes). */
void FormatFileError(char *out, size_t cchOut, const char *format, const char *title, DWORD error);
/* A file that was saved whole in place, but whose folder the disk did not confirm
 * (SAFE_SAVE_UNCONFIRMED): tells the user so, with the reason, in the same box. */
void ShowSaveUnconfirmed(HWND hwnd, const char *title, DWORD error);
/* The system's sentence for a Windows error code, without a line end, into out. */
void GetErrorReason(DWORD error, char *out, size_t cchOut);
/* The same for a file that was to be read: a file refused for its size
 * (ERROR_FILE_TOO_LARGE) is told as such, not as a save beyond a limit. */
void GetReadErrorReason(DWORD error, char *out, size_t cchOut);
/* ShowFileError for a file that could not be read, with GetReadErrorReason's sentence. */
void ShowReadError(HWND hwnd, const char *format, const char *title, DWORD error);

#endif /* QV_COMMON_FILEMESSAGES_H */
