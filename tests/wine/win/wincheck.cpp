/* wincheck.cpp - the Windows side of the Windows smoke test (scripts/windows-check.sh): a
 * console program that starts quorvalin.exe in a data folder and works it from outside as
 * a person would, through window messages, with no screenshots:
 *   - waits for its three windows and checks their titles;
 *   - optionally waits for a file to appear (the script looks at the X display meanwhile);
 *   - optionally opens both help windows and checks them;
 *   - builds the exchange deck with the list keys and the notes, and saves it through the
 *     Save As dialog under a given name;
 *   - opens a deck through the Open dialog and saves it again under another name;
 *   - ends the program through File > Exit (the menu opened with Alt+F, E&xit chosen by
 *     its letter) and waits for it to end by itself.
 * Any message box the program shows is a failure (its text is printed).
 *   qvwincheck <quorvalin.exe> <data folder> [--wait-file F] [--help-windows] [--save NAME]
 *              [--open NAME --save-again NAME]
 * Names are Windows-1252 strings, relative to the data folder. */
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../exchange_steps.h"
#include "resource.h"

namespace {

const char kProgramTitle[] = "Quorvalin 3.5";
DWORD g_pid = 0;
HANDLE g_hProcess = NULL;

[[noreturn]] void Fail(const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    fprintf(stdout, "wincheck FAILED: ");
    vfprintf(stdout, fmt, args);
    fprintf(stdout, "\n");
    va_end(args);
    fflush(stdout);
    if (g_hProcess)
        TerminateProcess(g_hProcess, 3);
    ExitProcess(1);
}

void Ok(const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    fprintf(stdout, "  ok: ");
    vfprintf(stdout, fmt, args);
    fprintf(stdout, "\n");
    va_end(args);
    fflush(stdout);
}

std::string ClassOf(HWND hwnd)
{
    char buf[256] = "";
    GetClassNameA(hwnd, buf, sizeof buf);
    return buf;
}

std::string TitleOf(HWND hwnd)
{
    char buf[1024] = "";
    GetWindowTextA(hwnd, buf, sizeof buf);
    return buf;
}

BOOL CALLBACK CollectProgramWindow(HWND hwnd, LPARAM lp)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid == g_pid && IsWindowVisible(hwnd))
        reinterpret_cast<std::vector<HWND> *>(lp)->push_back(hwnd);
    return TRUE;
}

/* The program's visible top-level windows. */
std::vector<HWND> ProgramWindows()
{
    std::vector<HWND> found;
    EnumWindows(CollectProgramWindow, (LPARAM)&found);
    return found;
}

/* The program's visible top-level window of class cls (and title, when given); NULL if none. */
HWND FindProgramWindow(const char *cls, const char *title)
{
    for (HWND hwnd : ProgramWindows())
        if (ClassOf(hwnd) == cls && (!title || TitleOf(hwnd) == title))
            return hwnd;
    return NULL;
}

/* A message box of the program, if one is open: a dialog with one of the program's message
 * box captions (its text is in static 0xFFFF). */
HWND FindMessageBox()
{
    static const char *const kCaptions[] = {kProgramTitle, "TARVO Data Error", "Quorvalin Aborting",
                                            "Invalid Value"};
    for (HWND hwnd : ProgramWindows()) {
        if (ClassOf(hwnd) != "#32770")
            continue;
        for (const char *caption : kCaptions)
            if (TitleOf(hwnd) == caption)
                return hwnd;
    }
    return NULL;
}

void FailOnMessageBox()
{
    HWND box = FindMessageBox();
    if (!box)
        return;
    char text[2048] = "";
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    Fail("the program showed a message box \"%s\": %s", TitleOf(box).c_str(), text);
}

/* Waits up to ms for a window of class cls (and title); fails naming what, else returns it. */
HWND WaitWindow(const char *cls, const char *title, DWORD ms, const char *what)
{
    for (DWORD waited = 0;; waited += 100) {
        if (HWND hwnd = FindProgramWindow(cls, title))
            return hwnd;
        FailOnMessageBox();
        if (WaitForSingleObject(g_hProcess, 0) == WAIT_OBJECT_0)
            Fail("the program ended while waiting for %s", what);
        if (waited >= ms)
            Fail("%s did not appear", what);
        Sleep(100);
    }
}

/* Waits until the main window's title is title. */
void WaitTitle(HWND main, const std::string &title)
{
    for (int i = 0; i < 300 && TitleOf(main) != title; i++) {
        FailOnMessageBox();
        Sleep(100);
    }
    if (TitleOf(main) != title)
        Fail("the main window is titled \"%s\", not \"%s\"", TitleOf(main).c_str(), title.c_str());
}

