/* win32.h - the one header the application includes for the Windows API.
 *
 * On Windows it is the real API: the system's own headers (the window, GDI, common
 * controls, common dialogs and shell folders the program uses).  Everywhere else it is our
 * declarations of the same subset (win32_layer.h), implemented by this folder on Qt 6.
 * The application's code is the same for both; what only one side has lives in this
 * folder behind functions of our own (paths.h, safesave.h, helpfile.h).
 *
 * Strings crossing this interface are Windows-1252 bytes (the "A" functions); file paths
 * are the system's own bytes. */
#ifndef QV_PLATFORM_WIN32_H
#define QV_PLATFORM_WIN32_H

#if defined(_WIN32)

#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0600 /* Vista: GetFinalPathNameByHandleA */
#endif
#ifndef WINVER
#define WINVER _WIN32_WINNT
#endif
#ifndef NOMINMAX
#define NOMINMAX /* std::min and std::max, not the macros */
#endif
#ifndef STRICT
#define STRICT
#endif
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <shlobj.h>

/* Signed client coordinates from a mouse message's lParam (as <windowsx.h> has them; that
 * header's many other macros are not wanted here). */
#ifndef GET_X_LPARAM
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
#endif

/* The separator between a folder and a file name; the application joins paths only
 * through this (see platform/paths.h). */
#define QV_PATH_SEP '\\'

#else

#include "win32_layer.h"
#define QV_PATH_SEP '/'

#endif

#endif /* QV_PLATFORM_WIN32_H */
