/* paint_test.cpp - the painting of the Card Information window, checked on the drawing
 * record: the name line with its marks in front and its shortening, the side picture and
 * the icons at their places, the set name, the right-aligned value, the lore and game text
 * boxes, the paint font and the order of what is drawn. */
#include "cardinfo_fixture.h"

#include <cstdio>
#include <cstring>

#include "carddb/setlist.h"

namespace {

/* The name line: the one text drawn on the top row. */
const QvDrawOp *NameLine(const std::vector<QvDrawOp> &ops)
{
    std::vector<QvDrawOp> top = TextsAt(ops, 0);
    static QvDrawOp found;
    if (top.size() != 1)
        return NULL;
    found = top[0];
    return &found;
}

TEST_F(CardInfoTest, NameLineShowsUniquenessMarksBeforeTheTitle)
{
    struct Case { const char *name, *shown; } cases[] = {
        {"Tidan Ironholt \xB7", " \xB7 Tidan Ironholt"},
        {"Iron Censor \xB7\xB7\xB7", " \xB7\xB7\xB7 Iron Censor"},
        {"Ithrowen \xD7", " \xD7 Ithrowen"},
        {"Blaster ", " Blaster "},                  /* no marks: whole name, trailing blank */
        {"Odd\xB7", " \xB7 Odd"},                    /* a mark with no blank before it */
    };
    for (const Case &c : cases) {
        LoadCards({{c.name, Code('C', 'R'), "", "", ""}});
        const QvDrawOp *op = NameLine(Paint());
        ASSERT_NE(op, nullptr) << c.name;
        EXPECT_EQ(op->text, c.shown);
        EXPECT_EQ(op->x, kX0);
        EXPECT_EQ(op->align & TA_CENTER, (UINT)TA_LEFT);

        char out[CARDINFO_NAME_MAX];
        FormatDisplayName(out, sizeof out, c.name);
        EXPECT_STREQ(out, c.shown);
    }
}

TEST(CardInfoName, FormatDisplayNameCutsToItsRoom)
{
    char out[8];
    FormatDisplayName(out, sizeof out, "Nalra Saltfield \xB7");
    EXPECT_STREQ(out, " \xB7 Nalr");
    FormatDisplayName(out, sizeof out, "Kestrel Run ");
    EXPECT_STREQ(out, " Kestre");
}

/* Width of text in the window's own font, measured on its device context. */
int Measure(HWND hwnd, const char *text)
{
    HDC hdc = GetDC(hwnd);
    HFONT hfont = CreateCardInfoFont(hdc);
    HGDIOBJ old = SelectObject(hdc, hfont);
    SIZE size = {0, 0};
    GetTextExtentPoint32A(hdc, text, (int)strlen(text), &size);
    SelectObject(hdc, old);
    DeleteObject(hfont);
    ReleaseDC(hwnd, hdc);
    return size.cx;
}

TEST_F(CardInfoTest, LongNameLosesWordsFromTheEndUntilItFits)
{
    const char *name = "Alpha Beta Gamma Delta ";
    const int fits = Measure(hwnd, " Alpha Beta...");
    ASSERT_GT(Measure(hwnd, " Alpha Beta Gamma..."), fits + 1);
    /* the name space is exactly one pixel wider than " Alpha Beta..." */
    SizeClient(fits + 1 + 2 * kX0, kClientH);
    ASSERT_EQ(g_infoLayout.xR - g_infoLayout.x0, fits + 1);
    LoadCards({{name, Code('C', 'R'), "", "", ""}});
    const QvDrawOp *op = NameLine(Paint());
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->text, " Alpha Beta...");

    /* a second destiny icon takes 16 pixels of the name space */
    ASSERT_LE(Measure(hwnd, " Alpha..."), fits + 1 - 16);
    g_pCards[0].iconDestiny2 = MAKE_ICONREF(1, 3);
    op = NameLine(Paint());
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->text, " Alpha...");

    /* with room for it the whole name is drawn */
    g_pCards[0].iconDestiny2 = 0;
    SizeClient(Measure(hwnd, " Alpha Beta Gamma Delta ") + 2 * kX0, kClientH);
    op = NameLine(Paint());
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->text, " Alpha Beta Gamma Delta ");
}

