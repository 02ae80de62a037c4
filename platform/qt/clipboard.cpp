/* clipboard.cpp - the clipboard for CF_TEXT: OpenClipboard/EmptyClipboard/SetClipboardData
 * with a GlobalAlloc handle (the clipboard owns it afterwards)/GetClipboardData/CloseClipboard.
 * Text goes to the system clipboard converted from Windows-1252 with LF line ends and comes
 * back as Windows-1252 with CR LF, as CF_TEXT holds it. */
#include <QClipboard>
#include <QGuiApplication>
#include "layer_p.h"

static bool g_open = false;
static HGLOBAL g_setHandle = nullptr;   /* what the program handed over */
static HGLOBAL g_getHandle = nullptr;   /* what GetClipboardData made */
static std::string g_lastSet;           /* the exact bytes of the last text set */
static bool g_haveLastSet = false;

/* OpenClipboard: FALSE while the clipboard is already open, as on Windows. */
BOOL OpenClipboard(HWND)
{
    if (g_open)
        return FALSE;
    g_open = true;
    return TRUE;
}

/* CloseClipboard: FALSE when it was not open. */
BOOL CloseClipboard(void)
{
    if (!g_open)
        return FALSE;
    g_open = false;
    return TRUE;
}

/* EmptyClipboard: clears the clipboard (only while it is open) and frees data set
 * before. */
BOOL EmptyClipboard(void)
{
    if (!g_open)
        return FALSE;
    if (g_setHandle)
        GlobalFree(g_setHandle);
    g_setHandle = nullptr;
    g_haveLastSet = false;
    g_lastSet.clear();
    if (QGuiApplication::clipboard())
        QGuiApplication::clipboard()->clear();
    return TRUE;
}

/* SetClipboardData(CF_TEXT, hMem): the text up to its NUL (or the block's end). */
HANDLE SetClipboardData(UINT fmt, HANDLE h)
{
    if (!g_open || fmt != CF_TEXT || !h)
        return nullptr;
    const char *p = (const char *)GlobalLock(h);
    if (!p)
        return nullptr;
    size_t n = GlobalSize(h);
    size_t len = 0;
    while (len < n && p[len])
        len++;
    std::string bytes(p, len);
    GlobalUnlock(h);
    if (g_setHandle && g_setHandle != h)
        GlobalFree(g_setHandle);
    g_setHandle = h;
    g_lastSet = bytes;
    g_haveLastSet = true;
    if (QGuiApplication::clipboard())
        QGuiApplication::clipboard()->setText(QvFromAnsi(QvCrLfToLf(bytes).c_str()));
    return h;
}

/* The clipboard's text as Windows-1252 with CR LF. */
std::string QvClipboardAnsi(void)
{
    QClipboard *c = QGuiApplication::clipboard();
    QString t = c ? c->text() : QString();
    if (g_haveLastSet && t == QvFromAnsi(QvCrLfToLf(g_lastSet).c_str()))
        return g_lastSet;
    return QvLfToCrLf(QvToAnsi(t));
}

/* The clipboard's text as Unicode with LF line ends, for an edit control's paste: characters
 * Windows-1252 lacks are still there, for the control to refuse by name. */
QString QvClipboardUnicode(void)
{
    QClipboard *c = QGuiApplication::clipboard();
    QString t = c ? c->text() : QString();
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

/* GetClipboardData(CF_TEXT): the text as Windows-1252 with CR LF line ends in a memory
 * block the clipboard owns (valid until the next call or EmptyClipboard); NULL while
 * closed, for other formats or when there is no text. */
HANDLE GetClipboardData(UINT fmt)
{
    if (!g_open || fmt != CF_TEXT)
        return nullptr;
    std::string s = QvClipboardAnsi();
    if (s.empty() && !IsClipboardFormatAvailable(CF_TEXT))
        return nullptr;
    if (g_getHandle)
        GlobalFree(g_getHandle);
    g_getHandle = GlobalAlloc(GMEM_MOVEABLE, s.size() + 1);
    if (!g_getHandle)
        return nullptr;
    char *p = (char *)GlobalLock(g_getHandle);
    memcpy(p, s.c_str(), s.size() + 1);
    GlobalUnlock(g_getHandle);
    return g_getHandle;
}

/* IsClipboardFormatAvailable: TRUE for CF_TEXT when the clipboard holds text. */
BOOL IsClipboardFormatAvailable(UINT fmt)
{
    QClipboard *c = QGuiApplication::clipboard();
    return fmt == CF_TEXT && c && !c->text().isEmpty();
}

std::string QvClipboardText(void) { return QvClipboardAnsi(); }
