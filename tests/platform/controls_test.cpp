/* controls_test.cpp - list box, edit and button controls: their messages, their
 * notifications (only for what the user does, as Windows), text with CR LF, edit styles
 * and limits, and list box tab stops as the rows are painted. */
#include "layer_fixture.h"

static std::vector<std::pair<int, int>> g_notes; /* (id, code) */

static INT_PTR CALLBACK NoteProc(HWND, UINT m, WPARAM wp, LPARAM)
{
    if (m == WM_COMMAND)
        g_notes.push_back({LOWORD(wp), HIWORD(wp)});
    return m == WM_INITDIALOG ? FALSE : (m == WM_COMMAND);
}

class ControlTest : public LayerTest {
protected:
    HWND dlg = nullptr;
    void SetUp() override
    {
        LayerTest::SetUp();
        g_notes.clear();
        dlg = CreateDialogParamA(TestInst(), MAKEINTRESOURCEA(TDLG_FORM), nullptr, NoteProc, 0);
        ASSERT_NE(dlg, nullptr);
        g_notes.clear();
    }
    HWND Item(int id) { return GetDlgItem(dlg, id); }
    LRESULT Lb(UINT m, WPARAM wp = 0, LPARAM lp = 0) { return SendMessageA(Item(ID_LIST), m, wp, lp); }
    int Count(int id, int code)
    {
        int n = 0;
        for (auto &p : g_notes)
            n += p.first == id && p.second == code;
        return n;
    }
};

TEST_F(ControlTest, ListBoxStringsDataAndSearch)
{
    EXPECT_EQ(Lb(LB_ADDSTRING, 0, (LPARAM) "Lurn"), 0);
    EXPECT_EQ(Lb(LB_ADDSTRING, 0, (LPARAM) "Lena\t3"), 1);
    EXPECT_EQ(Lb(LB_INSERTSTRING, 0, (LPARAM) "Dov"), 0);
    EXPECT_EQ(Lb(LB_INSERTSTRING, (WPARAM)-1, (LPARAM) "Chalo"), 3);
    EXPECT_EQ(Lb(LB_INSERTSTRING, 9, (LPARAM) "x"), LB_ERR);
    EXPECT_EQ(Lb(LB_GETCOUNT), 4);
    char buf[32];
    EXPECT_EQ(Lb(LB_GETTEXT, 2, (LPARAM)buf), 6);
    EXPECT_STREQ(buf, "Lena\t3");
    EXPECT_EQ(Lb(LB_GETTEXTLEN, 1), 4);
    EXPECT_EQ(Lb(LB_GETTEXT, 4, (LPARAM)buf), LB_ERR);
    EXPECT_EQ(Lb(LB_SETITEMDATA, 1, 991), 0);
    EXPECT_EQ(Lb(LB_GETITEMDATA, 1), 991);
    EXPECT_EQ(Lb(LB_GETITEMDATA, 0), 0);
    EXPECT_EQ(Lb(LB_FINDSTRING, (WPARAM)-1, (LPARAM) "le"), 2) << "prefix, without case";
    EXPECT_EQ(Lb(LB_FINDSTRING, 2, (LPARAM) "l"), 1) << "starts after the given index and wraps";
    EXPECT_EQ(Lb(LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM) "lurn"), 1);
    EXPECT_EQ(Lb(LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM) "Lu"), LB_ERR);
    EXPECT_EQ(Lb(LB_DELETESTRING, 0), 3);
    EXPECT_EQ(Lb(LB_DELETESTRING, 7), LB_ERR);
    EXPECT_EQ(Lb(LB_GETITEMDATA, 0), 991) << "data follows its row";
    Lb(LB_RESETCONTENT);
    EXPECT_EQ(Lb(LB_GETCOUNT), 0);
    /* card names with Windows-1252 letters come back byte for byte */
    Lb(LB_ADDSTRING, 0, (LPARAM) "Tal-Ven\xB7s \xD7 2");
    Lb(LB_GETTEXT, 0, (LPARAM)buf);
    EXPECT_STREQ(buf, "Tal-Ven\xB7s \xD7 2");
}

