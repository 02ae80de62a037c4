/* globals.h - the program-wide state: window handles, paths, rectangles, selection and
 * scroll state, and the view, sort, statistics, search and print options.  All of it is
 * defined in globals.cpp; SetDefaultGlobals() gives every option its start value (the
 * main window's creation calls it before the settings file is read, and tests call it). */
#ifndef QV_COMMON_GLOBALS_H
#define QV_COMMON_GLOBALS_H

#include "win32.h"

#define APP_TITLE "Quorvalin 3.5"
#define CARDINFO_CLASS "Card Information"
#define INI_FILE_NAME "TARVO Quorvalin.ini"
#define NUM_IMAGE_LISTS 10
#define NUM_TYPE_BRUSHES 8
#define CUSTOM_KEY_MAX 15
#define TYPE_ORDER_MAX 31

/* handles and paths */
extern HINSTANCE g_hInst;
extern HWND g_hMainWnd;          /* the main card-list window (for tests and the layer's hooks) */
extern HWND g_hCardInfo;
extern HWND g_hDeckInfo;
extern HMENU g_hMenu;
extern HMENU g_hPopupMenu;
extern char g_szAppDir[MAX_PATH + 1];
extern char g_szIniFile[MAX_PATH + 32];
extern int g_bDeckModified;

/* window rectangles, screen coordinates */
extern RECT g_rcMain;
extern RECT g_rcStats;
extern RECT g_rcInfo;

/* card list display and selection */
extern int g_nRowHeight;
extern int g_cxClient, g_cyClient;
extern int g_iSel;
extern int g_iTop;
extern int g_iCursorTop;
extern int g_iMaxTop;
extern int g_xName;
extern int g_fPopupActive;
extern int g_iJumpSaved;

/* view options */
extern int g_fCompressed, g_fBold;
extern int g_fIconType, g_fIconDestiny, g_fIconRarity, g_fIconSet, g_fIconExtra;
extern int g_fNameColor, g_fDarkShaded;
extern int g_fShowDeckQty, g_fShowBinderQty;
extern int g_fNoUnlimited;
extern int g_fCombineWB;
extern int g_fExLight, g_fExDark;

/* sort options */
extern int g_idSort;
extern int g_fSortSides, g_fSortSets;
extern char g_szSortKey[64];
extern char g_szCustomKey[CUSTOM_KEY_MAX + 1];
extern char g_szTypeOrder[TYPE_ORDER_MAX + 1];

/* statistics options */
extern int g_idStatsView;
extern int g_idPrevStatsView;
extern int g_idRange;
extern int g_fKeepFind;

/* search options */
extern int g_fFindName, g_fFindLore, g_fFindText, g_fFindLight, g_fFindDark;

/* print options */
extern int g_idPrintDest;
extern int g_fPrintCardQty, g_fPrintNotes, g_fPrintLegend, g_fPrintHeader;
extern int g_fFieldSet, g_fFieldSide, g_fFieldRarity, g_fFieldType;
extern int g_fSepSet, g_fSepSide, g_fSepRarity, g_fSepType;

/* other */
extern int g_fSaveSettings;
extern int g_nDlgResult;
extern int g_nDataStatus;        /* card data status of the start-up load (0 before it) */
extern int g_fReportRun;         /* the run only writes a report: nothing shown, no recovery */
extern int g_nOrderDlgMode;
extern HIMAGELIST g_himl[NUM_IMAGE_LISTS];
extern HBRUSH g_hbrType[NUM_TYPE_BRUSHES];
extern HBRUSH g_hbrShade;

/* Gives every option and state variable above its start value (not the handles, paths,
 * rectangles, image lists or brushes). */
void SetDefaultGlobals(void);

#endif /* QV_COMMON_GLOBALS_H */
