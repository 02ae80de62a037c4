/* scroll_keys_test.cpp - scrolling the card list with the scroll bar and moving the
 * selection with the keys: every scroll code, the return to the keyboard's top line on
 * any key, the line and page moves at the list's ends, and what a move repaints. */
#include "cardlist_fixture.h"

#include <cstring>

namespace {

TEST_F(CardListTest, ScrollCodesMoveOnlyTheTopLine)
{
    struct Case { int top; int code; int pos; int want; } cases[] = {
        {10, SB_LINEUP, 0, 9},       {0, SB_LINEUP, 0, 0},
        {10, SB_LINEDOWN, 0, 11},    {82, SB_LINEDOWN, 0, 82},
        {30, SB_PAGEUP, 0, 10},      {5, SB_PAGEUP, 0, 0},
        {10, SB_PAGEDOWN, 0, 30},    {70, SB_PAGEDOWN, 0, 82},
        {10, SB_THUMBTRACK, 50, 10}, {10, SB_THUMBPOSITION, 50, 50},
        {10, SB_THUMBPOSITION, 500, 82},
        {40, SB_TOP, 0, 0},          {10, SB_BOTTOM, 0, 82},
        {10, SB_ENDSCROLL, 0, 10},
    };
    LoadNumberedCards(100);
    ASSERT_EQ(g_iMaxTop, 82);
    for (const Case &c : cases) {
        g_iTop = c.top;
        SetScrollPos(hwnd, SB_VERT, c.top, FALSE);
        g_iSel = 5;
        g_iCursorTop = 3;
        Scroll(c.code, c.pos);
        EXPECT_EQ(g_iTop, c.want) << "code " << c.code << " from " << c.top;
        EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), c.want) << "code " << c.code;
        EXPECT_EQ(g_iSel, 5);
        EXPECT_EQ(g_iCursorTop, 3);
    }
}

/* The mouse wheel moves the view as the scroll bar does, the desktop's three lines a notch,
 * part notches adding up, never past either end; the selection stays. */
TEST_F(CardListTest, WheelScrollsTheViewThreeLinesANotch)
{
    LoadNumberedCards(100);
    g_iSel = 5;
    g_iCursorTop = 3;
    struct Case { int delta; int want; } cases[] = {
        {-WHEEL_DELTA, 3}, {-60, 3}, {-60, 6}, {2 * WHEEL_DELTA, 0}, {WHEEL_DELTA, 0},
        {-100 * WHEEL_DELTA, 82}, {-WHEEL_DELTA, 82},
    };
    g_iTop = 0;
    for (const Case &c : cases) {
        SendMessageA(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)c.delta), 0);
        EXPECT_EQ(g_iTop, c.want) << c.delta;
        EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), c.want) << c.delta;
    }
    EXPECT_EQ(g_iSel, 5);
    EXPECT_EQ(g_iCursorTop, 3);
}

TEST_F(CardListTest, PageScrollInAWindowLowerThanOneRowMovesOneLine)
{
    LoadNumberedCards(100);
    SizeClient(kClientW, kRowH - 5);
    ASSERT_EQ(g_iMaxTop, 102);
    g_iTop = g_iCursorTop = 10;
    Scroll(SB_PAGEDOWN);
    EXPECT_EQ(g_iTop, 11);
    Scroll(SB_PAGEUP);
    Scroll(SB_PAGEUP);
    EXPECT_EQ(g_iTop, 9);
}

TEST_F(CardListTest, AnyKeyBringsTheViewBackToTheSelection)
{
    LoadNumberedCards(100);
    for (int k = 0; k < 5; k++)
        Key(VK_DOWN);
    Scroll(SB_PAGEDOWN);
    Scroll(SB_PAGEDOWN);
    ASSERT_EQ(g_iTop, 40);
    ASSERT_EQ(GetScrollPos(hwnd, SB_VERT), 40);

    Key(VK_SHIFT);
    EXPECT_EQ(g_iTop, 0);
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 0);
    EXPECT_EQ(g_iSel, 5);
    /* the selected card is painted again, in its band */
    const QvDrawOp *op = FindText(Paint(), "Card 0005");
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->y, 6 * kRowH);
}

