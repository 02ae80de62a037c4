/* deck_fixture.h - the fixture of the deck statistics tests: a small card table built in
 * memory in list order (visible cards first, hidden ones behind them), a set table, and
 * helpers that build a statistics view or its report and return its rows or text. */
#ifndef QV_TESTS_ANALYSIS_DECK_FIXTURE_H
#define QV_TESTS_ANALYSIS_DECK_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/deckstats.h"

/* One card of a fixture.  Hidden cards sit behind the visible list with fVisible 0, as a
 * side filter or an exclusion leaves them. */
struct TestCard {
    std::string code;
    std::string name;
    int qty = 0;
    float value = 0.0f;
    bool visible = true;
};

/* A 17-character code line: destiny, type, subtype, positions 3..8 (six characters), set
 * letter, side letter and position 14; every other position "0" (second destiny "N"). */
std::string Code(char destiny, char type, char sub, const char *p3to8 = "000000", char set = 'p',
                 char side = 'l', char p14 = '0');

/* The same code line with one position replaced. */
std::string WithAt(std::string code, int pos, char c);

class DeckStatsTest : public ::testing::Test {
protected:
    std::vector<std::string> codes, names;

    void SetUp() override;
    void TearDown() override;

    /* Fills the card table with these cards.  Table indices run backwards (the card at list
     * position k has index n - 1 - k among the visible ones), so a list index is never
     * mistaken for a card index. */
    void Load(const std::vector<TestCard> &cards);
    /* Card index of the k-th card passed to Load. */
    int CardIndex(int k) const { return cardIndex[k]; }
    /* Replaces the set table with these (letter, name) rows, the rest empty. */
    static void SetSets(const std::vector<std::pair<char, std::string>> &sets);

    /* The rows of view idView, as the refresh builds them; *pT receives the deck total. */
    std::vector<std::string> ViewRows(int idView, int *pT = nullptr);
    /* The text of the statistics report of view idView (LF line ends). */
    static std::string ReportText(int idView);

private:
    std::vector<int> cardIndex;
};

/* The lines joined, each with its LF: the text a report or listing holds. */
std::string Lines(const std::vector<std::string> &lines);

/* "name" + eleven tabs + index: the reference part of a row naming a card. */
std::string Ref(const std::string &name, int iCard);

#endif /* QV_TESTS_ANALYSIS_DECK_FIXTURE_H */
