/* undo_fixture.h - the whole program started headless on the undo test cards
 * (tests/data/undo/cards.dat: both sides in several sets and rarities, a card with two
 * white-border reprints, two cards of one name with a reprint both pair with, and a name
 * with an ampersand), with the deck's whole state by card and the actions a user takes:
 * keys on a card, the card menu, the quantity tools, the notes, the view commands. */
#ifndef QV_TESTS_UNDO_FIXTURE_H
#define QV_TESTS_UNDO_FIXTURE_H

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "carddb/cardtable.h"
#include "carddb/decknames.h"
#include "common/deckname.h"
#include "common/globals.h"
#include "decks/deckfiles.h"
#include "decks/deckhistory.h"
#include "resource.h"
#include "support/program/running_program.h"
#include "testing.h"

/* What undo and redo must give back: every card's deck, own and binder quantity (by card
 * table entry), the notes, the deck's file and title, and the modified flag. */
struct DeckState {
    std::vector<std::array<int, 3>> qty;
    std::string notes, path, title;
    int modified = 0;
    bool operator==(const DeckState &o) const
    {
        return qty == o.qty && notes == o.notes && path == o.path && title == o.title && modified == o.modified;
    }
};

inline std::ostream &operator<<(std::ostream &os, const DeckState &s)
{
    os << "{";
    for (size_t i = 0; i < s.qty.size(); i++)
        os << (i ? " " : "") << i << ":" << s.qty[i][0] << "/" << s.qty[i][1] << "/" << s.qty[i][2];
    return os << " notes \"" << s.notes << "\" file \"" << s.path << "\" title \"" << s.title << "\" modified "
              << s.modified << "}";
}

class UndoTest : public RunningProgramTest {
protected:
    void SetUp() override
    {
        StartIn((std::filesystem::path(TestDataDir()) / "undo").string());
        ASSERT_LE(status, 5);
        ASSERT_NE(hwnd, nullptr);
        ASSERT_NE(g_hDeckInfo, nullptr);
        ASSERT_EQ(g_nCards, 16);
        QvClearMessageBoxLog();
    }
    void TearDown() override
    {
        QvSetDialogHook({});
        RunningProgramTest::TearDown();
    }

    static DeckState State()
    {
        DeckState s;
        s.qty.assign((size_t)g_nCards, {0, 0, 0});
        for (int k = 0; k < g_nCards; k++) {
            const CardSlot &c = g_pSlots[k];
            s.qty[(size_t)c.iCard] = {c.nDeckQty, c.nOwnQty, c.nBinderQty};
        }
        s.notes = Notes();
        s.path = g_szDeckPath;
        s.title = g_szDeckTitle;
        s.modified = g_bDeckModified;
        return s;
    }
    static HWND NotesControl() { return GetDlgItem(g_hDeckInfo, IDC_DECKINFO_NOTES); }
    static std::string Notes()
    {
        char sz[4096] = "";
        GetWindowTextA(NotesControl(), sz, (int)sizeof sz);
        return sz;
    }

    /* The card of table entry iCard: its list index, -1 while it is hidden. */
    static int IndexOfCard(int iCard)
    {
        for (int k = 0; k < g_nVisible; k++)
            if (g_pSlots[k].iCard == iCard)
                return k;
        return -1;
    }
    /* Table entry of the card whose name starts with title in set chSet. */
    static int CardOf(const char *title, char chSet)
    {
        for (int i = 0; i < g_nCards; i++)
            if (strncmp(g_pCards[i].pszName, title, strlen(title)) == 0 && g_pCards[i].pszCode[CODE_SET] == chSet)
                return i;
        ADD_FAILURE() << "no card " << title << " in set " << chSet;
        return 0;
    }
    /* Selects list index k as a click on it would. */
    void Select(int k) { SendMessageA(hwnd, WM_USER, (WPARAM)k, 0); }
    void Key(int vk) { SendMessageA(hwnd, WM_KEYDOWN, (WPARAM)vk, 1); }
    void Undo() { Command(IDM_EDIT_UNDO); }
    void Redo() { Command(IDM_EDIT_REDO); }
    /* Text of main menu item id as the menu shows it. */
    std::string MenuText(int id) const
    {
        char sz[256] = "";
        GetMenuStringA(menu, (UINT)id, sz, (int)sizeof sz, MF_BYCOMMAND);
        return sz;
    }

