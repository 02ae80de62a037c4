/* exchange_test.cpp - the Linux side of the Windows smoke test (scripts/windows-check.sh).
 * On a copy of the shipped data it leaves in the folder QV_EXCHANGE_DIR names the card data
 * file the start-up rebuilt ("linux cards.qv") and the exchange deck made with the same keys
 * and notes as the Windows side, saved through Save As ("linux.deck"); then it opens the
 * deck the Windows program saved there ("windows.deck"), which must hold the same cards
 * and notes.  The script compares the files byte for byte.  Without QV_EXCHANGE_DIR (an
 * ordinary test run) there is nothing to exchange with, and the test skips. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "carddb/cardtable.h"
#include "decks/deckfile_state.h"
#include "exchange_steps.h"
#include "resource.h"
#include "common/globals.h"
#include "support/program/running_program.h"
#include "testing.h"

static_assert(EXCHANGE_UNDO == IDM_EDIT_UNDO && EXCHANGE_REDO == IDM_EDIT_REDO, "the exchange steps name the Edit menu's commands");

namespace {

/* What a deck is: (card, quantity) for every card in it, and the notes. */
struct DeckContents {
    std::vector<std::pair<int, int>> cards;
    std::string notes;
    bool operator==(const DeckContents &) const = default;
};

DeckContents CurrentDeck()
{
    DeckContents deck;
    for (int k = 0; k < g_nCards; k++)
        if (g_pSlots[k].nDeckQty > 0)
            deck.cards.emplace_back(g_pSlots[k].iCard, g_pSlots[k].nDeckQty);
    std::sort(deck.cards.begin(), deck.cards.end());
    char notes[1000] = "";
    GetWindowTextA(GetDlgItem(g_hDeckInfo, IDC_DECKINFO_NOTES), notes, sizeof notes);
    deck.notes = notes;
    return deck;
}

std::string Caption(HWND hwnd)
{
    char caption[300] = "";
    GetWindowTextA(hwnd, caption, sizeof caption);
    return caption;
}

class WindowsExchange : public RunningProgramTest {};

TEST_F(WindowsExchange, SameCardDataAndDecksBothWays)
{
    const char *env = getenv("QV_EXCHANGE_DIR");
    if (!env || !*env)
        GTEST_SKIP() << "QV_EXCHANGE_DIR is not set (scripts/windows-check.sh sets it)";
    const std::string exchange = env;

    StartIn(SourceDir() + "/data");
    ASSERT_TRUE(hwnd);
    ASSERT_LE(status, 5);
    ASSERT_TRUE(dir->exists("TARVO Cards.qv"));
    /* the rebuilt card data file, for the script to compare with the Windows program's */
    std::string cards = dir->read("TARVO Cards.qv");
    ASSERT_FALSE(cards.empty());
    FILE *fp = fopen((exchange + "/linux cards.qv").c_str(), "wb");
    ASSERT_TRUE(fp);
    ASSERT_EQ(fwrite(cards.data(), 1, cards.size(), fp), cards.size());
    ASSERT_EQ(fclose(fp), 0);

    for (const ExchangeKey &k : kExchangeKeys)
        SendExchangeStep(k, [this](UINT msg, WPARAM wp, LPARAM lp) { SendMessageA(hwnd, msg, wp, lp); });
    SetWindowTextA(GetDlgItem(g_hDeckInfo, IDC_DECKINFO_NOTES), kExchangeNotes);
    const DeckContents made = CurrentDeck();
    ASSERT_EQ(made.cards.size(), 3u);
    QvScriptFileDialogAnswers({exchange + "/linux.deck"});
    ASSERT_EQ(Command(IDM_FILE_SAVEAS), 1);
    EXPECT_EQ(Caption(hwnd), "Quorvalin 3.5 - linux.deck");

    /* the Windows program's deck, read by this one */
    Command(IDM_FILE_NEW_ALL);
    ASSERT_TRUE(CurrentDeck().cards.empty());
    QvScriptFileDialogAnswers({exchange + "/windows.deck"});
    Command(IDM_FILE_OPEN);
    EXPECT_TRUE(QvMessageBoxLog().empty());
    EXPECT_EQ(Caption(hwnd), "Quorvalin 3.5 - windows.deck");
    EXPECT_EQ(CurrentDeck(), made);
}

}  // namespace
