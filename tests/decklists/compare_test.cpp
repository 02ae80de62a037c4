/* compare_test.cpp - Tools > Compare with Deck... and the Deck Comparison view: the cards
 * only in this deck, only in the other and in both with other quantities, in list order,
 * with both totals; the view following the deck, white-border combining and File > New;
 * its report through Send Stats to; picking a row; a file that is no deck; and the view
 * not kept as the one to start with. */
#include "decklists_fixture.h"

#include "analysis/deckcompare.h"
#include "analysis/viewtable.h"

#include <algorithm>

namespace {

#define HEADER "GAME=tarvo;CREATORNAME=QUORVALIN;CREATORVERSION=3.21;VERSION=2.000.1;COMBINE="

class CompareTest : public DeckListsTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartOn(SharedData()));
        ForgetComparedDeck();
        dir->write("other.deck", HEADER "FALSE\r\nAlpha Pilot;l;p;4;0;0\r\nAlpha Pilot;l;s;3;0;0\r\n"
                                 "Twin Gate;l;h;1;0;0\r\nCafe Ruse;l;c;1;0;0\r\nGolf Ploy;d;p;2;0;0\r\n"
                                 "Sabacc (2);l;c;1;0;0\r\nSabacc (2);l;C;2;0;0\r\nENDCARDS\r\n");
        ASSERT_EQ(OpenDeckFile(hwnd, SharedDeck("shared_names.deck").c_str()), 1);
    }
    void CompareWith(const std::string &file)
    {
        QvScriptFileDialogAnswers({dir->file(file)});
        Command(IDM_TOOLS_COMPARE);
    }
};

TEST_F(CompareTest, ShowsWhatDiffersCardByCard)
{
    CompareWith("other.deck");
    EXPECT_EQ(g_idStatsView, IDM_STATS_COMPARISON);
    EXPECT_TRUE(Checked(IDM_STATS_COMPARISON));
    EXPECT_EQ(WindowText(g_hDeckInfo), "Deck Comparison");
    EXPECT_EQ(WindowText(GetDlgItem(g_hDeckInfo, IDC_DECKINFO_CAPTION)), "Cards: 22");
    EXPECT_EQ(g_szDeckTitle, std::string("shared_names.deck"));   /* the deck's own file stays */
    EXPECT_EQ(DeckInfoRows(), (std::vector<std::string>{
                                  "this deck: shared_names.deck",
                                  "other deck: other.deck",
                                  "this\tother\tchange\tcard",
                                  "22\t14\t+8\tall cards",
                                  " ",
                                  "only in this deck:",
                                  "4\t0\t+4\t2-1B Medic ",
                                  "1\t0\t+1\tAlpha Pilot \xB7",
                                  "3\t0\t+3\tGolf Ploy ",
                                  "1\t0\t+1\tJabba's Gambit ",
                                  "2\t0\t+2\tTwin Gate ",
                                  " ",
                                  "only in the other deck:",
                                  "0\t2\t-2\tGolf Ploy ",
                                  " ",
                                  "in both, other quantities:",
                                  "2\t4\t-2\tAlpha Pilot \xB7",
                                  "2\t1\t+1\tCafe Ruse ",
                              }));

    /* the report names the printing where two share a name */
    Command(IDM_STATS_TOCLIPBOARD);
    EXPECT_EQ(QvClipboardText(),
              "Deck Comparison\r\n"
              "Cards: 22\r\n"
              "this deck: shared_names.deck\r\n"
              "other deck: other.deck\r\n"
              "      this      other     change card\r\n"
              "        22         14         +8 all cards\r\n"
              "\r\n"
              "only in this deck:\r\n"
              "         4          0         +4 2-1B Medic \r\n"
              "         1          0         +1 Alpha Pilot (Unlimited Premiere)\r\n"
              "         3          0         +3 Golf Ploy (Unlimited Premiere)\r\n"
              "         1          0         +1 Jabba's Gambit \r\n"
              "         2          0         +2 Twin Gate \r\n"
              "\r\n"
              "only in the other deck:\r\n"
              "         0          2         -2 Golf Ploy (Premiere)\r\n"
              "\r\n"
              "in both, other quantities:\r\n"
              "         2          4         -2 Alpha Pilot (Premiere)\r\n"
              "         2          1         +1 Cafe Ruse \r\n");

    /* a row of a card selects it in the list */
    HWND hList = GetDlgItem(g_hDeckInfo, IDC_DECKINFO_LIST);
    SendMessageA(hList, LB_SETCURSEL, 6, 0);
    SendMessageA(g_hDeckInfo, WM_COMMAND, MAKEWPARAM(IDC_DECKINFO_LIST, LBN_SELCHANGE), (LPARAM)hList);
    EXPECT_EQ(g_pSlots[g_iSel].iCard, Card("2-1B Medic", 'd'));
}

