/* dialogs_test.cpp - dialogs from templates: dialog units, WM_INITDIALOG and first focus,
 * the modal loop ended through the dialog hook, keyboard navigation (Tab, Enter, Escape,
 * arrows in a radio group), the DWLP_MSGRESULT rule, modeless dialogs, message boxes and
 * the dialog item helpers. */
#include <QCursor>
#include <algorithm>
#include "layer_fixture.h"

struct DlgTrace {
    std::vector<std::pair<UINT, WPARAM>> msgs;
    HWND initFocusParam = nullptr;
    INT_PTR initReturn = TRUE;
    std::string nameOnOk;
    LONG_PTR userResult = 0;
};
static DlgTrace g_dt;

static INT_PTR CALLBACK FormProc(HWND h, UINT m, WPARAM wp, LPARAM lp)
{
    if (m == WM_INITDIALOG || m == WM_COMMAND)
        g_dt.msgs.push_back({m, wp});
    switch (m) {
    case WM_INITDIALOG:
        g_dt.initFocusParam = (HWND)wp;
        SetWindowLongPtrA(h, DWLP_USER, lp);
        return g_dt.initReturn;
    case WM_COMMAND:
        if (LOWORD(wp) == IDOK) {
            char buf[64];
            GetDlgItemTextA(h, ID_NAME, buf, sizeof buf);
            g_dt.nameOnOk = buf;
            EndDialog(h, 77);
            return TRUE;
        }
        if (LOWORD(wp) == IDCANCEL) {
            EndDialog(h, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    case WM_USER:
        SetWindowLongPtrA(h, DWLP_MSGRESULT, g_dt.userResult);
        return TRUE;
    }
    return FALSE;
}

class DialogTest : public LayerTest {
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        g_dt = DlgTrace();
    }
};

TEST_F(DialogTest, DialogUnitsFollowTheDialogFont)
{
    HWND h = CreateDialogParamA(TestInst(), MAKEINTRESOURCEA(TDLG_FORM), nullptr, FormProc, 0);
    ASSERT_NE(h, nullptr);
    /* 8-point MS Shell Dlg at 96 dpi has base units 6 x 13, as on Windows */
    RECT r = {4, 8, 8, 16};
    ASSERT_TRUE(MapDialogRect(h, &r));
    EXPECT_EQ(r.left, 6);
    EXPECT_EQ(r.top, 13);
    EXPECT_EQ(r.right, 12);
    EXPECT_EQ(r.bottom, 26);
    /* the edit at (40, 4) size 80 x 12 dialog units */
    RECT er;
    GetWindowRect(GetDlgItem(h, ID_NAME), &er);
    POINT o = {0, 0};
    ClientToScreen(h, &o);
    EXPECT_EQ(er.left - o.x, 60);
    EXPECT_EQ(er.top - o.y, 7);  /* 4 * 13 / 8 = 6.5 rounds to 7 */
    EXPECT_EQ(er.right - er.left, 120);
    EXPECT_EQ(er.bottom - er.top, 20);
    /* the template size is the client area */
    RECT cr;
    GetClientRect(h, &cr);
    EXPECT_EQ(cr.right, 190 * 6 / 4);
    EXPECT_EQ(cr.bottom, 195); /* 120 * 13 / 8 */
    /* a dialog without a font uses the system font's 8 x 16 */
    HWND p = CreateDialogParamA(TestInst(), "plain", nullptr, FormProc, 0);
    ASSERT_NE(p, nullptr) << "templates are found by name too, without case";
    RECT pr = {4, 8, 0, 0};
    MapDialogRect(p, &pr);
    EXPECT_EQ(pr.left, 8);
    EXPECT_EQ(pr.top, 16);
    EXPECT_EQ(CreateDialogParamA(TestInst(), MAKEINTRESOURCEA(4242), nullptr, FormProc, 0), nullptr);
}

/* Where a dialog opens: DS_CENTER on the screen, DS_CENTERMOUSE on the mouse pointer but
 * never sticking out of the screen. */
TEST_F(DialogTest, CentredDialogsOpenOnTheScreenOrOnTheMousePointer)
{
    QvSetScreenSize(1024, 768);
    auto rectOf = [](HWND h) {
        RECT r = {0, 0, 0, 0};
        GetWindowRect(h, &r);
        return r;
    };
    HWND c = CreateDialogParamA(TestInst(), MAKEINTRESOURCEA(TDLG_PLAIN), nullptr, FormProc, 0);
    ASSERT_NE(c, nullptr);
    RECT r = rectOf(c);
    EXPECT_EQ(r.left, (1024 - (r.right - r.left)) / 2);
    EXPECT_EQ(r.top, (768 - (r.bottom - r.top)) / 2);

    struct { int mx, my; } cases[] = {{300, 200}, {2, 3}, {1020, 760}};
    for (auto &k : cases) {
        QCursor::setPos(k.mx, k.my);
        POINT pt;
        GetCursorPos(&pt);
        ASSERT_EQ(pt.x, k.mx) << "the platform keeps the pointer where it was put";
        HWND m = CreateDialogParamA(TestInst(), MAKEINTRESOURCEA(TDLG_MOUSE), nullptr, FormProc, 0);
        ASSERT_NE(m, nullptr);
        r = rectOf(m);
        int w = r.right - r.left, h = r.bottom - r.top;
        EXPECT_EQ(r.left, std::max(0, std::min(k.mx - w / 2, 1024 - w))) << k.mx;
        EXPECT_EQ(r.top, std::max(0, std::min(k.my - h / 2, 768 - h))) << k.my;
        DestroyWindow(m);
    }
    QvSetScreenSize(0, 0);
}

TEST_F(DialogTest, InitDialogGetsFirstTabStopAndTrueFocusesIt)
{
    HWND h = CreateDialogParamA(TestInst(), MAKEINTRESOURCEA(TDLG_FORM), nullptr, FormProc, 1234);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(g_dt.initFocusParam, GetDlgItem(h, ID_NAME));
    EXPECT_EQ(GetFocus(), GetDlgItem(h, ID_NAME));
    EXPECT_EQ(GetWindowLongPtrA(h, DWLP_USER), 1234) << "lParam of WM_INITDIALOG is the init parameter";
    DestroyWindow(h);
    g_dt.initReturn = FALSE;
    SetFocus(nullptr);
    h = CreateDialogParamA(TestInst(), MAKEINTRESOURCEA(TDLG_FORM), nullptr, FormProc, 0);
    EXPECT_EQ(GetFocus(), nullptr) << "FALSE from WM_INITDIALOG leaves the focus alone";
}

TEST_F(DialogTest, ModalLoopEndsWithEndDialogFromTheHook)
{
    HWND owner = MakeLogWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND seen = nullptr;
    int seenId = 0;
    QvSetDialogHook([&](HWND d, int id) {
        seen = d;
        seenId = id;
        EXPECT_FALSE(IsWindowEnabled(owner)) << "the owner is disabled while the dialog runs";
        SetDlgItemTextA(d, ID_NAME, "Grav\xB7ity");
        SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(d, IDOK));
    });
    INT_PTR r = DialogBoxParamA(TestInst(), MAKEINTRESOURCEA(TDLG_FORM), owner, FormProc, 0);
    EXPECT_EQ(r, 77);
    EXPECT_EQ(seenId, TDLG_FORM);
    EXPECT_EQ(g_dt.nameOnOk, "Grav\xB7ity");
    EXPECT_FALSE(IsWindow(seen)) << "the dialog is destroyed when the loop ends";
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogTest, ModalDialogLeftOpenByTheHookEndsWithCancel)
{
    QvSetDialogHook([](HWND, int) {});
    EXPECT_EQ(DialogBoxParamA(TestInst(), MAKEINTRESOURCEA(TDLG_FORM), nullptr, FormProc, 0), IDCANCEL);
    EXPECT_EQ(DialogBoxParamA(TestInst(), MAKEINTRESOURCEA(4242), nullptr, FormProc, 0), -1);
}

