/* errortext.cpp - FormatMessageA for the system's error codes: the sentence Windows shows
 * for each error the layer's file functions report. */
#include <cstring>
#include "win32.h"

namespace {

struct ErrorText {
    DWORD code;
    const char *text;
};

/* Windows' own wording of the errors the layer sets. */
const ErrorText kErrorTexts[] = {
    {ERROR_SUCCESS, "The operation completed successfully."},
    {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified."},
    {ERROR_PATH_NOT_FOUND, "The system cannot find the path specified."},
    {ERROR_ACCESS_DENIED, "Access is denied."},
    {ERROR_INVALID_HANDLE, "The handle is invalid."},
    {ERROR_NOT_ENOUGH_MEMORY, "Not enough memory resources are available to process this command."},
    {ERROR_BAD_FORMAT, "An attempt was made to load a program with an incorrect format."},
    {ERROR_NOT_SAME_DEVICE, "The system cannot move the file to a different disk drive."},
    {ERROR_NO_MORE_FILES, "There are no more files."},
    {ERROR_WRITE_PROTECT, "The media is write protected."},
    {ERROR_GEN_FAILURE, "A device attached to the system is not functioning."},
    {ERROR_SHARING_VIOLATION, "The process cannot access the file because it is being used by another process."},
    {ERROR_LOCK_VIOLATION, "The process cannot access the file because another process has locked a portion of the file."},
    {ERROR_HANDLE_DISK_FULL, "The disk is full."},
    {ERROR_FILE_EXISTS, "The file exists."},
    {ERROR_INVALID_PARAMETER, "The parameter is incorrect."},
    {ERROR_OPEN_FAILED, "The system cannot open the device or file specified."},
    {ERROR_DISK_FULL, "There is not enough space on the disk."},
    {ERROR_INSUFFICIENT_BUFFER, "The data area passed to a system call is too small."},
    {ERROR_INVALID_NAME, "The filename, directory name, or volume label syntax is incorrect."},
    {ERROR_NOT_LOCKED, "The segment is already unlocked."},
    {ERROR_ALREADY_EXISTS, "Cannot create a file when that file already exists."},
    {ERROR_FILE_TOO_LARGE, "The file size exceeds the limit allowed and cannot be saved."},
    {ERROR_DIRECTORY, "The directory name is invalid."},
    {ERROR_IO_DEVICE, "The request could not be performed because of an I/O device error."},
    {ERROR_CANCELLED, "The operation was canceled by the user."},
};

} // namespace

/* Windows' FormatMessageA with FORMAT_MESSAGE_FROM_SYSTEM (and
 * FORMAT_MESSAGE_IGNORE_INSERTS): the system's sentence for error dwMessageId, ending in
 * CR LF as Windows' do, into lpBuffer (nSize bytes).  Returns its length without the NUL;
 * 0 with ERROR_MR_MID_NOT_FOUND for a code the layer has no sentence for, and
 * ERROR_INSUFFICIENT_BUFFER when it does not fit.  Only English sentences exist here,
 * whatever dwLanguageId asks for; message tables of modules (FORMAT_MESSAGE_FROM_HMODULE),
 * format strings and allocated buffers are not supported (ERROR_INVALID_PARAMETER). */
DWORD FormatMessageA(DWORD dwFlags, LPCVOID lpSource, DWORD dwMessageId, DWORD dwLanguageId,
                     LPSTR lpBuffer, DWORD nSize, va_list *Arguments)
{
    (void)lpSource;
    (void)dwLanguageId;
    (void)Arguments;
    if (!(dwFlags & FORMAT_MESSAGE_FROM_SYSTEM) || (dwFlags & ~(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | 0xFF)) ||
        !lpBuffer) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    for (const ErrorText &e : kErrorTexts) {
        if (e.code != dwMessageId)
            continue;
        size_t n = strlen(e.text);
        if (nSize < n + 3) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return 0;
        }
        memcpy(lpBuffer, e.text, n);
        memcpy(lpBuffer + n, "\r\n", 3);
        return (DWORD)(n + 2);
    }
    SetLastError(ERROR_MR_MID_NOT_FOUND);
    return 0;
}
