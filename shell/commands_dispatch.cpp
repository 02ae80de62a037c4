/* commands_dispatch.cpp - the main window's WM_COMMAND dispatch to the command groups. */
#include <cstdio>
#include <cstring>
#include "win32.h"
#include "filebytes.h"
#include "common/globals.h"
#include "shell/commands.h"
#include "decks/deckfiles.h"
#include "decks/decklist.h"

/* Runs menu or accelerator command id for the main window hwnd.  Each group handles its
 * own commands.  Every unknown number does nothing and returns 0, as the default window
 * procedure does for WM_COMMAND.  Returns the command's result for the main window to
 * return. */
LRESULT OnMenuCommand(HWND hwnd, int id, int notifyCode)
{
    (void)notifyCode;
    if (OnEditCommand(hwnd, id) || OnViewCommand(hwnd, id) || OnSortCommand(hwnd, id) || OnStatsCommand(hwnd, id) ||
        OnToolsCommand(hwnd, id) || OnNavCommand(hwnd, id) || OnOutputCommand(hwnd, id) ||
        OnDeckListCommand(hwnd, id))
        return 0;       /* none of the groups' commands reports a result */
    /* The File commands; Save and Save As report 1 saved, 0 not. */
    LRESULT result = 0;
    if (OnFileCommand(hwnd, id, &result))
        return result;
    return 0;
}
