/* resource.h - numbers of the program's resources: dialogs, menus, accelerators, the icon
 * and splash bitmap, menu commands and dialog controls.  Included by quorvalin.rc and by
 * the application; plain #defines only, so the resource compiler can read it too. */
#ifndef QV_RESOURCES_RESOURCE_H
#define QV_RESOURCES_RESOURCE_H

/* ---- icon, bitmap, menus, accelerators ------------------------------------------- */
#define IDI_PROGRAM 103
#define IDR_MAINMENU 106
#define IDB_SPLASH 171
#define IDR_POPUPMENU 178
#define IDR_ACCEL 350

/* ---- dialogs ------------------------------------------------------------------------ */
#define IDD_ABOUT 105
#define IDD_EXCLUDE 108
#define IDD_HELPTEXT 109
#define IDD_CUSTOMSORT 169
#define IDD_SPLASH 170
#define IDD_INCLUDE 171
#define IDD_VALUEEDIT 325
#define IDD_DECKINFO 326
#define IDD_JUMP 348
#define IDD_FIND 349
#define IDD_ENTERQTY 355
#define IDD_MASSADD 356
#define IDD_WANTLIST 358
#define IDD_PRINTDECK 359
#define IDD_SORTORDER 360
#define IDD_BRAINIAC 361
#define IDD_SAVEFAILED 362
#define IDD_IMPORTLIST 410
#define IDD_IMPORTRESULT 411

/* ---- main menu commands: File ------------------------------------------------------- */
#define IDM_FILE_SAVEAS 40004
#define IDM_FILE_EXIT 40005
#define IDM_FILE_NEW_LIGHT 40007
#define IDM_FILE_NEW_DARK 40008
#define IDM_FILE_NEW_ALL 40009
#define IDM_FILE_OPEN 40101
#define IDM_FILE_SAVE 40102
#define IDM_FILE_OPENBINDER 40107
#define IDM_FILE_PRINTDECK 40109
#define IDM_FILE_IMPORTLIST 40222
#define IDM_FILE_COPYLIST 40223

/* Edit: undo and redo of the deck's steps */
#define IDM_EDIT_UNDO 40200
#define IDM_EDIT_REDO 40201

/* Navigate */
#define IDM_NAV_FIND 40066
#define IDM_NAV_JUMP 40067

/* View */
#define IDM_VIEW_COMPRESSED 40014
#define IDM_VIEW_BOLD 40015
#define IDM_VIEW_ICON_TYPE 40016
#define IDM_VIEW_ICON_DESTINY 40017
#define IDM_VIEW_ICON_RARITY 40018
#define IDM_VIEW_ICON_SET 40019
#define IDM_VIEW_ICON_EXTRA 40020
#define IDM_VIEW_NAMECOLOR 40021
#define IDM_VIEW_DARKSHADED 40022
#define IDM_VIEW_DECKQTY 40040
#define IDM_VIEW_COMBINEWB 40090
#define IDM_VIEW_LIGHTONLY 40103
#define IDM_VIEW_DARKONLY 40104
#define IDM_VIEW_BOTHSIDES 40105
#define IDM_VIEW_BINDERQTY 40106
#define IDM_VIEW_NOUNLIMITED 40114

/* Sort */
#define IDM_SORT_NAME 40023
#define IDM_SORT_TYPE 40024
#define IDM_SORT_RARITY 40025
#define IDM_SORT_DESTINY 40026
#define IDM_SORT_CUSTOM 40027
#define IDM_SORT_DEFINECUSTOM 40028
#define IDM_SORT_SIDES 40034
#define IDM_SORT_SETS 40035

/* Statistics */
#define IDM_RANGE_LOWMEDHIGH 40049
#define IDM_RANGE_LOWHIGH 40050
#define IDM_RANGE_MED 40051
#define IDM_STATS_TOCLIPBOARD 40068
#define IDM_STATS_DECKDETAIL 40072
#define IDM_STATS_DECKSUMMARY 40073
#define IDM_STATS_SETSSUMMARY 40074
#define IDM_STATS_PROBABILITIES 40075
#define IDM_STATS_CHARACTERS 40076
#define IDM_STATS_LOCATIONS 40077
#define IDM_STATS_SHIPS 40078
#define IDM_STATS_INTERRUPTS 40079
#define IDM_STATS_WEAPONS 40080
#define IDM_STATS_DESTINY 40081
#define IDM_STATS_FINDRESULTS 40082
#define IDM_STATS_KEEPFIND 40083
#define IDM_STATS_TOFILE 40099
#define IDM_STATS_TOPRINTER 40100
#define IDM_STATS_COMPARISON 40221
/* Statistics > Charts: the deck charts view */
#define IDM_STATS_CHARTS 40240

/* Tools */
#define IDM_TOOLS_EXCLUDE 40012
#define IDM_TOOLS_INCLUDE 40013
#define IDM_TOOLS_TESTDRAW 40070
#define IDM_TOOLS_MASSADD 40084
#define IDM_TOOLS_UPDATEDATA 40085
#define IDM_TOOLS_SETORDER 40086
#define IDM_TOOLS_TYPEORDER 40087
#define IDM_TOOLS_DECKNOTES 40089
#define IDM_TOOLS_WANTLIST 40097
#define IDM_TOOLS_SAVESETTINGS 40110
#define IDM_TOOLS_RESTOREWINDOWS 40111
#define IDM_TOOLS_BRAINIAC 40112
#define IDM_TOOLS_COMPARE 40220