TEST_F(DialogTest, HookCanDriveTheDialogThroughPostedKeys)
{
    /* keys posted by the hook run through the modal loop's IsDialogMessageA */
    QvSetDialogHook([](HWND d, int) {
        HWND edit = GetDlgItem(d, ID_NAME);
        for (const char *p = "Hi"; *p; p++)
            PostMessageA(edit, WM_CHAR, (unsigned char)*p, 1);
        PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 1);
    });
    EXPECT_EQ(DialogBoxParamA(TestInst(), MAKEINTRESOURCEA(TDLG_FORM), nullptr, FormProc, 0), 77);
    EXPECT_EQ(g_dt.nameOnOk, "Hi");
}

static void Key(HWND target, int vk, HWND dlg)
{
    MSG m = {target, WM_KEYDOWN, (WPARAM)vk, 1, 0, {0, 0}};
    EXPECT_TRUE(IsDialogMessageA(dlg, &m));
}

TEST_F(DialogTest, TabEnterEscapeAndArrowsNavigate)
{
    HWND d = CreateDialogParamA(TestInst(), MAKEINTRESOURCEA(TDLG_FORM), nullptr, FormProc, 0);
    ASSERT_EQ(GetFocus(), GetDlgItem(d, ID_NAME));
    /* tab order: name, count, list, auto, manual, radio1, (disabled skipped), OK, Cancel */
    int order[] = {ID_COUNT, ID_LIST, ID_CHECK, ID_MANUAL, ID_RADIO1, IDOK, IDCANCEL, ID_NAME};
    for (int id : order) {
        Key(GetFocus(), VK_TAB, d);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), id);
    }
    QvSetKeysDown({VK_SHIFT});
    Key(GetFocus(), VK_TAB, d);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDCANCEL) << "Shift+Tab goes back";
    QvSetKeysDown({});
    /* arrows in the radio group move and check (automatic radio buttons) */
    SetFocus(GetDlgItem(d, ID_RADIO1));
    Key(GetFocus(), VK_DOWN, d);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), ID_RADIO2);
    EXPECT_EQ(IsDlgButtonChecked(d, ID_RADIO2), (UINT)BST_CHECKED);
    Key(GetFocus(), VK_DOWN, d);
    Key(GetFocus(), VK_DOWN, d);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), ID_RADIO1) << "the group wraps; the disabled button starts a new group";
    EXPECT_EQ(IsDlgButtonChecked(d, ID_RADIO1), (UINT)BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(d, ID_RADIO2), (UINT)BST_UNCHECKED);
    /* Escape sends IDCANCEL; Enter in the edit presses the default button */
    g_dt.msgs.clear();
    Key(GetDlgItem(d, ID_NAME), VK_ESCAPE, d);
    ASSERT_FALSE(g_dt.msgs.empty());
    EXPECT_EQ(g_dt.msgs.back().second, MAKEWPARAM(IDCANCEL, BN_CLICKED));
    /* Enter on a focused push button presses that button */
    SetFocus(GetDlgItem(d, IDCANCEL));
    g_dt.msgs.clear();
    Key(GetFocus(), VK_RETURN, d);
    EXPECT_EQ(g_dt.msgs.back().second, MAKEWPARAM(IDCANCEL, BN_CLICKED));
    SetFocus(GetDlgItem(d, ID_NAME));
    Key(GetFocus(), VK_RETURN, d);
    EXPECT_EQ(g_dt.msgs.back().second, MAKEWPARAM(IDOK, BN_CLICKED));
    /* messages of other windows are not the dialog's */
    HWND other = MakeLogWindow(WS_OVERLAPPEDWINDOW);
    MSG m = {other, WM_KEYDOWN, VK_TAB, 1, 0, {0, 0}};
    EXPECT_FALSE(IsDialogMessageA(d, &m));
}

