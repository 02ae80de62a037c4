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
#define CARDDATA_CORRUPT 8
#define CARDDATA_MAXLIST 9
#define CARDDATA_BAD_FORMAT 10

/* The message of a status code ("All OK", "Can't Open Data!", ...); "" outside 1 ... 10. */
const char *CardStatusText(int status);

/* Runs the spoiler import, then reads the card data file into the card table, initialises
 * the slots, decodes the icons and applies the price guide.  Progress texts go to control
 * 1082 of hwndSplash (none when it is NULL).  Returns a status code (CARDDATA_OK when
 * loaded); on any other code g_nCards is 0. */
int LoadCardDatabase(HWND hwndSplash);

/* Releases the loaded card text (saving the price guide first when values were changed)
 * and sets g_nCards to 0.  Does nothing when no card is loaded. */
void FreeCardData(void);

/* FreeCardData, then LoadCardDatabase(hwndSplash): File > New passes nothing, so no
 * progress is shown.  Every quantity becomes 0 and every card visible again. */
int ReloadCardDatabase(HWND hwndSplash = NULL);

/* Length in bytes of an open file; the file position is left where it was. */
long FileLength(FILE *fp);

/* The import step of every load: counts the spoiler files, sizes and allocates the card
 * table and slot arrays (640 cards per spoiler file), and rebuilds the card data file when
 * it is outdated.  Progress goes to hwndStatus (a static control, or NULL).  Returns 1, or
 * 0 when there is no spoiler file, a file cannot be opened or written, or memory is short. */
int UpdateCardData(HWND hwndStatus);

/* 1 when the card data file is missing or some spoiler file was written after it. */
int CardDataOutdated(void);

/* Why the last UpdateCardData returned 0: CARDDATA_NO_MEMORY or CARDDATA_CANT_OPEN. */
extern int g_nImportFailStatus;

/* Safe saving: a file is written to MakeTempFilePath(path) in the same folder, then
 * CommitTempFile renames it over path.  MakeTempFilePath returns 0 when the name does not
 * fit; CommitTempFile returns 1 when the file is in place, else removes the temporary file
 * and returns 0 (the old file is left whole). */
int MakeTempFilePath(char *out, size_t cchOut, const char *path);
int CommitTempFile(const char *tempPath, const char *path);

/* Opens the temporary file of path for writing (mode "w" or "wb"), its name into tempPath
 * (cchTemp bytes).  NULL when the name does not fit or the file cannot be created. */
FILE *CreateTempFile(char *tempPath, size_t cchTemp, const char *path, const char *mode);
/* Closes a file from CreateTempFile and, when fOk and every write and the close succeeded,
 * renames it over path (CommitTempFile).  Otherwise removes it and returns 0. */
int FinishTempFile(FILE *fp, int fOk, const char *tempPath, const char *path);

/* Last-write time of the file at path into *pft (pft may be NULL); 0 when no file is
 * there.  Also tells whether a file exists that may not be readable. */
int GetFileWriteTime(const char *path, FILETIME *pft);

#endif /* QV_CARDDB_CARDDATA_H */
