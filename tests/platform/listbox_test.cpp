/* listbox_test.cpp - the list box as the user and the program meet it: the top index across
 * emptying, deleting and scrolling, selection by keys and mouse in each selection kind with
 * the notifications Windows sends, LBS_NOSEL lists that only scroll, the redraw switch,
 * and painting only the rows in view of a list of 100,000 rows. */
#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include "platform/qt/ctl_listbox_p.h"
#include "layer_fixture.h"

static std::vector<std::pair<int, int>> s_notes; /* (id, code) */

static INT_PTR CALLBACK NoteProc(HWND, UINT m, WPARAM wp, LPARAM)
{
    if (m == WM_COMMAND)
        s_notes.push_back({LOWORD(wp), HIWORD(wp)});
    return m == WM_INITDIALOG ? FALSE : (m == WM_COMMAND);
}

class ListBoxTest : public LayerTest {
protected:
    HWND dlg = nullptr;
    void SetUp() override
    {
        LayerTest::SetUp();
        dlg = CreateDialogParamA(TestInst(), MAKEINTRESOURCEA(TDLG_FORM), nullptr, NoteProc, 0);
        ASSERT_NE(dlg, nullptr);
        s_notes.clear();
    }
    void TearDown() override
    {
        QvSetKeysDown({});
        LayerTest::TearDown();
    }
    /* A list box 100 pixels tall (about seven rows) with rows "row 0" ... */
    HWND Make(DWORD style, int rows, int id = 80)
    {
        HWND lb = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | style, 0,
                                  0, 120, 100, dlg, (HMENU)(intptr_t)id, TestInst(), nullptr);
        char row[32];
        for (int i = 0; i < rows; i++) {
            snprintf(row, sizeof row, "row %d", i);
            SendMessageA(lb, LB_ADDSTRING, 0, (LPARAM)row);
        }
        return lb;
    }
    static QvListBoxWidget *Widget(HWND lb) { return QvListBoxOf(QvW(lb)); }
    static int Visible(HWND lb) { return Widget(lb)->VisibleRows(); }
    /* Client y of the middle of row i as shown now. */
    static int RowY(HWND lb, int i)
    {
        int h = Widget(lb)->RowHeight();
        return (i - (int)SendMessageA(lb, LB_GETTOPINDEX, 0, 0)) * h + h / 2;
    }
    static void Click(HWND lb, int i, WPARAM keys = 0)
    {
        SendMessageA(lb, WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(4, RowY(lb, i)));
        SendMessageA(lb, WM_LBUTTONUP, keys, MAKELPARAM(4, RowY(lb, i)));
    }
    static void Key(HWND lb, int vk) { SendMessageA(lb, WM_KEYDOWN, (WPARAM)vk, 1); }
    int Count(int id, int code)
    {
        int n = 0;
        for (auto &p : s_notes)
            n += p.first == id && p.second == code;
        return n;
    }
    static std::vector<int> Selected(HWND lb)
    {
        std::vector<int> out;
        int n = (int)SendMessageA(lb, LB_GETCOUNT, 0, 0);
        for (int i = 0; i < n; i++)
            if (SendMessageA(lb, LB_GETSEL, (WPARAM)i, 0) > 0)
                out.push_back(i);
        return out;
    }
};

TEST_F(ListBoxTest, EmptyingGoesBackToTheTopAndForgetsTheSelection)
{
    HWND lb = Make(LBS_NOTIFY, 60);
    ASSERT_GT(Visible(lb), 3);
    SendMessageA(lb, LB_SETCURSEL, 40, 0);
    SendMessageA(lb, LB_SETTOPINDEX, 30, 0);
    ASSERT_EQ(SendMessageA(lb, LB_GETTOPINDEX, 0, 0), 30);
    SendMessageA(lb, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessageA(lb, LB_GETTOPINDEX, 0, 0), 0);
    EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), LB_ERR);
    for (int i = 0; i < 60; i++)
        SendMessageA(lb, LB_ADDSTRING, 0, (LPARAM) "again");
    EXPECT_EQ(SendMessageA(lb, LB_GETTOPINDEX, 0, 0), 0) << "refilled rows start at the top";
    EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(Widget(lb)->verticalScrollBar()->value(), 0);
}

