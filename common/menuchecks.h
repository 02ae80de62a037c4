/* menuchecks.h - check marks of the menus: a flag toggled with its item's mark, and the
 * side marks. */
#ifndef QV_COMMON_MENUCHECKS_H
#define QV_COMMON_MENUCHECKS_H

#include "win32.h"

/* Flips *pFlag (1 becomes 0, any other value 1), sets or clears the check mark of menu
 * item id to match, and returns the new value. */
int ToggleMenuFlag(HMENU hMenu, int id, int *pFlag);

/* Puts the single side check mark (Light Only / Dark Only / Both) on the item that matches
 * g_fExLight and g_fExDark, in the menu of hwnd (the main window), or in g_hMenu when
 * hwnd has none. */
void CheckSideMenu(HWND hwnd);

#endif /* QV_COMMON_MENUCHECKS_H */
