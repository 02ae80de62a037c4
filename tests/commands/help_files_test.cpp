/* help_files_test.cpp - the two shipped help files as the viewer shows them: the manual
 * names every menu command, every shortcut key and every file of the program; the rules
 * summary explains the card attributes the list shows; what the pages say of keys and of
 * the data folder is checked against the program's accelerator table, menus and folders. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "commands_fixture.h"
#include "platform/qt/help_viewer.h"
#include "resource.h"
#include "resource_tables.h"
#include "shell/cmdline.h"
#include "shell/datafolder.h"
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

/* A menu item's text as a page names the command: no "&", no shortcut part, no "...".
 * item is a command (MF_BYCOMMAND) or a position (MF_BYPOSITION). */
std::string CommandName(HMENU menu, int item, UINT by = MF_BYCOMMAND)
{
    char buf[128] = "";
    if (GetMenuStringA(menu, (UINT)item, buf, sizeof buf, by) <= 0)
        return std::string();
    std::string text;
    for (const char *p = buf; *p && *p != '\t'; p++)
        if (*p != '&')
            text += *p;
    while (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

/* Every command text of a menu and its submenus, without "&" and the shortcut part. */
void CollectMenuTexts(HMENU menu, std::vector<std::string> &out)
{
    int n = GetMenuItemCount(menu);
    for (int i = 0; i < n; i++) {
        std::string text = CommandName(menu, i, MF_BYPOSITION);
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

    const char *keys[] = {"Ctrl+F", "Ctrl+J", "Ctrl+N", "Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "F2", "F3", "F4", "F5", "F6", "F7", "F8",
                          "F9", "F10", "F11", "F12", "Shift+F3", "Shift+Enter", "Insert", "Delete"};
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

/* ---- what the pages say, against the program's tables -------------------------------- */

/* A help page's HTML source. */
std::string PageSource(const char *name)
{
    std::ifstream in(ShippedHelp(name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/* HTML as words: tags out, the entities the pages use turned back, blanks joined. */
std::string PlainText(const std::string &html)
{
    std::string t = std::regex_replace(html, std::regex("<[^>]*>"), "");
    t = std::regex_replace(t, std::regex("&gt;"), ">");
    t = std::regex_replace(t, std::regex("&lt;"), "<");
    t = std::regex_replace(t, std::regex("&amp;"), "&");
    return std::regex_replace(t, std::regex("\\s+"), " ");
}

/* The program's shortcut keys, as the pages write them ("Ctrl+O", "F5", "Shift+Enter"),
 * each with the name of its command in the menus. */
std::map<std::string, std::string> ProgramShortcuts()
{
    std::map<std::string, std::string> keys;
    const RcAccelTable *table = RcFindAccel(&qvProgramModule, MAKEINTRESOURCEA(IDR_ACCEL));
    EXPECT_NE(table, nullptr);
    if (!table)
        return keys;
    HMENU menus[] = {LoadMenuA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDR_MAINMENU)),
                     LoadMenuA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDR_POPUPMENU))};
    for (int i = 0; i < table->nItems; i++) {
        const ACCEL &a = table->items[i];
        std::string key;
        if (a.fVirt & FCONTROL)
            key += "Ctrl+";
        if (a.fVirt & FALT)
            key += "Alt+";
        if (a.fVirt & FSHIFT)
            key += "Shift+";
        if (a.key >= VK_F1 && a.key <= VK_F12) {
            key += 'F';
            key += std::to_string(a.key - VK_F1 + 1);
        }
        else if (a.key == VK_RETURN)
            key += "Enter";
        else
            key += (char)a.key;
        std::string name;
        for (HMENU m : menus)
            if (name.empty())
                name = CommandName(m, a.cmd);
        EXPECT_FALSE(name.empty()) << key << " runs a command of no menu";
        keys[key] = name;
    }
    for (HMENU m : menus)
        DestroyMenu(m);
    return keys;
}

/* Keys a page writes as shortcut keys: Ctrl+, Alt+ or Shift+ with a letter, Enter or a
 * function key, and the function keys. */
const std::regex kShortcutKey(
    "\\b((?:Ctrl\\+|Alt\\+|Shift\\+)+(?:[A-Z]\\b|Enter|F(?:1[0-2]|[1-9])\\b)|F(?:1[0-2]|[1-9])\\b)");

TEST(HelpFiles, EveryKeyThePagesNameIsTheShortcutOfTheCommandTheyNameIt)
{
    const std::map<std::string, std::string> shortcuts = ProgramShortcuts();
    ASSERT_GE(shortcuts.size(), 18u);
    const std::string manual = PageSource("TARVO QUORVALIN.hlp");
    ASSERT_FALSE(manual.empty());

    /* the keyboard summary lists every shortcut key, with its command */
    size_t at = manual.find("name=\"keys\"");
    ASSERT_NE(at, std::string::npos);
    std::string table = manual.substr(at, manual.find("</table>", at) - at);
    std::map<std::string, std::string> rows;
    std::regex row("<tr><td>([^<]*)</td><td>([^<]*)</td></tr>");
    for (auto it = std::sregex_iterator(table.begin(), table.end(), row); it != std::sregex_iterator(); ++it) {
        std::string cell = (*it)[1];
        for (auto k = std::sregex_iterator(cell.begin(), cell.end(), kShortcutKey); k != std::sregex_iterator(); ++k)
            rows[(*k)[1]] = (*it)[2];
    }
    for (const auto &[key, command] : shortcuts) {
        auto r = rows.find(key);
        if (r == rows.end()) {
            ADD_FAILURE() << "the keyboard summary leaves out " << key << " (" << command << ")";
            continue;
        }
        EXPECT_EQ(r->second.rfind(command, 0), 0u) << key << " runs " << command << ", the summary says " << r->second;
    }

    for (const char *page : {"TARVO QUORVALIN.hlp", "TARVO RULES.hlp"}) {
        SCOPED_TRACE(page);
        const std::string html = PageSource(page);
        /* every key written as a shortcut is one */
        const std::string text = PlainText(html);
        for (auto k = std::sregex_iterator(text.begin(), text.end(), kShortcutKey); k != std::sregex_iterator(); ++k)
            EXPECT_TRUE(shortcuts.count((*k)[1])) << (*k)[1] << " is no shortcut key of the program";
        /* "Command (Key)": the key runs that command */
        std::regex named("<b>([^<]+)</b>\\s*\\(([^)]*)\\)");
        for (auto it = std::sregex_iterator(html.begin(), html.end(), named); it != std::sregex_iterator(); ++it) {
            std::string name = (*it)[1], keys = (*it)[2];
            while (!name.empty() && name.back() == '.')
                name.pop_back();
            for (auto k = std::sregex_iterator(keys.begin(), keys.end(), kShortcutKey); k != std::sregex_iterator(); ++k) {
                auto s = shortcuts.find((*k)[1]);
                if (s != shortcuts.end()) {
                    EXPECT_EQ(s->second, name) << (*k)[1];
                }
            }
        }
        /* no sentence calls a shortcut key something else */
        std::regex sentence("[^.:;]*\\bnot\\b[^.]*shortcut[^.]*\\.|[^.]*shortcut[^.]*\\bnot\\b[^.]*\\.");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), sentence); it != std::sregex_iterator(); ++it) {
            std::string said = (*it)[0];
            for (auto k = std::sregex_iterator(said.begin(), said.end(), kShortcutKey); k != std::sregex_iterator(); ++k)
                EXPECT_FALSE(shortcuts.count((*k)[1])) << "\"" << said << "\"";
        }
    }
}