TEST_F(ListBoxTest, TopIndexStopsAtTheLastFullPageAndFollowsDeletions)
{
    HWND lb = Make(0, 60);
    int vis = Visible(lb);
    EXPECT_EQ(SendMessageA(lb, LB_SETTOPINDEX, 59, 0), 0);
    EXPECT_EQ(SendMessageA(lb, LB_GETTOPINDEX, 0, 0), 60 - vis) << "no empty space below the last row";
    SendMessageA(lb, LB_SETTOPINDEX, 20, 0);
    SendMessageA(lb, LB_DELETESTRING, 5, 0);
    EXPECT_EQ(SendMessageA(lb, LB_GETTOPINDEX, 0, 0), 19) << "the same row stays at the top";
    SendMessageA(lb, LB_SETCURSEL, 50, 0);
    EXPECT_EQ(SendMessageA(lb, LB_GETTOPINDEX, 0, 0), 50 - vis + 1) << "LB_SETCURSEL scrolls the row into view";
    /* the selection and item data follow their rows */
    SendMessageA(lb, LB_SETITEMDATA, 50, 7);
    SendMessageA(lb, LB_INSERTSTRING, 0, (LPARAM) "new");
    EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), 51);
    EXPECT_EQ(SendMessageA(lb, LB_GETITEMDATA, 51, 0), 7);
    SendMessageA(lb, LB_DELETESTRING, 51, 0);
    EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), LB_ERR) << "a deleted selection leaves none";
    /* the user drags the scroll bar */
    Widget(lb)->verticalScrollBar()->setValue(12);
    EXPECT_EQ(SendMessageA(lb, LB_GETTOPINDEX, 0, 0), 12);
    SendMessageA(lb, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-WHEEL_DELTA), 0);
    EXPECT_EQ(SendMessageA(lb, LB_GETTOPINDEX, 0, 0), 15) << "a notch of the wheel scrolls three rows";
}

TEST_F(ListBoxTest, KeysMoveTheSingleSelectionAndNotifyWhenItChanges)
{
    HWND lb = Make(LBS_NOTIFY, 60);
    int vis = Visible(lb);
    struct {
        int vk;
        int sel;
    } steps[] = {
        {VK_DOWN, 0},              /* nothing selected: the first row */
        {VK_DOWN, 1},
        {VK_UP, 0},
        {VK_UP, 0},                /* at the top already: no change */
        {VK_NEXT, vis - 1},        /* to the last row in view */
        {VK_NEXT, 2 * vis - 2},    /* then a page further */
        {VK_PRIOR, 2 * vis - 2 - (vis - 1)}, /* the top row in view */
        {VK_END, 59},
        {VK_HOME, 0},
        {VK_RIGHT, 1},
    };
    int changes = 0, prev = -1;
    for (auto &s : steps) {
        Key(lb, s.vk);
        EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), s.sel) << "key " << s.vk;
        int top = (int)SendMessageA(lb, LB_GETTOPINDEX, 0, 0);
        EXPECT_TRUE(s.sel >= top && s.sel < top + vis) << "the selection is in view after key " << s.vk;
        changes += s.sel != prev;
        prev = s.sel;
    }
    EXPECT_EQ(Count(80, LBN_SELCHANGE), changes);
    /* a letter goes to the next row that begins with it, without case */
    SendMessageA(lb, LB_INSERTSTRING, 30, (LPARAM) "Quiet");
    SendMessageA(lb, WM_CHAR, 'q', 1);
    EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), 30);
}

