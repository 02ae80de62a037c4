/* commands_view.cpp - the View menu: Do Not Load Unlimited, white-border combining, the
 * three side views, the list font, the icon columns, the name colours and the quantity
 * columns. */
#include "win32.h"
#include "paths.h"
#include "common/globals.h"
#include "common/sidemessages.h"
#include "shell/commands.h"
#include "shell/cardlist.h"
#include "carddb/carddata.h"
#include "carddb/vislist.h"
#include "analysis/deckinfo.h"
#include "decks/deckhistory.h"

static const char g_szAskNoUnlimited[] =
    "Are you sure you want to disable unlimited sets?\n"
    "Note that decks that use unlimited cards without combining may no longer work properly...";
static const char g_szDataNextRun[] =
    "The data will update the next time this program is run.\r\n"
    "To update now, exit and run the Quorvalin again.";

/* Do Not Load Unlimited: switching it on asks first.  Either way the card data file is
 * deleted so that the next start rebuilds it with the option as saved then. */
static void ToggleNoUnlimited(HWND hwnd)
{
    if (g_fNoUnlimited == 0 &&
        MessageBoxA(hwnd, g_szAskNoUnlimited, APP_TITLE, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    ToggleMenuFlag(g_hMenu, IDM_VIEW_NOUNLIMITED, &g_fNoUnlimited);

    /* A card data file that is already gone is not an error here. */
    char szPath[MAX_PATH + 32];
    if (JoinPath(szPath, sizeof(szPath), g_szAppDir, CARD_DATA_FILE_NAME))
        DeleteFileA(szPath);
    MessageBoxA(hwnd, g_szDataNextRun, APP_TITLE, MB_OK);
}

/* Combine White Border: flips the option, then merges or splits the reprints. */
static void ToggleCombineWB(HWND hwnd)
{
    ToggleMenuFlag(g_hMenu, IDM_VIEW_COMBINEWB, &g_fCombineWB);
    HCURSOR hcur = BeginWaitCursor();
    ReleaseDeckInfoRows(g_hDeckInfo);
    BeginWhiteBorderToggle();   /* quantities move: the history must know how */
    CombineWhiteBorder();
    EndWhiteBorderToggle(g_fCombineWB);
    SetListScrollRange(hwnd);
    RefreshDeckInfo(g_hDeckInfo);
    EndWaitCursor(hcur);
    InvalidateRect(hwnd, NULL, TRUE);
}

/* Shows only one side (fExDark: light side only; fExLight: dark side only) or both.  Every
 * card becomes visible first, which also ends exclusions made with Exclude... */
void ShowSides(HWND hwnd, int fExLight, int fExDark)
{
    g_fExLight = fExLight;
    g_fExDark = fExDark;
    CheckSideMenu(hwnd);
    HCURSOR hcur = BeginWaitCursor();
    IncludeCards(CODE_SIDE, '*');
    if (fExDark)
        ExcludeCards(CODE_SIDE, 'd', 0);
    else if (fExLight)
        ExcludeCards(CODE_SIDE, 'l', 0);
    if (g_fCombineWB)
        HideWhiteBorder();
    SetListScrollRange(hwnd);
    RefreshDeckInfo(g_hDeckInfo);
    EndWaitCursor(hcur);
    InvalidateRect(hwnd, NULL, TRUE);
}

/* Compressed or Bold: the list, the Card Information window and the Deck Information
 * window all rebuild their fonts from the two options. */
static void ToggleFontOption(HWND hwnd, int id, int *pFlag)
{
    ToggleMenuFlag(g_hMenu, id, pFlag);
    InvalidateRect(hwnd, NULL, TRUE);
    InvalidateRect(g_hCardInfo, NULL, TRUE);
    SendMessageA(g_hCardInfo, WM_USER, SIDE_REMAKE_FONTS, 0);
    SendMessageA(g_hDeckInfo, WM_USER, SIDE_REMAKE_FONTS, 0);
}

/* The option flag that a plain list-view toggle flips, or NULL when id is none. */
static int *ListViewFlag(int id)
{
    switch (id) {
    case IDM_VIEW_ICON_TYPE: return &g_fIconType;
    case IDM_VIEW_ICON_DESTINY: return &g_fIconDestiny;
    case IDM_VIEW_ICON_RARITY: return &g_fIconRarity;
    case IDM_VIEW_ICON_SET: return &g_fIconSet;
    case IDM_VIEW_ICON_EXTRA: return &g_fIconExtra;
    case IDM_VIEW_NAMECOLOR: return &g_fNameColor;
    case IDM_VIEW_DARKSHADED: return &g_fDarkShaded;
    case IDM_VIEW_DECKQTY: return &g_fShowDeckQty;
    case IDM_VIEW_BINDERQTY: return &g_fShowBinderQty;
    default: return NULL;
    }
}

/* Runs a View menu command; returns 0 when id is not one. */
int OnViewCommand(HWND hwnd, int id)
{
    switch (id) {
    case IDM_VIEW_NOUNLIMITED:
        ToggleNoUnlimited(hwnd);
        return 1;
    case IDM_VIEW_COMBINEWB:
        ToggleCombineWB(hwnd);
        return 1;
    case IDM_VIEW_LIGHTONLY:
        ShowSides(hwnd, 0, 1);
        return 1;
    case IDM_VIEW_DARKONLY:
        ShowSides(hwnd, 1, 0);
        return 1;
    case IDM_VIEW_BOTHSIDES:
        ShowSides(hwnd, 0, 0);
        return 1;
    case IDM_VIEW_COMPRESSED:
        ToggleFontOption(hwnd, id, &g_fCompressed);
        return 1;
    case IDM_VIEW_BOLD:
        ToggleFontOption(hwnd, id, &g_fBold);
        return 1;
    }
    int *pFlag = ListViewFlag(id);
    if (pFlag == NULL)
        return 0;
    ToggleMenuFlag(g_hMenu, id, pFlag);
    InvalidateRect(hwnd, NULL, TRUE);
    return 1;
}
