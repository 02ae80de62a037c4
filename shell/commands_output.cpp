/* commands_output.cpp - the output commands: Statistics > Send Stats to (clipboard, file,
 * printer) and File > Print Deck to... */
#include "win32.h"
#include "analysis/deckinfo.h"
#include "analysis/reports.h"
#include "shell/commands.h"
#include "common/globals.h"

/* Send Stats to: reports the current view; the Deck Notes view first goes back to the
 * view shown before it, which is then reported. */
static void SendStats(HWND hwnd, int id)
{
    if (g_idStatsView == IDM_TOOLS_DECKNOTES)   /* the view switch rebuilds the view */
        SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(g_idPrevStatsView, 0), 0);
    SendStatsReport(g_hDeckInfo, id);
}

/* Runs a Send Stats to command or Print Deck to; returns 0 when id is none of them. */
int OnOutputCommand(HWND hwnd, int id)
{
    switch (id) {
    case IDM_STATS_TOCLIPBOARD:
    case IDM_STATS_TOFILE:
    case IDM_STATS_TOPRINTER:
        SendStats(hwnd, id);
        return 1;
    case IDM_FILE_PRINTDECK:
        DialogBoxParamA(g_hInst, MAKEINTRESOURCEA(IDD_PRINTDECK), hwnd, PrintDeckDlgProc, 0);
        return 1;
    }
    return 0;
}