TEST_F(DialogTest, MnemonicsFocusOrPressTheirControl)
{
    HWND d = CreateDialogParamA(TestInst(), MAKEINTRESOURCEA(TDLG_FORM), nullptr, FormProc, 0);
    HWND wide = CreateWindowExA(0, "BUTTON", "&Wide", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 0, 40, 12, d,
                                (HMENU)1200, nullptr, nullptr);
    SetFocus(GetDlgItem(d, ID_LIST));
    MSG alt = {GetFocus(), WM_SYSCHAR, 'N', 1 << 29, 0, {0, 0}};
    EXPECT_TRUE(IsDialogMessageA(d, &alt));
    EXPECT_EQ(GetFocus(), GetDlgItem(d, ID_NAME)) << "the label's letter focuses the edit after it";
    MSG w = {GetFocus(), WM_SYSCHAR, 'w', 1 << 29, 0, {0, 0}};
    IsDialogMessageA(d, &w);
    EXPECT_EQ(GetFocus(), wide);
    EXPECT_EQ(SendMessageA(wide, BM_GETCHECK, 0, 0), BST_CHECKED) << "a button's letter presses it";
    /* a plain letter typed into an edit is text, not a mnemonic */
    SetFocus(GetDlgItem(d, ID_NAME));
    MSG c = {GetFocus(), WM_CHAR, 'w', 1, 0, {0, 0}};
    IsDialogMessageA(d, &c);
    EXPECT_EQ(SendMessageA(wide, BM_GETCHECK, 0, 0), BST_CHECKED);
    char buf[8];
    GetDlgItemTextA(d, ID_NAME, buf, sizeof buf);
    EXPECT_STREQ(buf, "w");
}

TEST_F(DialogTest, MultiLineEditTakesEnterOnlyWithWantReturn)
{
    HWND d = CreateDialogParamA(TestInst(), MAKEINTRESOURCEA(TDLG_MODELESS), nullptr, FormProc, 0);
    ASSERT_TRUE(IsWindowVisible(d)) << "WS_VISIBLE in the template shows the dialog";
    HWND notes = GetDlgItem(d, ID_NOTES);
    SetFocus(notes);
    for (int vk : {(int)'A', (int)VK_RETURN, (int)'B'}) {
        MSG m = {notes, WM_KEYDOWN, (WPARAM)vk, 1, 0, {0, 0}};
        IsDialogMessageA(d, &m);
        MSG c;
        while (PeekMessageA(&c, nullptr, 0, 0, PM_REMOVE))
            IsDialogMessageA(d, &c);
    }
    char buf[32];
    GetWindowTextA(notes, buf, sizeof buf);
    EXPECT_STREQ(buf, "a\r\nb");
}