/* Waits until dialog dlg is gone. */
void WaitGone(HWND dlg, const char *what)
{
    for (int i = 0; i < 300 && IsWindow(dlg) && IsWindowVisible(dlg); i++)
        Sleep(100);
    if (IsWindow(dlg) && IsWindowVisible(dlg))
        Fail("%s did not close", what);
}

/* Answers the open or save dialog titled dlgTitle with path, as typing the name into its
 * file name box and pressing OK would. */
void AnswerFileDialog(const char *dlgTitle, const std::string &path)
{
    HWND dlg = WaitWindow("#32770", dlgTitle, 30000, dlgTitle);
    /* the file name box: the Explorer-style dialog's combo box, or the older edit box */
    HWND name = GetDlgItem(dlg, 0x47C);
    if (!name)
        name = GetDlgItem(dlg, 0x480);
    if (!name)
        Fail("the %s dialog has no file name box", dlgTitle);
    SendMessageA(name, WM_SETTEXT, 0, (LPARAM)path.c_str());
    PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dlg, IDOK));
    WaitGone(dlg, dlgTitle);
}

std::string JoinFolder(const std::string &folder, const std::string &name)
{
    if (!folder.empty() && folder.back() != '\\')
        return folder + "\\" + name;
    return folder + name;
}

/* Builds the exchange deck on the card list and in the notes, then File > Save As. */
void SaveExchangeDeck(HWND main, HWND deckInfo, const std::string &folder, const std::string &name)
{
    for (const ExchangeKey &k : kExchangeKeys)
        SendExchangeStep(k, [main](UINT msg, WPARAM wp, LPARAM lp) { SendMessageA(main, msg, wp, lp); });
    HWND notes = GetDlgItem(deckInfo, IDC_DECKINFO_NOTES);
    if (!notes)
        Fail("the Deck Information window has no notes box");
    SendMessageA(notes, WM_SETTEXT, 0, (LPARAM)kExchangeNotes);
    PostMessageA(main, WM_COMMAND, MAKEWPARAM(IDM_FILE_SAVEAS, 0), 0);
    AnswerFileDialog("Save As", JoinFolder(folder, name));
    WaitTitle(main, std::string(kProgramTitle) + " - " + name);
    Ok("the deck was saved as \"%s\"", name.c_str());
}

/* File > Open of a deck, then File > Save As under another name. */
void OpenAndSaveAgain(HWND main, const std::string &folder, const std::string &name, const std::string &again)
{
    PostMessageA(main, WM_COMMAND, MAKEWPARAM(IDM_FILE_OPEN, 0), 0);
    AnswerFileDialog("Open", JoinFolder(folder, name));
    WaitTitle(main, std::string(kProgramTitle) + " - " + name);
    Ok("the deck \"%s\" was opened", name.c_str());
    PostMessageA(main, WM_COMMAND, MAKEWPARAM(IDM_FILE_SAVEAS, 0), 0);
    AnswerFileDialog("Save As", JoinFolder(folder, again));
    WaitTitle(main, std::string(kProgramTitle) + " - " + again);
    Ok("and saved again as \"%s\"", again.c_str());
}

/* Help > Contents and Help > Rules: each opens a help window titled by its file, with the
 * text and a contents list; choosing Contents again brings the same window back rather
 * than a second one.  The windows are closed again. */
void CheckHelpWindows(HWND main)
{
    struct HelpCase {
        int command;
        const char *title;
    };
    const HelpCase cases[] = {{IDM_HELP_CONTENTS, "Quorvalin 3.5 User Manual - Help"},
                              {IDM_HELP_RULES, "TARVO Rules: Reading Decks and Cards - Help"}};
    std::vector<HWND> windows;
    for (const HelpCase &c : cases) {
        PostMessageA(main, WM_COMMAND, MAKEWPARAM(c.command, 0), 0);
        HWND help = WaitWindow("Quorvalin Help", c.title, 30000, c.title);
        HWND list = FindWindowExA(help, NULL, "ListBox", NULL);
        HWND text = FindWindowExA(help, NULL, "Edit", NULL);
        /* the window shows its file once it is up; the text of another program's control
         * is asked for by message (GetWindowText gives only captions across programs) */
        for (int i = 0; i < 100 && text && SendMessageA(text, WM_GETTEXTLENGTH, 0, 0) < 1000; i++)
            Sleep(100);
        if (!list || SendMessageA(list, LB_GETCOUNT, 0, 0) < 3)
            Fail("the help window \"%s\" has no contents list", c.title);
        if (!text || SendMessageA(text, WM_GETTEXTLENGTH, 0, 0) < 1000)
            Fail("the help window \"%s\" shows no text", c.title);
        windows.push_back(help);
    }
    PostMessageA(main, WM_COMMAND, MAKEWPARAM(IDM_HELP_CONTENTS, 0), 0);
    Sleep(1000);
    int n = 0;
    for (HWND hwnd : ProgramWindows())
        n += ClassOf(hwnd) == "Quorvalin Help";
    if (n != 2)
        Fail("%d help windows are open, not 2", n);
    for (HWND help : windows)
        PostMessageA(help, WM_CLOSE, 0, 0);
    for (HWND help : windows)
        WaitGone(help, "a help window");
    SetForegroundWindow(main);
    Ok("the two help windows opened with their text and contents, and closed");
}

