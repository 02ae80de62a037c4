/* menus_test.cpp - menus from tables: structure, check and gray state (also through
 * pop-ups), editing, the menu bar of a window, and TrackPopupMenu driven by its script. */
#include "layer_fixture.h"

using Ids = std::vector<UINT>;

TEST_F(LayerTest, MenuStructureAndStateFromTheTable)
{
    HMENU m = LoadMenuA(TestInst(), MAKEINTRESOURCEA(TMENU_MAIN));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(GetMenuItemCount(m), 2);
    HMENU file = GetSubMenu(m, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(GetSubMenu(m, 1), nullptr) << "Find is a command, not a pop-up";
    EXPECT_EQ(GetMenuItemID(m, 1), (UINT)CMD_FIND);
    EXPECT_EQ(GetMenuItemID(m, 0), (UINT)-1);
    EXPECT_EQ(GetMenuItemCount(file), 4);
    char buf[32];
    GetMenuStringA(m, CMD_OPEN, buf, sizeof buf, MF_BYCOMMAND);
    EXPECT_STREQ(buf, "&Open...\tCtrl+O");
    struct Case { UINT id; UINT state; } cases[] = {
        {CMD_OPEN, MF_ENABLED}, {CMD_SAVE, MF_GRAYED}, {CMD_BOLD, MF_CHECKED}, {CMD_WIDE, 0}, {CMD_FIND, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetMenuState(m, c.id, MF_BYCOMMAND), c.state) << c.id;
    EXPECT_EQ(GetMenuState(m, 12345, MF_BYCOMMAND), (UINT)-1);
    EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION), (UINT)MF_SEPARATOR);
    EXPECT_EQ(GetMenuState(file, 3, MF_BYPOSITION), (UINT)(MF_POPUP | (2 << 8))) << "a pop-up reports its item count";
    /* state changes reach items inside pop-ups and report the old state */
    EXPECT_EQ(CheckMenuItem(m, CMD_WIDE, MF_CHECKED), (DWORD)MF_UNCHECKED);
    EXPECT_EQ(CheckMenuItem(m, CMD_WIDE, MF_UNCHECKED), (DWORD)MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(m, CMD_BOLD, MF_UNCHECKED), (DWORD)MF_CHECKED);
    EXPECT_EQ(GetMenuState(m, CMD_BOLD, MF_BYCOMMAND), 0u);
    EXPECT_EQ(EnableMenuItem(m, CMD_SAVE, MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(m, CMD_OPEN, MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(GetMenuState(m, CMD_OPEN, MF_BYCOMMAND), (UINT)MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(m, 999, MF_GRAYED), -1);
    EXPECT_EQ(CheckMenuItem(m, 999, MF_CHECKED), (DWORD)-1);
    CheckMenuRadioItem(m, CMD_BOLD, CMD_WIDE, CMD_WIDE, MF_BYCOMMAND);
    EXPECT_EQ(GetMenuState(m, CMD_WIDE, 0), (UINT)MF_CHECKED);
    EXPECT_EQ(GetMenuState(m, CMD_BOLD, 0), 0u);
    EXPECT_NE(LoadMenuA(TestInst(), "popupmenu"), nullptr) << "a menu named in the script";
    EXPECT_EQ(LoadMenuA(TestInst(), MAKEINTRESOURCEA(4242)), nullptr);
    EXPECT_TRUE(DestroyMenu(m));
    EXPECT_EQ(GetMenuItemCount(m), -1);
}

TEST_F(LayerTest, MenuEditing)
{
    HMENU p = CreatePopupMenu();
    AppendMenuA(p, MF_STRING, 10, "Ten");
    AppendMenuA(p, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(p, MF_STRING | MF_CHECKED, 11, "Eleven");
    EXPECT_EQ(GetMenuItemCount(p), 3);
    EXPECT_TRUE(ModifyMenuA(p, 10, MF_BYCOMMAND | MF_STRING, 12, "Twelve"));
    EXPECT_EQ(GetMenuItemID(p, 0), 12u);
    EXPECT_TRUE(DeleteMenu(p, 1, MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemCount(p), 2);
    EXPECT_EQ(GetMenuState(p, 11, MF_BYCOMMAND), (UINT)MF_CHECKED);
    EXPECT_FALSE(DeleteMenu(p, 99, MF_BYCOMMAND));

    /* replacing or deleting an item that opens a submenu destroys that submenu */
    HMENU sub = CreatePopupMenu();
    AppendMenuA(sub, MF_STRING, 20, "Twenty");
    AppendMenuA(p, MF_POPUP, (UINT_PTR)sub, "More");
    EXPECT_EQ(GetSubMenu(p, 2), sub);
    EXPECT_TRUE(ModifyMenuA(p, 2, MF_BYPOSITION | MF_STRING, 13, "Thirteen"));
    EXPECT_EQ(GetMenuItemCount(sub), -1);
    HMENU sub2 = CreatePopupMenu();
    AppendMenuA(p, MF_POPUP, (UINT_PTR)sub2, "Again");
    EXPECT_TRUE(DeleteMenu(p, 3, MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemCount(sub2), -1);
}

TEST_F(LayerTest, WindowMenuBarAndCommands)
{
    HMENU m = LoadMenuA(TestInst(), MAKEINTRESOURCEA(TMENU_MAIN));
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW, nullptr, m);
    EXPECT_EQ(GetMenu(h), m);
    RECT with, without;
    GetClientRect(h, &with);
    g_log.clear();
    EXPECT_TRUE(SetMenu(h, nullptr));
    GetClientRect(h, &without);
    EXPECT_EQ(without.bottom - with.bottom, GetSystemMetrics(SM_CYMENU));
    EXPECT_EQ(LoggedIds(h), Ids{WM_SIZE}) << "the client area grew";
    SetMenu(h, m);
    CheckMenuItem(GetMenu(h), CMD_WIDE, MF_CHECKED);
    EXPECT_EQ(GetMenuState(m, CMD_WIDE, 0), (UINT)MF_CHECKED);
}

TEST_F(LayerTest, TrackPopupMenuFollowsItsScript)
{
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW);
    HMENU popup = GetSubMenu(LoadMenuA(TestInst(), MAKEINTRESOURCEA(TMENU_POPUP)), 0);
    ASSERT_NE(popup, nullptr);
    QvScriptPopupMenuAnswers({CMD_NEXT, 0, CMD_PREV, CMD_NEXT});
    g_log.clear();
    EXPECT_TRUE(TrackPopupMenu(popup, 0, 10, 10, 0, h, nullptr));
    EXPECT_EQ(LoggedIds(h), Ids{}) << "the command is posted, not sent";
    QvPumpMessages();
    ASSERT_EQ(LoggedIds(h), Ids{WM_COMMAND});
    EXPECT_EQ(g_log.back().wp, (WPARAM)CMD_NEXT);
    g_log.clear();
    EXPECT_FALSE(TrackPopupMenu(popup, 0, 10, 10, 0, h, nullptr)) << "dismissed";
    EXPECT_FALSE(TrackPopupMenu(popup, 0, 10, 10, 0, h, nullptr)) << "a grayed item cannot be chosen";
    QvPumpMessages();
    EXPECT_EQ(LoggedIds(h), Ids{});
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 0, 0, 0, h, nullptr), CMD_NEXT);
    QvPumpMessages();
    EXPECT_EQ(LoggedIds(h), Ids{}) << "TPM_RETURNCMD returns the command instead";
    EXPECT_FALSE(TrackPopupMenu(popup, 0, 0, 0, 0, h, nullptr)) << "no script left: headless dismisses";
}
