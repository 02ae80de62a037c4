/* helpfile.h - opening one of the program's help files in a help window.  The help files
 * are HTML (not the compiled format of Windows' WinHelp, for which Windows has long shipped
 * no viewer), so each system shows them in a window of ours: on Linux the layer's viewer
 * behind WinHelpA (help.cpp), on Windows a plain-text help window (help_win.cpp). */
#ifndef QV_PLATFORM_HELPFILE_H
#define QV_PLATFORM_HELPFILE_H

#include "win32.h"

/* Shows help file pszPath at its contents: in the window that already shows it, brought
 * forward and back at the top, or in a new one.  A name without a folder is looked for in
 * the current folder, then beside the program.  Returns FALSE when the file cannot be
 * found or read. */
BOOL OpenHelpContents(HWND hwndOwner, LPCSTR pszPath);

#endif /* QV_PLATFORM_HELPFILE_H */
