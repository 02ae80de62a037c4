/* win32_system.h - the Windows API from the system's own headers, for the native Windows
 * program (included by win32.h on Windows only): the window, GDI, common control, common
 * dialog and shell folder functions the program uses, and the few names of ours that
 * win32.h gives the layer's side too. */
#ifndef QV_PLATFORM_WIN32_SYSTEM_H
#define QV_PLATFORM_WIN32_SYSTEM_H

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


#endif /* QV_PLATFORM_WIN32_SYSTEM_H */
