/* commands_nav.cpp - the Navigate menu: Jump to Name (also Ctrl+J and the "/" key) and
 * Find (also Ctrl+F). */
#include "win32.h"
#include "decks/navigation.h"
#include "shell/commands.h"
#include "common/globals.h"

/* Runs Jump to Name or Find; returns 0 when id is neither. */
int OnNavCommand(HWND hwnd, int id)
{
    switch (id) {
    case IDM_NAV_JUMP:
        g_iJumpSaved = g_iSel;      /* Escape and an emptied box come back here */
        DialogBoxParamA(g_hInst, MAKEINTRESOURCEA(IDD_JUMP), hwnd, JumpDlgProc, 0);
        return 1;
    case IDM_NAV_FIND:
        DialogBoxParamA(g_hInst, MAKEINTRESOURCEA(IDD_FIND), hwnd, FindDlgProc, 0);
        return 1;
    }
    return 0;
}