TEST_F(CardInfoTest, NamesWithoutInnerBlankOrOfThreeCharactersStayWhole)
{
    SizeClient(2 * kX0 + 4, kClientH);           /* a name space of 4 pixels */
    ASSERT_EQ(g_infoLayout.xR - g_infoLayout.x0, 4);
    struct Case { const char *name, *shown; } cases[] = {
        {"Quolowenzanmenorbava", " Quolowenzanmenorbava"},  /* no blank after the first character */
        {"A ", " A "},                                        /* 3 characters: never cut */
        {"AB ", " AB..."},                                    /* 4 characters: cut at the last blank */
        {"Glow Rod \xB7", " \xB7..."},                       /* marks first, then cut down to them */
    };
    for (const Case &c : cases) {
        LoadCards({{c.name, Code('C', 'R'), "", "", ""}});
        const QvDrawOp *op = NameLine(Paint());
        ASSERT_NE(op, nullptr) << c.name;
        EXPECT_EQ(op->text, c.shown);
    }
}

TEST_F(CardInfoTest, SetNameComesFromTheSetTableOrIsNewSet)
{
    struct Case { char set; const char *shown; } cases[] = {
        {'p', "Premiere"}, {'L', "Unlimited Jabba's Palace"}, {'R', "Unlimited Death Star"},
        {'Q', "New Set?"}, {'0', "New Set?"},
    };
    for (const Case &c : cases) {
        LoadCards({{"Card ", Code('D', '0', "00000", '0', 'l', c.set), "", "", ""}});
        const QvDrawOp *op = FindText(Paint(), c.shown);
        ASSERT_NE(op, nullptr) << c.set;
        EXPECT_EQ(op->x, kX0 + kRowH / 2);
        EXPECT_EQ(op->y, kClientH - kRowH);
        EXPECT_EQ(op->align & TA_CENTER, (UINT)TA_LEFT);
    }
    /* the first row that carries the letter wins */
    LoadCards({{"Card ", Code('D', '0', "00000", '0', 'l', 'p'), "", "", ""}});
    snprintf(g_aSetList[24], SET_ROW_CHARS, "%s", "pLater Premiere");
    EXPECT_NE(FindText(Paint(), "Premiere"), nullptr);
    EXPECT_EQ(FindText(Paint(), "Later Premiere"), nullptr);
}

TEST_F(CardInfoTest, ValueIsRightAlignedAtTheBottomRight)
{
    LoadCards({{"Valued ", Code('D', '0'), "", "", "12.50"}, {"Unvalued ", Code('D', '0'), "", "", ""}});
    const int xR = kClientW - kX0;
    const QvDrawOp *op = FindText(Paint(), "12.50");
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->x, xR - kRowH / 2);
    EXPECT_EQ(op->y, kClientH - kRowH);
    EXPECT_EQ(op->align & TA_CENTER, (UINT)TA_RIGHT);

    g_iSel = 1;
    std::vector<QvDrawOp> texts = TextOps(Paint());
    op = FindText(texts, "---");
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->align & TA_CENTER, (UINT)TA_RIGHT);
    /* alignment is back to left for what follows the value */
    ASSERT_EQ(texts.back().text, "Device");
    EXPECT_EQ(NameLine(texts)->align & TA_CENTER, (UINT)TA_LEFT);
}

TEST_F(CardInfoTest, EveryPaintPutsTheSelectedCardsTextsIntoTheBoxes)
{
    LoadCards({
        {"First ", Code('C', 'R'), "Lore one.", "Text one.\r\nSecond line.", ""},
        {"Second ", Code('I', 'U'), "Lore two.", "Text two.", ""},
    });
    Paint();
    EXPECT_EQ(TextOf(g_hLoreEdit), "Lore one.");
    EXPECT_EQ(TextOf(g_hTextEdit), "Text one.\r\nSecond line.");

    SetWindowTextA(g_hLoreEdit, "typed by the user");
    Paint();
    EXPECT_EQ(TextOf(g_hLoreEdit), "Lore one.");   /* nothing typed survives a paint */

    g_iSel = 1;
    Paint();
    EXPECT_EQ(TextOf(g_hLoreEdit), "Lore two.");
    EXPECT_EQ(TextOf(g_hTextEdit), "Text two.");

    /* an empty list paints no card and leaves the boxes empty */
    LoadCards({});
    std::vector<QvDrawOp> ops = Paint();
    EXPECT_TRUE(TextOps(ops).empty());
    EXPECT_EQ(TextOf(g_hLoreEdit), "");
    EXPECT_EQ(TextOf(g_hTextEdit), "");
}