TEST_F(ControlTest, ListBoxSelectionNotifiesOnlyForTheUser)
{
    for (const char *s : {"a", "b", "c", "d"})
        Lb(LB_ADDSTRING, 0, (LPARAM)s);
    EXPECT_EQ(Lb(LB_GETCURSEL), LB_ERR);
    EXPECT_EQ(Lb(LB_SETCURSEL, 2), 2);
    EXPECT_EQ(Lb(LB_GETCURSEL), 2);
    EXPECT_EQ(Count(ID_LIST, LBN_SELCHANGE), 0) << "LB_SETCURSEL does not notify";
    /* a key from the user moves the selection and notifies */
    SendMessageA(Item(ID_LIST), WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(Lb(LB_GETCURSEL), 3);
    EXPECT_EQ(Count(ID_LIST, LBN_SELCHANGE), 1);
    EXPECT_EQ(Lb(LB_SETCURSEL, (WPARAM)-1), LB_ERR);
    EXPECT_EQ(Lb(LB_GETCURSEL), LB_ERR);
    EXPECT_EQ(Lb(LB_GETSELCOUNT), LB_ERR) << "single-selection lists have no selection count";
    EXPECT_EQ(Lb(LB_SETSEL, TRUE, 1), LB_ERR);
}

TEST_F(ControlTest, MultipleSelectionList)
{
    HWND lb = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_MULTIPLESEL | LBS_SORT, 0, 0, 100, 100, dlg,
                              (HMENU)77, TestInst(), nullptr);
    ASSERT_NE(lb, nullptr);
    for (const char *s : {"delta", "Alpha", "charlie", "bravo"})
        SendMessageA(lb, LB_ADDSTRING, 0, (LPARAM)s);
    char buf[16];
    const char *sorted[] = {"Alpha", "bravo", "charlie", "delta"};
    for (int i = 0; i < 4; i++) {
        SendMessageA(lb, LB_GETTEXT, i, (LPARAM)buf);
        EXPECT_STREQ(buf, sorted[i]) << "LBS_SORT sorts without case";
    }
    SendMessageA(lb, LB_SETSEL, TRUE, 1);
    SendMessageA(lb, LB_SETSEL, TRUE, 3);
    EXPECT_EQ(SendMessageA(lb, LB_GETSELCOUNT, 0, 0), 2);
    int items[4] = {-1, -1, -1, -1};
    EXPECT_EQ(SendMessageA(lb, LB_GETSELITEMS, 4, (LPARAM)items), 2);
    EXPECT_EQ(items[0], 1);
    EXPECT_EQ(items[1], 3);
    EXPECT_GT(SendMessageA(lb, LB_GETSEL, 3, 0), 0);
    EXPECT_EQ(SendMessageA(lb, LB_GETSEL, 0, 0), 0);
    SendMessageA(lb, LB_SETSEL, FALSE, (LPARAM)-1);
    EXPECT_EQ(SendMessageA(lb, LB_GETSELCOUNT, 0, 0), 0);
    SendMessageA(lb, LB_SETSEL, TRUE, (LPARAM)-1);
    EXPECT_EQ(SendMessageA(lb, LB_GETSELCOUNT, 0, 0), 4);
    EXPECT_EQ(SendMessageA(lb, LB_SETCURSEL, 0, 0), LB_ERR);
}

TEST_F(ControlTest, ListBoxTopIndexAndRedraw)
{
    char row[16];
    for (int i = 0; i < 60; i++) {
        snprintf(row, sizeof row, "row %d", i);
        Lb(LB_ADDSTRING, 0, (LPARAM)row);
    }
    EXPECT_EQ(Lb(LB_GETTOPINDEX), 0);
    Lb(WM_SETREDRAW, FALSE);
    EXPECT_EQ(Lb(LB_SETTOPINDEX, 20), 0);
    Lb(WM_SETREDRAW, TRUE);
    EXPECT_EQ(Lb(LB_GETTOPINDEX), 20);
    EXPECT_EQ(Lb(LB_SETTOPINDEX, 99), LB_ERR);
    /* emptying and refilling, as a statistics view does, keeps a top index that is restored */
    Lb(WM_SETREDRAW, FALSE);
    Lb(LB_RESETCONTENT);
    for (int i = 0; i < 60; i++)
        Lb(LB_ADDSTRING, 0, (LPARAM) "x");
    Lb(LB_SETTOPINDEX, 20);
    Lb(WM_SETREDRAW, TRUE);
    EXPECT_EQ(Lb(LB_GETTOPINDEX), 20);
}