TEST_F(CardListTest, MovementKeysKeepTheSelectionInAWholeBand)
{
    struct Step { int vk; int sel, top, cursorTop; } steps[] = {
        {VK_UP, 0, 0, 0},                                /* at the start nothing moves */
        {VK_NEXT, 20, 20, 20},                           /* 100 cards, 20 bands */
        {VK_NEXT, 40, 40, 40},
        {VK_PRIOR, 20, 20, 20},
        {VK_UP, 19, 19, 19},                             /* up out of band 1 scrolls */
        {VK_DOWN, 20, 19, 19},
        {VK_END, 99, 82, 82},
        {VK_DOWN, 99, 82, 82},                           /* on the last entry: nothing */
        {VK_NEXT, 99, 82, 82},
        {VK_HOME, 0, 0, 0},
        {VK_PRIOR, 0, 0, 0},
    };
    LoadNumberedCards(100);
    for (const Step &s : steps) {
        Key(s.vk);
        EXPECT_EQ(g_iSel, s.sel) << "key " << s.vk;
        EXPECT_EQ(g_iTop, s.top) << "key " << s.vk;
        EXPECT_EQ(g_iCursorTop, s.cursorTop) << "key " << s.vk;
        EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), s.top) << "key " << s.vk;
    }
}

TEST_F(CardListTest, DownScrollsOneLineOnlyFromTheLastWholeBand)
{
    LoadNumberedCards(100);
    for (int k = 0; k < 17; k++)
        Key(VK_DOWN);
    EXPECT_EQ(g_iSel, 17);
    EXPECT_EQ(g_iTop, 0);
    Key(VK_DOWN);                          /* into band 19, the last whole band */
    EXPECT_EQ(g_iSel, 18);
    EXPECT_EQ(g_iTop, 0);
    Key(VK_DOWN);                          /* below it: the view follows by one line */
    EXPECT_EQ(g_iSel, 19);
    EXPECT_EQ(g_iTop, 1);
    EXPECT_EQ(g_iCursorTop, 1);
    const QvDrawOp *op = FindText(Paint(), "Card 0019");
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->y, 19 * kRowH);
}

TEST_F(CardListTest, MovementKeysOnAnEmptyListKeepSelectionZero)
{
    LoadCards({});
    for (int vk : {VK_DOWN, VK_NEXT, VK_END, VK_UP, VK_PRIOR, VK_HOME, VK_RIGHT, VK_LEFT}) {
        Key(vk);
        EXPECT_EQ(g_iSel, 0) << vk;
        EXPECT_EQ(g_iTop, 0) << vk;
    }
    EXPECT_EQ(g_bDeckModified, 0);
}

TEST_F(CardListTest, MovingTheSelectionRepaintsOnlyTheTwoRows)
{
    LoadNumberedCards(100);
    Paint();
    QvStartDrawRecord();
    Key(VK_DOWN);
    std::vector<QvDrawOp> texts = TextOps(QvDrawRecord());
    QvStopDrawRecord();
    ASSERT_FALSE(texts.empty());
    for (const QvDrawOp &op : texts)
        EXPECT_TRUE(op.text == "Card 0000" || op.text == "Card 0001") << op.text;
    const QvDrawOp *sel = FindText(texts, "Card 0001");
    ASSERT_NE(sel, nullptr);
    EXPECT_EQ(sel->color, RGB(255, 255, 255));
    const QvDrawOp *old = FindText(texts, "Card 0000");
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->color, RGB(0, 0, 0));
}

TEST_F(CardListTest, ScrollingByALinePaintsOnlyTheUncoveredBands)
{
    LoadNumberedCards(100);
    Paint();
    QvStartDrawRecord();
    Scroll(SB_LINEDOWN);
    std::vector<QvDrawOp> texts = TextOps(QvDrawRecord());
    QvStopDrawRecord();
    EXPECT_NE(FindText(texts, "Card 0019"), nullptr);
    EXPECT_LE(texts.size(), 3u);
}

TEST_F(CardListTest, SelectionChangesMakeTheCardInformationWindowRepaint)
{
    LoadNumberedCards(10);
    WNDCLASSEXA wc;
    memset(&wc, 0, sizeof wc);
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = g_hInst;
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = "QvCardInfoTest";
    ASSERT_NE(RegisterClassExA(&wc), 0);
    HWND info = CreateWindowExA(0, "QvCardInfoTest", "Card Information", WS_OVERLAPPEDWINDOW,
                                0, 0, 200, 200, NULL, NULL, g_hInst, NULL);
    ASSERT_NE(info, (HWND)NULL);
    ShowWindow(info, SW_SHOWNORMAL);
    QvPumpMessages();
    ValidateRect(info, NULL);
    g_hCardInfo = info;
    RECT rc;
    EXPECT_FALSE(GetUpdateRect(info, &rc, FALSE));
    Key(VK_DOWN);
    EXPECT_TRUE(GetUpdateRect(info, &rc, FALSE));
    g_hCardInfo = NULL;
    DestroyWindow(info);
}

}  // namespace
