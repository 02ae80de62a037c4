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

#include "carddb/cardtable.h"
#include "commands/commands_fixture.h"
#include "decks/deckfile_state.h"
#include "decks/deckfiles.h"
#include "resource.h"
#include "shell/globals.h"
#include "shell/startup.h"
#include "support/temp_folder.h"
#include "testing.h"

/* The header line the program writes, before the COMBINE value. */
#define TEST_HEADER "GAME=tarvo;CREATORNAME=QUORVALIN;CREATORVERSION=3.21;VERSION=2.000.1;COMBINE="

class DeckFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QvResetLayer();
        QvClearMessageBoxLog();
        QvSetScreenSize(1024, 768);
        dir = std::make_unique<TempFolder>(true);
        dir->copyFrom((std::filesystem::path(TestDataDir()) / "deckfiles").string());
        status = StartProgram(GetModuleHandleA(NULL), SW_SHOWNORMAL, &hwnd);
        QvPumpMessages();
        ASSERT_LE(status, 5);
        ASSERT_NE(hwnd, nullptr);
        ASSERT_NE(g_hDeckInfo, nullptr);
        ASSERT_EQ(g_nCards, 8);
        menu = GetMenu(hwnd);
        QvClearMessageBoxLog();
    }
    void TearDown() override
    {
        g_bDeckModified = 0;    /* no save prompt while the window goes */
        if (hwnd && IsWindow(hwnd))
            DestroyWindow(hwnd);
        QvPumpMessages();
        ShutdownProgram(status > 0 && status <= 5);
        g_hDeckInfo = g_hCardInfo = NULL;
        g_szDeckPath[0] = g_szDeckTitle[0] = '\0';
        g_szBinderPath[0] = g_szBinderTitle[0] = '\0';
        QvSetScreenSize(0, 0);
        QvResetLayer();
        dir.reset();
    }

    LRESULT Command(int id) { return SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    bool Checked(int id) const { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0; }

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

    std::unique_ptr<TempFolder> dir;
    HWND hwnd = NULL;
    HMENU menu = NULL;
    int status = 0;
};

#endif /* QV_TESTS_DECKFILES_FIXTURE_H */
