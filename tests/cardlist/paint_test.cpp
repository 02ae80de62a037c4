/* paint_test.cpp - the card list's painting, checked on the draw record: row bands at the
 * top and bottom of the list, column layout for the view flags, quantity cells, type
 * colours, the dark-side and selection bands, icons, the update region, the scroll range
 * and the list font. */
#include "cardlist_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "paths.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kGrey = RGB(96, 96, 96);
const COLORREF kShade = RGB(232, 232, 232);

void AllColumns(int on)
{
    g_fIconExtra = g_fIconSet = g_fIconRarity = g_fIconDestiny = g_fIconType = on;
    g_fShowDeckQty = g_fShowBinderQty = on;
}

TEST_F(CardListTest, FirstBandStaysEmptyAtTopAndOneBandBelowTheLastCardAtBottom)
{
    LoadNumberedCards(100);
    std::vector<QvDrawOp> texts = TextOps(Paint());
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().text, "Card 0000");
    EXPECT_EQ(texts.front().y, kRowH);                 /* band 1, band 0 empty */
    for (const QvDrawOp &op : texts)
        EXPECT_GE(op.y, kRowH) << op.text;

    Key(VK_END);
    EXPECT_EQ(g_iTop, g_iMaxTop);
    texts = TextOps(Paint());
    const QvDrawOp *last = FindText(texts, "Card 0099");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->y, (kBands - 2) * kRowH);          /* band rows - 2 */
    EXPECT_EQ(texts.back().text, "Card 0099");
    /* band 0 shows the entry just above g_iTop */
    EXPECT_NE(FindText(texts, "Card 0081"), nullptr);
    EXPECT_EQ(FindText(texts, "Card 0081")->y, 0);
}

TEST_F(CardListTest, MaxTopFollowsListLengthAndWindowHeight)
{
    struct Case { int n; int maxTop; } cases[] = {
        {0, 0}, {1, 0}, {18, 0}, {19, 1}, {20, 2}, {100, 82},
    };
    for (const Case &c : cases) {
        g_iTop = g_iCursorTop = 50;
        g_iSel = 70;
        LoadNumberedCards(c.n);
        EXPECT_EQ(g_iMaxTop, c.maxTop) << c.n;
        EXPECT_EQ(g_iTop, std::min(50, c.maxTop)) << c.n;
        EXPECT_EQ(g_iCursorTop, std::min(50, c.maxTop)) << c.n;
        EXPECT_EQ(g_iSel, c.n == 0 ? 0 : std::min(70, c.n - 1)) << c.n;
        int lo = -1, hi = -1;
        GetScrollRange(hwnd, SB_VERT, &lo, &hi);
        EXPECT_EQ(lo, 0);
        EXPECT_EQ(hi, c.maxTop) << c.n;
        EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), g_iTop) << c.n;
    }
    /* a taller window lowers the largest top line and pulls the view down with it */
    LoadNumberedCards(100);
    Key(VK_END);
    SizeClient(kClientW, 40 * kRowH + 7);
    EXPECT_EQ(g_iMaxTop, 62);
    EXPECT_EQ(g_iTop, 62);
}

TEST_F(CardListTest, NameStartsAfterTheColumnsThatAreOn)
{
    struct Case {
        const char *what;
        int extra, set, rarity, destiny, type, binder, deck;
        int xName;
    } cases[] = {
        {"all off", 0, 0, 0, 0, 0, 0, 0, 0},
        {"deck only", 0, 0, 0, 0, 0, 0, 1, 46},
        {"binder and deck", 0, 0, 0, 0, 0, 1, 1, 92},
        {"extra icons", 1, 0, 0, 0, 0, 0, 0, 51},
        {"destiny and type", 0, 0, 0, 1, 1, 0, 0, 51},
        {"set and rarity", 0, 1, 1, 0, 0, 0, 0, 34},
        {"everything", 1, 1, 1, 1, 1, 1, 1, 228},
    };
    LoadCards({{"Alpha", 'C', 'l'}, {"Beta", 'C', 'l'}});
    for (const Case &c : cases) {
        g_fIconExtra = c.extra;
        g_fIconSet = c.set;
        g_fIconRarity = c.rarity;
        g_fIconDestiny = c.destiny;
        g_fIconType = c.type;
        g_fShowBinderQty = c.binder;
        g_fShowDeckQty = c.deck;
        std::vector<QvDrawOp> ops = Paint();
        const QvDrawOp *beta = FindText(ops, "Beta");
        ASSERT_NE(beta, nullptr) << c.what;
        EXPECT_EQ(beta->x, c.xName + 4) << c.what;
        EXPECT_EQ(beta->y, 2 * kRowH) << c.what;
        EXPECT_EQ(beta->align & TA_RIGHT, 0u) << c.what;
        EXPECT_EQ(g_xName, c.xName) << c.what;
    }
}

