/* datafolder.h - the data folder: the user's own, made and filled from the data installed
 * with the program by the program itself, or one given on the command line; whether it
 * can be written; what start-up tells the user when it cannot be used. */
#ifndef QV_SHELL_DATAFOLDER_H
#define QV_SHELL_DATAFOLDER_H

#include <cstddef>

#include "win32.h"

/* The name of the program's folder inside the user's application data folder. */
#define USER_DATA_FOLDER_NAME "quorvalin"

/* The user's own data folder: USER_DATA_FOLDER_NAME in the application data folder of the
 * user ($XDG_DATA_HOME/quorvalin here).  Returns 1, or 0 when it cannot be told (out "").
 * Nothing is made. */
int GetUserDataFolder(char *out, size_t cchOut);

/* Makes dir, as a full path, the data folder: g_szAppDir, and g_szIniFile in it.  The
 * folder is taken as it is (nothing is made or copied).  Returns 1, or 0 when the path is
 * too long (the data folder is then the current directory). */
int SetDataFolder(const char *dir);

/* Brings the data folder pszTo up to date from the installed data folder pszFrom: every
 * file of pszFrom that pszTo lacks, or holds with an older last-write time, is copied
 * (keeping its time); the user's own files and newer copies are never touched.  When a
 * spoiler file ("*.dat") replaced an older one, the card data file is deleted so that the
 * next load rebuilds it from the new spoilers.  *pnCopied (may be NULL) gets the number
 * of files copied.  Returns 1, or 0 at the first file that could not be copied: its name
 * in pszFailed (cchFailed bytes) and the reason in GetLastError(). */
int SeedDataFolder(const char *pszFrom, const char *pszTo, int *pnCopied, char *pszFailed, size_t cchFailed);

/* 1 when a file can be made in the folder (a test file is made and removed at once). */
int IsFolderWritable(const char *pszDir);

/* Start-up's choice of the data folder, before anything is read from it: the folder
 * pszGiven (--data, taken as it is) or, when it is empty, the user's own data folder, made
 * when missing and brought up to date from the installed data (SeedDataFolder).  When the
 * program will run on the folder's card data but cannot write there, or the folder could
 * not be brought up to date, a message box naming the folder says so and the program goes
 * on; a folder that will give no card data is explained by the data error box
 * (DescribeMissingCardData). */
void PrepareDataFolder(const char *pszGiven);

/* Why the data folder gave no card data (the load's "Can't Open Data!") and what to do, as
 * start-up found it: a sentence naming the folder, then the reason (for the data error
 * box). */
void DescribeMissingCardData(char *out, size_t cchOut);

#endif /* QV_SHELL_DATAFOLDER_H */
