/* carddata.h - the card data file "TARVO Cards.qv" (four NUL-terminated strings per card):
 * loading it into the card table, releasing it, reloading it, the loader's status codes, and
 * the spoiler import that rebuilds the file before every load. */
#ifndef QV_CARDDB_CARDDATA_H
#define QV_CARDDB_CARDDATA_H

#include <cstddef>
#include <cstdio>
#include "win32.h"

#define CARD_DATA_FILE_NAME "TARVO Cards.qv"
#define SPOILER_PATTERN "*.dat"

/* Loader status codes; 1 to 5 mean usable data, 6 and above end the program at start-up. */
#define CARDDATA_V10 1
#define CARDDATA_V20 2
#define CARDDATA_V21 3
#define CARDDATA_V30 4
#define CARDDATA_OK 5
#define CARDDATA_CANT_OPEN 6
#define CARDDATA_NO_MEMORY 7
#define CARDDATA_CORRUPT 8       /* not four NUL-ended strings per card, or a code line
                                    that is not 17 printable characters */
#define CARDDATA_MAXLIST 9        /* more than g_nCardLimit cards, or no memory for the
                                    table of the cards the file holds */
#define CARDDATA_BAD_FORMAT 10

/* The message of a status code ("All OK", "Can't Open Data!", ...); "" outside 1 ... 10. */
const char *CardStatusText(int status);

/* Runs the spoiler import, then maps the card data file read-only and fills the card table
 * (sized from the cards the file holds) and the slots, decodes the icons and applies the
 * price guide.  Progress texts go to control 1082 of hwndSplash (none when it is NULL).  A damaged card data file (see
 * CARDDATA_CORRUPT) is offered for a rebuild from the spoiler files.  Returns a status
 * code (CARDDATA_OK when loaded); on any other code g_nCards is 0. */
int LoadCardDatabase(HWND hwndSplash);

/* Releases the loaded card text (saving the price guide first when values were changed)
 * and sets g_nCards to 0.  Does nothing when no card is loaded. */
void FreeCardData(void);

/* FreeCardData, then LoadCardDatabase(hwndSplash): File > New passes nothing, so no
 * progress is shown.  Every quantity becomes 0 and every card visible again. */
int ReloadCardDatabase(HWND hwndSplash = NULL);

/* The import step of every load: counts the spoiler files and rebuilds the card data file
 * when it is outdated, or always with fForce (a damaged file).  (The loader sizes the card
 * table from the cards of the card data file.)  Progress goes to hwndStatus (a
 * static control, or NULL).  Returns 1, or 0 when there is no spoiler file, a file cannot
 * be opened or written (a failed write is reported to the user), or memory is short.  A
 * failed rebuild leaves the old card data file as it was, still older than the spoiler
 * files, so the next load tries again. */
int UpdateCardData(HWND hwndStatus, int fForce = 0);

/* 1 when the card data file is missing or some spoiler file was written after it. */
int CardDataOutdated(void);

/* Why the last UpdateCardData returned 0: CARDDATA_NO_MEMORY or CARDDATA_CANT_OPEN. */
extern int g_nImportFailStatus;

/* Last-write time of the file at path into *pft (pft may be NULL); 0 when no file is
 * there.  Also tells whether a file exists that may not be readable. */
int GetFileWriteTime(const char *path, FILETIME *pft);

#endif /* QV_CARDDB_CARDDATA_H */
