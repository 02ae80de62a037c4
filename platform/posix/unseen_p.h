/* unseen_p.h - what the layer does when nobody can see its windows: whether the process is
 * headless (tests) or has no display at all, and the part of MessageBoxA that needs no
 * window (the record and scripted answers of testing.h, the default button when nobody can
 * answer).  The layer on Qt and the stand-ins of a program without a display
 * (platform/nodisplay/) share it.  Only files of platform/ include this header. */
#ifndef QV_PLATFORM_UNSEEN_P_H
#define QV_PLATFORM_UNSEEN_P_H

#include <vector>
#include "testing.h"
#include "win32.h"

/* Set by QvStartHeadless: nothing is ever shown, nothing waits on a person. */
extern bool g_qvHeadless;
/* Set by main() when the process has no display, or writes a report, and runs on Qt's
 * offscreen platform only to serve options that need none: GetSystemMetrics(SM_CMONITORS)
 * is then 0 and a message box is written to the standard error. */
extern bool g_qvNoDisplay;

/* The answers of each button of a message box type, left to right. */
std::vector<int> QvMessageBoxButtons(UINT type);
/* The answer of the type's default button (the first, or the one MB_DEFBUTTONn names). */
int QvMessageBoxDefaultAnswer(UINT type);

/* The start of every MessageBoxA: logs the call (testing.h; a NULL caption is "Error") into
 * *pCall and the log, and answers it when no box is to be shown: with the next scripted
 * answer; when there is no display, or the caller can show none (canShow false), with a
 * line "caption: text" on the standard error and the default button; while headless with
 * the default button alone.  Returns true with the answer in *pAnswer, or false when the
 * box is to be shown. */
bool QvAnswerMessageBoxUnseen(HWND owner, LPCSTR text, LPCSTR caption, UINT type, bool canShow,
                              QvMessageBoxCall *pCall, int *pAnswer);
/* Forgets the scripted answers and the log (QvResetLayer). */
void QvResetMessageBoxes(void);

#endif /* QV_PLATFORM_UNSEEN_P_H */
