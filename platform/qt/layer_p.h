/* layer_p.h - private records of the Windows-API layer: window, class, menu, GDI and
 * device-context records behind the opaque handles, the layer's process-wide state, and the
 * helpers the layer's files share (text conversion, key mapping, geometry).  Only files of
 * platform/ (and the layer's own tests) include this header. */
#ifndef QV_PLATFORM_LAYER_P_H
#define QV_PLATFORM_LAYER_P_H

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>
#include "posix/unseen_p.h"
#include "resource_tables.h"
#include "win32.h"

class QMenuBar;
class QMenu;
class QAction;
class QScrollBar;
class QPrinter;

/* ---- text ---------------------------------------------------------------------------- */
QString QvFromAnsi(const char *s, int len = -1);   /* Windows-1252 bytes -> Unicode */
std::string QvToAnsi(const QString &s);            /* Unicode -> Windows-1252 ('?' if none) */
bool QvIn1252(char32_t ucs);                       /* Windows-1252 has this character */
QString QvClipboardUnicode(void);                  /* the clipboard's text, LF line ends */
QString QvFromAnsiDisplay(const char *s);          /* shown-only text: UTF-8 file names allowed */
/* Copies src into a caller buffer of cch bytes (NUL included), as the A functions do;
 * returns the number of bytes copied without the NUL. */
int QvCopyOut(const std::string &src, char *buf, int cch);
std::string QvCrLfToLf(const std::string &s);
std::string QvLfToCrLf(const std::string &s);

/* ---- window classes ------------------------------------------------------------------ */
enum QvCtlKind { QVC_NONE, QVC_BUTTON, QVC_EDIT, QVC_STATIC, QVC_LISTBOX, QVC_DIALOG };

struct QvClass {
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HINSTANCE inst = nullptr;
    HICON icon = nullptr, iconSm = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    std::string menuName;      /* "" = none; "#n" = numeric */
    int ctlKind = QVC_NONE;
    bool builtin = false;
};
QvClass *QvFindClass(const char *name);
void QvRegisterBuiltinClasses(void);

/* ---- windows ------------------------------------------------------------------------- */
struct QvScroll {
    int nMin = 0, nMax = 100;
    UINT nPage = 0;
    int nPos = 0, nTrackPos = 0;
    bool visible = false;
};

struct QvWnd {
    bool alive = true;
    QvClass *cls = nullptr;
    WNDPROC proc = nullptr;
    DLGPROC dlgProc = nullptr;
    HINSTANCE inst = nullptr;
    DWORD style = 0, exStyle = 0;
    LONG_PTR id = 0;
    QvWnd *parent = nullptr;        /* child windows: the parent */
    QvWnd *owner = nullptr;         /* top-level windows: the owner */
    std::vector<QvWnd *> children;  /* in creation (tab) order */
    std::string text;               /* Windows-1252 */
    LONG_PTR userData = 0;
    RECT rc = {0, 0, 0, 0};         /* top-level: frame in screen coordinates; child: in the
                                       parent's client coordinates */
    QWidget *frame = nullptr;       /* top-level: the frame widget; child: the control widget */
    QWidget *client = nullptr;      /* the widget holding children and painting */
    QMenuBar *menuBar = nullptr;
    QScrollBar *vbar = nullptr;
    HMENU menu = nullptr;
    QvScroll vs;
    HFONT font = nullptr;
    bool visible = false, enabled = true, redraw = true;
    bool hiddenWithOwner = false;   /* top-level: waits off the desktop while its owner is hidden or minimized */
    bool sizeSent = false;
    /* painting */
    QImage surface;
    QRegion updateRgn;
    bool eraseBk = false;
    QPainter *painter = nullptr;    /* open painter on the surface */
    int painterUsers = 0;
    bool inPaintEvent = false;
    /* dialogs */
    bool isDialog = false, dlgEnded = false, dlgModal = false;
    QvWnd *dlgDisabledOwner = nullptr;  /* modal: the owner it disabled, enabled again as it ends */
    INT_PTR dlgResult = 0;
    int dlgTemplateId = 0;
    LONG_PTR dlgMsgResult = 0, dlgUser = 0;
    HFONT dlgFont = nullptr;
    bool ownsDlgFont = false;
    int baseX = 8, baseY = 16;
    /* controls */
    int ctlKind = QVC_NONE;
    int editLimit = 0;              /* 0 = the default limit */
    bool programmatic = false;      /* inside a message that changes the control itself */
    QString editRefused;            /* edit: characters Windows-1252 lacks that input brought */
    bool editRefusedPosted = false; /* edit: EN_CHARSREFUSED is on its way to the parent */
    std::vector<int> tabStops;      /* list box, in dialog units (quarters of avg width) */
    HGDIOBJ image = nullptr;        /* static: image shown */
};