TEST_F(DialogTest, DialogProcedureResultRules)
{
    HWND d = CreateDialogParamA(TestInst(), MAKEINTRESOURCEA(TDLG_FORM), nullptr, FormProc, 0);
    g_dt.userResult = 555;
    EXPECT_EQ(SendMessageA(d, WM_USER, 0, 0), 555) << "TRUE: the result is DWLP_MSGRESULT";
    EXPECT_EQ(SendMessageA(d, WM_USER + 1, 0, 0), 0) << "FALSE: default handling";
    /* the close box of a dialog posts IDCANCEL to the dialog procedure */
    g_dt.msgs.clear();
    SendMessageA(d, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(d));
    QvPumpMessages();
    ASSERT_FALSE(g_dt.msgs.empty());
    EXPECT_EQ(LOWORD(g_dt.msgs.back().second), IDCANCEL);
}

TEST_F(DialogTest, ItemHelpers)
{
    HWND d = CreateDialogParamA(TestInst(), MAKEINTRESOURCEA(TDLG_FORM), nullptr, FormProc, 0);
    struct Case { const char *text; BOOL isSigned; BOOL ok; UINT value; } cases[] = {
        {"42", FALSE, TRUE, 42}, {" 7 ", FALSE, TRUE, 7}, {"-5", TRUE, TRUE, (UINT)-5}, {"-5", FALSE, FALSE, 0},
        {"", FALSE, FALSE, 0}, {"12x", FALSE, FALSE, 0}, {"4294967296", FALSE, FALSE, 0}, {"4294967295", FALSE, TRUE, 4294967295u},
        {"2147483648", TRUE, FALSE, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        SetDlgItemTextA(d, ID_NAME, c.text);
        BOOL ok = 99;
        EXPECT_EQ(GetDlgItemInt(d, ID_NAME, &ok, c.isSigned), c.value);
        EXPECT_EQ(ok, c.ok);
    }
    SetDlgItemInt(d, ID_NAME, (UINT)-12, TRUE);
    char buf[16];
    GetDlgItemTextA(d, ID_NAME, buf, sizeof buf);
    EXPECT_STREQ(buf, "-12");
    CheckRadioButton(d, ID_RADIO1, ID_RADIO3, ID_RADIO3);
    EXPECT_EQ(IsDlgButtonChecked(d, ID_RADIO3), (UINT)BST_CHECKED);
    CheckRadioButton(d, ID_RADIO1, ID_RADIO3, ID_RADIO1);
    EXPECT_EQ(IsDlgButtonChecked(d, ID_RADIO3), (UINT)BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(d, ID_RADIO1), (UINT)BST_CHECKED);
    EXPECT_EQ(SendDlgItemMessageA(d, ID_LIST, LB_ADDSTRING, 0, (LPARAM) "row"), 0);
    EXPECT_EQ(GetDlgItem(d, 31337), nullptr);
    EXPECT_EQ(GetDlgItemTextA(d, 31337, buf, sizeof buf), 0u);
    EXPECT_STREQ(buf, "");
}

TEST_F(DialogTest, MessageBoxesAnswerFromScriptThenDefaultButton)
{
    QvScriptMessageBoxAnswers({IDNO, IDCANCEL});
    EXPECT_EQ(MessageBoxA(nullptr, "Save current changes in a.deck?", "Quorvalin 3.5", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(MessageBoxA(nullptr, "b", "c", MB_YESNOCANCEL), IDCANCEL);
    struct Case { UINT type; int answer; } cases[] = {
        {MB_OK, IDOK}, {MB_OKCANCEL, IDOK}, {MB_YESNO, IDYES}, {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL}, {MB_RETRYCANCEL, IDRETRY}, {MB_ICONHAND, IDOK},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MessageBoxA(nullptr, "t", "c", c.type), c.answer) << c.type;
    const auto &log = QvMessageBoxLog();
    ASSERT_EQ(log.size(), 9u);
    EXPECT_EQ(log[0].text, "Save current changes in a.deck?");
    EXPECT_EQ(log[0].caption, "Quorvalin 3.5");
    EXPECT_EQ(log[0].type, (UINT)MB_YESNOCANCEL);
    QvClearMessageBoxLog();
    EXPECT_TRUE(QvMessageBoxLog().empty());
}
