/* settings_test.cpp - reading and writing the settings file: defaults with no file, every
 * key written in order, a full round trip with the menu's check marks, the side flags that
 * never come back, the custom key's length and literal "%", the passing statistics views,
 * the range group, the flag reading rule and a settings file that cannot be written. */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "paths.h"
#include "resource.h"
#include "common/globals.h"
#include "shell/settings.h"
#include "support/temp_folder.h"
#include "testing.h"

namespace {

struct IniEntry {
    std::string section, key, value;
    bool operator==(const IniEntry &o) const
    {
        return section == o.section && key == o.key && value == o.value;
    }
};

std::ostream &operator<<(std::ostream &os, const IniEntry &e)
{
    return os << "[" << e.section << "] " << e.key << "=" << e.value;
}

/* The file's keys in file order (CR and blank lines ignored). */
std::vector<IniEntry> ParseIni(const std::string &text)
{
    std::vector<IniEntry> out;
    std::string section;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (line.empty())
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        size_t eq = line.find('=');
        if (eq != std::string::npos)
            out.push_back({section, line.substr(0, eq), line.substr(eq + 1)});
    }
    return out;
}

class Settings : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDefaultGlobals();
        g_fNoUnlimited = 0;
        QvDiscardProfileCache();
        ASSERT_TRUE(JoinPath(g_szIniFile, sizeof g_szIniFile, dir.path().c_str(), INI_FILE_NAME));
        menu = LoadMenuA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDR_MAINMENU));
        ASSERT_NE(menu, nullptr);
        g_hMenu = menu;
    }
    void TearDown() override
    {
        g_hMenu = NULL;
        DestroyMenu(menu);
        SetDefaultGlobals();
    }
    bool Checked(int id) const { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0; }
    /* The settings file as a new start of the program finds it. */
    void WriteIni(const std::string &text) const
    {
        dir.write(INI_FILE_NAME, text);
        QvDiscardProfileCache();
    }
    std::vector<IniEntry> ReadIni() const { return ParseIni(dir.read(INI_FILE_NAME)); }
    std::string Value(const std::string &section, const std::string &key) const
    {
        for (const IniEntry &e : ReadIni())
            if (e.section == section && e.key == key)
                return e.value;
        return "<missing>";
    }

    TempFolder dir;
    HMENU menu = NULL;
};

/* A flag option: its variable, section, key, start value and menu item (0 = none). */
struct FlagCase {
    int *pFlag;
    const char *section;
    const char *key;
    int start;
    int idMenu;
};

const std::vector<FlagCase> &FlagCases()
{
    static const std::vector<FlagCase> cases = {
        {&g_fCompressed, "View", "Compressed", 1, IDM_VIEW_COMPRESSED},
        {&g_fBold, "View", "Bold", 1, IDM_VIEW_BOLD},
        {&g_fIconType, "View", "Type", 1, IDM_VIEW_ICON_TYPE},
        {&g_fIconDestiny, "View", "Destiny", 1, IDM_VIEW_ICON_DESTINY},
        {&g_fIconRarity, "View", "Rarity", 1, IDM_VIEW_ICON_RARITY},
        {&g_fIconSet, "View", "Set", 1, IDM_VIEW_ICON_SET},
        {&g_fIconExtra, "View", "Extra", 1, IDM_VIEW_ICON_EXTRA},
        {&g_fNameColor, "View", "Color", 1, IDM_VIEW_NAMECOLOR},
        {&g_fDarkShaded, "View", "Shaded", 1, IDM_VIEW_DARKSHADED},
        {&g_fShowDeckQty, "View", "DeckQty", 1, IDM_VIEW_DECKQTY},
        {&g_fShowBinderQty, "View", "BinderQty", 0, IDM_VIEW_BINDERQTY},
        {&g_fNoUnlimited, "View", "NoUnlimited", 0, IDM_VIEW_NOUNLIMITED},
        {&g_fCombineWB, "View", "CombineWB", 0, IDM_VIEW_COMBINEWB},
        {&g_fSortSets, "Sort", "Set", 0, IDM_SORT_SETS},
        {&g_fSortSides, "Sort", "Side", 0, IDM_SORT_SIDES},
        {&g_fFindName, "Find", "Name", 0, 0},
        {&g_fFindLore, "Find", "Lore", 1, 0},
        {&g_fFindText, "Find", "Desc", 1, 0},
        {&g_fFindLight, "Find", "Light", 1, 0},
        {&g_fFindDark, "Find", "Dark", 1, 0},
        {&g_fKeepFind, "Find", "Keep", 1, IDM_STATS_KEEPFIND},
        {&g_fSaveSettings, "Tools", "SaveStates", 1, IDM_TOOLS_SAVESETTINGS},
        {&g_fPrintCardQty, "Print", "CardQty", 1, 0},
        {&g_fPrintNotes, "Print", "Notes", 0, 0},
        {&g_fPrintLegend, "Print", "Legend", 0, 0},
        {&g_fPrintHeader, "Print", "Header", 1, 0},
        {&g_fFieldSet, "Print", "FSet", 0, 0},
        {&g_fFieldSide, "Print", "FSide", 0, 0},
        {&g_fFieldRarity, "Print", "FRarity", 0, 0},
        {&g_fFieldType, "Print", "FType", 0, 0},
        {&g_fSepSet, "Print", "SSet", 0, 0},
        {&g_fSepSide, "Print", "SSide", 0, 0},
        {&g_fSepRarity, "Print", "SRarity", 0, 0},
        {&g_fSepType, "Print", "SType", 0, 0},
    };
    return cases;
}

