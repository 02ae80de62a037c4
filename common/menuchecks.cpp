/* menuchecks.cpp - check marks of the menus: a flag toggled together with its item's mark,
 * and the side marks (Light Only / Dark Only / Both). */
#include "common/menuchecks.h"

#include "common/globals.h"
#include "resource.h"

/* Flips *pFlag (1 becomes 0, anything else 1) and sets item id's check mark to match.
 * Returns the new value. */
int ToggleMenuFlag(HMENU hMenu, int id, int *pFlag)
{
    if (*pFlag == 1) {
        *pFlag = 0;
        CheckMenuItem(hMenu, (UINT)id, MF_BYCOMMAND | MF_UNCHECKED);
    } else {
        *pFlag = 1;
        CheckMenuItem(hMenu, (UINT)id, MF_BYCOMMAND | MF_CHECKED);
    }
    return *pFlag;
}

/* Moves the side check mark to Dark Only when light cards are excluded, else to Light
 * Only when dark cards are excluded, else to Both Light and Dark. */
void CheckSideMenu(HWND hwnd)
{
    HMENU hMenu = GetMenu(hwnd);
    if (hMenu == NULL)
        hMenu = g_hMenu;
    int idChecked = g_fExLight ? IDM_VIEW_DARKONLY : g_fExDark ? IDM_VIEW_LIGHTONLY : IDM_VIEW_BOTHSIDES;
    static const int aSideItems[] = { IDM_VIEW_LIGHTONLY, IDM_VIEW_DARKONLY, IDM_VIEW_BOTHSIDES };
    for (int id : aSideItems)
        CheckMenuItem(hMenu, (UINT)id, MF_BYCOMMAND | (id == idChecked ? MF_CHECKED : MF_UNCHECKED));
}