TEST(HelpFiles, TheDataFolderThePagesNameIsTheProgramsOwn)
{
    const std::string manual = PlainText(PageSource("TARVO QUORVALIN.hlp"));
    TempFolder home;
    const char *oldHome = getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", home.path().c_str(), 1);

    /* each folder the manual names in the form $XDG_DATA_HOME/... or ~/..., read with this
       environment, is the folder the program takes */
    std::regex folder("(\\$XDG_DATA_HOME|~)(/[A-Za-z./_-]*[A-Za-z])");
    int n = 0;
    for (auto it = std::sregex_iterator(manual.begin(), manual.end(), folder); it != std::sregex_iterator(); ++it) {
        std::string base = (*it)[1], rest = (*it)[2];
        if (base == "~")
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", home.file("data").c_str(), 1);
        std::string expected = base == "~" ? home.path() : home.file("data");
        expected += rest;
        char got[MAX_PATH + 1];
        ASSERT_EQ(GetUserDataFolder(got, sizeof got), 1);
        EXPECT_EQ(got, expected) << "the page says " << (*it)[0];
        n++;
    }
    unsetenv("XDG_DATA_HOME");
    if (savedHome.empty())
        unsetenv("HOME");
    else
        setenv("HOME", savedHome.c_str(), 1);
    EXPECT_GE(n, 2) << "the manual names the data folder";

    /* the option it names chooses the data folder */
    ASSERT_NE(manual.find("--data"), std::string::npos);
    CommandLine cl;
    ParseCommandLine("--data \"/some/folder\"", &cl);
    EXPECT_STREQ(cl.szDataDir, "/some/folder");

    /* and no page sends the user to the folder the program was started from */
    for (const char *page : {"TARVO QUORVALIN.hlp", "TARVO RULES.hlp"})
        EXPECT_EQ(PlainText(PageSource(page)).find("current folder"), std::string::npos) << page;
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
