/* deckfiles_fixture.h - the whole program started headless on eight small test cards
 * (tests/data/deckfiles/cards.dat: a marked card with a white-border reprint, an unmarked
 * card of the same title, light and dark cards, a dark reprint pair) in a fresh data
 * folder, with helpers that find a card's slot by title and set letter and read the notes. */
#ifndef QV_TESTS_DECKFILES_FIXTURE_H
#define QV_TESTS_DECKFILES_FIXTURE_H

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "carddb/cardtable.h"
#include "decks/deckfile_state.h"
#include "decks/deckfiles.h"
#include "resource.h"
#include "common/globals.h"
#include "shell/startup.h"
#include "support/program/running_program.h"
#include "testing.h"

/* The header line the program writes, before the COMBINE value. */
#define TEST_HEADER "GAME=tarvo;CREATORNAME=QUORVALIN;CREATORVERSION=3.21;VERSION=2.000.1;COMBINE="

/* The file split at CR LF; a trailing piece without a line end is kept as the last item. */
inline std::vector<std::string> CrLfLines(const std::string &s)
{
    std::vector<std::string> out;
    size_t start = 0, at;
    while ((at = s.find("\r\n", start)) != std::string::npos) {
        out.push_back(s.substr(start, at - start));
        start = at + 2;
    }
    out.push_back(s.substr(start));
    return out;
}

class DeckFilesTest : public RunningProgramTest {
protected:
    void SetUp() override
    {
        StartIn((std::filesystem::path(TestDataDir()) / "deckfiles").string());
        ASSERT_LE(status, 5);
        ASSERT_NE(hwnd, nullptr);
        ASSERT_NE(g_hDeckInfo, nullptr);
        ASSERT_EQ(g_nCards, 8);
        QvClearMessageBoxLog();
    }

    /* List index of the slot of the card with this title (name up to its blank) and set
     * letter; -1 when there is none. */
    static int SlotOf(const std::string &title, char set)
    {
        for (int k = 0; k < g_nCards; k++) {
            const CardEntry &c = g_pCards[g_pSlots[k].iCard];
            std::string name = c.pszName;
            if (name.compare(0, title.size(), title) == 0 && name.size() > title.size() &&
                name[title.size()] == ' ' && c.pszCode[CODE_SET] == set)
                return k;
        }
        return -1;
    }
    static CardSlot &Slot(const std::string &title, char set)
    {
        int k = SlotOf(title, set);
        EXPECT_GE(k, 0) << title << " " << set;
        return g_pSlots[k < 0 ? 0 : k];
    }
    static bool Visible(const std::string &title, char set) { return SlotOf(title, set) < g_nVisible; }

    static HWND NotesControl() { return GetDlgItem(g_hDeckInfo, IDC_DECKINFO_NOTES); }
    static std::string Notes()
    {
        HWND h = NotesControl();
        std::string s((size_t)GetWindowTextLengthA(h) + 1, '\0');
        s.resize((size_t)GetWindowTextA(h, &s[0], (int)s.size()));
        return s;
    }
    static void SetNotes(const std::string &s) { SetWindowTextA(NotesControl(), s.c_str()); }

    std::string Caption() const
    {
        char buf[512];
        GetWindowTextA(hwnd, buf, sizeof buf);
        return buf;
    }
    /* The text of the last message box, "" when none was shown. */
    static std::string LastMessage()
    {
        const auto &log = QvMessageBoxLog();
        return log.empty() ? std::string() : log.back().text;
    }
};

#endif /* QV_TESTS_DECKFILES_FIXTURE_H */
