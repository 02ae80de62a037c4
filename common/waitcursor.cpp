/* waitcursor.cpp - the hourglass while a command works. */
#include "common/waitcursor.h"

/* Shows the hourglass; returns the cursor that EndWaitCursor puts back. */
HCURSOR BeginWaitCursor(void)
{
    HCURSOR hcurPrev = SetCursor(LoadCursorA(NULL, IDC_WAIT));
    ShowCursor(TRUE);
    return hcurPrev;
}

/* Ends the hourglass that BeginWaitCursor showed. */
void EndWaitCursor(HCURSOR hcurPrev)
{
    ShowCursor(FALSE);
    SetCursor(hcurPrev);
}
