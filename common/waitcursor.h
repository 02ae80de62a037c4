/* waitcursor.h - the hourglass while a command works. */
#ifndef QV_COMMON_WAITCURSOR_H
#define QV_COMMON_WAITCURSOR_H

#include "win32.h"

/* The hourglass while a command works: BeginWaitCursor returns the cursor to restore. */
HCURSOR BeginWaitCursor(void);
void EndWaitCursor(HCURSOR hcurPrev);

#endif /* QV_COMMON_WAITCURSOR_H */