TEST_F(CompareTest, FollowsTheDeckCombiningAndNew)
{
    CompareWith("other.deck");
    /* one more Cafe Ruse: now the same in both */
    for (int k = 0; k < g_nVisible; k++)
        if (g_pSlots[k].iCard == Card("Cafe Ruse", 'c'))
            g_iSel = k;
    SendMessageA(hwnd, WM_KEYDOWN, VK_LEFT, 0);
    std::vector<std::string> rows = DeckInfoRows();
    EXPECT_EQ(rows[3], "21\t14\t+7\tall cards");
    EXPECT_EQ(std::count(rows.begin(), rows.end(), std::string("2\t1\t+1\tCafe Ruse ")), 0);

    /* combined, a reprint counts with its first printing, in both decks */
    Command(IDM_VIEW_COMBINEWB);
    ASSERT_EQ(g_fCombineWB, 1);
    rows = DeckInfoRows();
    std::vector<std::string> changed(std::find(rows.begin(), rows.end(), "in both, other quantities:") + 1, rows.end());
    EXPECT_EQ(changed, (std::vector<std::string>{"3\t4\t-1\tAlpha Pilot \xB7", "3\t2\t+1\tGolf Ploy "}));
    EXPECT_EQ(rows[3], "21\t14\t+7\tall cards");

    /* File > New reads the card table again; the deck to compare with stays */
    g_bDeckModified = 0;
    Command(IDM_FILE_NEW_ALL);
    rows = DeckInfoRows();
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0], "this deck: (untitled)");
    EXPECT_EQ(rows[3], "0\t14\t-14\tall cards");
}

TEST_F(CompareTest, AFileThatIsNoDeckIsTold)
{
    Command(IDM_STATS_DECKSUMMARY);
    dir->write("notes.txt", "just some words\r\n");
    CompareWith("notes.txt");
    EXPECT_EQ(LastMessage(), "File notes.txt is not a deck file!");
    EXPECT_EQ(g_idStatsView, IDM_STATS_DECKSUMMARY);
    QvScriptFileDialogAnswers({""});   /* cancelled */
    Command(IDM_TOOLS_COMPARE);
    EXPECT_EQ(g_idStatsView, IDM_STATS_DECKSUMMARY);
    /* the view without a deck to compare with says how to choose one */
    Command(IDM_STATS_COMPARISON);
    EXPECT_EQ(DeckInfoRows(), (std::vector<std::string>{"no deck to compare with",
                                                        "Tools > Compare with Deck... chooses one"}));
}

TEST_F(CompareTest, IsNotTheViewTheNextStartShows)
{
    Command(IDM_STATS_SETSSUMMARY);
    CompareWith("other.deck");
    ASSERT_EQ(g_idStatsView, IDM_STATS_COMPARISON);
    Command(IDM_TOOLS_DECKNOTES);   /* the comparison is the view Ctrl+N goes back to */
    Command(IDM_TOOLS_DECKNOTES);
    EXPECT_EQ(g_idStatsView, IDM_STATS_COMPARISON);
    g_bDeckModified = 0;
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    std::string ini = dir->read("TARVO Quorvalin.ini");
    ASSERT_NE(ini.find("[Stats]"), std::string::npos) << ini;
    EXPECT_EQ(ini.find(std::to_string(IDM_STATS_COMPARISON)), std::string::npos) << ini;
}

} // namespace
