/* mouse_chars_test.cpp - the card list's mouse and typed characters: click selection and
 * click quantity steps, dragging, the right-click popup, type-ahead, repeat counts, the "/"
 * and "0" commands, and the select message from other windows. */
#include "cardlist_fixture.h"

#include "resource.h"

namespace {

class CardListInputTest : public CardListTest {
protected:
    void SetUp() override
    {
        CardListTest::SetUp();
        LoadNumberedCards(100);
        Paint();                                     /* lays out the row: g_xName */
        ASSERT_EQ(g_xName, 136 + 46);                /* all icons and the deck column */
    }
};

TEST_F(CardListInputTest, ClickOnTheSelectedNameAddsAndOnItsIconsSubtracts)
{
    Click(g_xName + 1, BandY(1));
    Click(300, BandY(1));
    EXPECT_EQ(Slot(0).nDeckQty, 2);
    EXPECT_EQ(g_bDeckModified, 1);
    Click(g_xName, BandY(1));                        /* x at g_xName is left of the name */
    EXPECT_EQ(Slot(0).nDeckQty, 1);
    Click(5, BandY(1));
    Click(5, BandY(1));
    EXPECT_EQ(Slot(0).nDeckQty, 0);                  /* held at 0 */
    Slot(0).nDeckQty = 99999;
    Click(300, BandY(1));
    EXPECT_EQ(Slot(0).nDeckQty, 99999);              /* held at 99999 */
    EXPECT_EQ(g_iSel, 0);
}

TEST_F(CardListInputTest, ClickOnAnotherRowSelectsItWithoutChangingQuantities)
{
    struct Case { int top; int y; int sel; } cases[] = {
        {0, BandY(5), 4},
        {30, BandY(5), 34},
        {0, BandY(0), 0},         /* band 0 at the top of the list holds no entry */
        {82, BandY(19), 99},      /* the empty band below the last entry */
    };
    for (const Case &c : cases) {
        g_iSel = 50;
        g_iTop = c.top;
        g_iCursorTop = 7;
        Click(300, c.y);
        EXPECT_EQ(g_iSel, c.sel) << c.y;
        EXPECT_EQ(g_iCursorTop, c.top) << c.y;
        EXPECT_EQ(g_iTop, c.top) << c.y;
    }
    for (int i = 0; i < 100; i++)
        EXPECT_EQ(Slot(i).nDeckQty, 0);
    EXPECT_EQ(g_bDeckModified, 0);
}

TEST_F(CardListInputTest, DraggingMovesTheSelectionButNeverTheQuantity)
{
    Drag(300, BandY(3));
    EXPECT_EQ(g_iSel, 2);
    Drag(300, BandY(3));
    Drag(300, BandY(8));
    EXPECT_EQ(g_iSel, 7);
    SendMessageA(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(300, BandY(12)));   /* button up */
    EXPECT_EQ(g_iSel, 7);
    EXPECT_EQ(Slot(2).nDeckQty, 0);
    EXPECT_EQ(Slot(7).nDeckQty, 0);
    EXPECT_EQ(g_bDeckModified, 0);
}

TEST_F(CardListInputTest, RightClickSelectsFirstThenThePopupActsOnThatCard)
{
    Slot(3).nDeckQty = 4;
    Slot(3).nOwnQty = 4;
    QvScriptPopupMenuAnswers({IDM_POPUP_ZEROQTY});
    RightClick(300, BandY(4));
    EXPECT_EQ(g_iSel, 3);
    EXPECT_EQ(Slot(3).nDeckQty, 0);
    EXPECT_EQ(Slot(3).nOwnQty, 0);
    EXPECT_EQ(g_fPopupActive, 0);

    /* dismissed popup: the selection still moved, nothing else */
    Slot(5).nDeckQty = 2;
    QvScriptPopupMenuAnswers({0});
    RightClick(300, BandY(6));
    EXPECT_EQ(g_iSel, 5);
    EXPECT_EQ(Slot(5).nDeckQty, 2);

    /* while a popup is open a right click is ignored */
    g_fPopupActive = 1;
    QvScriptPopupMenuAnswers({IDM_POPUP_ZEROQTY});
    RightClick(300, BandY(9));
    EXPECT_EQ(g_iSel, 5);
    EXPECT_EQ(Slot(5).nDeckQty, 2);
}

TEST_F(CardListInputTest, ZeroKeyOpensThePopupForTheSelectedCard)
{
    Key(VK_DOWN);
    Slot(1).nDeckQty = 6;
    QvScriptPopupMenuAnswers({IDM_POPUP_ZEROQTY});
    Char('0');
    QvPumpMessages();
    EXPECT_EQ(Slot(1).nDeckQty, 0);
    EXPECT_EQ(g_iSel, 1);
}

TEST_F(CardListInputTest, RepeatCountRepeatsEnterAndBackspace)
{
    Char(13, 3);
    EXPECT_EQ(Slot(0).nDeckQty, 3);
    Char(8, 2);
    EXPECT_EQ(Slot(0).nDeckQty, 1);
    Char(8, 5);
    EXPECT_EQ(Slot(0).nDeckQty, 0);
}

TEST_F(CardListInputTest, SlashOpensJumpToNameOnceWhateverTheRepeatCount)
{
    Char('/', 3);
    ASSERT_EQ(g_testOtherCommands.size(), 1u);
    EXPECT_EQ(g_testOtherCommands[0], IDM_NAV_JUMP);
    EXPECT_EQ(g_iSel, 0);
}

TEST_F(CardListInputTest, SelectMessageShowsTheCardInTheFourthBand)
{
    struct Case { int index; int sel, top; } cases[] = {
        {50, 50, 48}, {1, 1, 0}, {99, 99, 82}, {500, 99, 82}, {-3, 0, 0},
    };
    for (const Case &c : cases) {
        g_iSel = 20;
        SendMessageA(hwnd, WM_USER, (WPARAM)c.index, 0);
        EXPECT_EQ(g_iSel, c.sel) << c.index;
        EXPECT_EQ(g_iTop, c.top) << c.index;
        EXPECT_EQ(g_iCursorTop, c.top) << c.index;
        EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), c.top) << c.index;
    }
    const QvDrawOp *op = FindText(Paint(), "Card 0000");
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->color, RGB(255, 255, 255));

    /* the selected index again: nothing moves */
    SendMessageA(hwnd, WM_USER, 50, 0);
    Scroll(SB_TOP);
    SendMessageA(hwnd, WM_USER, 50, 0);
    EXPECT_EQ(g_iTop, 0);
    EXPECT_EQ(g_iCursorTop, 48);
}