/* The x positions at which a row's runs were drawn, relative to the first run. */
static std::vector<int> RunOffsets(HWND lb, const std::string &first)
{
    QvStartDrawRecord();
    QvPaintNow(lb, nullptr);
    QvStopDrawRecord();
    std::vector<int> xs;
    int x0 = 0;
    bool in = false;
    for (const QvDrawOp &op : QvDrawRecord()) {
        if (op.kind != QV_DRAW_TEXT || op.hwnd != lb)
            continue;
        if (op.text == first) {
            in = true;
            x0 = op.x;
            xs.clear();
        }
        if (in)
            xs.push_back(op.x - x0);
        if (in && xs.size() == 3)
            break;
    }
    return xs;
}

TEST_F(ControlTest, ListBoxTabStopsDefaultEvery32DialogUnits)
{
    /* the list box uses the dialog's font: 6-pixel average width, so 32 units = 48 px */
    Lb(LB_ADDSTRING, 0, (LPARAM) "ab\tcd\t\tef");
    std::vector<int> xs = RunOffsets(Item(ID_LIST), "ab");
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_EQ(xs[1], 48);
    EXPECT_EQ(xs[2], 144);
    INT one = 16; /* every 16 units = 24 px */
    EXPECT_TRUE(Lb(LB_SETTABSTOPS, 1, (LPARAM)&one));
    xs = RunOffsets(Item(ID_LIST), "ab");
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_EQ(xs[1], 24);
    EXPECT_EQ(xs[2], 72);
    INT stops[2] = {40, 100}; /* 60 px and 150 px; tabs past the last stop are dropped */
    Lb(LB_SETTABSTOPS, 2, (LPARAM)stops);
    xs = RunOffsets(Item(ID_LIST), "ab");
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_EQ(xs[1], 60);
    EXPECT_EQ(xs[2], 150);
    Lb(LB_SETTABSTOPS, 0, 0);
    xs = RunOffsets(Item(ID_LIST), "ab");
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_EQ(xs[1], 48) << "no stops: back to the default";
}

TEST_F(ControlTest, EditTypingObeysStylesAndLimit)
{
    HWND name = Item(ID_NAME), count = Item(ID_COUNT);
    char buf[64];
    for (char c : std::string("4a2"))
        SendMessageA(count, WM_CHAR, (unsigned char)c, 1);
    GetWindowTextA(count, buf, sizeof buf);
    EXPECT_STREQ(buf, "42") << "ES_NUMBER refuses letters";
    HWND upper = CreateWindowExA(0, "EDIT", "", WS_CHILD | ES_UPPERCASE, 0, 0, 50, 20, dlg, (HMENU)90, nullptr, nullptr);
    for (char c : std::string("ab\xE9"))
        SendMessageA(upper, WM_CHAR, (unsigned char)c, 1);
    GetWindowTextA(upper, buf, sizeof buf);
    EXPECT_STREQ(buf, "AB\xC9");
    SendMessageA(name, EM_LIMITTEXT, 3, 0);
    g_notes.clear();
    for (char c : std::string("abcd"))
        SendMessageA(name, WM_CHAR, (unsigned char)c, 1);
    GetWindowTextA(name, buf, sizeof buf);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(Count(ID_NAME, EN_MAXTEXT), 1);
    EXPECT_EQ(Count(ID_NAME, EN_CHANGE), 3);
    EXPECT_EQ(SendMessageA(name, EM_GETLIMITTEXT, 0, 0), 3);
    SetWindowTextA(name, "longer than the limit");
    GetWindowTextA(name, buf, sizeof buf);
    EXPECT_STREQ(buf, "longer than the limit") << "the limit is for typing, not WM_SETTEXT";
    SendMessageA(name, EM_SETSEL, 0, -1);
    SendMessageA(name, WM_CHAR, 8, 1);
    EXPECT_EQ(GetWindowTextLengthA(name), 0) << "backspace deletes the selection";
    SendMessageA(name, EM_SETREADONLY, TRUE, 0);
    SendMessageA(name, WM_CHAR, 'z', 1);
    EXPECT_EQ(GetWindowTextLengthA(name), 0);
}

