/* window_test.cpp - the Card Information window's messages other than painting: the text
 * boxes it creates and their places after every size change, the rectangle it keeps for
 * the settings file, the font message, and the end of the program when it is destroyed. */
#include "cardinfo_fixture.h"

#include <cstring>

#include "analysis/deckinfo.h"

namespace {

/* The rectangle of a child window in its parent's client coordinates. */
RECT ChildRect(HWND child)
{
    RECT rc;
    GetWindowRect(child, &rc);
    POINT pts[2] = {{rc.left, rc.top}, {rc.right, rc.bottom}};
    MapWindowPoints(NULL, GetParent(child), pts, 2);
    return RECT{pts[0].x, pts[0].y, pts[1].x, pts[1].y};
}

TEST_F(CardInfoTest, CreatesTwoMultiLineBoxesWithBorderAndScrollBar)
{
    for (HWND h : {g_hLoreEdit, g_hTextEdit}) {
        ASSERT_NE(h, (HWND)NULL);
        EXPECT_EQ(GetParent(h), hwnd);
        EXPECT_EQ(GetDlgCtrlID(h), IDC_CARDINFO_EDIT);
        LONG style = GetWindowLongA(h, GWL_STYLE);
        EXPECT_TRUE(style & ES_MULTILINE);
        EXPECT_TRUE(style & WS_BORDER);
        EXPECT_TRUE(style & WS_VSCROLL);
        EXPECT_TRUE(IsWindowVisible(h));
    }
    EXPECT_NE(g_hLoreEdit, g_hTextEdit);
}

TEST_F(CardInfoTest, SizeChangesPlaceTheBoxesAroundTheTypeBlock)
{
    struct Case { int cx, cy; } cases[] = {{kClientW, kClientH}, {500, 300}, {200, 611}};
    for (const Case &c : cases) {
        SizeClient(c.cx, c.cy);
        const int yM = c.cy / 2;
        RECT lore = ChildRect(g_hLoreEdit), text = ChildRect(g_hTextEdit);
        /* lore: from just under the name row down to the type label */
        EXPECT_EQ(lore.left, kX0) << c.cx;
        EXPECT_EQ(lore.top, kRowH + 2) << c.cx;
        EXPECT_EQ(lore.right - lore.left, c.cx - 2 * kX0) << c.cx;
        EXPECT_EQ(lore.bottom - lore.top, (yM - 2 * kRowH) - (kRowH + 2)) << c.cy;
        /* game text: the lower half down to the set and value row */
        EXPECT_EQ(text.left, kX0) << c.cx;
        EXPECT_EQ(text.top, yM) << c.cy;
        EXPECT_EQ(text.right - text.left, c.cx - 2 * kX0) << c.cx;
        EXPECT_EQ(text.bottom - text.top, (c.cy - kRowH) - yM) << c.cy;

        EXPECT_EQ(g_infoLayout.xC, kX0 + (c.cx - 2 * kX0) / 2);
        RECT wr;
        GetWindowRect(hwnd, &wr);
        EXPECT_EQ(memcmp(&wr, &g_rcInfo, sizeof wr), 0) << c.cx;
    }
    /* the margin is taken once, at creation: a later row height does not move it */
    g_nRowHeight = 30;
    SizeClient(kClientW, kClientH);
    EXPECT_EQ(ChildRect(g_hLoreEdit).left, kX0);
}

TEST_F(CardInfoTest, MovingTheWindowKeepsItsRectangle)
{
    RECT before;
    GetWindowRect(hwnd, &before);
    MoveWindow(hwnd, before.left + 37, before.top + 11, before.right - before.left,
               before.bottom - before.top, TRUE);
    QvPumpMessages();
    RECT wr;
    GetWindowRect(hwnd, &wr);
    EXPECT_EQ(wr.left, before.left + 37);
    EXPECT_EQ(memcmp(&wr, &g_rcInfo, sizeof wr), 0);
}

/* The LOGFONT of a box's current font. */
LOGFONTA FontOf(HWND h)
{
    LOGFONTA lf;
    memset(&lf, 0, sizeof lf);
    HFONT hfont = (HFONT)SendMessageA(h, WM_GETFONT, 0, 0);
    EXPECT_EQ(GetObjectA(hfont, sizeof lf, &lf), (int)sizeof lf);
    return lf;
}

TEST_F(CardInfoTest, FontMessageRebuildsTheSharedEditFontFromTheOptions)
{
    /* created bold and compressed (the defaults) */
    HFONT first = g_hfontEdit;
    ASSERT_NE(first, (HFONT)NULL);
    for (HWND h : {g_hLoreEdit, g_hTextEdit})
        EXPECT_EQ((HFONT)SendMessageA(h, WM_GETFONT, 0, 0), first);
    LOGFONTA compressedBold = FontOf(g_hLoreEdit);
    EXPECT_STREQ(compressedBold.lfFaceName, "Arial");
    EXPECT_EQ(compressedBold.lfWeight, 700);

    g_fBold = 0;
    g_fCompressed = 0;
    SendMessageA(hwnd, WM_USER, 1, 0);
    HFONT second = g_hfontEdit;
    ASSERT_NE(second, (HFONT)NULL);
    EXPECT_NE(second, first);
    for (HWND h : {g_hLoreEdit, g_hTextEdit})
        EXPECT_EQ((HFONT)SendMessageA(h, WM_GETFONT, 0, 0), second);
    LOGFONTA wide = FontOf(g_hTextEdit);
    EXPECT_NE(wide.lfWeight, 700);
    EXPECT_EQ(wide.lfHeight, compressedBold.lfHeight);
    EXPECT_GT(wide.lfWidth, compressedBold.lfWidth);   /* 10 points wide instead of 9 */
    /* the window's previous font is gone: it made it, and no box uses it any more */
    LOGFONTA lf;
    EXPECT_EQ(GetObjectA(first, sizeof lf, &lf), 0);
}

TEST_F(CardInfoTest, AFontOfTheOtherWindowIsNeverDeletedHere)
{
    /* another window made the shared font last (as the Deck Information dialog does) */
    HDC hdc = GetDC(hwnd);
    HFONT other = CreateCardInfoFont(hdc);
    ReleaseDC(hwnd, hdc);
    HFONT mine = (HFONT)SendMessageA(g_hLoreEdit, WM_GETFONT, 0, 0);
    g_hfontEdit = other;

    SendMessageA(hwnd, WM_USER, 1, 0);
    LOGFONTA lf;
    EXPECT_EQ(GetObjectA(other, sizeof lf, &lf), (int)sizeof lf);   /* still alive */
    EXPECT_EQ(GetObjectA(mine, sizeof lf, &lf), 0);                 /* this window's old one */

    /* destroying the window deletes its own font and forgets it as the shared one, and
     * ends the program */
    HFONT current = g_hfontEdit;
    DestroyWindow(hwnd);
    hwnd = NULL;
    EXPECT_EQ(g_hfontEdit, (HFONT)NULL);
    EXPECT_EQ(GetObjectA(current, sizeof lf, &lf), 0);
    EXPECT_EQ(GetObjectA(other, sizeof lf, &lf), (int)sizeof lf);
    DeleteObject(other);
    MSG msg;
    bool quit = false;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
        if (msg.message == WM_QUIT && msg.wParam == 0)
            quit = true;
    EXPECT_TRUE(quit);
}

}  // namespace
