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

#endif /* QV_PLATFORM_PROFILE_H */
