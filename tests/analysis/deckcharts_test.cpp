/* deckcharts_test.cpp - the Deck Charts view: its figures against the statistics the other
 * views compute (destiny and types by side, the chance to draw a type as Card Probabilities
 * figures it, and that chance against the combinatorial count), its report, the bars as
 * painted (heights in proportion, the card list's colours), and the layout: nothing drawn
 * outside the picture and no two texts on each other, from a small window to a large one. */
#include "deck_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "analysis/picture.h"
#include "carddb/cardtable.h"
#include "common/cardcolors.h"
#include "common/globals.h"
#include "common/scaledfont.h"
#include "testing.h"

namespace {

class DeckChartsTest : public DeckStatsTest {
protected:
    /* A deck of 13 over both sides: destinies 0, 2 and 3, an 8 and a non-digit ("other"), a
     * card of quantity 0 and one of -1, and a hidden card with a quantity. */
    void LoadDeck()
    {
        Load({{Code('2', 'C', 'I'), "Varn Tessek ", 3},
              {Code('0', 'L', 'P', "000000", 'a'), "Orbital Yard ", 2},
              {Code('8', 'I', 'U'), "Quiet Hour ", 1},
              {Code('P', 'N', '0'), "Long Watch ", 1},
              {Code('3', 'S', 'F', "000000", 'p', 'd'), "Dark Lancer ", 4},
              {Code('3', 'E', 'U', "000000", 'p', 'd'), "Cold Order ", 2},
              {Code('1', 'C', 'D', "000000", 'a', 'd'), "Grey Drone ", -1},
              {Code('6', 'W', 'C', "000000", 'p', 'd'), "Spare Blade ", 0},
              {Code('5', 'E', 'U'), "Hidden Effect ", 4, 0.0f, false}});
    }
    /* The figures for the deck as loaded (the refresh's tally counted first). */
    DeckCharts Figures()
    {
        int T = 0;
        ViewRows(VIEW_CHARTS, &T);
        DeckCharts c;
        GetDeckCharts(T, &c);
        return c;
    }
    static std::string PerMille(int d)
    {
        char text[STATS_TEXT_MAX];
        FormatPerMille(d, text);
        return text;
    }
};

int TypeIndex(char letter) { return (int)(strchr(kSummaryTypes, letter) - kSummaryTypes); }

TEST_F(DeckChartsTest, EveryBarIsTheViewsCountSplitBySide)
{
    LoadDeck();
    int T = 0;
    ViewRows(VIEW_CHARTS, &T);
    ASSERT_EQ(13, T);
    DeckCharts c;
    GetDeckCharts(T, &c);
    DeckDestiny destiny;
    GetDeckDestiny(T, &destiny);
    DeckSummary summary;
    GetDeckSummary(T, &summary);

    for (int k = 0; k <= 7; k++)
        EXPECT_EQ(destiny.rows[k].n, c.destiny[0][k] + c.destiny[1][k]) << "destiny " << k;
    long light = 0, dark = 0;
    for (int k = 0; k < CHART_DESTINIES; k++)
        light += c.destiny[0][k], dark += c.destiny[1][k];
    EXPECT_EQ(summary.nLight, light) << "the light bars hold every light card";
    EXPECT_EQ(5, dark) << "4 + 2 - 1: the negative quantity counts, as in every view";
    EXPECT_EQ(2, c.destiny[0][CHART_DESTINY_OTHER]) << "destiny 8 and a non-digit";
    EXPECT_EQ(0, c.destiny[1][CHART_DESTINY_OTHER]);
    EXPECT_EQ(6, c.destiny[1][3]);
    EXPECT_EQ(-1, c.destiny[1][1]);
    EXPECT_EQ(0, c.destiny[0][5]) << "the hidden card is out";

    for (int k = 0; k < SUMMARY_TYPE_COUNT; k++) {
        SCOPED_TRACE(kSummaryTypeNames[k]);
        EXPECT_EQ(summary.rows[k].n, c.types[0][k] + c.types[1][k]);
        EXPECT_EQ(summary.rows[k].n, c.typeTotal[k]);
        /* one card drawn is the top card's chance, eight the hand's: the same figures */
        EXPECT_EQ(summary.rows[k].szDraw, PerMille(c.odds[k][0]));
        EXPECT_EQ(summary.rows[k].szHand, PerMille(c.odds[k][HAND_CARDS - 1]));
        /* a deck of 13 has no 14th card to draw */
        for (int n = 14; n <= CHART_DRAWS; n++)
            EXPECT_EQ(NO_CHANCE, c.odds[k][n - 1]) << n;
    }
    EXPECT_EQ(1000, c.odds[TypeIndex('S')][12]) << "all 13 drawn: the starships are among them";
    EXPECT_EQ(3, c.types[0][TypeIndex('C')]);
    EXPECT_EQ(-1, c.types[1][TypeIndex('C')]);
    EXPECT_EQ(4, c.types[1][TypeIndex('S')]);
}

/* The chance of at least one of n cards among the first d of a deck of T, against the
 * count of the hands without one: C(T - n, d) / C(T, d), here as the product over the n
 * cards (a product of other factors than the routine's). */
TEST(DrawChance, IsTheHypergeometricChanceInPerMille)
{
    struct Case {
        int n, T, d, perMille;
    } cases[] = {
        {1, 60, 1, 16}, {4, 60, 1, 66}, {1, 60, 8, 133}, {4, 60, 8, 444}, {3, 40, 8, 497},
        {5, 7, 1, 714}, {5, 7, 8, NO_CHANCE}, {1, 8, 8, 1000}, {4, 60, 16, 721}, {11, 60, 16, 0},
        {0, 60, 5, 0}, {3, 0, 1, NO_CHANCE}, {60, 60, 2, 1000},
        /* a quantity read from a file as it stands: the product grows without bound, the
           per mille stays a number */
        {-2000000000, 60, 8, -1000000000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.n << " of " << c.T << ", " << c.d << " drawn");
        int want = c.perMille;
        if (want == 0 && c.n > 0 && c.n < c.T) {
            double none = 1.0;
            for (int i = 0; i < c.n; i++)
                none *= (double)(c.T - c.d - i) / (double)(c.T - i);
            want = (int)std::floor((1.0 - none) * 1000.0 + 1e-9);
        }
        EXPECT_EQ(want, DrawChancePerMille(c.n, c.T, c.d));
    }
}

TEST_F(DeckChartsTest, ReportHoldsTheThreeTables)
{
    LoadDeck();
    std::string text = ReportText(VIEW_CHARTS);
    const std::string head = Lines({
        "Deck Charts", "Cards: 13",
        "   destiny      light       dark",
        "         0          2          0",
        "         1          0         -1",
        "         2          3          0",
        "         3          0          6",
        "         4          0          0",
        "         5          0          0",
        "         6          0          0",
        "         7          0          0",
        "     other          2          0",
        "",
        "      type      light       dark",
        "  location          2          0",
        " character          3         -1",
        "  creature          0          0",
        "   vehicle          0          0",
        "  starship          0          4",
        " interrupt          1          0",
        "    effect          0          2",
        "    weapon          0          0",
        "    device          0          0",
        "     event          1          0",
        " jedi test          0          0",
        "",
        "chance of at least one card of the type in the first n cards drawn",
        "         n     1     2     3     4     5     6     7     8     9    10    11    12    13    14    15    16",
    });
    ASSERT_EQ(head, text.substr(0, head.size()));
    /* a row per type the deck holds, in the type order, with its sixteen chances */
    DeckCharts c = Figures();
    std::string rows;
    for (char letter : std::string("LCSIEN")) {
        int k = TypeIndex(letter);
        char cell[32];
        snprintf(cell, sizeof cell, "%10s", kSummaryTypeNames[k]);
        rows += cell;
        for (int d = 0; d < CHART_DRAWS; d++) {
            snprintf(cell, sizeof cell, " %5s", PerMille(c.odds[k][d]).c_str());
            rows += cell;
        }
        rows += "\n";
    }
    EXPECT_EQ(rows, text.substr(head.size()));
    EXPECT_NE(text.find("  location  15.3  29.4"), std::string::npos) << "2 of 13: 2/13, 1 - 11/13 x 10/12";
    EXPECT_NE(text.find("   ---   ---   ---\n"), std::string::npos) << "no 14th to 16th card";

    /* the type order decides the order of the types */
    strcpy(g_szTypeOrder, "ESQ");
    int order[SUMMARY_TYPE_COUNT];
    ChartTypeOrder(order);
    EXPECT_EQ(TypeIndex('E'), order[0]);
    EXPECT_EQ(TypeIndex('S'), order[1]);
    EXPECT_EQ(TypeIndex('L'), order[2]) << "then the types the order leaves out";
    text = ReportText(VIEW_CHARTS);
    EXPECT_LT(text.find("    effect          0          2"), text.find("  starship          0          4"));

    g_nVisible = 0;
    EXPECT_EQ(Lines({"Deck Charts", "no cards"}), ReportText(VIEW_CHARTS));
}

/* ---- the picture --------------------------------------------------------------------- */

/* The picture of the deck as loaded, painted into a bitmap of w x h in the list font (or in
 * a font of the list font's height times fontScale). */
class ChartPicture {
public:
    ChartPicture(int w, int h, int fontScale = 1)
    {
        int T = 0;
        int nDeck = 0;
        T = BuildDeckTally(&nDeck);
        StatsDeck deck = {T, nDeck};
        CountDeckCharts(&deck);
        EXPECT_EQ(1, BeginPictureBitmap(&bmp, NULL, w, h));
        font = CreateListFont(bmp.hdc);
        if (fontScale != 1) {
            LOGFONTA lf;
            GetObjectA(font, sizeof lf, &lf);
            DeleteObject(font);
            lf.lfHeight *= fontScale;
            lf.lfWidth *= fontScale;
            font = CreateFontIndirectA(&lf);
        }
        old = SelectObject(bmp.hdc, font);
        TEXTMETRICA tm;
        GetTextMetricsA(bmp.hdc, &tm);
        th = tm.tmHeight;
    }
    ~ChartPicture()
    {
        SelectObject(bmp.hdc, old);
        DeleteObject(font);
        EndPictureBitmap(&bmp);
    }
    void Paint()
    {
        RECT rc = {0, 0, bmp.w, bmp.h};
        PaintDeckCharts(bmp.hdc, &rc);
        GdiFlush();
    }
    COLORREF At(int x, int y) const
    {
        const unsigned char *p = bmp.pBits + ((size_t)y * bmp.w + x) * 4;
        return RGB(p[2], p[1], p[0]);
    }
    PictureBitmap bmp;
    HFONT font;
    HGDIOBJ old;
    int th = 0;
};

/* A run of pixels of one colour down a column: its rows [top, bottom). */
struct PixelRun {
    int top = -1, bottom = -1;
    int Height() const { return bottom - top; }
};
/* The run of colour c in column x that ends lowest at or above row yStart, below row
 * yFrom. */
PixelRun LowestRun(const ChartPicture &pic, int x, int yFrom, COLORREF c, int yStart = -1)
{
    PixelRun r;
    for (int y = yStart >= 0 ? yStart : pic.bmp.h - 1; y >= yFrom; y--) {
        bool is = pic.At(x, y) == c;
        if (is && r.bottom < 0)
            r.bottom = y + 1;
        if (!is && r.bottom >= 0) {
            r.top = y + 1;
            break;
        }
    }
    return r;
}

/* The first run of at least three pixels of colour c down column x from row yFrom. */
PixelRun TopRun(const ChartPicture &pic, int x, int yFrom, COLORREF c)
{
    for (int y = yFrom; y < pic.bmp.h; y++) {
        if (pic.At(x, y) != c)
            continue;
        PixelRun r;
        r.top = y;
        while (y < pic.bmp.h && pic.At(x, y) == c)
            y++;
        r.bottom = y;
        if (r.Height() >= 3)
            return r;
    }
    return PixelRun();
}

TEST_F(DeckChartsTest, BarsArePaintedInProportionInTheListsColours)
{
    /* dark: 4 of destiny 1, 2 of destiny 3, 1 of destiny 5; light: 2 of destiny 1 */
    Load({{Code('1', 'S', 'F', "000000", 'p', 'd'), "Dark Lancer ", 4},
          {Code('3', 'E', 'U', "000000", 'p', 'd'), "Cold Order ", 2},
          {Code('5', 'J', '0', "000000", 'p', 'd'), "Old Trial ", 1},
          {Code('1', 'L', 'P'), "Orbital Yard ", 2}});
    ChartPicture pic(400, 300);
    pic.Paint();
    const COLORREF shade = RGB(232, 232, 232), white = RGB(255, 255, 255), black = RGB(0, 0, 0);
    ASSERT_EQ(shade, DarkSideShade(pic.bmp.hdc)) << "the card list's shade behind dark side cards";

    /* the dark bars: the columns of the shade below the title line, in groups */
    std::vector<std::pair<int, int>> bars;   /* first and last column */
    for (int x = 0; x < pic.bmp.w; x++) {
        bool any = false;   /* a run of the shade, not a pixel of a letter's edge */
        for (int y = pic.th + 2; y + 2 < pic.bmp.h && !any; y++)
            any = pic.At(x, y) == shade && pic.At(x, y + 1) == shade && pic.At(x, y + 2) == shade;
        if (any && (bars.empty() || bars.back().second != x - 1))
            bars.push_back({x, x});
        else if (any)
            bars.back().second = x;
    }
    /* a bar is wider than a letter's stroke */
    bars.erase(std::remove_if(bars.begin(), bars.end(), [](const auto &b) { return b.second - b.first < 4; }),
               bars.end());
    ASSERT_EQ(3u, bars.size()) << "a dark bar for destinies 1, 3 and 5";
    PixelRun dark[3];
    for (int i = 0; i < 3; i++) {
        int mid = (bars[i].first + bars[i].second) / 2;
        dark[i] = TopRun(pic, mid, pic.th + 2, shade);
        ASSERT_GT(dark[i].Height(), 0);
        EXPECT_EQ(black, pic.At(mid, dark[i].top - 1)) << "framed at the top";
        EXPECT_EQ(black, pic.At(bars[i].first - 1, dark[i].bottom - 1)) << "framed at the left";
    }
    EXPECT_EQ(dark[0].bottom, dark[1].bottom) << "on one base line";
    EXPECT_EQ(dark[0].bottom, dark[2].bottom);
    /* heights (frame included) in proportion to 4 : 2 : 1, to a pixel of rounding */
    int h4 = dark[0].Height() + 2, h2 = dark[1].Height() + 2, h1 = dark[2].Height() + 2;
    EXPECT_GT(h4, 20) << "the plot has room at 400 x 300";
    EXPECT_NEAR(h4, 2 * h2, 2);
    EXPECT_NEAR(h2, 2 * h1, 2);

    /* the light bar of destiny 1 stands left of the dark one: white, framed, half its height */
    int barW = bars[0].second - bars[0].first + 3;
    int lightMid = bars[0].first - 1 - barW / 2;
    PixelRun light = LowestRun(pic, lightMid, pic.th + 2, white, dark[0].bottom - 1);
    EXPECT_EQ(dark[0].bottom, light.bottom);
    EXPECT_EQ(black, pic.At(lightMid, light.top - 1));
    EXPECT_NEAR(h4, 2 * (light.Height() + 2), 2);

    /* the types take the card list's colours: location, starship and Jedi test each fill
       pixels of their own colour in the type bars and the legend */
    for (char letter : {'L', 'S', 'J'}) {
        COLORREF want = TypeColor(TypeBrushIndex(letter));
        long n = 0;
        for (int y = 0; y < pic.bmp.h; y++)
            for (int x = 0; x < pic.bmp.w; x++)
                n += pic.At(x, y) == want;
        EXPECT_GT(n, 40) << letter;
    }
}

/* Every drawing call of the picture lies inside it, no two texts cover each other, and
 * the texts of want are among them. */
void ExpectLaidOutWhole(const ChartPicture &pic, const char *what, const std::vector<std::string> &want)
{
    SCOPED_TRACE(what);
    const int w = pic.bmp.w, h = pic.bmp.h;
    std::vector<std::pair<RECT, std::string>> texts;
    int nText = 0;
    for (const QvDrawOp &op : QvDrawRecord()) {
        RECT r = op.rc;
        if (op.kind == QV_DRAW_LINE)
            r = RECT{std::min(op.rc.left, (LONG)op.x), std::min(op.rc.top, (LONG)op.y),
                     std::max(op.rc.left, (LONG)op.x), std::max(op.rc.top, (LONG)op.y)};
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= w && r.bottom <= h)
            << "kind " << op.kind << " \"" << op.text << "\" at " << r.left << "," << r.top << "-" << r.right << ","
            << r.bottom;
        if (op.kind == QV_DRAW_TEXT) {
            nText++;
            for (const auto &[t, other] : texts)
                EXPECT_FALSE(r.left < t.right && t.left < r.right && r.top < t.bottom && t.top < r.bottom)
                    << "\"" << op.text << "\" at " << r.left << "," << r.top << " covers \"" << other << "\" at "
                    << t.left << "," << t.top;
            texts.push_back({r, op.text});
        }
    }
    EXPECT_GT(nText, 60) << "titles, axes, counts and the legend";
    for (const std::string &t : want)
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const auto &x) { return x.second == t; })) << t;
}