TEST_F(CardInfoTest, SidePictureAndIconsSitAtTheirPlaces)
{
    LoadCards({{"Light ", Code('C', 'R', "00000", '0', 'l'), "", "", ""},
               {"Dark ", Code('C', 'I', "00000", '0', 'd'), "", "", ""}});
    const int W = kClientW, Ht = kClientH;
    std::vector<QvDrawOp> backs = IconsOf(Paint(), IML_BACKS);
    ASSERT_EQ(backs.size(), 1u);
    EXPECT_EQ(backs[0].image, 0);
    EXPECT_EQ(backs[0].x, 2);
    EXPECT_EQ(backs[0].y, 46);
    g_iSel = 1;
    backs = IconsOf(Paint(), IML_BACKS);
    ASSERT_EQ(backs.size(), 1u);
    EXPECT_EQ(backs[0].image, 1);

    /* each field from a list of its own, so the record tells them apart */
    CardEntry &c = g_pCards[1];
    c.iconType = MAKE_ICONREF(2, 5);
    c.iconDestiny1 = MAKE_ICONREF(1, 3);
    c.iconDestiny2 = 0;
    c.iconRarity = MAKE_ICONREF(4, 7);
    c.iconSet = MAKE_ICONREF(5, 22);
    c.iconExtra1 = MAKE_ICONREF(3, 1);
    c.iconExtra2 = MAKE_ICONREF(6, 2);
    c.iconExtra3 = MAKE_ICONREF(0, 3);
    struct Want { int list, image, x, y; } want[] = {
        {2, 5, 2, 2}, {1, 3, W - 18, 2}, {4, 7, 2, 24}, {5, 22, W - 18, 24},
        {3, 1, W - 18, Ht - 18}, {6, 2, W - 18, Ht - 38}, {0, 3, W - 18, Ht - 58},
    };
    std::vector<QvDrawOp> ops = Paint();
    for (const Want &w : want) {
        std::vector<QvDrawOp> got = IconsOf(ops, w.list);
        ASSERT_EQ(got.size(), 1u) << w.list;
        EXPECT_EQ(got[0].image, w.image) << w.list;
        EXPECT_EQ(got[0].x, w.x) << w.list;
        EXPECT_EQ(got[0].y, w.y) << w.list;
    }

    /* with a second destiny it takes the corner and the first moves left beside it */
    c.iconDestiny2 = MAKE_ICONREF(1, 6);
    std::vector<QvDrawOp> destiny = IconsOf(Paint(), 1);
    ASSERT_EQ(destiny.size(), 2u);
    EXPECT_EQ(destiny[0].image, 6);
    EXPECT_EQ(destiny[0].x, W - 18);
    EXPECT_EQ(destiny[1].image, 3);
    EXPECT_EQ(destiny[1].x, W - 36);

    /* an icon reference of 0 draws nothing */
    c.iconType = c.iconDestiny1 = c.iconDestiny2 = c.iconRarity = c.iconSet = 0;
    c.iconExtra1 = c.iconExtra2 = c.iconExtra3 = 0;
    ops = Paint();
    for (int list : {0, 1, 2, 3, 4, 5, 6})
        EXPECT_TRUE(IconsOf(ops, list).empty()) << list;
}

TEST_F(CardInfoTest, PaintDrawsInOrderWithItsOwnFontByTheViewOptions)
{
    LoadCards({{"Tidan Ironholt \xB7", Code('C', 'R', "45340"), "", "", "3.00"}});
    std::vector<QvDrawOp> texts = TextOps(Paint());
    std::vector<std::string> order;
    for (const QvDrawOp &op : texts)
        order.push_back(op.text);
    EXPECT_EQ(order, (std::vector<std::string>{" \xB7 Tidan Ironholt", "Premiere", "3.00",
                                               "Power 3", "Ability 4", "Rebel Character"}));
    for (const QvDrawOp &op : texts) {
        EXPECT_EQ(op.fontWeight, 700) << op.text;
        EXPECT_EQ(op.hwnd, hwnd);
    }
    const int boldHeight = texts[0].fontHeight;
    EXPECT_LT(boldHeight, 0);

    g_fBold = 0;
    texts = TextOps(Paint());
    ASSERT_FALSE(texts.empty());
    for (const QvDrawOp &op : texts)
        EXPECT_NE(op.fontWeight, 700) << op.text;
    EXPECT_EQ(texts[0].fontHeight, boldHeight);
}

}  // namespace
