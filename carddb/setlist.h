/* setlist.h - the set table (set letter and name of every printing, in set order) and the
 * set list file "TARVO Sets.qv" that fills it. */
#ifndef QV_CARDDB_SETLIST_H
#define QV_CARDDB_SETLIST_H

#include <string>

#include "win32.h"

#define SET_LIST_FILE_NAME "TARVO Sets.qv"
/* Rows of the set table; the row number is the set's place in the set order. */
#define SET_LIST_ROWS 25
/* Bytes per row: code letter, name, NUL.  A line of the file holds at most 28 characters. */
#define SET_ROW_CHARS 30
#define SET_LINE_MAX 28

/* One row: character 0 is the set's code letter (NUL for an empty row), characters 1 ...
 * the set name, NUL-terminated. */
typedef char SetListRow[SET_ROW_CHARS];

/* The set table, filled once by ReadSetList; empty rows keep their row number. */
extern SetListRow g_aSetList[SET_LIST_ROWS];

/* Number of rows in the set order that built-in list writes (rows behind it are empty). */
#define BUILTIN_SET_COUNT 24

/* Row of the set table whose code letter is chLetter, or -1 when no row has it (and for
 * NUL).  The set order of a card is SetRowOfLetter(code line position 11). */
int SetRowOfLetter(char chLetter);

/* The name of the set of letter chSet in the set table, or the letter in quotes ("\"q\"")
 * when no row has it. */
std::string SetNameOfLetter(char chSet);

/* Fills g_aSetList with the built-in list (rows behind it empty) without touching any file;
 * for callers that need the standard set order without a data folder. */
void LoadBuiltinSetList(void);

/* Reads the set list file into g_aSetList, creating it with the built-in list when it is
 * missing.  Returns 1, or 0 after telling the user (owner hwnd) that it cannot be created. */
int ReadSetList(HWND hwnd);

#endif /* QV_CARDDB_SETLIST_H */