TEST_F(CardListTest, QuantitiesAreRightAlignedAt42AndEmptyWhenZero)
{
    AllColumns(0);
    g_fShowBinderQty = 1;
    g_fShowDeckQty = 1;
    LoadCards({{"Alpha", 'C', 'l'}, {"Beta", 'C', 'l'}, {"Gamma", 'C', 'l'}});
    Slot(0).nDeckQty = 12345;
    Slot(0).nBinderQty = 3;
    Slot(1).nDeckQty = 0;
    Slot(1).nBinderQty = -2;
    Slot(2).nDeckQty = 99999;
    std::vector<QvDrawOp> ops = Paint();

    const QvDrawOp *deck = FindText(ops, "12345");
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->x, 46 + 42);
    EXPECT_EQ(deck->y, kRowH);
    EXPECT_EQ(deck->align & TA_RIGHT, (UINT)TA_RIGHT);
    EXPECT_EQ(deck->color, kBlack);

    const QvDrawOp *binder = FindText(ops, "3");
    ASSERT_NE(binder, nullptr);
    EXPECT_EQ(binder->x, 42);
    EXPECT_EQ(binder->color, kGrey);
    EXPECT_EQ(binder->align & TA_RIGHT, (UINT)TA_RIGHT);

    EXPECT_NE(FindText(ops, "99999"), nullptr);
    /* zero and negative quantities print nothing: Beta's row holds only its name */
    int inBetaRow = 0;
    for (const QvDrawOp &op : TextOps(ops))
        if (op.y == 2 * kRowH)
            inBetaRow++;
    EXPECT_EQ(inBetaRow, 1);
    /* the name after a quantity is left-aligned again */
    EXPECT_EQ(FindText(ops, "Alpha")->align & TA_RIGHT, 0u);
    EXPECT_EQ(FindText(ops, "Alpha")->x, 92 + 4);
}

TEST_F(CardListTest, NamesAreColouredByTypeLetter)
{
    struct Case { char type; COLORREF color; } cases[] = {
        {'C', RGB(0, 0, 0)}, {'D', RGB(0, 120, 0)}, {'W', RGB(0, 120, 0)},
        {'E', RGB(175, 0, 0)}, {'I', RGB(175, 0, 0)}, {'J', RGB(16, 80, 16)},
        {'L', RGB(120, 64, 64)}, {'N', RGB(128, 0, 128)}, {'O', RGB(128, 0, 128)},
        {'S', RGB(0, 0, 175)}, {'V', RGB(0, 0, 175)}, {'R', kGrey}, {'X', kGrey},
        {'c', kGrey}, {'0', kGrey},
    };
    std::vector<FixtureCard> cards = {{"Selected", 'C', 'l'}};
    for (const Case &c : cases)
        cards.push_back({std::string("Type ") + c.type, c.type, 'l'});
    LoadCards(cards);

    std::vector<QvDrawOp> ops = Paint();
    for (const Case &c : cases) {
        const QvDrawOp *op = FindText(ops, std::string("Type ") + c.type);
        ASSERT_NE(op, nullptr) << c.type;
        EXPECT_EQ(op->color, c.color) << c.type;
    }

    g_fNameColor = 0;
    ops = Paint();
    for (const Case &c : cases)
        EXPECT_EQ(FindText(ops, std::string("Type ") + c.type)->color, kBlack) << c.type;
}