TEST_F(ControlTest, EditChangeNotificationsFollowWindowsRules)
{
    HWND single = Item(ID_NAME);
    HWND multi = CreateWindowExA(0, "EDIT", "", WS_CHILD | ES_MULTILINE, 0, 0, 80, 40, dlg, (HMENU)91, nullptr, nullptr);
    g_notes.clear();
    SetWindowTextA(single, "x");
    EXPECT_EQ(Count(ID_NAME, EN_CHANGE), 1) << "single-line: WM_SETTEXT notifies";
    SetWindowTextA(multi, "x");
    EXPECT_EQ(Count(91, EN_CHANGE), 0) << "multi-line: WM_SETTEXT does not";
    SendMessageA(multi, EM_REPLACESEL, 0, (LPARAM) "y");
    EXPECT_EQ(Count(91, EN_CHANGE), 1);
    EXPECT_EQ(SendMessageA(single, EM_GETMODIFY, 0, 0), 0);
    SendMessageA(single, WM_CHAR, 'q', 1);
    EXPECT_NE(SendMessageA(single, EM_GETMODIFY, 0, 0), 0) << "typing sets the modified flag";
}

TEST_F(ControlTest, MultiLineEditUsesCrLfAndCountsItAsTwo)
{
    HWND e = CreateWindowExA(0, "EDIT", "", WS_CHILD | ES_MULTILINE | ES_WANTRETURN, 0, 0, 80, 40, dlg, (HMENU)92, nullptr, nullptr);
    SetWindowTextA(e, "one\r\ntwo\r\nthree");
    char buf[64];
    GetWindowTextA(e, buf, sizeof buf);
    EXPECT_STREQ(buf, "one\r\ntwo\r\nthree");
    EXPECT_EQ(GetWindowTextLengthA(e), 15);
    EXPECT_EQ(SendMessageA(e, EM_GETLINECOUNT, 0, 0), 3);
    SendMessageA(e, EM_SETSEL, 5, 8); /* "two" */
    DWORD s = 0, en = 0;
    SendMessageA(e, EM_GETSEL, (WPARAM)&s, (LPARAM)&en);
    EXPECT_EQ(s, 5u);
    EXPECT_EQ(en, 8u);
    SendMessageA(e, EM_REPLACESEL, 0, (LPARAM) "2\r\n2b");
    GetWindowTextA(e, buf, sizeof buf);
    EXPECT_STREQ(buf, "one\r\n2\r\n2b\r\nthree");
    SendMessageA(e, EM_SETSEL, 0, 0);
    SendMessageA(e, WM_CHAR, '\r', 1);
    GetWindowTextA(e, buf, sizeof buf);
    EXPECT_STREQ(buf, "\r\none\r\n2\r\n2b\r\nthree") << "Enter types a line break";
    /* long notes stay whole */
    std::string big(100000, 'n');
    SetWindowTextA(e, big.c_str());
    EXPECT_EQ(GetWindowTextLengthA(e), 100000);
}

TEST_F(ControlTest, ButtonsCheckAndNotify)
{
    HWND aut = Item(ID_CHECK), man = Item(ID_MANUAL);
    SendMessageA(aut, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(aut, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(Count(ID_CHECK, BN_CLICKED), 1);
    SendMessageA(man, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(man, BM_GETCHECK, 0, 0), BST_UNCHECKED) << "a manual box waits for the program";
    EXPECT_EQ(Count(ID_MANUAL, BN_CLICKED), 1);
    g_notes.clear();
    CheckDlgButton(dlg, ID_MANUAL, BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dlg, ID_MANUAL), (UINT)BST_CHECKED);
    EXPECT_TRUE(g_notes.empty()) << "BM_SETCHECK does not notify";
    SendMessageA(Item(ID_RADIO2), BM_CLICK, 0, 0);
    SendMessageA(Item(ID_RADIO3), BM_CLICK, 0, 0);
    EXPECT_EQ(IsDlgButtonChecked(dlg, ID_RADIO2), (UINT)BST_UNCHECKED) << "automatic radios uncheck their group";
    EXPECT_EQ(IsDlgButtonChecked(dlg, ID_RADIO3), (UINT)BST_CHECKED);
    SendMessageA(Item(ID_DISABLED), BM_CLICK, 0, 0);
    EXPECT_EQ(Count(ID_DISABLED, BN_CLICKED), 0) << "a disabled button does nothing";
    EnableWindow(Item(ID_DISABLED), TRUE);
    SendMessageA(Item(ID_DISABLED), WM_KEYDOWN, VK_SPACE, 1);
    EXPECT_EQ(Count(ID_DISABLED, BN_CLICKED), 1) << "space presses a focused button";
}
