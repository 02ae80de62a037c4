/* profile_win.cpp - FlushProfileFile (profile.h) on Windows: the documented flush of the
 * profile cache, whose result says nothing (it is 0 after every flush), then the settings
 * file itself flushed to the disk, as the layer's flush leaves it. */
#include "win32.h"
#include "profile.h"

BOOL FlushProfileFile(LPCSTR lpFileName)
{
    WritePrivateProfileStringA(NULL, NULL, NULL, lpFileName);
    if (!lpFileName || !*lpFileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    /* Every write already reached the file or reported its failure; what is left is to
     * have the file on the disk.  A file that was never written has nothing to flush. */
    HANDLE h = CreateFileA(lpFileName, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, NULL);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND ? TRUE : FALSE;
    BOOL ok = FlushFileBuffers(h);
    DWORD error = ok ? ERROR_SUCCESS : GetLastError();
    CloseHandle(h);
    SetLastError(error);
    return ok;
}
