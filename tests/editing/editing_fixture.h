/* editing_fixture.h - the whole program started headless on nine test cards
 * (tests/data/editing/cards.dat: rare-1 cards of both sides in the sets Premiere "p", A New
 * Hope "a" and Hoth "h", a Premiere card with its white-border reprint "U", and a few cards
 * of other rarities), with helpers that find a card's slot and drive a modal dialog. */
#ifndef QV_TESTS_EDITING_FIXTURE_H
#define QV_TESTS_EDITING_FIXTURE_H

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "carddb/cardtable.h"
#include "carddb/priceguide.h"
#include "resource.h"
#include "common/globals.h"
#include "support/program/list_rows.h"
#include "support/program/running_program.h"
#include "testing.h"

class EditingTest : public RunningProgramTest {
protected:
    void SetUp() override
    {
        StartIn((std::filesystem::path(TestDataDir()) / "editing").string());
        ASSERT_LE(status, 5);
        ASSERT_NE(hwnd, nullptr);
        ASSERT_EQ(g_nCards, 9);
        QvClearMessageBoxLog();
    }
    /* The slot (visible or hidden) of the card whose name starts with title and whose set
     * letter is chSet; the test fails when there is none. */
    CardSlot &Slot(const char *title, char chSet)
    {
        for (int k = 0; k < g_nCards; k++) {
            const CardEntry &e = g_pCards[g_pSlots[k].iCard];
            if (strncmp(e.pszName, title, strlen(title)) == 0 && e.pszCode[CODE_SET] == chSet)
                return g_pSlots[k];
        }
        ADD_FAILURE() << "no card " << title << " in set " << chSet;
        return g_pSlots[0];
    }
    const CardEntry &Card(const char *title, char chSet)
    {
        return g_pCards[Slot(title, chSet).iCard];
    }
    /* List index of that card (-1 when it is hidden). */
    int IndexOf(const char *title, char chSet)
    {
        CardSlot *p = &Slot(title, chSet);
        int k = (int)(p - g_pSlots);
        return k < g_nVisible ? k : -1;
    }
    /* Selects that card in the list, as a click on it would. */
    void Select(const char *title, char chSet)
    {
        int k = IndexOf(title, chSet);
        ASSERT_GE(k, 0) << title;
        SendMessageA(hwnd, WM_USER, (WPARAM)k, 0);
        ASSERT_EQ(g_iSel, k);
    }

    /* Sends command id to the main window with a hook that hands dialog templateId to
     * drive; a help-text dialog (109) opened from it records its text in helpText and is
     * closed with OK.  Returns how often templateId opened. */
    int Drive(int id, int templateId, const std::function<void(HWND)> &drive)
    {
        return DriveAfter([&] { Command(id); }, templateId, drive);
    }
    /* The same with any action (a key, a menu choice) in place of the command. */
    int DriveAfter(const std::function<void()> &action, int templateId,
                   const std::function<void(HWND)> &drive)
    {
        int opened = 0;
        helpText.clear();
        QvSetDialogHook([&](HWND hDlg, int tid) {
            if (tid == IDD_HELPTEXT && templateId != IDD_HELPTEXT) {
                char sz[12000] = "";
                GetDlgItemTextA(hDlg, IDC_HELPTEXT_EDIT, sz, (int)sizeof sz);
                helpText = sz;
                SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                return;
            }
            if (tid != templateId)
                return;
            opened++;
            drive(hDlg);
        });
        action();
        QvPumpMessages();
        QvSetDialogHook({});
        return opened;
    }

    /* The rows of list box id of hDlg. */
    static std::vector<std::string> Rows(HWND hDlg, int id) { return ListBoxRows(GetDlgItem(hDlg, id)); }
    static std::string Text(HWND hDlg, int id)
    {
        char sz[1024] = "";
        GetDlgItemTextA(hDlg, id, sz, (int)sizeof sz);
        return sz;
    }
    static void Click(HWND hDlg, int id) { SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

    /* Text of the help dialog the last Drive opened (empty when none opened). */
    std::string helpText;
};

#endif /* QV_TESTS_EDITING_FIXTURE_H */
