/* navigation_fixture.h - the whole program started headless on seven test cards
 * (tests/data/navigation/cards.dat: names of mixed case, lore and game texts, a location,
 * a card with a white-border reprint), with helpers that press keys and read the Deck
 * Information window. */
#ifndef QV_TESTS_NAVIGATION_FIXTURE_H
#define QV_TESTS_NAVIGATION_FIXTURE_H

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "carddb/cardtable.h"
#include "resource.h"
#include "common/globals.h"
#include "support/program/keyboard.h"
#include "support/program/running_program.h"
#include "testing.h"

/* The visible list after start-up, sorted by name. */
enum {
    kCrimsonDawn, kIonStorm, kIonStormReprint, kMara, kStark, kStarlight, kTessaly, kCardCount
};

class NavigationTest : public RunningProgramTest {
protected:
    void SetUp() override
    {
        StartIn((std::filesystem::path(TestDataDir()) / "navigation").string());
        ASSERT_LE(status, 5);
        ASSERT_NE(g_hDeckInfo, nullptr);
        ASSERT_EQ(g_nVisible, kCardCount);
        ASSERT_EQ(NameAt(kMara), "Mara Stoneweaver");
        ASSERT_EQ(NameAt(kStark), "STARK Commander");
        for (int k = 0; k < kCardCount; k++)
            cards.push_back(g_pSlots[k].iCard);
        QvClearMessageBoxLog();
    }

    /* The name of list entry k without its trailing blank and marks. */
    static std::string NameAt(int k)
    {
        std::string name = g_pCards[g_pSlots[k].iCard].pszName;
        return name.substr(0, name.find_last_not_of(" \xB7\xD7") + 1);
    }
    /* Ctrl+letter or a function key pressed in window target, through the program's
     * accelerator table; returns whether it was an accelerator. */
    bool PressAcceleratorKey(HWND target, int vk, bool ctrl)
    {
        HACCEL accel = LoadAcceleratorsA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDR_ACCEL));
        bool translated = PressAccelerator(hwnd, accel, target, vk, ctrl);
        DestroyAcceleratorTable(accel);
        return translated;
    }
    static std::string Text(HWND hwnd)
    {
        char sz[512] = "";
        GetWindowTextA(hwnd, sz, (int)sizeof sz);
        return sz;
    }
    static HWND DeckInfoList() { return GetDlgItem(g_hDeckInfo, IDC_DECKINFO_LIST); }
    static std::string Caption() { return Text(GetDlgItem(g_hDeckInfo, IDC_DECKINFO_CAPTION)); }
    static std::vector<std::string> ListRows()
    {
        std::vector<std::string> rows;
        int n = (int)SendMessageA(DeckInfoList(), LB_GETCOUNT, 0, 0);
        for (int i = 0; i < n; i++) {
            std::string row((size_t)SendMessageA(DeckInfoList(), LB_GETTEXTLEN, i, 0), '\0');
            SendMessageA(DeckInfoList(), LB_GETTEXT, i, (LPARAM)row.data());
            rows.push_back(row);
        }
        return rows;
    }
    /* The card index of list entry k as start-up sorted the list (the enum above). */
    int CardOf(int k) const { return cards[k]; }
    /* The row a search lists for card iCard: the name, eleven tabs, the card index. */
    static std::string ResultRow(int iCard)
    {
        return std::string(g_pCards[iCard].pszName) + std::string(11, '\t') + std::to_string(iCard);
    }
    /* The list index of card iCard in the visible list, -1 when it is not visible. */
    static int IndexOf(int iCard)
    {
        for (int k = 0; k < g_nVisible; k++)
            if (g_pSlots[k].iCard == iCard)
                return k;
        return -1;
    }

    std::vector<int> cards;
};

#endif /* QV_TESTS_NAVIGATION_FIXTURE_H */