TEST_F(ListBoxTest, ClicksSelectAndNotifyOnReleaseDoubleClicksNotifyToo)
{
    HWND lb = Make(LBS_NOTIFY, 10);
    Click(lb, 3);
    EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(GetFocus(), lb) << "a click gives the list the focus";
    EXPECT_EQ(Count(80, LBN_SELCHANGE), 1);
    Click(lb, 3);
    EXPECT_EQ(Count(80, LBN_SELCHANGE), 2) << "clicking the selected row again notifies as well";
    /* pressing selects at once; the notification waits for the release */
    SendMessageA(lb, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, RowY(lb, 1)));
    EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(Count(80, LBN_SELCHANGE), 2);
    SendMessageA(lb, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(4, RowY(lb, 5)));
    EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), 5) << "dragging follows the pointer";
    SendMessageA(lb, WM_LBUTTONUP, 0, MAKELPARAM(4, RowY(lb, 5)));
    EXPECT_EQ(Count(80, LBN_SELCHANGE), 3);
    SendMessageA(lb, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(4, RowY(lb, 6)));
    SendMessageA(lb, WM_LBUTTONUP, 0, MAKELPARAM(4, RowY(lb, 6)));
    EXPECT_EQ(Count(80, LBN_DBLCLK), 1);
    EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), 6);
    /* below the last row nothing is picked */
    HWND shortList = Make(LBS_NOTIFY, 2, 82);
    SendMessageA(shortList, LB_SETCURSEL, 1, 0);
    SendMessageA(shortList, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 95));
    SendMessageA(shortList, WM_LBUTTONUP, 0, MAKELPARAM(4, 95));
    EXPECT_EQ(SendMessageA(shortList, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(Count(82, LBN_SELCHANGE), 0);
    /* without LBS_NOTIFY the parent hears nothing */
    HWND quiet = Make(0, 10, 81);
    Click(quiet, 2);
    Key(quiet, VK_DOWN);
    EXPECT_EQ(SendMessageA(quiet, LB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(Count(81, LBN_SELCHANGE) + Count(81, LBN_DBLCLK), 0);
}

TEST_F(ListBoxTest, MultipleSelectionTogglesExtendedSelectionMakesRanges)
{
    HWND multi = Make(LBS_NOTIFY | LBS_MULTIPLESEL, 10);
    Click(multi, 2);
    Click(multi, 5);
    EXPECT_EQ(Selected(multi), (std::vector<int>{2, 5}));
    Click(multi, 2);
    EXPECT_EQ(Selected(multi), (std::vector<int>{5})) << "a click toggles its row";
    Key(multi, VK_DOWN);
    Key(multi, VK_DOWN);
    EXPECT_EQ(Selected(multi), (std::vector<int>{5})) << "arrows move the caret only";
    EXPECT_EQ(SendMessageA(multi, LB_GETCURSEL, 0, 0), 4) << "LB_GETCURSEL answers the caret";
    Key(multi, VK_SPACE);
    EXPECT_EQ(Selected(multi), (std::vector<int>{4, 5}));
    EXPECT_EQ(Count(80, LBN_SELCHANGE), 4);

    HWND ext = Make(LBS_NOTIFY | LBS_EXTENDEDSEL, 10, 81);
    Click(ext, 2);
    Click(ext, 6, MK_SHIFT);
    EXPECT_EQ(Selected(ext), (std::vector<int>{2, 3, 4, 5, 6}));
    Click(ext, 4, MK_CONTROL);
    EXPECT_EQ(Selected(ext), (std::vector<int>{2, 3, 5, 6}));
    Click(ext, 8);
    EXPECT_EQ(Selected(ext), (std::vector<int>{8})) << "a plain click selects its row alone";
    QvSetKeysDown({VK_SHIFT});
    Key(ext, VK_UP);
    Key(ext, VK_UP);
    EXPECT_EQ(Selected(ext), (std::vector<int>{6, 7, 8}));
    QvSetKeysDown({});
    Key(ext, VK_DOWN);
    EXPECT_EQ(Selected(ext), (std::vector<int>{7}));
    EXPECT_EQ(SendMessageA(ext, LB_GETSELCOUNT, 0, 0), 1);
}

/* An LBS_NOSEL list (the Custom Sort dialog's list of chosen sorts) shows rows that can be
 * read and scrolled but never selected. */
TEST_F(ListBoxTest, NoSelListNeverSelects)
{
    HWND lb = Make(LBS_NOTIFY | LBS_NOSEL, 30);
    EXPECT_EQ(SendMessageA(lb, LB_SETCURSEL, 2, 0), LB_ERR);
    EXPECT_EQ(SendMessageA(lb, LB_SELECTSTRING, (WPARAM)-1, (LPARAM) "row 3"), LB_ERR);
    Click(lb, 4);
    SendMessageA(lb, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(4, RowY(lb, 4)));
    SendMessageA(lb, WM_CHAR, 'r', 1);
    Key(lb, VK_HOME);
    EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_TRUE(Selected(lb).empty());
    EXPECT_EQ(Count(80, LBN_SELCHANGE) + Count(80, LBN_DBLCLK), 0);
    Key(lb, VK_DOWN);
    Key(lb, VK_DOWN);
    EXPECT_EQ(SendMessageA(lb, LB_GETTOPINDEX, 0, 0), 2) << "keys scroll the rows instead";
    Key(lb, VK_END);
    EXPECT_EQ(SendMessageA(lb, LB_GETTOPINDEX, 0, 0), 30 - Visible(lb));
    EXPECT_EQ(SendMessageA(lb, LB_GETCOUNT, 0, 0), 30);
    /* nothing is painted as selected */
    QvStartDrawRecord();
    QvPaintNow(lb, nullptr);
    QvStopDrawRecord();
    int texts = 0;
    for (const QvDrawOp &op : QvDrawRecord())
        if (op.kind == QV_DRAW_TEXT && op.hwnd == lb) {
            texts++;
            EXPECT_EQ(op.color, GetSysColor(COLOR_WINDOWTEXT)) << op.text;
        }
    EXPECT_GT(texts, 0);
}

/* 100,000 rows: only the rows in view are drawn, the selected one in the highlight colour;
 * while redrawing is off the scroll bar waits, and follows once it is on. */
TEST_F(ListBoxTest, LargeListPaintsOnlyTheRowsInViewAndBatchesWhileRedrawIsOff)
{
    HWND lb = Make(LBS_USETABSTOPS, 0);
    SendMessageA(lb, WM_SETREDRAW, FALSE, 0);
    char row[40];
    for (int i = 0; i < 100000; i++) {
        snprintf(row, sizeof row, "Card \xB7 %d\t\t\t\t%d", i, i);
        SendMessageA(lb, LB_ADDSTRING, 0, (LPARAM)row);
    }
    EXPECT_EQ(Widget(lb)->verticalScrollBar()->maximum(), 0) << "nothing is laid out while redrawing is off";
    SendMessageA(lb, LB_SETTOPINDEX, 50000, 0);
    SendMessageA(lb, LB_SETCURSEL, 50002, 0);
    SendMessageA(lb, WM_SETREDRAW, TRUE, 0);
    int vis = Visible(lb);
    EXPECT_EQ(Widget(lb)->verticalScrollBar()->maximum(), 100000 - vis);
    EXPECT_EQ(Widget(lb)->verticalScrollBar()->value(), 50000);
    QvStartDrawRecord();
    QvPaintNow(lb, nullptr);
    QvStopDrawRecord();
    std::vector<std::string> firsts;
    for (const QvDrawOp &op : QvDrawRecord())
        if (op.kind == QV_DRAW_TEXT && op.hwnd == lb && op.text.rfind("Card", 0) == 0) {
            firsts.push_back(op.text);
            EXPECT_EQ(op.color, GetSysColor(op.text == "Card \xB7 50002" ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT))
                << op.text;
        }
    ASSERT_GE((int)firsts.size(), vis);
    EXPECT_LE((int)firsts.size(), vis + 1) << "a part row at the bottom at most";
    EXPECT_EQ(firsts[0], "Card \xB7 50000");
    char buf[40];
    EXPECT_EQ(SendMessageA(lb, LB_GETTEXT, 99999, (LPARAM)buf), 21);
    EXPECT_STREQ(buf, "Card \xB7 99999\t\t\t\t99999");
    EXPECT_EQ(SendMessageA(lb, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM) "CARD \xB7 7\t\t\t\t7"), 7);
}

/* A list of many megabytes of rows (its pool grown again and again in pages of its own)
 * keeps every row, and is whole again after it was emptied and filled once more. */
TEST_F(ListBoxTest, ListOfManyMegabytesKeepsEveryRowAndFillsAgainAfterEmptying)
{
    HWND lb = Make(0, 0);
    SendMessageA(lb, WM_SETREDRAW, FALSE, 0);
    char row[64], buf[64];
    for (int fill = 0; fill < 2; fill++) {
        const int n = fill == 0 ? 400000 : 300000;
        for (int i = 0; i < n; i++) {
            snprintf(row, sizeof row, "Needed card number %d\t\t\t\t%d", i, fill);
            ASSERT_EQ(SendMessageA(lb, LB_ADDSTRING, 0, (LPARAM)row), i);
        }
        ASSERT_EQ(SendMessageA(lb, LB_GETCOUNT, 0, 0), n);
        for (int i : {0, n / 2, n - 1}) {
            snprintf(row, sizeof row, "Needed card number %d\t\t\t\t%d", i, fill);
            SendMessageA(lb, LB_GETTEXT, (WPARAM)i, (LPARAM)buf);
            EXPECT_STREQ(buf, row);
        }
        SendMessageA(lb, LB_RESETCONTENT, 0, 0);
        ASSERT_EQ(SendMessageA(lb, LB_GETCOUNT, 0, 0), 0);
    }
}

/* Sorting and searching ignore case for Windows-1252 letters too. */
TEST_F(ListBoxTest, SortAndSearchFoldAccentedLetters)
{
    HWND lb = Make(LBS_SORT, 0);
    for (const char *s : {"\xE9tape", "Zebra", "\xC9tage", "apple"})
        SendMessageA(lb, LB_ADDSTRING, 0, (LPARAM)s);
    const char *want[] = {"apple", "Zebra", "\xC9tage", "\xE9tape"};
    char buf[16];
    for (int i = 0; i < 4; i++) {
        SendMessageA(lb, LB_GETTEXT, (WPARAM)i, (LPARAM)buf);
        EXPECT_STREQ(buf, want[i]) << i;
    }
    EXPECT_EQ(SendMessageA(lb, LB_FINDSTRING, (WPARAM)-1, (LPARAM) "\xE9TAP"), 3);
    EXPECT_EQ(SendMessageA(lb, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM) "\xE9TAGE"), 2);
}

/* Deleting most rows of a long list leaves the others' text, data and selection whole (the
 * bytes of deleted rows are dropped from memory on the way). */
TEST_F(ListBoxTest, DeletingMostRowsKeepsTheRestWhole)
{
    HWND lb = Make(LBS_MULTIPLESEL, 10000);
    for (int i = 0; i < 10000; i += 7) {
        SendMessageA(lb, LB_SETITEMDATA, (WPARAM)i, 1000 + i);
        SendMessageA(lb, LB_SETSEL, TRUE, (LPARAM)i);
    }
    for (int i = 0; i < 9000; i++)
        ASSERT_EQ(SendMessageA(lb, LB_DELETESTRING, (WPARAM)((i * 13) % (10000 - i)), 0), 10000 - i - 1);
    int n = (int)SendMessageA(lb, LB_GETCOUNT, 0, 0);
    ASSERT_EQ(n, 1000);
    char buf[32], want[32];
    int prev = -1;
    for (int k = 0; k < n; k++) {
        ASSERT_GT(SendMessageA(lb, LB_GETTEXT, (WPARAM)k, (LPARAM)buf), 4);
        int orig = atoi(buf + 4);
        snprintf(want, sizeof want, "row %d", orig);
        EXPECT_STREQ(buf, want);
        EXPECT_GT(orig, prev) << "rows keep their order";
        prev = orig;
        bool marked = orig % 7 == 0;
        EXPECT_EQ(SendMessageA(lb, LB_GETITEMDATA, (WPARAM)k, 0), marked ? 1000 + orig : 0) << buf;
        EXPECT_EQ(SendMessageA(lb, LB_GETSEL, (WPARAM)k, 0), marked ? 1 : 0) << buf;
    }
}

/* Qt's own mouse events on the list reach it as queued messages: a double click through the
 * loop selects the row and tells the parent twice (selection, then double click). */
TEST_F(ListBoxTest, MouseFromQtArrivesThroughTheMessageLoop)
{
    HWND lb = Make(LBS_NOTIFY, 10);
    QWidget *vp = Widget(lb)->viewport();
    QPointF at(5, RowY(lb, 4));
    auto send = [&](QEvent::Type t, Qt::MouseButtons held) {
        QMouseEvent e(t, at, vp->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(vp, &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), LB_ERR) << "nothing happens before the loop runs";
    QvPumpMessages();
    EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), 4);
    EXPECT_EQ(Count(80, LBN_SELCHANGE), 2);
    EXPECT_EQ(Count(80, LBN_DBLCLK), 1);
}
