/* testing.h - hooks of the layer for tests: headless start, scripted answers to message
 * boxes and common dialogs, a hook called when a dialog opens, and a record of what a
 * device context drew.  Only tests (and the end-to-end driver) include this header; with no
 * hook set the layer behaves as for a person at the screen.
 */
#ifndef QV_PLATFORM_TESTING_H
#define QV_PLATFORM_TESTING_H

#include <functional>
#include <string>
#include <vector>
#include "win32.h"

/* Creates the layer's application object without showing anything.  Safe to call once per
 * process before any window is made; tests call it from their main(). */
void QvStartHeadless(int argc, char **argv);

/* Runs queued messages and Qt events until none is left (no waiting), as the message loop
 * would between two user actions.  Returns the number of messages dispatched. */
int QvPumpMessages(void);

/* Puts the layer back to its start state between tests: destroys every window, forgets
 * registered classes, queued messages, scripted answers, hooks and drawing records. */
void QvResetLayer(void);

/* ---- message boxes ------------------------------------------------------------------ */
struct QvMessageBoxCall {
    HWND owner;
    std::string text;      /* Windows-1252 bytes, as passed */
    std::string caption;
    UINT type;
};
/* Answers for the next MessageBoxA calls, in order (IDOK, IDYES, IDNO, IDCANCEL, ...).
 * When no scripted answer is left a message box answers its default button (the first
 * button, or the one MB_DEFBUTTONn names) without showing anything, while headless. */
void QvScriptMessageBoxAnswers(const std::vector<int> &answers);
/* Every message box shown since the last reset or clear, in order. */
const std::vector<QvMessageBoxCall> &QvMessageBoxLog(void);
void QvClearMessageBoxLog(void);

/* ---- dialogs ------------------------------------------------------------------------ */
/* Called right after a dialog (modal or modeless) has handled WM_INITDIALOG, with the
 * dialog's handle and its template number.  For a modal dialog the hook drives it (sends
 * messages, sets control texts, clicks buttons with SendMessageA(hDlg, WM_COMMAND, ...))
 * and the dialog must have called EndDialog when the hook returns, or the layer ends it
 * with IDCANCEL so that no test ever waits.  Pass an empty function to remove the hook. */
void QvSetDialogHook(std::function<void(HWND hDlg, int templateId)> hook);

/* Scripted results of the common dialogs.  Each call of GetOpenFileNameA/GetSaveFileNameA
 * takes the next entry: a path fills lpstrFile (and lpstrFileTitle) and returns TRUE; an
 * empty string means the user cancelled (returns FALSE).  With none left, they cancel. */
void QvScriptFileDialogAnswers(const std::vector<std::string> &paths);
/* PrintDlgA: accept prints to a PDF file at pdfPath (the printer DC is real), with the
 * number of copies and the collate box as the user set them in the dialog; FALSE cancels. */
void QvScriptPrintDialog(bool accept, const std::string &pdfPath, int copies = 1, bool collate = true);

/* ---- print log ---------------------------------------------------------------------- */
/* Every print job started with StartDocA since the last reset, in order, with the text
 * drawn on each of its pages (TextOutA and the other text calls on the printer DC). */
struct QvPrintedText {
    int x, y;
    std::string text;      /* Windows-1252 bytes, as passed */
};
struct QvPrintJob {
    std::string docName;
    std::vector<std::vector<QvPrintedText>> pages;   /* one entry per StartPage */
    bool ended = false;    /* EndDoc finished it */
    bool aborted = false;  /* AbortDoc dropped it */
};
const std::vector<QvPrintJob> &QvPrintLog(void);

/* ---- popup menus -------------------------------------------------------------------- */
/* The command TrackPopupMenu reports next (0 = the menu was dismissed). */
void QvScriptPopupMenuAnswers(const std::vector<int> &commands);

/* ---- drawing record ----------------------------------------------------------------- */
enum QvDrawKind { QV_DRAW_TEXT, QV_DRAW_FILL, QV_DRAW_ICON, QV_DRAW_LINE, QV_DRAW_RECT };
struct QvDrawOp {
    QvDrawKind kind;
    HWND hwnd;             /* window painted on; NULL for a memory, info or printer DC */
    int x, y;              /* TEXT/ICON: reference point in logical units as passed */
    RECT rc;               /* FILL/RECT: rectangle as passed; TEXT: the text's cell */
    std::string text;      /* TEXT: the bytes drawn */
    COLORREF color;        /* TEXT: text colour; FILL: brush colour */
    COLORREF bkColor;      /* TEXT: background colour */
    int bkMode;            /* TEXT: OPAQUE or TRANSPARENT */
    UINT align;            /* TEXT: text alignment flags */
    int imageList;         /* ICON: index of the image list among those loaded (-1 unknown) */
    HIMAGELIST himl;       /* ICON: the list */
    int image;             /* ICON: image index */
    std::string fontFace;  /* TEXT: face of the selected font */
    int fontHeight;        /* TEXT: lfHeight of the selected font */
    int fontWeight;        /* TEXT: lfWeight of the selected font */
};
/* Starts recording every drawing call on every device context; each call clears the record. */
void QvStartDrawRecord(void);
void QvStopDrawRecord(void);
const std::vector<QvDrawOp> &QvDrawRecord(void);

