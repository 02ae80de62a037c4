/* view_commands_test.cpp - the View menu: Do Not Load Unlimited with its question and
 * message, the side views (also after an exclusion and while combining), white-border
 * combining, the plain list toggles, and the font options reaching the Deck Information
 * window. */
#include "commands_fixture.h"

#include <cstdio>

#include "carddb/vislist.h"

namespace {

const char kAskNoUnlimited[] =
    "Are you sure you want to disable unlimited sets?\n"
    "Note that decks that use unlimited cards without combining may no longer work properly...";
const char kDataNextRun[] =
    "The data will update the next time this program is run.\r\n"
    "To update now, exit and run the Quorvalin again.";

const std::vector<int> kSideItems = {IDM_VIEW_LIGHTONLY, IDM_VIEW_DARKONLY, IDM_VIEW_BOTHSIDES};

TEST_F(CommandsTest, DoNotLoadUnlimitedAsksOnlyWhenSwitchingOn)
{
    struct Case {
        const char *name;
        int before;
        std::vector<int> answers;
        int after;
        bool asked;
        bool deleted;
    };
    const Case cases[] = {
        {"on, answered Yes", 0, {IDYES}, 1, true, true},
        {"on, answered No", 0, {IDNO}, 0, true, false},
        {"off", 1, {}, 0, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!dir->exists("TARVO Cards.qv"))
            dir->write("TARVO Cards.qv", "x");
        g_fNoUnlimited = c.before;
        CheckMenuItem(menu, IDM_VIEW_NOUNLIMITED, MF_BYCOMMAND | (c.before ? MF_CHECKED : MF_UNCHECKED));
        QvClearMessageBoxLog();
        QvScriptMessageBoxAnswers(c.answers);

        Command(IDM_VIEW_NOUNLIMITED);

        EXPECT_EQ(g_fNoUnlimited, c.after);
        EXPECT_EQ(Checked(IDM_VIEW_NOUNLIMITED), c.after == 1);
        EXPECT_EQ(dir->exists("TARVO Cards.qv"), !c.deleted);
        const std::vector<QvMessageBoxCall> &log = QvMessageBoxLog();
        size_t expectedBoxes = (c.asked ? 1u : 0u) + (c.after != c.before ? 1u : 0u);
        ASSERT_EQ(log.size(), expectedBoxes);
        size_t i = 0;
        if (c.asked) {
            EXPECT_EQ(log[i].text, kAskNoUnlimited);
            EXPECT_EQ(log[i].caption, "Quorvalin 3.5");
            EXPECT_EQ(log[i].type & MB_TYPEMASK, (UINT)MB_YESNO);
            EXPECT_EQ(log[i].type & MB_ICONMASK, (UINT)MB_ICONQUESTION);
            i++;
        }
        if (i < log.size()) {
            EXPECT_EQ(log[i].text, kDataNextRun);
            EXPECT_EQ(log[i].caption, "Quorvalin 3.5");
            EXPECT_EQ(log[i].type & MB_TYPEMASK, (UINT)MB_OK);
        }
    }
}

TEST_F(CommandsTest, DoNotLoadUnlimitedWithoutACardDataFileStillTogglesAndTells)
{
    std::remove(dir->file("TARVO Cards.qv").c_str());
    QvScriptMessageBoxAnswers({IDYES});
    Command(IDM_VIEW_NOUNLIMITED);
    EXPECT_EQ(g_fNoUnlimited, 1);
    ASSERT_EQ(QvMessageBoxLog().size(), 2u);
    EXPECT_EQ(QvMessageBoxLog()[1].text, kDataNextRun);
}

TEST_F(CommandsTest, LightOnlyAfterAnExclusionBringsTheExcludedCardsBack)
{
    ExcludeCards(CODE_RARITY, 'R', 0);
    ASSERT_EQ(g_nVisible, 5);

    Command(IDM_VIEW_LIGHTONLY);
    EXPECT_EQ(g_fExLight, 0);
    EXPECT_EQ(g_fExDark, 1);
    EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"Alpha Pilot", "Bravo Scout", "Bravo Scout",
                                                        "Charlie Trick", "Delta Plan"}));
    EXPECT_EQ(CheckedAmong(kSideItems), std::vector<int>{IDM_VIEW_LIGHTONLY});

    Command(IDM_VIEW_DARKONLY);
    EXPECT_EQ(g_fExLight, 1);
    EXPECT_EQ(g_fExDark, 0);
    EXPECT_EQ(VisibleSides(), "ddd");
    EXPECT_EQ(CheckedAmong(kSideItems), std::vector<int>{IDM_VIEW_DARKONLY});

    Command(IDM_VIEW_BOTHSIDES);
    EXPECT_EQ(g_fExLight + g_fExDark, 0);
    EXPECT_EQ(g_nVisible, 8);
    EXPECT_EQ(CheckedAmong(kSideItems), std::vector<int>{IDM_VIEW_BOTHSIDES});
}

