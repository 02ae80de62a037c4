/* help_win.cpp - the Windows program's help window (OpenHelpContents, helpfile.h): the
 * help file's text (helphtml.h) in a read-only edit box beside a contents list of its
 * headings; picking a heading scrolls the text to it.  One window per help file.
 *
 * Each window runs on a thread of its own, as Windows' help viewer was a program of its
 * own: the program's accelerators and dialog keys never reach it, and it stays usable
 * while a modal dialog of the program is open.  The program's thread keeps the list of
 * open windows and hands a window a newly read file by a posted message. */
#include <process.h>
#include <string>
#include <vector>

#include "win32.h"
#include "helpfile.h"
#include "shared/helphtml.h"

namespace {

const wchar_t kHelpClass[] = L"Quorvalin Help";
/* lParam: a HelpText to show (the window takes it over), at its top, brought forward */
const UINT WM_HELP_SHOW = WM_APP + 1;
const int IDC_HELP_CONTENTS = 100;
const int IDC_HELP_TEXT = 101;
/* Help files larger than this are not read. */
const DWORD kMaxHelpFile = 16 * 1024 * 1024;

/* An open help window, known to the program's thread by the file it shows. */
struct HelpWindow {
    std::string path;
    HWND hwnd;
};
std::vector<HelpWindow> g_helpWindows;

/* What one window holds; its thread alone touches it. */
struct HelpView {
    HWND hContents = NULL;
    HWND hText = NULL;
    HFONT hFont = NULL;
    std::vector<LRESULT> headingChars; /* where each contents row's heading starts in the text */
};

std::wstring Widen(const std::string &utf8)
{
    if (utf8.empty())
        return std::wstring();
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), NULL, 0);
    std::wstring w((size_t)(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), &w[0], n);
    return w;
}

/* Reads the whole file; false when it cannot be opened or read. */
bool ReadWholeFile(const std::string &path, std::string *out)
{
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size;
    bool ok = GetFileSizeEx(h, &size) && size.QuadPart <= kMaxHelpFile;
    if (ok) {
        out->assign((size_t)size.QuadPart, '\0');
        DWORD got = 0;
        ok = out->empty() || (ReadFile(h, &(*out)[0], (DWORD)out->size(), &got, NULL) && got == out->size());
    }
    CloseHandle(h);
    return ok;
}

bool IsFile(const std::string &path)
{
    DWORD attrs = GetFileAttributesA(path.c_str());
    return attrs != INVALID_FILE_ATTRIBUTES && !(attrs & FILE_ATTRIBUTE_DIRECTORY);
}

/* The full path of help file pszPath, or "" when it is not found: a name with a folder as
 * it is, a bare name in the current folder, else in the program's folder. */
std::string ResolveHelpFile(LPCSTR pszPath)
{
    std::string name = pszPath ? pszPath : "";
    if (name.empty())
        return std::string();
    std::string found;
    if (name.find_first_of("\\/:") != std::string::npos) {
        if (IsFile(name))
            found = name;
    } else if (IsFile(name)) {
        found = name;
    } else {
        char exe[MAX_PATH];
        DWORD n = GetModuleFileNameA(NULL, exe, sizeof exe);
        std::string dir(exe, n < sizeof exe ? n : 0);
        size_t sep = dir.find_last_of("\\/");
        if (sep != std::string::npos && IsFile(dir.substr(0, sep + 1) + name))
            found = dir.substr(0, sep + 1) + name;
    }
    if (found.empty())
        return found;
    char full[MAX_PATH * 2];
    DWORD n = GetFullPathNameA(found.c_str(), sizeof full, full, NULL);
    return n > 0 && n < sizeof full ? std::string(full, n) : found;
}

/* The window title: the document's title, else the file's name, then " - Help". */
std::wstring TitleOf(const HelpText &doc, const std::string &path)
{
    std::wstring title = Widen(doc.title);
    if (title.empty()) {
        size_t sep = path.find_last_of("\\/");
        std::string file = sep == std::string::npos ? path : path.substr(sep + 1);
        int n = MultiByteToWideChar(CP_ACP, 0, file.c_str(), (int)file.size(), NULL, 0);
        title.assign((size_t)(n > 0 ? n : 0), L'\0');
        if (n > 0)
            MultiByteToWideChar(CP_ACP, 0, file.c_str(), (int)file.size(), &title[0], n);
    }
    return title + L" - Help";
}