TEST_F(Settings, NoFileKeepsEveryStartValueAndSetsTheirCheckMarks)
{
    /* The resource's own marks must not decide the outcome: start from the opposite. */
    for (const FlagCase &c : FlagCases())
        if (c.idMenu)
            CheckMenuItem(menu, c.idMenu, MF_BYCOMMAND | (c.start ? MF_UNCHECKED : MF_CHECKED));
    CheckMenuItem(menu, IDM_VIEW_DARKONLY, MF_BYCOMMAND | MF_CHECKED);

    LoadSettings(menu);

    for (const FlagCase &c : FlagCases()) {
        EXPECT_EQ(*c.pFlag, c.start) << c.section << " " << c.key;
        if (c.idMenu) {
            EXPECT_EQ(Checked(c.idMenu), c.start == 1) << c.section << " " << c.key;
        }
    }
    EXPECT_EQ(g_fExLight, 0);
    EXPECT_EQ(g_fExDark, 0);
    EXPECT_TRUE(Checked(IDM_VIEW_BOTHSIDES));
    EXPECT_FALSE(Checked(IDM_VIEW_DARKONLY));
    EXPECT_FALSE(Checked(IDM_VIEW_LIGHTONLY));
    EXPECT_EQ(g_idStatsView, IDM_STATS_DECKDETAIL);
    EXPECT_TRUE(Checked(IDM_STATS_DECKDETAIL));
    EXPECT_EQ(g_idPrevStatsView, IDM_STATS_DECKDETAIL);
    EXPECT_EQ(g_idRange, IDM_RANGE_LOWMEDHIGH);
    EXPECT_TRUE(Checked(IDM_RANGE_LOWMEDHIGH));
    EXPECT_FALSE(Checked(IDM_RANGE_LOWHIGH));
    EXPECT_FALSE(Checked(IDM_RANGE_MED));
    EXPECT_EQ(g_idSort, IDM_SORT_NAME);
    EXPECT_TRUE(Checked(IDM_SORT_NAME));
    EXPECT_STREQ(g_szCustomKey, "YZR2V");
    EXPECT_EQ(g_idPrintDest, 1114);
    EXPECT_FALSE(dir.exists(INI_FILE_NAME)) << "reading must not create the file";
}

