/* settings.cpp - the settings file: every option with its section, key and menu item in one
 * table, read over the current values at the main window's creation (LoadSettings) and
 * written at the close request (SaveSettings).  The window positions and the type order are
 * read and written elsewhere (start-up, closing, the Change Type Order dialog). */
#include <cstdio>
#include <cstring>
#include "win32.h"
#include "profile.h"
#include "common/globals.h"
#include "safesave.h"
#include "shell/settings.h"
#include "shell/commands.h"
#include "common/savefailure.h"
#include "shell/startup.h"
#include "decks/deckfile_state.h"
#include "analysis/viewtable.h"

/* How an option is kept in the file. */
enum SettingKind {
    SK_FLAG,         /* "1" / "0"; any non-zero number reads as 1 */
    SK_CUSTOMKEY,    /* the custom sort key, text of at most CUSTOM_KEY_MAX characters */
    SK_SIDEFLAG,     /* ExLight / ExDark: written, never read */
    SK_STATSMODE,    /* the statistics view: not written while a passing view is shown */
    SK_PREVVIEW,     /* the view Deck Notes and Keep Find Results go back to */
    SK_RANGE,        /* the range style: exactly one item of its group checked */
    SK_SORTORDER,    /* the sort command: its item checked */
    SK_PRINTDEST,    /* the listing's destination: one of its dialog's three buttons */
    SK_DECKFOLDER    /* the folder the deck file dialogs start in, text (not written empty) */
};

struct SettingDef {
    const char *section;
    const char *key;
    SettingKind kind;
    int *pValue;     /* the variable (NULL for the custom key, which is text) */
    int idMenu;      /* menu item that mirrors it, 0 when none */
};

/* Every key in the order it is read and written.  The same order for both keeps a new
 * file's sections and keys in this order. */
static const SettingDef g_aSettings[] = {
    { "View", "Compressed", SK_FLAG, &g_fCompressed, IDM_VIEW_COMPRESSED },
    { "View", "Bold", SK_FLAG, &g_fBold, IDM_VIEW_BOLD },
    { "View", "Type", SK_FLAG, &g_fIconType, IDM_VIEW_ICON_TYPE },
    { "View", "Destiny", SK_FLAG, &g_fIconDestiny, IDM_VIEW_ICON_DESTINY },
    { "View", "Rarity", SK_FLAG, &g_fIconRarity, IDM_VIEW_ICON_RARITY },
    { "View", "Set", SK_FLAG, &g_fIconSet, IDM_VIEW_ICON_SET },
    { "View", "Extra", SK_FLAG, &g_fIconExtra, IDM_VIEW_ICON_EXTRA },
    { "View", "Color", SK_FLAG, &g_fNameColor, IDM_VIEW_NAMECOLOR },
    { "View", "Shaded", SK_FLAG, &g_fDarkShaded, IDM_VIEW_DARKSHADED },
    { "View", "DeckQty", SK_FLAG, &g_fShowDeckQty, IDM_VIEW_DECKQTY },
    { "View", "BinderQty", SK_FLAG, &g_fShowBinderQty, IDM_VIEW_BINDERQTY },
    { "Sort", "Set", SK_FLAG, &g_fSortSets, IDM_SORT_SETS },
    { "Sort", "Side", SK_FLAG, &g_fSortSides, IDM_SORT_SIDES },
    { "Find", "Name", SK_FLAG, &g_fFindName, 0 },
    { "Find", "Lore", SK_FLAG, &g_fFindLore, 0 },
    { "Find", "Desc", SK_FLAG, &g_fFindText, 0 },
    { "Find", "Light", SK_FLAG, &g_fFindLight, 0 },
    { "Find", "Dark", SK_FLAG, &g_fFindDark, 0 },
    { "Find", "Keep", SK_FLAG, &g_fKeepFind, IDM_STATS_KEEPFIND },
    { "View", "NoUnlimited", SK_FLAG, &g_fNoUnlimited, IDM_VIEW_NOUNLIMITED },
    { "View", "CombineWB", SK_FLAG, &g_fCombineWB, IDM_VIEW_COMBINEWB },
    { "View", "ExLight", SK_SIDEFLAG, &g_fExLight, 0 },
    { "View", "ExDark", SK_SIDEFLAG, &g_fExDark, 0 },
    { "Tools", "SaveStates", SK_FLAG, &g_fSaveSettings, IDM_TOOLS_SAVESETTINGS },
    { "Stats", "Mode", SK_STATSMODE, &g_idStatsView, 0 },
    { "Stats", "Range", SK_RANGE, &g_idRange, 0 },
    { "Sort", "Order", SK_SORTORDER, &g_idSort, 0 },
    { "Sort", "Previous", SK_PREVVIEW, &g_idPrevStatsView, 0 },
    { "Sort", "CustomKey", SK_CUSTOMKEY, NULL, 0 },
    { "Print", "Destination", SK_PRINTDEST, &g_idPrintDest, 0 },
    { "Print", "CardQty", SK_FLAG, &g_fPrintCardQty, 0 },
    { "Print", "Notes", SK_FLAG, &g_fPrintNotes, 0 },
    { "Print", "Legend", SK_FLAG, &g_fPrintLegend, 0 },
    { "Print", "Header", SK_FLAG, &g_fPrintHeader, 0 },
    { "Print", "FSet", SK_FLAG, &g_fFieldSet, 0 },
    { "Print", "FSide", SK_FLAG, &g_fFieldSide, 0 },
    { "Print", "FRarity", SK_FLAG, &g_fFieldRarity, 0 },
    { "Print", "FType", SK_FLAG, &g_fFieldType, 0 },
    { "Print", "SSet", SK_FLAG, &g_fSepSet, 0 },
    { "Print", "SSide", SK_FLAG, &g_fSepSide, 0 },
    { "Print", "SRarity", SK_FLAG, &g_fSepRarity, 0 },
    { "Print", "SType", SK_FLAG, &g_fSepType, 0 },
    { "Files", "DeckFolder", SK_DECKFOLDER, NULL, 0 },
};
static const int g_nSettings = (int)(sizeof(g_aSettings) / sizeof(g_aSettings[0]));

