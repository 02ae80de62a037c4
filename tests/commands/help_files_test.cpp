/* help_files_test.cpp - the two shipped help files as the viewer shows them: the manual
 * names every menu command, every shortcut key and every file of the program; the rules
 * summary explains the card attributes the list shows. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "commands_fixture.h"
#include "help_viewer.h"
#include "resource.h"
#include "testing.h"

namespace {

std::string ShippedHelp(const char *name)
{
    return (std::filesystem::path(SourceDir()) / "data" / name).string();
}

/* Opens a help file by its full path and returns the text the viewer shows. */
std::string ViewerText(const char *name)
{
    QvCloseHelpViewers();
    std::string path = ShippedHelp(name);
    if (!WinHelpA(NULL, path.c_str(), HELP_CONTENTS, 0) || QvHelpViewerCount() != 1)
        return std::string();
    std::string text = QvHelpViewerText(0);
    QvCloseHelpViewers();
    return text;
}

/* Every command text of a menu and its submenus, without "&" and the shortcut part. */
void CollectMenuTexts(HMENU menu, std::vector<std::string> &out)
{
    int n = GetMenuItemCount(menu);
    for (int i = 0; i < n; i++) {
        char buf[128] = "";
        GetMenuStringA(menu, (UINT)i, buf, sizeof buf, MF_BYPOSITION);
        std::string text;
        for (const char *p = buf; *p && *p != '\t'; p++)
            if (*p != '&')
                text += *p;
        while (!text.empty() && text.back() == '.')
            text.pop_back();
        if (!text.empty())
            out.push_back(text);
        if (HMENU sub = GetSubMenu(menu, i))
            CollectMenuTexts(sub, out);
    }
}

TEST(HelpFiles, ManualNamesEveryMenuCommandKeyAndFile)
{
    std::string text = ViewerText("TARVO QUORVALIN.hlp");
    ASSERT_FALSE(text.empty());

    HMENU menu = LoadMenuA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDR_MAINMENU));
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> items;
    CollectMenuTexts(menu, items);
    DestroyMenu(menu);
    ASSERT_GT(items.size(), 60u);
    for (const std::string &item : items)
        EXPECT_NE(text.find(item), std::string::npos) << "menu item \"" << item << "\"";

    const char *keys[] = {"Ctrl+F", "Ctrl+J", "Ctrl+N", "F2", "F3", "F4", "F5", "F6", "F7", "F8",
                          "F9", "F10", "F11", "F12", "Shift+Enter", "Insert", "Delete"};
    for (const char *key : keys)
        EXPECT_NE(text.find(key), std::string::npos) << "key " << key;

    const char *files[] = {"TARVO Quorvalin.ini", "TARVO Cards.qv", "TARVO Sets.qv",
                           "TARVO Price Guide.qv", ".deck", ".dat", "stats.tmp", "print.out"};
    for (const char *file : files)
        EXPECT_NE(text.find(file), std::string::npos) << "file " << file;
}

TEST(HelpFiles, RulesSummaryExplainsTheCardAttributes)
{
    std::string text = ViewerText("TARVO RULES.hlp");
    ASSERT_FALSE(text.empty());
    const char *terms[] = {"Light Side", "Dark Side", "destiny", "deploy", "forfeit", "rarity",
                           "Location", "Character", "Starship", "Vehicle", "Creature", "Interrupt",
                           "Effect", "Weapon", "Device", "Epic Event", "Jedi Test", "Unlimited",
                           "white border"};
    for (const char *term : terms)
        EXPECT_NE(text.find(term), std::string::npos) << term;
}

TEST(HelpFiles, MissingFileOrNoNameFails)
{
    QvCloseHelpViewers();
    EXPECT_FALSE(WinHelpA(NULL, "no such help file.hlp", HELP_CONTENTS, 0));
    EXPECT_FALSE(WinHelpA(NULL, NULL, HELP_CONTENTS, 0));
    EXPECT_EQ(QvHelpViewerCount(), 0);
    EXPECT_TRUE(WinHelpA(NULL, NULL, HELP_QUIT, 0));
}

} // namespace