    /* Runs action with a hook that hands dialog templateId to drive; returns how often it
     * opened.  A save prompt on the way is answered No. */
    int Drive(const std::function<void()> &action, int templateId, const std::function<void(HWND)> &drive)
    {
        int opened = 0;
        QvSetDialogHook([&](HWND hDlg, int tid) {
            if (tid != templateId)
                return;
            opened++;
            drive(hDlg);
        });
        QvScriptMessageBoxAnswers({IDNO});
        action();
        QvPumpMessages();
        QvSetDialogHook({});
        QvScriptMessageBoxAnswers({});
        return opened;
    }
    static void Click(HWND hDlg, int id) { SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

    /* Enter Qty on the selected card with text typed. */
    void EnterQty(const std::string &text)
    {
        Drive([&] { Command(IDM_POPUP_ENTERQTY); }, IDD_ENTERQTY, [&](HWND hDlg) {
            SetDlgItemTextA(hDlg, IDC_ENTERQTY_EDIT, text.c_str());
            Click(hDlg, IDOK);
        });
    }
    /* Mass Add/Remove: the rarity items and set rows chosen, both sides unless told, one
     * Apply per amount (after each, afterApply runs with the dialog still open), then Close. */
    void MassAdd(const std::vector<int> &rarities, const std::vector<int> &sets, const std::vector<std::string> &amounts,
                 bool light = true, bool dark = true, const std::function<void()> &afterApply = {})
    {
        Drive([&] { Command(IDM_TOOLS_MASSADD); }, IDD_MASSADD, [&](HWND hDlg) {
            for (int r : rarities)
                SendDlgItemMessageA(hDlg, IDC_MASS_RARITY, LB_SETSEL, TRUE, r);
            for (int s : sets)
                SendDlgItemMessageA(hDlg, IDC_MASS_SETS, LB_SETSEL, TRUE, s);
            CheckDlgButton(hDlg, IDC_MASS_LIGHT, light ? BST_CHECKED : BST_UNCHECKED);
            CheckDlgButton(hDlg, IDC_MASS_DARK, dark ? BST_CHECKED : BST_UNCHECKED);
            for (const std::string &a : amounts) {
                SetDlgItemTextA(hDlg, IDC_MASS_QTY, a.c_str());
                Click(hDlg, IDOK);
                if (afterApply)
                    afterApply();
            }
            Click(hDlg, IDCANCEL);
        });
    }
    /* Create Want List with wanted typed and OK (or Cancel when !ok). */
    void WantList(const std::string &wanted, bool ok = true)
    {
        Drive([&] { Command(IDM_TOOLS_WANTLIST); }, IDD_WANTLIST, [&](HWND hDlg) {
            SetDlgItemTextA(hDlg, IDC_WANT_QTY, wanted.c_str());
            Click(hDlg, ok ? IDOK : IDCANCEL);
        });
    }
    /* Types text at the end of the notes as the user would, with the focus in them; then
     * the focus goes back to the card list when leave. */
    void TypeNotes(const std::string &text, bool leave = true)
    {
        HWND hNotes = NotesControl();
        SetFocus(hNotes);
        int n = GetWindowTextLengthA(hNotes);
        SendMessageA(hNotes, EM_SETSEL, (WPARAM)n, n);
        SendMessageA(hNotes, EM_REPLACESEL, TRUE, (LPARAM)text.c_str());
        QvPumpMessages();
        if (leave) {
            SetFocus(hwnd);
            QvPumpMessages();
        }
    }
    /* Writes a deck file (card lines "name;side;set;deck;0;own" for the cards given) in the
     * data folder and opens it as File > Open does; returns its path. */
    std::string OpenDeck(const std::string &name, const std::vector<std::array<int, 3>> &cards,
                         const std::string &notes = "")
    {
        std::string text = std::string(DECK_HEADER_PREFIX) + "FALSE\r\n";
        for (const auto &c : cards)
            text += CardLine(c[0], c[1], c[2]);
        text += "ENDCARDS\r\n" + notes;
        dir->write(name, text);
        std::string path = dir->file(name);
        EXPECT_EQ(OpenDeckFile(hwnd, path.c_str()), 1);
        QvPumpMessages();
        return path;
    }
    /* A binder file with binder quantity qty for each card given, read as Open Binder does. */
    void OpenBinder(const std::string &name, const std::vector<std::array<int, 2>> &cards)
    {
        std::string text = std::string(DECK_HEADER_PREFIX) + "FALSE\r\n";
        for (const auto &c : cards)
            text += CardLine(c[0], c[1], 0);
        text += "ENDCARDS\r\n";
        dir->write(name, text);
        EXPECT_EQ(OpenBinderFile(hwnd, dir->file(name).c_str()), 1);
        QvPumpMessages();
    }
    static std::string CardLine(int iCard, int deck, int own)
    {
        char name[DECK_NAME_MAX];
        GetDeckName(iCard, name, sizeof name);
        const char *code = g_pCards[iCard].pszCode;
        return std::string(name) + ";" + code[CODE_SIDE] + ";" + code[CODE_SET] + ";" + std::to_string(deck) + ";0;" +
               std::to_string(own) + "\r\n";
    }
};

#endif /* QV_TESTS_UNDO_FIXTURE_H */