TEST_F(CommandsTest, CombineWhiteBorderMergesAndSplitsTheTwoPrintings)
{
    g_pSlots[1].nDeckQty = 2;   /* the list is by name: entries 1 and 2 are the two printings */
    g_pSlots[2].nDeckQty = 3;
    Command(IDM_VIEW_COMBINEWB);
    EXPECT_EQ(g_fCombineWB, 1);
    EXPECT_TRUE(Checked(IDM_VIEW_COMBINEWB));
    ASSERT_EQ(g_nVisible, 7);
    EXPECT_EQ(g_pSlots[1].nDeckQty, 5);

    /* Splitting gives each printing its own count back. */
    Command(IDM_VIEW_COMBINEWB);
    EXPECT_EQ(g_fCombineWB, 0);
    EXPECT_FALSE(Checked(IDM_VIEW_COMBINEWB));
    ASSERT_EQ(g_nVisible, 8);
    EXPECT_EQ(g_pSlots[1].nDeckQty, 2);
    EXPECT_EQ(g_pSlots[2].nDeckQty, 3);
}

TEST_F(CommandsTest, SideViewsWhileCombiningKeepTheReprintHidden)
{
    Command(IDM_VIEW_COMBINEWB);
    ASSERT_EQ(g_nVisible, 7);
    Command(IDM_VIEW_LIGHTONLY);
    EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"Alpha Pilot", "Bravo Scout", "Charlie Trick",
                                                        "Delta Plan"}));
    Command(IDM_VIEW_BOTHSIDES);
    EXPECT_EQ(g_nVisible, 7);
}

TEST_F(CommandsTest, ListTogglesFlipTheirFlagAndCheckMark)
{
    struct Case { int id; int *pFlag; };
    const Case cases[] = {
        {IDM_VIEW_COMPRESSED, &g_fCompressed}, {IDM_VIEW_BOLD, &g_fBold},
        {IDM_VIEW_ICON_TYPE, &g_fIconType}, {IDM_VIEW_ICON_DESTINY, &g_fIconDestiny},
        {IDM_VIEW_ICON_RARITY, &g_fIconRarity}, {IDM_VIEW_ICON_SET, &g_fIconSet},
        {IDM_VIEW_ICON_EXTRA, &g_fIconExtra}, {IDM_VIEW_NAMECOLOR, &g_fNameColor},
        {IDM_VIEW_DARKSHADED, &g_fDarkShaded}, {IDM_VIEW_DECKQTY, &g_fShowDeckQty},
        {IDM_VIEW_BINDERQTY, &g_fShowBinderQty},
    };
    for (const Case &c : cases) {
        int before = *c.pFlag;
        ASSERT_EQ(Checked(c.id), before == 1) << c.id;
        Command(c.id);
        EXPECT_EQ(*c.pFlag, !before) << c.id;
        EXPECT_EQ(Checked(c.id), before == 0) << c.id;
        Command(c.id);
        EXPECT_EQ(*c.pFlag, before) << c.id;
        EXPECT_EQ(Checked(c.id), before == 1) << c.id;
    }
}

/* Weight of the font a control of the Deck Information window uses now. */
LONG DeckInfoFontWeight()
{
    HFONT font = (HFONT)SendDlgItemMessageA(g_hDeckInfo, IDC_DECKINFO_LIST, WM_GETFONT, 0, 0);
    LOGFONTA lf = {};
    if (!font || !GetObjectA(font, sizeof lf, &lf))
        return -1;
    return lf.lfWeight;
}

TEST_F(CommandsTest, BoldRebuildsTheDeckInformationFont)
{
    ASSERT_EQ(g_fBold, 1);
    EXPECT_EQ(DeckInfoFontWeight(), 700);
    Command(IDM_VIEW_BOLD);
    EXPECT_EQ(g_fBold, 0);
    EXPECT_LT(DeckInfoFontWeight(), 700);
    EXPECT_GE(DeckInfoFontWeight(), 0);
    Command(IDM_VIEW_BOLD);
    EXPECT_EQ(DeckInfoFontWeight(), 700);
}

} // namespace
