/* jump_dlg_test.cpp - Jump to Card Name driven as a person uses it: opened by the menu
 * command, Ctrl+J and the "/" key; the selection following every keystroke and backspace;
 * Escape going back to the card selected before, Enter and the close request keeping the
 * card found; hidden cards never jumped to. */
#include "navigation_fixture.h"

#include <functional>

namespace {

class JumpTest : public NavigationTest {
protected:
    /* Selects list entry k in the card list, as a click there would. */
    void Select(int k)
    {
        SendMessageA(hwnd, WM_USER, (WPARAM)k, 0);
        ASSERT_EQ(g_iSel, k);
    }
    /* Opens Jump to Name by `open` and lets `drive` work the open dialog; returns how many
     * times the dialog opened. */
    int Jump(const std::function<void()> &open, const std::function<void(HWND)> &drive)
    {
        int opened = 0;
        QvSetDialogHook([&](HWND hDlg, int templateId) {
            if (templateId != IDD_JUMP)
                return;
            opened++;
            EXPECT_EQ(g_iJumpSaved, g_iSel);
            EXPECT_EQ(GetFocus(), GetDlgItem(hDlg, IDC_JUMP_EDIT));
            drive(hDlg);
        });
        open();
        QvSetDialogHook({});
        QvPumpMessages();
        return opened;
    }
    int JumpByCommand(const std::function<void(HWND)> &drive)
    {
        return Jump([&] { Command(IDM_NAV_JUMP); }, drive);
    }
};

TEST_F(JumpTest, TheSelectionFollowsEveryKeystroke)
{
    Select(kTessaly);
    struct Step {
        int ch;            /* a character typed, or 8 for Backspace */
        int selected;      /* list entry selected afterwards */
    };
    const Step steps[] = {
        {'S', kStark},        /* "s": the first name starting with S, s or S */
        {'t', kStark},
        {'a', kStark},
        {'r', kStark},
        {'l', kStarlight},    /* "starl" */
        {'x', kStarlight},    /* no name continues: the selection stays */
        {8, kStarlight},
        {8, kStark},          /* "star" again */
        {8, kStark}, {8, kStark}, {8, kStark},
        {8, kTessaly},        /* the box is empty: back to the card selected before */
        {'i', kIonStorm},
        {'o', kIonStorm},
    };
    int opened = JumpByCommand([&](HWND hDlg) {
        HWND hEdit = GetDlgItem(hDlg, IDC_JUMP_EDIT);
        std::string typed;
        for (const Step &s : steps) {
            SendMessageA(hEdit, WM_CHAR, (WPARAM)s.ch, 1);
            if (s.ch == 8)
                typed.pop_back();
            else
                typed += (char)tolower(s.ch);
            EXPECT_EQ(Text(hEdit), typed);
            EXPECT_EQ(g_iSel, s.selected) << "after \"" << typed << "\"";
        }
        PressDialogKey(hDlg, IDC_JUMP_EDIT, VK_RETURN);
    });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(g_iSel, kIonStorm) << "Enter keeps the card found";
}

TEST_F(JumpTest, TextsLongerThanEightLettersCompareTheWholeStart)
{
    Select(kCrimsonDawn);
    JumpByCommand([&](HWND hDlg) {
        /* like "STARK Commander" up to its 13th letter */
        SendDlgItemMessageA(hDlg, IDC_JUMP_EDIT, WM_SETTEXT, 0, (LPARAM)"stark commando");
        EXPECT_EQ(g_iSel, kCrimsonDawn);
        SendDlgItemMessageA(hDlg, IDC_JUMP_EDIT, WM_KEYDOWN, VK_END, 1);
        SendDlgItemMessageA(hDlg, IDC_JUMP_EDIT, WM_CHAR, 8, 1);
        EXPECT_EQ(g_iSel, kStark);
        TypeInto(hDlg, IDC_JUMP_EDIT, "ER \xB7");
        EXPECT_EQ(g_iSel, kStark) << "the whole name, uniqueness mark included";
        SendDlgItemMessageA(hDlg, IDC_JUMP_EDIT, WM_SETTEXT, 0, (LPARAM)"starlight gambit");
        EXPECT_EQ(g_iSel, kStarlight);
        SendDlgItemMessageA(hDlg, IDC_JUMP_EDIT, WM_SETTEXT, 0, (LPARAM)"starlight gambitx");
        EXPECT_EQ(g_iSel, kStarlight);
        PressDialogKey(hDlg, IDC_JUMP_EDIT, VK_RETURN);
    });
}

TEST_F(JumpTest, EscapeGoesBackToTheCardSelectedBefore)
{
    Select(kStarlight);
    JumpByCommand([&](HWND hDlg) {
        TypeInto(hDlg, IDC_JUMP_EDIT, "crim");
        EXPECT_EQ(g_iSel, kCrimsonDawn);
        PressDialogKey(hDlg, IDC_JUMP_EDIT, VK_ESCAPE);
    });
    EXPECT_EQ(g_iSel, kStarlight);

    /* A close request keeps the card found, as Enter does. */
    JumpByCommand([&](HWND hDlg) {
        TypeInto(hDlg, IDC_JUMP_EDIT, "mara");
        SendMessageA(hDlg, WM_CLOSE, 0, 0);
        QvPumpMessages();
    });
    EXPECT_EQ(g_iSel, kMara);
}

TEST_F(JumpTest, SlashCtrlJAndTheMenuOpenIt)
{
    Select(kMara);
    EXPECT_EQ(Jump([&] { SendMessageA(hwnd, WM_CHAR, '/', 1); },
                   [&](HWND hDlg) { PressDialogKey(hDlg, IDC_JUMP_EDIT, VK_ESCAPE); }),
              1);
    EXPECT_EQ(Jump(
                  [&] {
                      /* whichever window has the focus */
                      EXPECT_TRUE(PressAcceleratorKey(g_hDeckInfo, 'J', true));
                  },
                  [&](HWND hDlg) {
                      TypeInto(hDlg, IDC_JUMP_EDIT, "te");
                      PressDialogKey(hDlg, IDC_JUMP_EDIT, VK_RETURN);
                  }),
              1);
    EXPECT_EQ(g_iSel, kTessaly);
    /* The Navigate menu holds the command with its key shown. */
    char text[64] = "";
    GetMenuStringA(menu, IDM_NAV_JUMP, text, (int)sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&Jump to Name\t/");
}

TEST_F(JumpTest, HiddenCardsAreNeverJumpedTo)
{
    Command(IDM_VIEW_LIGHTONLY);
    ASSERT_EQ(g_nVisible, 3);   /* Mara, Starlight, Tessaly */
    Select(2);
    JumpByCommand([&](HWND hDlg) {
        TypeInto(hDlg, IDC_JUMP_EDIT, "s");
        EXPECT_EQ(NameAt(g_iSel), "Starlight Gambit") << "STARK Commander is a dark card";
        SendDlgItemMessageA(hDlg, IDC_JUMP_EDIT, WM_SETTEXT, 0, (LPARAM)"crimson");
        EXPECT_EQ(NameAt(g_iSel), "Starlight Gambit");
        PressDialogKey(hDlg, IDC_JUMP_EDIT, VK_RETURN);
    });

    /* Combining leaves the first printing of Ion Storm; its reprint is out of reach. */
    Command(IDM_VIEW_BOTHSIDES);
    Command(IDM_VIEW_COMBINEWB);
    ASSERT_EQ(IndexOf(CardOf(kIonStormReprint)), -1);
    JumpByCommand([&](HWND hDlg) {
        TypeInto(hDlg, IDC_JUMP_EDIT, "ion");
        PressDialogKey(hDlg, IDC_JUMP_EDIT, VK_RETURN);
    });
    EXPECT_EQ(g_pSlots[g_iSel].iCard, CardOf(kIonStorm));
}

}  // namespace