TEST_F(CardListTest, SelectionBandHasTheTypeColourAndWhiteText)
{
    struct Case { char type; int nameColor; COLORREF band; } cases[] = {
        {'S', 1, RGB(0, 0, 175)}, {'R', 1, kGrey}, {'L', 1, RGB(120, 64, 64)},
        {'J', 1, RGB(16, 80, 16)}, {'S', 0, kBlack},
    };
    for (const Case &c : cases) {
        LoadCards({{"Other", 'C', 'l'}, {"Chosen", c.type, 'l'}});
        g_fNameColor = c.nameColor;
        g_iSel = 1;
        std::vector<QvDrawOp> ops = Paint();
        const QvDrawOp *name = FindText(ops, "Chosen");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->color, kWhite) << c.type;
        std::vector<QvDrawOp> fills = FillsAt(ops, 2 * kRowH);
        ASSERT_EQ(fills.size(), 1u) << c.type;
        EXPECT_EQ(fills[0].color, c.band) << c.type;
        EXPECT_EQ(fills[0].rc.left, g_xName);
        EXPECT_EQ(fills[0].rc.right, kClientW);
        EXPECT_EQ(fills[0].rc.bottom, 3 * kRowH - 1);
    }
}

TEST_F(CardListTest, DarkCardsAreShadedUnlessSelectedOrShadingIsOff)
{
    LoadCards({{"Light One", 'C', 'l'}, {"Dark One", 'C', 'd'}, {"Dark Two", 'E', 'd'}});
    g_iSel = 2;
    std::vector<QvDrawOp> ops = Paint();

    EXPECT_TRUE(FillsAt(ops, 1 * kRowH).empty());       /* light side: no band */
    std::vector<QvDrawOp> shade = FillsAt(ops, 2 * kRowH);
    ASSERT_EQ(shade.size(), 1u);
    EXPECT_EQ(shade[0].color, kShade);
    EXPECT_EQ(shade[0].rc.left, g_xName);
    EXPECT_EQ(shade[0].rc.right, kClientW);
    EXPECT_EQ(shade[0].rc.bottom, 3 * kRowH - 1);
    EXPECT_EQ(FindText(ops, "Dark One")->color, kBlack);

    std::vector<QvDrawOp> sel = FillsAt(ops, 3 * kRowH); /* selected dark: no shade */
    ASSERT_EQ(sel.size(), 1u);
    EXPECT_EQ(sel[0].color, RGB(175, 0, 0));
    EXPECT_EQ(FindText(ops, "Dark Two")->color, kWhite);

    g_fDarkShaded = 0;
    ops = Paint();
    EXPECT_TRUE(FillsAt(ops, 2 * kRowH).empty());
}

TEST_F(CardListTest, IconsAreDrawnInColumnOrderAndMissingOnesKeepTheirPlace)
{
    char path[MAX_PATH];
    ASSERT_TRUE(JoinPath(path, sizeof path, "cardlist", "strip4.bmp"));
    g_himl[3] = ImageList_LoadImageA(NULL, path, 16, 0, CLR_NONE, IMAGE_BITMAP,
                                     LR_LOADFROMFILE | LR_LOADTRANSPARENT);
    ASSERT_NE(g_himl[3], (HIMAGELIST)NULL);
    LoadCards({{"Iconic", 'C', 'l'}});
    CardEntry &c = g_pCards[0];
    c.iconExtra3 = MAKE_ICONREF(3, 1);
    c.iconExtra2 = 0;                        /* nothing, the column keeps its width */
    c.iconExtra1 = MAKE_ICONREF(3, 2);
    c.iconSet = MAKE_ICONREF(3, 3);
    c.iconRarity = MAKE_ICONREF(7, 1);       /* list 7 never loaded: nothing drawn */
    c.iconDestiny1 = MAKE_ICONREF(3, 0);
    c.iconDestiny2 = MAKE_ICONREF(3, 1);
    c.iconType = MAKE_ICONREF(3, 2);

    std::vector<QvDrawOp> icons;
    for (const QvDrawOp &op : Paint())
        if (op.kind == QV_DRAW_ICON)
            icons.push_back(op);
    struct Want { int x, image; } want[] = {
        {0, 1}, {34, 2}, {51, 3}, {85, 0}, {102, 1}, {119, 2},
    };
    ASSERT_EQ(icons.size(), std::size(want));
    for (size_t k = 0; k < icons.size(); k++) {
        EXPECT_EQ(icons[k].x, want[k].x) << k;
        EXPECT_EQ(icons[k].y, kRowH) << k;
        EXPECT_EQ(icons[k].image, want[k].image) << k;
        EXPECT_EQ(icons[k].himl, g_himl[3]) << k;
    }
    EXPECT_EQ(FindText(Paint(), "Iconic")->x, 136 + 46 + 4);
}