/* Scrolls the text so that character ich is on the top line. */
void ScrollTextTo(HWND hText, LRESULT ich)
{
    SendMessageW(hText, EM_SETSEL, (WPARAM)ich, (LPARAM)ich);
    LRESULT line = SendMessageW(hText, EM_LINEFROMCHAR, (WPARAM)ich, 0);
    LRESULT first = SendMessageW(hText, EM_GETFIRSTVISIBLELINE, 0, 0);
    SendMessageW(hText, EM_LINESCROLL, 0, (LPARAM)(line - first));
}

/* Fills the window with doc: title, contents rows, text, at the top. */
void ShowDocument(HWND hwnd, HelpView *view, const HelpText &doc, const std::wstring &title)
{
    SetWindowTextW(hwnd, title.c_str());
    std::wstring text = Widen(doc.text);
    SendMessageW(view->hText, EM_SETLIMITTEXT, 0, 0);
    SetWindowTextW(view->hText, text.c_str());
    SendMessageW(view->hContents, LB_RESETCONTENT, 0, 0);
    view->headingChars.clear();
    for (const HelpHeading &h : doc.headings) {
        std::wstring row((size_t)(h.level > 1 ? h.level - 1 : 0) * 3, L' ');
        row += Widen(h.text);
        SendMessageW(view->hContents, LB_ADDSTRING, 0, (LPARAM)row.c_str());
        int ich = MultiByteToWideChar(CP_UTF8, 0, doc.text.data(), (int)h.offset, NULL, 0);
        view->headingChars.push_back(h.offset == 0 ? 0 : ich);
    }
    ScrollTextTo(view->hText, 0);
}

void LayOut(HWND hwnd, HelpView *view)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    int listWidth = rc.right / 4 < 160 ? (rc.right < 320 ? rc.right / 2 : 160) : rc.right / 4;
    MoveWindow(view->hContents, 0, 0, listWidth, rc.bottom, TRUE);
    MoveWindow(view->hText, listWidth + 4, 0, rc.right - listWidth - 4, rc.bottom, TRUE);
}

LRESULT CALLBACK HelpWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    HelpView *view = reinterpret_cast<HelpView *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (msg) {
    case WM_CREATE: {
        view = new HelpView;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, (LONG_PTR)view);
        HINSTANCE hInst = GetModuleHandleW(NULL);
        view->hContents = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", NULL,
                                          WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                                          0, 0, 0, 0, hwnd, (HMENU)(INT_PTR)IDC_HELP_CONTENTS, hInst, NULL);
        view->hText = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", NULL,
                                      WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                                      0, 0, 0, 0, hwnd, (HMENU)(INT_PTR)IDC_HELP_TEXT, hInst, NULL);
        NONCLIENTMETRICSW ncm;
        ncm.cbSize = sizeof ncm;
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0))
            view->hFont = CreateFontIndirectW(&ncm.lfMessageFont);
        HGDIOBJ font = view->hFont ? (HGDIOBJ)view->hFont : GetStockObject(DEFAULT_GUI_FONT);
        SendMessageW(view->hContents, WM_SETFONT, (WPARAM)font, FALSE);
        SendMessageW(view->hText, WM_SETFONT, (WPARAM)font, FALSE);
        return 0;
    }
    case WM_SIZE:
        if (view)
            LayOut(hwnd, view);
        return 0;
    case WM_SETFOCUS:
        if (view)
            SetFocus(view->hText);
        return 0;
    case WM_COMMAND:
        if (view && LOWORD(wParam) == IDC_HELP_CONTENTS && HIWORD(wParam) == LBN_SELCHANGE) {
            LRESULT row = SendMessageW(view->hContents, LB_GETCURSEL, 0, 0);
            if (row >= 0 && (size_t)row < view->headingChars.size())
                ScrollTextTo(view->hText, view->headingChars[(size_t)row]);
        }
        return 0;
    case WM_HELP_SHOW: {
        HelpText *doc = reinterpret_cast<HelpText *>(lParam);
        std::wstring *title = reinterpret_cast<std::wstring *>(wParam);
        if (view && doc && title)
            ShowDocument(hwnd, view, *doc, *title);
        delete doc;
        delete title;
        if (IsIconic(hwnd))
            ShowWindow(hwnd, SW_RESTORE);
        SetForegroundWindow(hwnd);
        return 0;
    }
    case WM_DESTROY:
        if (view) {
            if (view->hFont)
                DeleteObject(view->hFont);
            delete view;
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        }
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