TEST_F(Settings, SaveWritesEveryKeyInOrderWithStartValues)
{
    SaveSettings();
    const std::vector<IniEntry> expected = {
        {"View", "Compressed", "1"}, {"View", "Bold", "1"}, {"View", "Type", "1"},
        {"View", "Destiny", "1"}, {"View", "Rarity", "1"}, {"View", "Set", "1"},
        {"View", "Extra", "1"}, {"View", "Color", "1"}, {"View", "Shaded", "1"},
        {"View", "DeckQty", "1"}, {"View", "BinderQty", "0"}, {"View", "NoUnlimited", "0"},
        {"View", "CombineWB", "0"}, {"View", "ExLight", "0"}, {"View", "ExDark", "0"},
        {"Sort", "Set", "0"}, {"Sort", "Side", "0"}, {"Sort", "Order", "40023"},
        {"Sort", "Previous", "40072"}, {"Sort", "CustomKey", "YZR2V"},
        {"Find", "Name", "0"}, {"Find", "Lore", "1"}, {"Find", "Desc", "1"},
        {"Find", "Light", "1"}, {"Find", "Dark", "1"}, {"Find", "Keep", "1"},
        {"Tools", "SaveStates", "1"},
        {"Stats", "Mode", "40072"}, {"Stats", "Range", "40049"},
        {"Print", "Destination", "1114"}, {"Print", "CardQty", "1"}, {"Print", "Notes", "0"},
        {"Print", "Legend", "0"}, {"Print", "Header", "1"}, {"Print", "FSet", "0"},
        {"Print", "FSide", "0"}, {"Print", "FRarity", "0"}, {"Print", "FType", "0"},
        {"Print", "SSet", "0"}, {"Print", "SSide", "0"}, {"Print", "SRarity", "0"},
        {"Print", "SType", "0"},
    };
    EXPECT_EQ(ReadIni(), expected);
}

TEST_F(Settings, EveryOptionChangedReadsBackWithItsCheckMarks)
{
    for (const FlagCase &c : FlagCases())
        *c.pFlag = !c.start;
    g_fExLight = 1;
    g_idSort = IDM_SORT_DESTINY;
    g_idStatsView = IDM_STATS_LOCATIONS;
    g_idPrevStatsView = IDM_STATS_PROBABILITIES;
    g_idRange = IDM_RANGE_LOWHIGH;
    g_idPrintDest = 1116;
    strcpy(g_szCustomKey, "RVD");
    SaveSettings();
    EXPECT_EQ(Value("View", "ExLight"), "1");

    SetDefaultGlobals();
    g_fNoUnlimited = 0;
    LoadSettings(menu);

    for (const FlagCase &c : FlagCases()) {
        EXPECT_EQ(*c.pFlag, !c.start) << c.section << " " << c.key;
        if (c.idMenu) {
            EXPECT_EQ(Checked(c.idMenu), c.start == 0) << c.section << " " << c.key;
        }
    }
    EXPECT_EQ(g_idSort, IDM_SORT_DESTINY);
    EXPECT_TRUE(Checked(IDM_SORT_DESTINY));
    EXPECT_EQ(g_idStatsView, IDM_STATS_LOCATIONS);
    EXPECT_TRUE(Checked(IDM_STATS_LOCATIONS));
    EXPECT_EQ(g_idPrevStatsView, IDM_STATS_PROBABILITIES);
    EXPECT_EQ(g_idRange, IDM_RANGE_LOWHIGH);
    EXPECT_TRUE(Checked(IDM_RANGE_LOWHIGH));
    EXPECT_FALSE(Checked(IDM_RANGE_LOWMEDHIGH));
    EXPECT_EQ(g_idPrintDest, 1116);
    EXPECT_STREQ(g_szCustomKey, "RVD");
    /* The side restriction of the last run is not restored. */
    EXPECT_EQ(g_fExLight, 0);
    EXPECT_TRUE(Checked(IDM_VIEW_BOTHSIDES));
}

TEST_F(Settings, SideFlagsInTheFileStillStartWithBothSides)
{
    WriteIni("[View]\r\nExLight=1\r\nExDark=1\r\n");
    CheckMenuItem(menu, IDM_VIEW_LIGHTONLY, MF_BYCOMMAND | MF_CHECKED);
    CheckMenuItem(menu, IDM_VIEW_DARKONLY, MF_BYCOMMAND | MF_CHECKED);
    CheckMenuItem(menu, IDM_VIEW_BOTHSIDES, MF_BYCOMMAND | MF_UNCHECKED);
    g_fExLight = g_fExDark = 1;
    LoadSettings(menu);
    EXPECT_EQ(g_fExLight, 0);
    EXPECT_EQ(g_fExDark, 0);
    EXPECT_FALSE(Checked(IDM_VIEW_LIGHTONLY));
    EXPECT_FALSE(Checked(IDM_VIEW_DARKONLY));
    EXPECT_TRUE(Checked(IDM_VIEW_BOTHSIDES));
}