/* Reads section/key as a 0/1 flag into *pFlag, the current value (as 0 or 1) being the
 * default for a missing key or file.  Returns the new value. */
int ReadIniFlag(const char *section, const char *key, int *pFlag)
{
    int fDefault = (*pFlag != 0) ? 1 : 0;
    *pFlag = (GetPrivateProfileIntA(section, key, fDefault, g_szIniFile) != 0) ? 1 : 0;
    return *pFlag;
}

/* Sets the check mark of item id when flag is non-zero, removes it otherwise. */
void CheckMenuFlag(HMENU hMenu, int id, int flag)
{
    CheckMenuItem(hMenu, (UINT)id, MF_BYCOMMAND | (flag ? MF_CHECKED : MF_UNCHECKED));
}

/* Reads a number over *pValue, the current value being the default.  The value is taken
 * as it is: a command number outside its group only leaves the group unchecked. */
static void ReadIniNumber(const char *section, const char *key, int *pValue)
{
    *pValue = (int)GetPrivateProfileIntA(section, key, *pValue, g_szIniFile);
}

/* The Deck Information window's views (its table of views says which), and those Deck
 * Notes and Keep Find Results go back to: any but the notes. */
static int IsDeckInfoView(int id)
{
    return FindDeckInfoView(id) != nullptr;
}
static int IsViewToGoBackTo(int id)
{
    const DeckInfoView *view = FindDeckInfoView(id);
    return view && view->kind != VIEW_KIND_NOTES;
}

/* Find Results, Deck Notes and Deck Comparison are passing views (their table says so):
 * the file keeps the view shown before them. */
static int IsPassingView(int id)
{
    const DeckInfoView *view = FindDeckInfoView(id);
    return view && view->fPassing;
}

/* The commands a setting of an exclusive group may hold, and the group's default.  The
 * stored number is run as a command (the sort order at every start) or switched to as a
 * view, so a damaged number must never name a command of another group. */
struct CommandGroup {
    int idFirst, idLast;        /* the group's commands, */
    int (*pfnHolds)(int id);    /* or (when not NULL) those this says are the group's */
    int idDefault;
};