/* What the program's thread hands a new window's thread. */
struct HelpStart {
    HelpText doc;
    std::wstring title;
    HANDLE hCreated;   /* set once hwnd is known (NULL when the window could not be made) */
    HWND hwnd = NULL;
};

/* Escape and Ctrl+W close a help window, as they close a document window. */
bool ClosesTheWindow(const MSG &msg)
{
    if (msg.message != WM_KEYDOWN)
        return false;
    bool ctrl = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
    return (msg.wParam == VK_ESCAPE && !ctrl && !shift) || (msg.wParam == 'W' && ctrl && !shift);
}

/* A window's thread: creates the window, tells the program's thread, shows the file and
 * runs the window's own message loop until it is closed. */
unsigned __stdcall HelpThread(void *param)
{
    HelpStart *start = static_cast<HelpStart *>(param);
    HINSTANCE hInst = GetModuleHandleW(NULL);
    WNDCLASSEXW wc;
    ZeroMemory(&wc, sizeof wc);
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = HelpWndProc;
    wc.hInstance = hInst;
    wc.hCursor = LoadCursorW(NULL, MAKEINTRESOURCEW(32512)); /* IDC_ARROW */
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = kHelpClass;
    RegisterClassExW(&wc); /* fails harmlessly when an earlier window registered it */
    HWND hwnd = CreateWindowExW(0, kHelpClass, start->title.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, 720, 640, NULL, NULL, hInst, NULL);
    /* The program's thread waits only for the handle: showing the window activates it,
     * which talks to the program's windows, so it happens after the wait is over. */
    HelpText doc = std::move(start->doc);
    std::wstring title = std::move(start->title);
    start->hwnd = hwnd;
    SetEvent(start->hCreated);
    if (!hwnd)
        return 1;
    HelpView *view = reinterpret_cast<HelpView *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    ShowDocument(hwnd, view, doc, title);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageW(&msg, NULL, 0, 0) > 0) {
        if (ClosesTheWindow(msg)) {
            DestroyWindow(hwnd);
            continue;
        }
        if (IsDialogMessageW(hwnd, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

/* Starts a window on path's document on a thread of its own; its handle, or NULL. */
HWND StartHelpWindow(HelpText &&doc, std::wstring &&title)
{
    HelpStart start;
    start.doc = std::move(doc);
    start.title = std::move(title);
    start.hCreated = CreateEventW(NULL, TRUE, FALSE, NULL);
    if (!start.hCreated)
        return NULL;
    uintptr_t thread = _beginthreadex(NULL, 0, HelpThread, &start, 0, NULL);
    if (thread != 0) {
        WaitForSingleObject(start.hCreated, INFINITE);
        CloseHandle((HANDLE)thread);
    }
    CloseHandle(start.hCreated);
    return start.hwnd;
}

} // namespace

BOOL OpenHelpContents(HWND hwndOwner, LPCSTR pszPath)
{
    (void)hwndOwner; /* help windows stand on their own, as Windows' help windows do */
    std::string path = ResolveHelpFile(pszPath);
    std::string html;
    if (path.empty() || !ReadWholeFile(path, &html))
        return FALSE;
    HelpText doc = HelpTextFromHtml(html);
    std::wstring title = TitleOf(doc, path);

    std::vector<HelpWindow> open;
    for (const HelpWindow &w : g_helpWindows)
        if (IsWindow(w.hwnd))
            open.push_back(w);
    g_helpWindows.swap(open);
    for (const HelpWindow &w : g_helpWindows) {
        if (lstrcmpiA(w.path.c_str(), path.c_str()) != 0)
            continue;
        HelpText *pDoc = new HelpText(std::move(doc));
        std::wstring *pTitle = new std::wstring(std::move(title));
        if (PostMessageW(w.hwnd, WM_HELP_SHOW, (WPARAM)pTitle, (LPARAM)pDoc))
            return TRUE;
        delete pDoc;
        delete pTitle;
        return FALSE;
    }
    HWND hwnd = StartHelpWindow(std::move(doc), std::move(title));
    if (!hwnd)
        return FALSE;
    g_helpWindows.push_back(HelpWindow{path, hwnd});
    return TRUE;
}
