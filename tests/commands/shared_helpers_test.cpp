/* shared_helpers_test.cpp - the helpers other windows use with the commands: flag toggling
 * with its check mark, the side check marks, and the file message box. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resource.h"
#include "shell/commands.h"
#include "common/globals.h"
#include "testing.h"

namespace {

class SharedHelpers : public ::testing::Test {
protected:
    void SetUp() override
    {
        QvResetLayer();
        QvClearMessageBoxLog();
        menu = LoadMenuA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDR_MAINMENU));
        ASSERT_NE(menu, nullptr);
        g_hMenu = menu;
    }
    void TearDown() override
    {
        g_hMenu = NULL;
        DestroyMenu(menu);
        SetDefaultGlobals();
        QvResetLayer();
    }
    bool Checked(int id) const { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0; }
    HMENU menu = NULL;
};

TEST_F(SharedHelpers, ToggleMenuFlagTurnsOnlyOneIntoZero)
{
    struct Case { int before; int after; };
    const Case cases[] = {{1, 0}, {0, 1}, {5, 1}, {-1, 1}};
    for (const Case &c : cases) {
        int flag = c.before;
        EXPECT_EQ(ToggleMenuFlag(menu, IDM_VIEW_BINDERQTY, &flag), c.after) << c.before;
        EXPECT_EQ(flag, c.after) << c.before;
        EXPECT_EQ(Checked(IDM_VIEW_BINDERQTY), c.after == 1) << c.before;
    }
}

TEST_F(SharedHelpers, CheckSideMenuMarksTheSideShown)
{
    struct Case { int exLight, exDark, checked; };
    const Case cases[] = {
        {0, 0, IDM_VIEW_BOTHSIDES},
        {0, 1, IDM_VIEW_LIGHTONLY},
        {1, 0, IDM_VIEW_DARKONLY},
        {1, 1, IDM_VIEW_DARKONLY},   /* excluded light cards take precedence */
    };
    for (const Case &c : cases) {
        g_fExLight = c.exLight;
        g_fExDark = c.exDark;
        CheckSideMenu(NULL);
        for (int id : {IDM_VIEW_LIGHTONLY, IDM_VIEW_DARKONLY, IDM_VIEW_BOTHSIDES})
            EXPECT_EQ(Checked(id), id == c.checked) << c.exLight << c.exDark << " item " << id;
    }
}

TEST_F(SharedHelpers, ShowFileMessageNamesTheFileOrUntitled)
{
    struct Case { const char *title; const char *text; };
    const Case cases[] = {
        {"My Deck.deck", "Could not write file My Deck.deck!"},
        {"", "Could not write file (untitled)!"},
        {nullptr, "Could not write file (untitled)!"},
        {"100%s.deck", "Could not write file 100%s.deck!"},
    };
    for (const Case &c : cases) {
        QvClearMessageBoxLog();
        ShowFileMessage(NULL, "Could not write file %s!", c.title);
        ASSERT_EQ(QvMessageBoxLog().size(), 1u);
        const QvMessageBoxCall &box = QvMessageBoxLog()[0];
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.caption, "Quorvalin 3.5");
        EXPECT_EQ(box.type & MB_ICONMASK, (UINT)MB_ICONWARNING);
        EXPECT_EQ(box.type & MB_TYPEMASK, (UINT)MB_OK);
    }
}

} // namespace