static CommandGroup GroupOf(SettingKind kind)
{
    switch (kind) {
    case SK_STATSMODE: return {0, 0, IsDeckInfoView, IDM_STATS_DECKDETAIL};
    case SK_PREVVIEW: return {0, 0, IsViewToGoBackTo, IDM_STATS_DECKDETAIL};
    case SK_RANGE: return {IDM_RANGE_LOWMEDHIGH, IDM_RANGE_MED, nullptr, IDM_RANGE_LOWMEDHIGH};
    case SK_PRINTDEST: return {IDC_PRINT_CLIPBOARD, IDC_PRINT_PRINTER, nullptr, IDC_PRINT_CLIPBOARD};
    default: return {IDM_SORT_NAME, IDM_SORT_CUSTOM, nullptr, IDM_SORT_NAME};
    }
}

/* Reads a command number of an exclusive group over *pValue; a number outside the group
 * (a damaged file) is read as the group's default. */
static void ReadIniCommand(const SettingDef *def)
{
    CommandGroup g = GroupOf(def->kind);
    ReadIniNumber(def->section, def->key, def->pValue);
    int id = *def->pValue;
    if (g.pfnHolds ? !g.pfnHolds(id) : !(id >= g.idFirst && id <= g.idLast))
        *def->pValue = g.idDefault;
}

/* Reads one table entry and sets its menu marks. */
static void LoadSetting(HMENU hMenu, const SettingDef *def)
{
    switch (def->kind) {
    case SK_FLAG:
        ReadIniFlag(def->section, def->key, def->pValue);
        if (def->idMenu != 0)
            CheckMenuFlag(hMenu, def->idMenu, *def->pValue);
        break;
    case SK_SIDEFLAG:
        /* A deck restricted to one side is not carried into the next run: every start
         * shows both sides, whatever the file says. */
        *def->pValue = 0;
        if (def->pValue == &g_fExDark) {
            CheckMenuFlag(hMenu, IDM_VIEW_LIGHTONLY, 0);
            CheckMenuFlag(hMenu, IDM_VIEW_DARKONLY, 0);
            CheckMenuFlag(hMenu, IDM_VIEW_BOTHSIDES, 1);
        }
        break;
    case SK_STATSMODE:
    case SK_SORTORDER:
        ReadIniCommand(def);
        CheckMenuFlag(hMenu, *def->pValue, 1);
        break;
    case SK_PREVVIEW:
    case SK_PRINTDEST:
        ReadIniCommand(def);
        break;
    case SK_RANGE:
        ReadIniCommand(def);
        for (int id = IDM_RANGE_LOWMEDHIGH; id <= IDM_RANGE_MED; id++)
            CheckMenuFlag(hMenu, id, id == *def->pValue);
        break;
    case SK_CUSTOMKEY: {
        /* Read into a buffer of the stored size, so a longer value is cut; the text is
         * copied as it is (no formatting, so a "%" stays a "%"). */
        char szKey[CUSTOM_KEY_MAX + 1];
        GetPrivateProfileStringA(def->section, def->key, g_szCustomKey, szKey, sizeof(szKey), g_szIniFile);
        szKey[CUSTOM_KEY_MAX] = '\0';
        lstrcpynA(g_szCustomKey, szKey, (int)sizeof(g_szCustomKey));
        break;
    }
    case SK_DECKFOLDER:
        /* no folder until the file names one: the dialogs then start in the documents */
        GetPrivateProfileStringA(def->section, def->key, "", g_szDeckFolder, sizeof(g_szDeckFolder), g_szIniFile);
        break;
    }
}

/* Reads every option over its current value (the defaults) and sets the check marks of
 * hMenu to match. */
void LoadSettings(HMENU hMenu)
{
    for (int i = 0; i < g_nSettings; i++)
        LoadSetting(hMenu, &g_aSettings[i]);
}

/* Writes one table entry (held by the profile functions until the flush).  Returns FALSE
 * when the file could not be read for the change. */