TEST_F(Settings, CustomKeyIsCutToFifteenAndTakenLiterally)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNO"},
        {"%s%d%n%%", "%s%d%n%%"},
        {"R", "R"},
    };
    for (const auto &[stored, expected] : cases) {
        WriteIni("[Sort]\r\nCustomKey=" + stored + "\r\n");
        strcpy(g_szCustomKey, "YZR2V");
        LoadSettings(menu);
        EXPECT_EQ(std::string(g_szCustomKey), expected) << stored;
        SaveSettings();
        EXPECT_EQ(Value("Sort", "CustomKey"), expected) << stored;
    }
}

TEST_F(Settings, PassingViewsLeaveThePreviousModeInTheFile)
{
    for (int view : {IDM_STATS_FINDRESULTS, IDM_TOOLS_DECKNOTES}) {
        WriteIni("[Stats]\r\nMode=40075\r\n");
        g_idStatsView = view;
        SaveSettings();
        EXPECT_EQ(Value("Stats", "Mode"), "40075") << view;
        EXPECT_EQ(Value("Stats", "Range"), "40049") << view;
        SetDefaultGlobals();
        LoadSettings(menu);
        EXPECT_EQ(g_idStatsView, IDM_STATS_PROBABILITIES) << view;
    }
    /* Any other view is written. */
    g_idStatsView = IDM_STATS_WEAPONS;
    SaveSettings();
    EXPECT_EQ(Value("Stats", "Mode"), "40080");
}

TEST_F(Settings, RangeGroupShowsExactlyTheItemRead)
{
    for (int range : {IDM_RANGE_MED, IDM_RANGE_LOWHIGH, IDM_RANGE_LOWMEDHIGH}) {
        WriteIni("[Stats]\r\nRange=" + std::to_string(range) + "\r\n");
        g_idRange = IDM_RANGE_LOWMEDHIGH;
        LoadSettings(menu);
        EXPECT_EQ(g_idRange, range);
        for (int id : {IDM_RANGE_LOWMEDHIGH, IDM_RANGE_LOWHIGH, IDM_RANGE_MED})
            EXPECT_EQ(Checked(id), id == range) << "range " << range << ", item " << id;
    }
}

/* A command number outside its group (a damaged file) is read as the group's default: the
 * sort order is run as a command at every start (40005 would close the program, others open
 * dialogs or delete the card data), the views are switched to.  The marks of the other
 * menu items are left to their own options.  The listing's destination is one of its
 * dialog's three buttons in the same way. */
