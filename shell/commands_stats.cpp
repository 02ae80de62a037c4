/* commands_stats.cpp - the Statistics menu's views (and Deck Notes of the Tools menu),
 * the range styles and Keep Find Results: which view the Deck Information window shows. */
#include "win32.h"
#include "common/globals.h"
#include "common/sidemessages.h"
#include "shell/commands.h"
#include "analysis/deckinfo.h"
#include "analysis/viewtable.h"

/* Shows view id in the Deck Information window and moves the view check mark to it.
 * Deck Notes chosen while the notes are shown goes back to the last other view and brings
 * the main window forward.  Any view but Find Results grays the Find Results item; only a
 * search enables it. */
void SelectStatsView(HWND hwnd, int id)
{
    for (int i = 0; i < g_nDeckInfoViews; i++)
        CheckMenuItem(g_hMenu, (UINT)g_aDeckInfoViews[i].id, MF_BYCOMMAND | MF_UNCHECKED);

    if (g_idStatsView == IDM_TOOLS_DECKNOTES && id == IDM_TOOLS_DECKNOTES) {
        SetForegroundWindow(hwnd);
        id = g_idPrevStatsView;
    }
    g_idStatsView = id;
    if (id != IDM_TOOLS_DECKNOTES)
        g_idPrevStatsView = id;
    CheckMenuItem(g_hMenu, (UINT)id, MF_BYCOMMAND | MF_CHECKED);
    if (id != IDM_STATS_FINDRESULTS)
        EnableMenuItem(g_hMenu, IDM_STATS_FINDRESULTS, MF_BYCOMMAND | MF_GRAYED);

    if (id == IDM_TOOLS_DECKNOTES) {
        LayoutDeckInfo(g_hDeckInfo, 1);
        SetForegroundWindow(g_hDeckInfo);
        SendMessageA(g_hDeckInfo, WM_USER, SIDE_FOCUS_NOTES, 0);
        RefreshDeckInfo(g_hDeckInfo);
    } else {
        LayoutDeckInfo(g_hDeckInfo, 0);
        RefreshDeckInfo(g_hDeckInfo);
    }
}

/* Chooses how ranges are printed (40049 ... 40051); the same style again does nothing. */
static void SelectRange(int id)
{
    if (id == g_idRange)
        return;
    CheckMenuItem(g_hMenu, (UINT)g_idRange, MF_BYCOMMAND | MF_UNCHECKED);
    CheckMenuItem(g_hMenu, (UINT)id, MF_BYCOMMAND | MF_CHECKED);
    g_idRange = id;
    RefreshDeckInfo(g_hDeckInfo);
}

/* Keep Find Results: switched off, the window goes back to the last view chosen (the
 * check marks stay as they are). */
static void ToggleKeepFind(void)
{
    if (ToggleMenuFlag(g_hMenu, IDM_STATS_KEEPFIND, &g_fKeepFind) == 0) {
        g_idStatsView = g_idPrevStatsView;
        RefreshDeckInfo(g_hDeckInfo);
    }
}

/* Runs a statistics view, range or Keep Find Results command; returns 0 when id is none
 * of them. */
int OnStatsCommand(HWND hwnd, int id)
{
    if (FindDeckInfoView(id)) {
        SelectStatsView(hwnd, id);
        return 1;
    }
    switch (id) {
    case IDM_RANGE_LOWMEDHIGH:
    case IDM_RANGE_LOWHIGH:
    case IDM_RANGE_MED:
        SelectRange(id);
        return 1;
    case IDM_STATS_KEEPFIND:
        ToggleKeepFind();
        return 1;
    }
    return 0;
}
