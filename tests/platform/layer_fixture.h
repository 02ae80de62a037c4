/* layer_fixture.h - shared pieces of the layer's tests: a hand-written resource module with
 * test dialogs, menus and accelerators, a window class that logs every message it gets,
 * and a fixture that resets the layer around each test. */
#ifndef QV_TESTS_PLATFORM_LAYER_FIXTURE_H
#define QV_TESTS_PLATFORM_LAYER_FIXTURE_H

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "resource_tables.h"
#include "testing.h"
#include "win32.h"

/* ids used by the test module */
enum {
    TDLG_FORM = 500,      /* edit, number edit, list box, check boxes, radios, OK/Cancel */
    TDLG_PLAIN = 501,     /* no font: system base units */
    TDLG_MODELESS = 502,  /* visible modeless dialog with a multi-line edit */
    TDLG_MOUSE = 503,     /* like TDLG_PLAIN, centred on the mouse pointer */
    TMENU_MAIN = 600,
    TMENU_POPUP = 601,
    TACCEL_MAIN = 700,
    ID_NAME = 1001, ID_COUNT = 1002, ID_LIST = 1003, ID_CHECK = 1004, ID_MANUAL = 1005,
    ID_RADIO1 = 1006, ID_RADIO2 = 1007, ID_RADIO3 = 1008, ID_DISABLED = 1009, ID_NOTES = 1010,
    CMD_OPEN = 40001, CMD_SAVE = 40002, CMD_BOLD = 40003, CMD_WIDE = 40004, CMD_FIND = 40005,
    CMD_NEXT = 40006, CMD_PREV = 40007, CMD_DEL = 40008, CMD_CHARX = 40009,
};

extern const RcModule qvTestModule;
inline HINSTANCE TestInst() { return (HINSTANCE)(const void *)&qvTestModule; }

struct LoggedMsg {
    HWND hwnd;
    UINT msg;
    WPARAM wp;
    LPARAM lp;
};
extern std::vector<LoggedMsg> g_log;
/* messages of interest only (no WM_GETTEXT noise etc.) */
std::vector<UINT> LoggedIds(HWND h = nullptr);
extern LRESULT g_createResult; /* what the logging class answers to WM_CREATE */

/* Registers "QvTestLog" (logs and defers to DefWindowProcA) once per test. */
void RegisterLogClass(UINT style = CS_HREDRAW | CS_VREDRAW);
HWND MakeLogWindow(DWORD style, HWND owner = nullptr, HMENU menu = nullptr, int x = 100, int y = 50, int cx = 400, int cy = 300);

class LayerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

#endif
