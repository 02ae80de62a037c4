/* profile.h - putting the settings written with WritePrivateProfileStringA on the disk.
 *
 * Both systems hold profile writes and flush them when the function is called with all
 * three names NULL, but they report the flush differently: Windows returns 0 after every
 * flush, success or not, while the layer returns whether the held file reached the disk.
 * So the program flushes through this routine, which means the same on both. */
#ifndef QV_PLATFORM_PROFILE_H
#define QV_PLATFORM_PROFILE_H

#include "win32.h"

/* Writes what the profile functions hold for lpFileName to the disk.  Returns TRUE when
 * the file's settings are on the disk, or FALSE with the last error telling why not.  The
 * layer also returns SAFE_SAVE_UNCONFIRMED (safesave.h) with the last error when the new
 * file is in place, whole, but the flush of its folder failed. */
BOOL FlushProfileFile(LPCSTR lpFileName);

#ifdef _WIN32
/* The Windows program reads and writes profiles through profile_win.cpp, which leaves out a
 * write that changes nothing this process knows of, as the layer's profile cache does: a
 * setting another copy of the program changed since this one read it is kept unless this
 * one changed it too.  Every file that calls the profile functions includes this header. */
DWORD QvGetPrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString,
                                 DWORD nSize, LPCSTR lpFileName);
UINT QvGetPrivateProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault, LPCSTR lpFileName);
BOOL QvWritePrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString, LPCSTR lpFileName);
#ifndef QV_PROFILE_WIN_IMPL
#define GetPrivateProfileStringA QvGetPrivateProfileStringA
#define GetPrivateProfileIntA QvGetPrivateProfileIntA
#define WritePrivateProfileStringA QvWritePrivateProfileStringA
#endif
#endif

#endif /* QV_PLATFORM_PROFILE_H */
