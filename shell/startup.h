/* startup.h - the program's run from entry to exit, split so that tests can run the whole
 * start-up without the message loop and shut down afterwards. */
#ifndef QV_SHELL_STARTUP_H
#define QV_SHELL_STARTUP_H

#include "win32.h"

/* Start-up up to the message loop, in the data folder chosen before (SetDataFolder or
 * PrepareDataFolder, shell/datafolder.h): registers the classes, loads the card database
 * behind the splash,
 * loads the icon bitmaps, creates the main window, the Card Information window and the
 * Deck Information dialog at their rectangles and shows them with nCmdShow.  Returns the
 * card data status code (1..10).  *phwndMain receives the main window (also when the status
 * is above 5: the window then exists but is never shown and the data error box has been
 * shown). */
int StartProgram(HINSTANCE hInstance, int nCmdShow, HWND *phwndMain);

/* The message loop: accelerators of table 350 go to the main window whatever window the
 * message is for; then the Deck Information dialog's keyboard handling; then dispatch.
 * Returns the wParam of WM_QUIT. */
int RunMessageLoop(HWND hwndMain);

/* Releases everything start-up made.  fReleaseCardData: the card data is released through
 * FreeCardData (which saves a changed price guide) as after a normal run; 0 on the data
 * error path, where no price guide is written. */
void ShutdownProgram(int fReleaseCardData);

/* Ends a run whose start failed on the card data (StartProgram returned status above 5):
 * destroys the main window hwndMain when there is one and shuts down with
 * ShutdownProgram(0).  Returns status, the run's exit code. */
int EndFailedStart(HWND hwndMain, int status);

/* The main window procedure (creation, closing and dispatch of every other message). */
LRESULT CALLBACK MainWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

/* Loads the ten icon image lists from the data folder and creates the eight type brushes.
 * A missing bitmap file leaves its list NULL. */
void LoadIconBitmaps(HINSTANCE hInstance);
/* Deletes the shade brush and the type brushes and destroys the image lists. */
void FreeIconBitmaps(void);
/* The start-up data error box: the status code's text, given caption, stop icon. */
void DataErrorBox(HWND hwndOwner, int status, LPCSTR caption);

/* The default window rectangles for a screen of w x h pixels, before the settings file is
 * consulted: main, statistics (Deck Information) and card information. */
void DefaultWindowRects(int w, int h, RECT *prcMain, RECT *prcStats, RECT *prcInfo);
/* Reads the twelve [WindowPositions] keys over the defaults for a w x h screen, in the
 * order that lets Stats_Top and Info_Bottom follow a saved Main_Top and Main_Bottom. */
void ReadWindowRects(int w, int h);
/* Whether a saved window rectangle is of a sane size and mostly (with its top edge) on the
 * desktop prcDesktop (all screens together). */
int IsUsableWindowRect(const RECT *prc, const RECT *prcDesktop);
/* Puts each of the three rectangles that is not usable on prcDesktop back to its default
 * for a w x h screen. */
void FitWindowRects(int w, int h, const RECT *prcDesktop);
/* Writes the twelve window coordinates to [WindowPositions]; a window that stands where
 * FitWindowRects put it in place of a saved rectangle it could not use keeps that one.
 * Where the desktop tells no window's place (WindowPositionsKnown, windowpos.h), each
 * window is saved at the place the program last gave it, with its size as it is now. */
void WriteWindowRects(void);
/* From now on the windows' own rectangles are saved, and their places are the present
 * g_rcMain, g_rcStats and g_rcInfo (Restore Windows). */
void ForgetUnusedWindowRects(void);

#endif /* QV_SHELL_STARTUP_H */