class TypeAheadTest : public CardListTest {};

TEST_F(TypeAheadTest, LettersSelectTheNextNameWithThatInitialWrappingAround)
{
    LoadCards({{"Alpha", 'C', 'l'}, {"Bravo", 'C', 'l'}, {"bravo lower", 'C', 'l'},
               {"Charlie", 'C', 'l'}, {"Beta", 'C', 'l'}, {"Delta", 'C', 'l'},
               {"\xB7" "Dotted", 'C', 'l'}});
    struct Step { int ch; int repeat; int sel; } steps[] = {
        {'b', 1, 1}, {'b', 1, 4}, {'B', 1, 1},        /* wraps; lower-case names skipped */
        {'c', 1, 3}, {'c', 1, 3},                     /* the only match stays selected */
        {'x', 1, 3},                                   /* no match: nothing */
        {'b', 2, 1},                                   /* repeat count: two matches on */
        {0xB7, 1, 6},                                  /* byte comparison */
        {'d', 1, 5},
    };
    for (const Step &s : steps) {
        Char(s.ch, s.repeat);
        EXPECT_EQ(g_iSel, s.sel) << (char)s.ch;
    }
}

TEST_F(TypeAheadTest, TheOnlyMatchIsNeverSelectedAgain)
{
    std::vector<FixtureCard> cards;
    char sz[32];
    for (int i = 0; i < 100; i++) {
        snprintf(sz, sizeof sz, i == 50 ? "Zebra" : "Card %04d", i);
        cards.push_back({sz, 'C', 'l'});
    }
    LoadCards(cards);
    Char('z');
    EXPECT_EQ(g_iSel, 50);
    EXPECT_EQ(g_iTop, 48);
    Scroll(SB_TOP);
    Char('z');                                          /* would scroll back if reselected */
    EXPECT_EQ(g_iSel, 50);
    EXPECT_EQ(g_iTop, 0);
}

TEST_F(TypeAheadTest, CharactersOnAnEmptyListDoNothing)
{
    LoadCards({});
    QvScriptPopupMenuAnswers({IDM_POPUP_ZEROQTY});
    for (int ch : {(int)'a', 13, 8, (int)'0', (int)'/'})
        Char(ch);
    Click(300, BandY(1));
    RightClick(300, BandY(1));
    EXPECT_TRUE(g_testOtherCommands.empty());
    EXPECT_EQ(g_iSel, 0);
    EXPECT_EQ(g_bDeckModified, 0);
    for (int id : {IDM_POPUP_ENTERQTY, IDM_POPUP_ZEROQTY, IDM_POPUP_EDITVALUE})
        EXPECT_EQ(OnPopupCommand(hwnd, id), 1);
    EXPECT_EQ(g_bDeckModified, 0);
}

}  // namespace