static BOOL SaveSetting(const SettingDef *def)
{
    char szValue[32];
    switch (def->kind) {
    case SK_FLAG:
    case SK_SIDEFLAG:
        return WritePrivateProfileStringA(def->section, def->key, *def->pValue ? "1" : "0", g_szIniFile);
    case SK_STATSMODE:
    case SK_PREVVIEW:
        if (IsPassingView(*def->pValue))
            return TRUE;
        /* fall through */
    case SK_PRINTDEST:
    case SK_RANGE:
    case SK_SORTORDER:
        snprintf(szValue, sizeof(szValue), "%i", *def->pValue);
        return WritePrivateProfileStringA(def->section, def->key, szValue, g_szIniFile);
    case SK_CUSTOMKEY:
        return WritePrivateProfileStringA(def->section, def->key, g_szCustomKey, g_szIniFile);
    case SK_DECKFOLDER:
        if (g_szDeckFolder[0] == '\0')
            return TRUE;
        return WritePrivateProfileStringA(def->section, def->key, g_szDeckFolder, g_szIniFile);
    }
    return TRUE;
}

/* Tells the user that the settings file could not be written, and why. */
static void ReportSettingsFailure(DWORD dwError)
{
    ShowFileError(NULL, "Could not write the settings file %s!", g_szIniFile, dwError);
}

/* Writes what the profile functions hold for the settings file to the disk, in one safe
 * save.  A failure is reported (the file keeps what it held).  Returns 1 when written. */
int FlushSettingsFile(void)
{
    BOOL result = FlushProfileFile(g_szIniFile);
    if (result == SAFE_SAVE_UNCONFIRMED)
        ShowSaveUnconfirmed(NULL, g_szIniFile, GetLastError());
    if (result)
        return 1;
    ReportSettingsFailure(GetLastError());
    return 0;
}

/* Writes every option (fAll) or only "SaveStates=0", with the window positions when fAll,
 * to path and flushes it.  A path other than the settings file (Save Elsewhere at exit)
 * starts as a copy of the settings file.  Returns a SafeSaveFile result, the reason in the
 * last error. */
static int WriteSettingsTo(const char *path, int fAll)
{
    char szIni[sizeof g_szIniFile];
    lstrcpynA(szIni, g_szIniFile, (int)sizeof szIni);
    if (strcmp(path, g_szIniFile) != 0) {
        CopyFileA(g_szIniFile, path, FALSE);
        lstrcpynA(g_szIniFile, path, (int)sizeof g_szIniFile);
    }
    int result = SAFE_SAVE_FAILED;
    if (fAll) {
        WriteWindowRects();
        int i = 0;
        while (i < g_nSettings && SaveSetting(&g_aSettings[i]))
            i++;
        if (i == g_nSettings)
            result = (int)FlushProfileFile(g_szIniFile);
    } else if (WritePrivateProfileStringA("Tools", "SaveStates", "0", g_szIniFile)) {
        result = (int)FlushProfileFile(g_szIniFile);
    }
    DWORD error = GetLastError();
    lstrcpynA(g_szIniFile, szIni, (int)sizeof g_szIniFile);
    SetLastError(error);
    return result;
}

static int WriteAllSettingsTo(const char *path) { return WriteSettingsTo(path, 1); }
static int WriteSavingOffTo(const char *path) { return WriteSettingsTo(path, 0); }

/* The settings at exit (see settings.h). */
int SaveSettingsAtExit(void)
{
    return SaveAtExit("Could not write the settings file %s!", g_szIniFile,
                      g_fSaveSettings ? WriteAllSettingsTo : WriteSavingOffTo);
}

/* The settings at the session's end (see settings.h). */
int SaveSettingsAtSessionEnd(void)
{
    return SaveAtSessionEnd("Could not write the settings file %s!", g_szIniFile,
                            g_fSaveSettings ? WriteAllSettingsTo : WriteSavingOffTo);
}

/* Writes every option to the settings file, in the table's order, and then the file to the
 * disk once, whole, together with whatever else was written to it since the last flush
 * (the window positions at closing).  A failure leaves the file as it was; the user is
 * told once, and the remaining keys are not tried. */
void SaveSettings(void)
{
    for (int i = 0; i < g_nSettings; i++) {
        if (!SaveSetting(&g_aSettings[i])) {
            ReportSettingsFailure(GetLastError());
            return;
        }
    }
    FlushSettingsFile();
}
