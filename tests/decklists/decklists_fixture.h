/* decklists_fixture.h - the whole program started headless for the deck list tests: on the
 * shipped card data, or on the cards of tests/data/decklists/shared (a reprint, another
 * card of the same title, a title on both sides, names with an apostrophe, an accent, a
 * number in front and parentheses), with helpers that read the deck printing by printing,
 * find a card and read the Deck Information list. */
#ifndef QV_TESTS_DECKLISTS_FIXTURE_H
#define QV_TESTS_DECKLISTS_FIXTURE_H

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "carddb/cardtable.h"
#include "carddb/decknames.h"
#include "carddb/recombine.h"
#include "common/deckname.h"
#include "common/globals.h"
#include "decks/deckfiles.h"
#include "resource.h"
#include "support/program/list_rows.h"
#include "support/program/running_program.h"
#include "testing.h"

class DeckListsTest : public RunningProgramTest {
protected:
    static std::string SharedData() { return (std::filesystem::path(TestDataDir()) / "decklists" / "shared").string(); }
    static std::string ShippedData() { return (std::filesystem::path(SourceDir()) / "data").string(); }
    static std::string SharedDeck(const char *name) { return SharedData() + "/" + name; }

    void StartOn(const std::string &folder)
    {
        StartIn(folder);
        ASSERT_LE(status, 5);
        ASSERT_NE(hwnd, nullptr);
        ASSERT_NE(g_hDeckInfo, nullptr);
        QvClearMessageBoxLog();
    }

    /* Every card's own copies (by table index), as the deck holds them with combining off:
     * what a deck list writes.  Quantities below 1 are no copies. */
    static std::vector<int> Printings()
    {
        std::vector<CardQty> q = SlotQuantitiesByCard();
        RecombineQuantities(&q, g_fCombineWB, 0);
        std::vector<int> out;
        for (const CardQty &c : q)
            out.push_back(c.nDeck > 0 ? c.nDeck : 0);
        return out;
    }
    /* Every card's deck quantity as the list holds it now (by table index). */
    static std::vector<int> Shown()
    {
        std::vector<int> out;
        for (const CardQty &c : SlotQuantitiesByCard())
            out.push_back(c.nDeck);
        return out;
    }
    /* The table index of the card with this deck name, set and side letter; -1 when none. */
    static int Card(const std::string &name, char chSet, char chSide = 0)
    {
        char deckName[DECK_NAME_MAX];
        for (int i = 0; i < g_nCards; i++) {
            GetDeckName(i, deckName, sizeof deckName);
            const char *code = g_pCards[i].pszCode;
            if (name == deckName && code[CODE_SET] == chSet && (!chSide || code[CODE_SIDE] == chSide))
                return i;
        }
        return -1;
    }
    /* The deck quantity of card iCard's slot. */
    static int DeckQty(int iCard)
    {
        for (int k = 0; k < g_nCards; k++)
            if (g_pSlots[k].iCard == iCard)
                return g_pSlots[k].nDeckQty;
        return -1;
    }
    /* The rows of the Deck Information list, each cut at its card reference (the eleven
     * tabs and the index). */
    static std::vector<std::string> DeckInfoRows()
    {
        std::vector<std::string> rows = ListBoxRows(GetDlgItem(g_hDeckInfo, IDC_DECKINFO_LIST));
        for (std::string &row : rows) {
            size_t ref = row.find("\t\t\t\t\t\t\t\t\t\t\t");
            if (ref != std::string::npos)
                row.erase(ref);
        }
        return rows;
    }
    static std::string WindowText(HWND h)
    {
        std::string s((size_t)GetWindowTextLengthA(h) + 1, '\0');
        s.resize((size_t)GetWindowTextA(h, &s[0], (int)s.size()));
        return s;
    }
    static std::string LastMessage()
    {
        const auto &log = QvMessageBoxLog();
        return log.empty() ? std::string() : log.back().text;
    }
};

#endif /* QV_TESTS_DECKLISTS_FIXTURE_H */