TEST_F(CardListTest, OnlyRowsInTheUpdateRectangleArePainted)
{
    LoadNumberedCards(100);
    Scroll(SB_THUMBPOSITION, 30);
    RECT rc;
    SetRect(&rc, 0, 3 * kRowH + 2, kClientW, 4 * kRowH + 5);   /* bands 3 and 4 */
    std::vector<QvDrawOp> texts = TextOps(Paint(&rc));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Card 0032");
    EXPECT_EQ(texts[1].text, "Card 0033");
}

TEST_F(CardListTest, EmptyListPaintsNothing)
{
    LoadCards({});
    EXPECT_TRUE(TextOps(Paint()).empty());
    EXPECT_EQ(g_iSel, 0);
    EXPECT_EQ(g_iMaxTop, 0);
}

TEST_F(CardListTest, ListFontIsArialTenPointsBoldByOption)
{
    LoadCards({{"Alpha", 'C', 'l'}});
    HDC hdc = GetDC(hwnd);
    const int wantHeight = -(int)(GetDeviceCaps(hdc, LOGPIXELSY) * 100 / 72 * 0.1 + 0.5);
    ReleaseDC(hwnd, hdc);

    const QvDrawOp *op = FindText(Paint(), "Alpha");
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->fontHeight, wantHeight);
    EXPECT_EQ(op->fontWeight, 700);
    EXPECT_EQ(op->bkMode, TRANSPARENT);

    g_fBold = 0;
    op = FindText(Paint(), "Alpha");
    EXPECT_LT(op->fontWeight, 700);
}

TEST_F(CardListTest, CompressedFontIsNarrowerByTheWidthRatio)
{
    HDC hdc = GetDC(hwnd);
    HFONT wide = CreateScaledFont(hdc, "Arial", 100, 100, 0, TRUE);
    HFONT narrow = CreateScaledFont(hdc, "Arial", 100, 90, 0, TRUE);
    HFONT natural = CreateScaledFont(hdc, "Arial", 100, 0, 1, TRUE);
    LOGFONTA lw, ln, lnat;
    GetObjectA(wide, sizeof lw, &lw);
    GetObjectA(narrow, sizeof ln, &ln);
    GetObjectA(natural, sizeof lnat, &lnat);
    EXPECT_EQ(lw.lfHeight, ln.lfHeight);
    EXPECT_LT(lw.lfHeight, 0);
    EXPECT_GT(lw.lfWidth, 0);
    EXPECT_LT(ln.lfWidth, lw.lfWidth);
    EXPECT_NEAR(ln.lfWidth, lw.lfWidth * 0.9, 1.0);
    EXPECT_EQ(lnat.lfWidth, 0);
    EXPECT_EQ(lnat.lfWeight, 700);
    EXPECT_STREQ(lnat.lfFaceName, "Arial");
    /* the context is as it was: no font of ours left selected, mode unchanged */
    EXPECT_EQ(GetGraphicsMode(hdc), GM_COMPATIBLE);
    DeleteObject(wide);
    DeleteObject(narrow);
    DeleteObject(natural);
    ReleaseDC(hwnd, hdc);
}

}  // namespace