/* Help */
#define IDM_HELP_ABOUT 40006
#define IDM_HELP_CONTENTS 40053
#define IDM_HELP_RULES 40113

/* card popup menu (menu 178) */
#define IDM_POPUP_ENTERQTY 40043
#define IDM_POPUP_EDITVALUE 40045
#define IDM_POPUP_ZEROQTY 40047
#define IDM_POPUP_CANCEL 40048

/* ---- dialog controls ----------------------------------------------------------------- */
/* Exclude (108) and Include (171) */
#define IDC_GROUP_LIST 1000
#define IDC_KEEPUSED 1001
/* help text (109) */
#define IDC_HELPTEXT_EDIT 1003
/* Custom Sort (169) */
#define IDC_SORT_VALUE 1009
#define IDC_SORT_SUBRARITY 1010
#define IDC_SORT_RARITY 1011
#define IDC_SORT_TYPE 1012
#define IDC_SORT_DESTINY 1013
#define IDC_SORT_POWER 1014
#define IDC_SORT_ABILITY 1015
#define IDC_SORT_DEPLOY 1016
#define IDC_SORT_FORFEIT 1017
#define IDC_SORT_LIST 1019
#define IDC_SORT_BACK 1021
#define IDC_SORT_SUBTYPE 1022
#define IDC_SORT_STARTOVER 1023
/* Card Value Editor (325) */
#define IDC_VALUE_SOURCE 1054
#define IDC_VALUE_DATE 1059
#define IDC_VALUE_EDITSOURCE 1060
#define IDC_VALUE_NAME 1061
#define IDC_VALUE_OLD 1062
#define IDC_VALUE_NEW 1063
/* Deck Information (326) */
#define IDC_DECKINFO_LIST 1072
#define IDC_DECKINFO_CAPTION 1084
#define IDC_DECKINFO_NOTES 1098
/* the picture a view of pictures (Deck Charts) paints in place of the list */
#define IDC_DECKINFO_PICTURE 1260
/* splash (170) */
#define IDC_SPLASH_TEXT 1082
/* Jump to Card Name (348) */
#define IDC_JUMP_EDIT 1086
/* Find Criteria (349) */
#define IDC_FIND_NAME 1087
#define IDC_FIND_LORE 1088
#define IDC_FIND_TEXT 1089
#define IDC_FIND_WORDS 1090
#define IDC_FIND_LIGHT 1095
#define IDC_FIND_DARK 1096
/* Enter Qty (355) */
#define IDC_ENTERQTY_EDIT 1097
/* Mass Card Add/Remove (356) */
#define IDC_MASS_RARITY 1072
#define IDC_MASS_SETS 1100
#define IDC_MASS_LIGHT 1105
#define IDC_MASS_DARK 1106
#define IDC_MASS_QTY 1107
#define IDC_MASS_HELP 1109
/* Create Want List (358) */
#define IDC_WANT_QTY 1113
/* Print Deck To (359) */
#define IDC_PRINT_CLIPBOARD 1114
#define IDC_PRINT_FILE 1115
#define IDC_PRINT_PRINTER 1116
#define IDC_PRINT_NOTES 1125
#define IDC_PRINT_LEGEND 1126
#define IDC_PRINT_FIELD_SIDE 1127
#define IDC_PRINT_FIELD_SET 1128
#define IDC_PRINT_FIELD_RARITY 1129
#define IDC_PRINT_FIELD_TYPE 1130
#define IDC_PRINT_SEP_SIDE 1131
#define IDC_PRINT_HEADER 1132
#define IDC_PRINT_SEP_SET 1135
#define IDC_PRINT_SEP_RARITY 1136
#define IDC_PRINT_SEP_TYPE 1137
#define IDC_PRINT_QTYCARD 1138
#define IDC_PRINT_CARDQTY 1139
/* Change Sort Order (360) */
#define IDC_ORDER_LIST 1140
#define IDC_ORDER_UP 1145
#define IDC_ORDER_DOWN 1146
/* Brainiac Calculator (361) */
#define IDC_BRAIN_LIGHTHAND 1148
#define IDC_BRAIN_LIGHTFORCE 1149
#define IDC_BRAIN_DARKHAND 1150
#define IDC_BRAIN_DARKFORCE 1151
#define IDC_BRAIN_COMPUTE 1152
#define IDC_BRAIN_RESULT 1153
/* A file not written at exit (362): Retry is IDRETRY */
#define IDC_SAVEFAILED_TEXT 1160
#define IDC_SAVEFAILED_ELSEWHERE 1161
#define IDC_SAVEFAILED_QUIT 1162
/* Import Deck List (410) */
#define IDC_IMPORT_TEXT 1220
#define IDC_IMPORT_ADD 1221
#define IDC_IMPORT_FROMFILE 1222
/* its result (411): Import is IDOK, Back to Edit IDCANCEL */
#define IDC_IMPORTRESULT_TOTALS 1230
#define IDC_IMPORTRESULT_LIST 1231

#endif /* QV_RESOURCES_RESOURCE_H */