/* Paints a window now, synchronously, through its WM_PAINT with the given update rectangle
 * (NULL = the whole client area) and returns after EndPaint. */
void QvPaintNow(HWND hwnd, const RECT *update);

/* ---- screen ------------------------------------------------------------------------- */
/* Makes HORZRES/VERTRES of the display (and SM_CXSCREEN/SM_CYSCREEN) report this size,
 * as on a screen of that resolution.  0, 0 returns to the real screen. */
void QvSetScreenSize(int width, int height);

/* ---- the desktop -------------------------------------------------------------------- */
/* The window manager asks top-level window hwnd to close, as its title-bar close box (or
 * the desktop's close key) does. */
void QvRequestClose(HWND hwnd);
/* The frame buttons the desktop shows on top-level window hwnd. */
enum { QV_FRAME_CLOSE = 1, QV_FRAME_MINIMIZE = 2, QV_FRAME_MAXIMIZE = 4 };
unsigned QvFrameButtons(HWND hwnd);
/* The window the desktop keeps hwnd above and minimizes it with (X11 WM_TRANSIENT_FOR);
 * NULL when none. */
HWND QvTransientOwner(HWND hwnd);
/* Whether top-level window hwnd is on the desktop now (not hidden, also not hidden with
 * its minimized owner). */
bool QvShownOnDesktop(HWND hwnd);
/* Whether PostQuitMessage was called and no loop has taken its WM_QUIT yet. */
bool QvQuitPending(void);
/* From now on SIGTERM and SIGHUP end the session as the program's main() sets it up:
 * WM_QUERYENDSESSION and WM_ENDSESSION to every top-level window, sent from the loop that
 * runs when the signal comes, then the process ends with status 0 (unless a window
 * refused).  For a test run in a child process (support/child_process.h). */
void QvEndSessionOnSignals(void);
/* Makes WindowPositionsKnown (windowpos.h) answer 0, as on a Wayland desktop, which
 * tells no window's place; false returns to the platform's answer. */
void QvTestWindowPositionsUnknown(bool unknown);

/* ---- clipboard ---------------------------------------------------------------------- */
std::string QvClipboardText(void);

/* ---- the installed program ------------------------------------------------------------ */
/* Makes GetInstalledDataFolder (paths.h) report this folder as the data installed with the
 * program, as if the program file lay beside it; "" returns to the program file's place. */
void QvSetInstalledDataFolder(const std::string &path);

/* ---- keyboard ----------------------------------------------------------------------- */
/* Makes GetKeyState report these virtual keys as held down (for Shift/Ctrl in tests). */
void QvSetKeysDown(const std::vector<int> &vkeys);

/* ---- files ------------------------------------------------------------------------- */
/* The layer's file-system calls that a test can watch and make fail. */
enum QvFileCall {
    QV_FILE_CREATE,       /* CreateFileA opening a file for writing */
    QV_FILE_WRITE,        /* WriteFile */
    QV_FILE_FLUSH,        /* FlushFileBuffers: the file's data to the disk (fsync) */
    QV_FILE_CLOSE,        /* CloseHandle of a file opened for writing */
    QV_FILE_MOVE,         /* MoveFileExA: the rename */
    QV_FILE_SYNC_FOLDER,  /* MoveFileExA with MOVEFILE_WRITE_THROUGH: the folder to the disk */
    QV_FILE_DELETE,       /* DeleteFileA */
    QV_FILE_READ          /* the profile functions opening a file to read it whole */
};
struct QvFileOp {
    QvFileCall call;
    std::string path;     /* the file; the folder for QV_FILE_SYNC_FOLDER */
    std::string path2;    /* QV_FILE_MOVE: the new name */
    DWORD error;          /* ERROR_SUCCESS, or the error the call failed with */
};
/* Starts recording every file-system call of the kinds above (each start clears the
 * record), in the order they reach the file system. */
void QvStartFileRecord(void);
void QvStopFileRecord(void);
const std::vector<QvFileOp> &QvFileRecord(void);
/* Makes the n-th call of this kind from now on (1 = the next one) fail with error before
 * it touches the disk, as a full disk or a failing device would; n = 0 removes the
 * failure.  One failure per kind is held at a time. */
void QvFailFileCall(QvFileCall call, int n, DWORD error = ERROR_DISK_FULL);
/* True while an injected failure of this kind has not happened yet. */
bool QvFileFailurePending(QvFileCall call);
void QvClearFileFailures(void);
/* Forgets every settings (profile) file the layer has read and every write not yet
 * flushed, as a new process would start; the next read goes to the disk. */
void QvDiscardProfileCache(void);

#endif /* QV_PLATFORM_TESTING_H */