QvWnd *QvW(HWND h);                  /* live record or NULL */
inline HWND QvH(QvWnd *w) { return reinterpret_cast<HWND>(w); }
QvWnd *QvTopLevelOf(QvWnd *w);
bool QvIsDescendant(QvWnd *ancestor, QvWnd *w);
QvWnd *QvWndFromWidget(QWidget *wid);
extern std::vector<QvWnd *> &g_qvTopLevels;   /* live top-level windows in creation order */

/* a + b kept within a LONG: rectangles from absurd numbers end at the largest coordinate
 * instead of wrapping around */
inline LONG QvEdgeOf(int64_t a, int64_t b)
{
    int64_t v = a + b;
    return (LONG)(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
}

/* non-client geometry of a top-level window */
struct QvInsets { int left, top, right, bottom; };
QvInsets QvNonClient(QvWnd *w);      /* border + caption + menu bar (+ scroll bar on right) */
void QvClientSize(QvWnd *w, int *cx, int *cy);
POINT QvClientOriginScreen(QvWnd *w);
void QvLayoutFrame(QvWnd *w);        /* places the frame widget, menu bar, client and bar */
void QvSendSizeMove(QvWnd *w, bool size, bool move);
void QvEnsureSurface(QvWnd *w);
void QvDestroyAll(void);
void QvMakeTransientForOwner(QvWnd *w); /* before the first show of an owned window */
void QvShowOwnedWindows(QvWnd *w);      /* owned windows waiting for w to be on the desktop */
int QvMenuBarHeight(void);
int QvScrollBarWidth(void);
/* Qt runs on a Wayland compositor, which places the windows itself (windowpos.cpp). */
bool QvOnWayland(void);

/* ---- messages ------------------------------------------------------------------------ */
/* A queued message.  A key message from the keyboard also carries the Shift, Ctrl and Alt
 * state of its own moment (QV_KEYS_* bits), which GetKeyState reports once the message is
 * taken from the queue, as Windows does: keys typed ahead while the program is busy each
 * keep their own modifiers. */
enum { QV_KEYS_SHIFT = 1, QV_KEYS_CTRL = 2, QV_KEYS_ALT = 4, QV_KEYS_CARRIED = 8 };
struct QvQueuedMsg : MSG {
    QvQueuedMsg(const MSG &m, unsigned k = 0) : MSG(m), keys(k) {}
    unsigned keys;
};
extern std::deque<QvQueuedMsg> g_qvQueue;
/* Takes the key state a message carries as the state GetKeyState reports (the program's
 * view of the keyboard as of the last message it took); messages that carry none leave it. */
void QvTakeKeyState(const QvQueuedMsg &m);
void QvResetKeyState(void);
extern bool g_qvQuit;
extern int g_qvQuitCode;
/* Set once the program first waits in GetMessageA: from then on painting happens in the loop. */
extern bool g_qvLoopStarted;
void QvPostInput(HWND h, UINT msg, WPARAM wp, LPARAM lp);
void QvRemoveQueued(QvWnd *w);
int QvVkFromQtKey(int qtKey, bool keypad);
int QvQtKeyFromVk(int vk);
bool QvKeyDown(int vk);
void QvNoteKey(int vk, bool down);
Qt::KeyboardModifiers QvCurrentModifiers(void);
/* Delivers a key press (and release) to a Qt widget as if typed, bypassing the layer's
 * own key capture: how controls get their built-in key handling. */
void QvForwardKey(QWidget *target, int qtKey, Qt::KeyboardModifiers mods, const QString &text, bool release = false);
extern bool g_qvForwarding;
void QvNoteFocus(QvWnd *w);
extern QvWnd *g_qvFocus;
void QvInstallInputFilter(void);
/* Dispatches one message the way the program's loop does (dialog navigation for modeless
 * dialogs, translation, dispatch) - used by the layer's own loops. */
void QvDispatchLikeLoop(MSG *m);
void QvDeleteDeadWidgets(void);    /* deletes destroyed windows' widgets when safe */

/* ---- painting ------------------------------------------------------------------------ */
void QvDeliverPaint(QvWnd *w, bool force = false); /* WM_PAINT if the update region is not empty */
void QvInvalidate(QvWnd *w, const QRect &r, bool erase);

/* ---- dialogs ------------------------------------------------------------------------- */
LRESULT CALLBACK QvDefDlgProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
extern std::function<void(HWND, int)> g_qvDialogHook;
void QvDialogUnitsToPixels(QvWnd *dlg, RECT *r);
void QvBaseUnitsOfFont(HFONT f, int *cx, int *cy);
/* Enables the owner a modal dialog or box disabled, once (NULL-safe): done as the dialog
 * ends, before it leaves the screen, so the owner is enabled when it gets the focus back. */
void QvEnableDisabledOwner(QvWnd **owner);

/* ---- controls ------------------------------------------------------------------------ */
QWidget *QvCreateControlWidget(QvWnd *w, QWidget *parentClient);
LRESULT CALLBACK QvButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK QvEditProc(HWND, UINT, WPARAM, LPARAM);
/* Text typed with a key that Windows-1252 lacks, for an edit control (which refuses it). */
void QvEditTypeUnicode(QvWnd *w, const QString &s);
LRESULT CALLBACK QvStaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK QvListBoxProc(HWND, UINT, WPARAM, LPARAM);
QWidget *QvCreateButtonWidget(QvWnd *w, QWidget *parent);
QWidget *QvCreateEditWidget(QvWnd *w, QWidget *parent);
QWidget *QvCreateStaticWidget(QvWnd *w, QWidget *parent);
QWidget *QvCreateListBoxWidget(QvWnd *w, QWidget *parent);
void QvNotifyParent(QvWnd *ctl, int code);
LRESULT QvDefTextMessages(QvWnd *w, UINT msg, WPARAM wp, LPARAM lp, bool *handled);

/* ---- menus --------------------------------------------------------------------------- */
struct QvMenu;
struct QvMenuItem {
    UINT flags = 0;
    UINT id = 0;
    std::string text;
    QvMenu *sub = nullptr;
    QPointer<QAction> action;
};
struct QvMenu {
    bool alive = true;
    bool isBar = false;
    std::vector<QvMenuItem> items;
    QPointer<QMenu> qmenu;
    HWND owner = nullptr;
};
QvMenu *QvM(HMENU h);
void QvAttachMenuBar(QvWnd *w);       /* (re)builds w's QMenuBar from w->menu */
void QvOpenMenuFromKeyboard(QvWnd *top, QAction *a); /* opens a menu-bar item, first item highlighted */

/* ---- GDI ----------------------------------------------------------------------------- */
enum QvGdiKind { QVG_FONT = 1, QVG_BRUSH, QVG_PEN, QVG_BITMAP, QVG_ICON };
struct QvGdiObj {
    int kind = 0;
    bool stock = false;
    bool alive = true;
    LOGFONTA lf{};
    QFont qfont;
    COLORREF color = 0;
    bool null = false;
    int penStyle = 0, penWidth = 1;
    QImage image;                    /* bitmap / icon */
    unsigned char *dibBits = nullptr; /* DIB section: the pixels image is over (ours) */
    struct QvDC *selectedIn = nullptr; /* bitmap: the memory DC it is selected into */
    int cursorShape = -1;            /* cursors: Qt::CursorShape */
};
QvGdiObj *QvG(HGDIOBJ h);
QvGdiObj *QvNewImageObject(int kind, const QImage &img);   /* a bitmap or icon holding img */
QFont QvFontOf(HFONT h);
HFONT QvSystemFont(void);
QColor QvColor(COLORREF c);

enum QvDcKind { QVDC_WINDOW, QVDC_PAINT, QVDC_INFO, QVDC_MEMORY, QVDC_PRINTER };
struct QvDcState {
    HGDIOBJ font = nullptr, brush = nullptr, pen = nullptr, bitmap = nullptr;
    COLORREF text = 0, bk = 0xFFFFFF;
    int bkMode = OPAQUE;
    UINT align = 0;
    int gm = GM_COMPATIBLE;
    int mapMode = MM_TEXT;
    QTransform world;
    QPoint cur;
    QRegion clip;
    bool hasClip = false;
    int stretchMode = BLACKONWHITE;
    QPoint brushOrg;
};
struct QvDC {
    bool alive = true;
    int kind = QVDC_INFO;
    QvWnd *wnd = nullptr;
    QPainter *painter = nullptr;     /* NULL: nothing to draw on (information context) */
    bool ownsPainter = false;
    QImage scratch;                  /* device for measuring (and memory DCs) */
    QPrinter *printer = nullptr;
    bool docStarted = false, pageOpen = false;
    int pagesDone = 0;
    int printJob = -1;               /* printer DC: its job in the print log, -1 before StartDocA */
    HGDIOBJ ownFont = nullptr;       /* a font the DC made for itself, deleted with it */
    QvDcState st;
    std::vector<QvDcState> saved;
    QRegion baseClip;                /* paint DC: the update region */
    HGDIOBJ painted = nullptr;       /* memory DC: the bitmap painter draws into */
};
QvDC *QvD(HDC h);
HDC QvNewWindowDC(QvWnd *w, int kind);
HDC QvNewPainterDC(QPainter *p, QvWnd *w);   /* DC drawing through an existing painter */
void QvFreeDC(HDC h);
QPaintDevice *QvMeasureDevice(QvDC *dc);
void QvApplyState(QvDC *dc);
/* Memory DCs (gdi_bitmaps.cpp): the DC's painter follows the bitmap selected into it
 * (st.bitmap, after SelectObject or RestoreDC); QvReleaseBitmap ends the painting and
 * gives the bitmap free, as the DC goes away. */
void QvSyncMemoryBitmap(QvDC *dc);
void QvReleaseBitmap(QvDC *dc);
HGDIOBJ QvDefaultBitmap(void);
void QvScreenSize(int *w, int *h);
void QvDesktopSize(int *w, int *h);   /* all screens together, at least a test's screen */
RECT QvVirtualScreen(void);           /* all screens together (a test's screen when set) */
int QvAvgCharWidth(const QFont &f, QPaintDevice *dev);   /* the 52-letter average */

/* ---- drawing record ------------------------------------------------------------------ */
#include "testing.h"
extern bool g_qvRecording;
void QvRecord(const QvDrawOp &op);
/* Adds text drawn on printer DC dc to the page of its job in the print log. */
void QvLogPrintedText(QvDC *dc, int x, int y, const std::string &text);
int QvImageListIndex(HIMAGELIST h);

/* ---- misc ---------------------------------------------------------------------------- */
QImage QvImageFromBytes(const unsigned char *data, size_t size);
void QvResetMenus(void);
void QvResetGdi(void);
void QvResetImageLists(void);
void QvResetClasses(void);
void QvResetDialogsAndMessages(void);
void QvResetCommonDialogs(void);
/* The filter pairs of an OPENFILENAMEA as the open and save dialogs' name filters. */
QStringList QvNameFilters(const char *filter);
extern std::vector<int> g_qvTestKeys;

#endif /* QV_PLATFORM_LAYER_P_H */