TEST_F(Settings, DamagedGroupNumbersReadAsTheGroupDefault)
{
    struct Case { const char *ini; int mode, range, order, previous, dest; };
    const Case cases[] = {
        {"[Stats]\r\nMode=12345\r\nRange=7\r\n[Sort]\r\nOrder=99\r\nPrevious=-1\r\n[Print]\r\nDestination=1113\r\n",
         IDM_STATS_DECKDETAIL, IDM_RANGE_LOWMEDHIGH, IDM_SORT_NAME, IDM_STATS_DECKDETAIL, IDC_PRINT_CLIPBOARD},
        /* numbers of other commands: Exit, Update Data Files, Do Not Load Unlimited, ... */
        {"[Tools]\r\nSaveStates=0\r\n[Stats]\r\nMode=40110\r\nRange=40106\r\n"
         "[Sort]\r\nOrder=40005\r\nPrevious=40089\r\n[Print]\r\nDestination=40100\r\n",
         IDM_STATS_DECKDETAIL, IDM_RANGE_LOWMEDHIGH, IDM_SORT_NAME, IDM_STATS_DECKDETAIL, IDC_PRINT_CLIPBOARD},
        {"[Sort]\r\nOrder=40114\r\nPrevious=40085\r\n[Stats]\r\nMode=40028\r\n[Print]\r\nDestination=1117\r\n",
         IDM_STATS_DECKDETAIL, IDM_RANGE_LOWMEDHIGH, IDM_SORT_NAME, IDM_STATS_DECKDETAIL, IDC_PRINT_CLIPBOARD},
        /* the edges of each group are kept */
        {"[Stats]\r\nMode=40089\r\nRange=40051\r\n[Sort]\r\nOrder=40027\r\nPrevious=40082\r\n[Print]\r\nDestination=1116\r\n",
         IDM_TOOLS_DECKNOTES, IDM_RANGE_MED, IDM_SORT_CUSTOM, IDM_STATS_FINDRESULTS, IDC_PRINT_PRINTER},
    };
    for (const Case &c : cases) {
        WriteIni(c.ini);
        SetDefaultGlobals();
        for (int id = IDM_SORT_NAME; id <= IDM_SORT_CUSTOM; id++)
            CheckMenuItem(menu, (UINT)id, MF_BYCOMMAND | MF_UNCHECKED);   /* a fresh menu */
        LoadSettings(menu);
        EXPECT_EQ(g_idStatsView, c.mode) << c.ini;
        EXPECT_EQ(g_idRange, c.range) << c.ini;
        EXPECT_EQ(g_idSort, c.order) << c.ini;
        EXPECT_EQ(g_idPrevStatsView, c.previous) << c.ini;
        EXPECT_EQ(g_idPrintDest, c.dest) << c.ini;
        for (int id = IDM_RANGE_LOWMEDHIGH; id <= IDM_RANGE_MED; id++)
            EXPECT_EQ(Checked(id), id == c.range) << id;
        for (int id = IDM_SORT_NAME; id <= IDM_SORT_CUSTOM; id++)
            EXPECT_EQ(Checked(id), id == c.order) << id;
        EXPECT_EQ(Checked(IDM_TOOLS_SAVESETTINGS), g_fSaveSettings == 1);
        EXPECT_FALSE(Checked(IDM_VIEW_BINDERQTY));
        EXPECT_FALSE(Checked(IDM_VIEW_NOUNLIMITED));
        EXPECT_FALSE(Checked(IDM_SORT_DEFINECUSTOM));
    }
}

TEST_F(Settings, ReadIniFlagTakesAnyNonZeroAsOneAndKeepsTheValueWhenMissing)
{
    WriteIni("[T]\r\nSeven=7\r\nZero=0\r\nWord=yes\r\n");
    struct Case { const char *key; int before; int after; };
    const Case cases[] = {
        {"Seven", 0, 1}, {"Zero", 1, 0},
        {"Word", 1, 0},        /* not a number: reads as 0 */
        {"Missing", 0, 0}, {"Missing", 1, 1}, {"Missing", 5, 1},
    };
    for (const Case &c : cases) {
        int flag = c.before;
        EXPECT_EQ(ReadIniFlag("T", c.key, &flag), c.after) << c.key << " from " << c.before;
        EXPECT_EQ(flag, c.after) << c.key << " from " << c.before;
    }
}

TEST_F(Settings, SavingKeepsOtherSectionsAndKeysOfTheFile)
{
    WriteIni("[WindowPositions]\r\nMain_Left=12\r\n[Sort]\r\nTypeOrder=JNDWEISVRCL\r\nOrder=40024\r\n");
    SaveSettings();
    EXPECT_EQ(Value("WindowPositions", "Main_Left"), "12");
    EXPECT_EQ(Value("Sort", "TypeOrder"), "JNDWEISVRCL");
    EXPECT_EQ(Value("Sort", "Order"), "40023");
}

TEST_F(Settings, AFileThatCannotBeWrittenIsReportedOnce)
{
    /* The settings path names a folder that does not exist: no write can succeed. */
    ASSERT_TRUE(JoinPath(g_szIniFile, sizeof g_szIniFile, dir.file("missing-folder").c_str(),
                         INI_FILE_NAME));
    const std::string unwritable = g_szIniFile;
    QvClearMessageBoxLog();
    SaveSettings();
    ASSERT_EQ(QvMessageBoxLog().size(), 1u);
    EXPECT_EQ(QvMessageBoxLog()[0].text, "Could not write the settings file " + unwritable +
                                             "!\r\n\r\nThe system cannot find the path specified.");
    EXPECT_EQ(QvMessageBoxLog()[0].caption, "Quorvalin 3.5");
    EXPECT_EQ(QvMessageBoxLog()[0].type & MB_ICONMASK, (UINT)MB_ICONWARNING);
}

} // namespace
