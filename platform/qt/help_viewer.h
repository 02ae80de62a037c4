/* help_viewer.h - what the help viewer behind WinHelpA has open, for tests: the windows it
 * shows, the file and title of each, and closing them all.  No Qt types cross it. */
#ifndef QV_PLATFORM_HELP_VIEWER_H
#define QV_PLATFORM_HELP_VIEWER_H

#include <string>

/* Number of help viewer windows open now. */
int QvHelpViewerCount(void);
/* Full path of the file that viewer i (0 ... count - 1) shows; "" for a bad index. */
std::string QvHelpViewerPath(int i);
/* The window title of viewer i (UTF-8). */
std::string QvHelpViewerTitle(int i);
/* The plain text viewer i shows (UTF-8), for checking that the file was read. */
std::string QvHelpViewerText(int i);
/* Whether the document of viewer i gets the image named url (as an <img> of it names it,
 * relative to the file) from the viewer: false for one it does not read. */
bool QvHelpViewerGetsImage(int i, const std::string &url);
/* Closes every help viewer window (as HELP_QUIT does). */
void QvCloseHelpViewers(void);

#endif /* QV_PLATFORM_HELP_VIEWER_H */