TEST_F(DeckChartsTest, NothingIsCutOffOrCoveredFromTheSmallestWindowToAPage)
{
    const DeckInfoPicture *kPicture = FindDeckInfoView(VIEW_CHARTS)->pPicture;
    ASSERT_NE(nullptr, kPicture);
    /* every type, both sides, counts of one to five digits */
    std::vector<TestCard> cards;
    const int qty[] = {1, 12, 345, 6789, 23456, 7, 88, 901, 2, 45, 3};
    for (int k = 0; k < SUMMARY_TYPE_COUNT; k++) {
        char destiny = (char)('0' + k % 8);
        cards.push_back({Code(destiny, kSummaryTypes[k], '0'), "Light " + std::to_string(k), qty[k]});
        cards.push_back({Code((char)('0' + (k + 3) % 8), kSummaryTypes[k], '0', "000000", 'p', 'd'),
                         "Dark " + std::to_string(k), qty[(k + 4) % SUMMARY_TYPE_COUNT]});
    }
    cards.push_back({Code('9', 'C', 'I'), "Nine", 5});
    Load(cards);
    /* what must be there whatever the size: titles, the axes' ends, every destiny, the
       sides, every type's name, every count (on its bar, or its type's total) */
    std::vector<std::string> always = {"destiny", "light side", "dark side", "0", "other", "1", "16",
                                       "0%", "100%", "light", "dark", "23456", "6789", "jedi test"};
    struct Size {
        const char *what;
        int w, h, fontScale;
        std::vector<std::string> also;
    } sizes[] = {
        {"400 x 300", 400, 300, 1, {}},
        {"the window at 400 x 300 below the caption strip", 392, 252, 1, {}},
        {"the smallest the window draws", kPicture->nMinLinesWide * 15, kPicture->nMinLinesHigh * 15, 1, {}},
        {"a file's picture", PICTURE_WIDTH, PICTURE_HEIGHT, 1, {"card types", "25%", "50%", "75%", "10000"}},
        {"400 x 300 at twice the scale", 800, 600, 2, {"card types", "50%"}},
        {"wide and low", 900, 320, 1, {}},
    };
    for (const Size &s : sizes) {
        ChartPicture pic(s.w, s.h, s.fontScale);
        if (s.fontScale == 1) {
            EXPECT_LE(pic.th, 15) << "the list font is 15 pixels high at 96 to the inch";
        }
        QvStartDrawRecord();
        pic.Paint();
        QvStopDrawRecord();
        std::vector<std::string> want = always;
        want.insert(want.end(), s.also.begin(), s.also.end());
        ExpectLaidOutWhole(pic, s.what, want);
    }
}

TEST_F(DeckChartsTest, AnEmptyDeckSaysNoCards)
{
    Load({{Code('1', 'S', 'F'), "Light Lancer ", 0}});
    ChartPicture pic(400, 300);
    QvStartDrawRecord();
    pic.Paint();
    QvStopDrawRecord();
    std::vector<std::string> texts;
    for (const QvDrawOp &op : QvDrawRecord())
        if (op.kind == QV_DRAW_TEXT)
            texts.push_back(op.text);
    EXPECT_EQ(std::vector<std::string>{"no cards"}, texts);
    EXPECT_EQ(RGB(255, 255, 255), pic.At(5, 5));
    EXPECT_EQ(RGB(255, 255, 255), pic.At(399, 299)) << "the whole picture painted";
}

} // namespace