/* File > Exit as from the keyboard: Alt+F opens the File menu, X chooses E&xit. */
void ExitThroughMenu(HWND main)
{
    PostMessageA(main, WM_SYSCOMMAND, SC_KEYMENU, 'f');
    Sleep(500);
    PostMessageA(main, WM_KEYDOWN, 'X', 1);
    PostMessageA(main, WM_CHAR, 'x', 1);
    PostMessageA(main, WM_KEYUP, 'X', 0xC0000001);
    for (int i = 0; i < 300; i++) {
        if (WaitForSingleObject(g_hProcess, 100) == WAIT_OBJECT_0)
            break;
        FailOnMessageBox();
    }
    if (WaitForSingleObject(g_hProcess, 0) != WAIT_OBJECT_0)
        Fail("File > Exit did not end the program");
    DWORD code = 1;
    GetExitCodeProcess(g_hProcess, &code);
    if (code != 0)
        Fail("the program ended with status %lu", (unsigned long)code);
    Ok("File > Exit ended the program (status 0)");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: qvwincheck <quorvalin.exe> <data folder> [--wait-file F] [--help-windows] [--save NAME] "
                        "[--open NAME --save-again NAME]\n");
        return 2;
    }
    std::string program = argv[1], folder = argv[2], waitFile, save, open, again;
    bool help = false;
    for (int i = 3; i < argc; i += 2) {
        std::string opt = argv[i];
        if (opt == "--help-windows") {
            help = true;
            i--;
            continue;
        }
        if (i + 1 >= argc)
            Fail("%s needs a value", opt.c_str());
        if (opt == "--wait-file")
            waitFile = argv[i + 1];
        else if (opt == "--save")
            save = argv[i + 1];
        else if (opt == "--open")
            open = argv[i + 1];
        else if (opt == "--save-again")
            again = argv[i + 1];
        else
            Fail("unknown option %s", opt.c_str());
    }
    if (open.empty() != again.empty())
        Fail("--open and --save-again go together");
    /* The program's strings are Windows-1252, and so are the names given here. */
    if (GetACP() != 1252)
        Fail("the ANSI code page is %u, not 1252", GetACP());

    STARTUPINFOA si;
    ZeroMemory(&si, sizeof si);
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    /* The program works on the data folder named on its command line (without it, it would
     * use the user's own data folder). */
    std::string cmd = "\"";
    cmd += program;
    cmd += "\" --data \"";
    cmd += folder;
    cmd += "\"";
    if (!CreateProcessA(program.c_str(), &cmd[0], NULL, NULL, FALSE, 0, NULL, folder.c_str(), &si, &pi))
        Fail("cannot start %s (error %lu)", program.c_str(), (unsigned long)GetLastError());
    g_hProcess = pi.hProcess;
    g_pid = pi.dwProcessId;
    CloseHandle(pi.hThread);

    HWND main = WaitWindow(kProgramTitle, NULL, 600000, "the main window");
    HWND info = WaitWindow("Card Information", NULL, 30000, "the Card Information window");
    HWND deck = WaitWindow("#32770", "Deck Detail", 30000, "the Deck Information window");
    WaitTitle(main, std::string(kProgramTitle) + " - (untitled)");
    if (TitleOf(info) != "Card Information")
        Fail("the Card Information window is titled \"%s\"", TitleOf(info).c_str());
    Ok("windows: \"%s\", \"%s\", \"%s\"", TitleOf(main).c_str(), TitleOf(info).c_str(), TitleOf(deck).c_str());
    fflush(stdout);

    if (!waitFile.empty()) {
        printf("windows open; waiting for %s\n", waitFile.c_str());
        fflush(stdout);
        int i = 0;
        for (; i < 600 && GetFileAttributesA(waitFile.c_str()) == INVALID_FILE_ATTRIBUTES; i++)
            Sleep(100);
        if (i == 600)
            Fail("%s did not appear", waitFile.c_str());
    }
    if (help)
        CheckHelpWindows(main);
    if (!save.empty())
        SaveExchangeDeck(main, deck, folder, save);
    if (!open.empty())
        OpenAndSaveAgain(main, folder, open, again);
    ExitThroughMenu(main);
    CloseHandle(g_hProcess);
    printf("wincheck passed\n");
    return 0;
}
