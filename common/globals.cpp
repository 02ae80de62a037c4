/* globals.cpp - definitions of the program-wide state and the routine that gives every
 * option its start value. */
#include "common/globals.h"

#include <cstring>

#include "resource.h"

HINSTANCE g_hInst = nullptr;
HWND g_hMainWnd = nullptr;
HWND g_hCardInfo = nullptr;
HWND g_hDeckInfo = nullptr;
HMENU g_hMenu = nullptr;
HMENU g_hPopupMenu = nullptr;
char g_szAppDir[MAX_PATH + 1] = "";
char g_szIniFile[MAX_PATH + 32] = "";
int g_bDeckModified = 0;

RECT g_rcMain = {0, 0, 0, 0};
RECT g_rcStats = {0, 0, 0, 0};
RECT g_rcInfo = {0, 0, 0, 0};

int g_nRowHeight = 17;
int g_cxClient = 0, g_cyClient = 0;
int g_iSel = 0;
int g_iTop = 0;
int g_iCursorTop = 0;
int g_iMaxTop = 0;
int g_xName = 0;
int g_fPopupActive = 0;
int g_iJumpSaved = 0;

int g_fCompressed = 1, g_fBold = 1;
int g_fIconType = 1, g_fIconDestiny = 1, g_fIconRarity = 1, g_fIconSet = 1, g_fIconExtra = 1;
int g_fNameColor = 1, g_fDarkShaded = 1;
int g_fShowDeckQty = 1, g_fShowBinderQty = 0;
int g_fNoUnlimited = 0;
int g_fCombineWB = 0;
int g_fExLight = 0, g_fExDark = 0;

int g_idSort = IDM_SORT_NAME;
int g_fSortSides = 0, g_fSortSets = 0;
char g_szSortKey[64] = "";
char g_szCustomKey[CUSTOM_KEY_MAX + 1] = "YZR2V";
char g_szTypeOrder[TYPE_ORDER_MAX + 1] = "LCRVSIEWDNJ";

int g_idStatsView = IDM_STATS_DECKDETAIL;
int g_idPrevStatsView = IDM_STATS_DECKDETAIL;
int g_idRange = IDM_RANGE_LOWMEDHIGH;
int g_fKeepFind = 1;

int g_fFindName = 0, g_fFindLore = 1, g_fFindText = 1, g_fFindLight = 1, g_fFindDark = 1;

int g_idPrintDest = IDC_PRINT_CLIPBOARD;
int g_fPrintCardQty = 1, g_fPrintNotes = 0, g_fPrintLegend = 0, g_fPrintHeader = 1;
int g_fFieldSet = 0, g_fFieldSide = 0, g_fFieldRarity = 0, g_fFieldType = 0;
int g_fSepSet = 0, g_fSepSide = 0, g_fSepRarity = 0, g_fSepType = 0;

int g_fSaveSettings = 1;
int g_nDlgResult = 0;
int g_nDataStatus = 0;
int g_fReportRun = 0;
int g_nOrderDlgMode = 0;
HIMAGELIST g_himl[NUM_IMAGE_LISTS] = {};
HBRUSH g_hbrType[NUM_TYPE_BRUSHES] = {};
HBRUSH g_hbrShade = nullptr;

/* Start values of the selection, view, sort, statistics, search and print options, as the
 * main window sets them before reading the settings file.  The custom key and the type order
 * are set too; the start-up then reads both from the settings file. */
void SetDefaultGlobals(void)
{
    g_bDeckModified = 0;
    g_iSel = g_iTop = g_iCursorTop = g_iMaxTop = 0;
    g_xName = 0;
    g_fPopupActive = 0;
    g_iJumpSaved = 0;

    g_fCompressed = g_fBold = 1;
    g_fIconType = g_fIconDestiny = g_fIconRarity = g_fIconSet = g_fIconExtra = 1;
    g_fNameColor = g_fDarkShaded = 1;
    g_fShowDeckQty = 1;
    g_fShowBinderQty = 0;
    g_fNoUnlimited = 0;
    g_fCombineWB = 0;
    g_fExLight = g_fExDark = 0;

    g_idSort = IDM_SORT_NAME;
    g_fSortSides = g_fSortSets = 0;
    g_szSortKey[0] = '\0';
    strcpy(g_szCustomKey, "YZR2V");
    strcpy(g_szTypeOrder, "LCRVSIEWDNJ");

    g_idStatsView = IDM_STATS_DECKDETAIL;
    g_idPrevStatsView = IDM_STATS_DECKDETAIL;
    g_idRange = IDM_RANGE_LOWMEDHIGH;
    g_fKeepFind = 1;

    g_fFindName = 0;
    g_fFindLore = g_fFindText = g_fFindLight = g_fFindDark = 1;

    g_idPrintDest = IDC_PRINT_CLIPBOARD;
    g_fPrintCardQty = 1;
    g_fPrintNotes = g_fPrintLegend = 0;
    g_fPrintHeader = 1;
    g_fFieldSet = g_fFieldSide = g_fFieldRarity = g_fFieldType = 0;
    g_fSepSet = g_fSepSide = g_fSepRarity = g_fSepType = 0;

    g_fSaveSettings = 1;
    g_nDlgResult = 0;
}
