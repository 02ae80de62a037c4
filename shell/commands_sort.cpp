/* commands_sort.cpp - the Sort menu: the five sort orders, "by Sides also" and "by Sets
 * also", and the sort key they build. */
#include <cstdio>
#include "win32.h"
#include "common/globals.h"
#include "shell/commands.h"
#include "carddb/vislist.h"
#include "analysis/deckinfo.h"
#include "decks/groupsort.h"
#include "shell/cardlist.h"

/* Writes the key of sort command idSort: "S" (sides) and/or "T" (sets) first, then "Y"
 * for type, "R" rarity, "D" destiny, the custom key, or nothing for the name order (the
 * name always ends every card's sort string). */
void BuildSortKey(char *out, size_t cchOut, int idSort)
{
    const char *pszPrefix = (g_fSortSides && g_fSortSets) ? "ST" : g_fSortSides ? "S"
                          : g_fSortSets ? "T" : "";
    const char *pszOrder = "";
    switch (idSort) {
    case IDM_SORT_TYPE: pszOrder = "Y"; break;
    case IDM_SORT_RARITY: pszOrder = "R"; break;
    case IDM_SORT_DESTINY: pszOrder = "D"; break;
    case IDM_SORT_CUSTOM: pszOrder = g_szCustomKey; break;
    default: break;
    }
    snprintf(out, cchOut, "%s%s", pszPrefix, pszOrder);
}

/* Chooses sort order id (40023 ... 40027), moves the check mark and sorts the list. */
static void SortBy(HWND hwnd, int id)
{
    CheckMenuItem(g_hMenu, (UINT)g_idSort, MF_BYCOMMAND | MF_UNCHECKED);
    g_idSort = id;
    CheckMenuItem(g_hMenu, (UINT)g_idSort, MF_BYCOMMAND | MF_CHECKED);
    HCURSOR hcur = BeginWaitCursor();
    BuildSortKey(g_szSortKey, sizeof(g_szSortKey), g_idSort);
    ReleaseDeckInfoRows(g_hDeckInfo);
    SortCardList(g_szSortKey);
    RefreshDeckInfo(g_hDeckInfo);
    EndWaitCursor(hcur);
    InvalidateRect(hwnd, NULL, TRUE);
}

/* Define Custom sort: the Custom Sort dialog; when it was confirmed, the list is sorted by
 * the new key at once (by Custom sort), and the Card Information window follows the card
 * that the selection now holds. */
static void DefineCustomSort(HWND hwnd)
{
    DialogBoxParamA(g_hInst, MAKEINTRESOURCEA(IDD_CUSTOMSORT), hwnd, CustomSortDlgProc, 0);
    if (g_nDlgResult != 0) {
        SendMessageA(hwnd, WM_COMMAND, IDM_SORT_CUSTOM, 0);
        UpdateCardInfo(hwnd);
    }
}

/* Runs a Sort menu command; returns 0 when id is not one. */
int OnSortCommand(HWND hwnd, int id)
{
    switch (id) {
    case IDM_SORT_NAME:
    case IDM_SORT_TYPE:
    case IDM_SORT_RARITY:
    case IDM_SORT_DESTINY:
    case IDM_SORT_CUSTOM:
        SortBy(hwnd, id);
        return 1;
    case IDM_SORT_SIDES:
    case IDM_SORT_SETS:
        ToggleMenuFlag(g_hMenu, id, id == IDM_SORT_SIDES ? &g_fSortSides : &g_fSortSets);
        /* the current order again, with the new prefix */
        SendMessageA(hwnd, WM_COMMAND, (WPARAM)g_idSort, 0);
        return 1;
    case IDM_SORT_DEFINECUSTOM:
        DefineCustomSort(hwnd);
        return 1;
    }
    return 0;
}
