/* spoiler_import.cpp - the import step of every load: counts the spoiler files and rebuilds
 * the card data file from them when it is missing or older than one of them.  A rebuild
 * goes through the safe save: it replaces the card data file only when it is complete and
 * on the disk. */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "win32.h"
#include "filebytes.h"
#include "paths.h"
#include "profile.h"
#include "safesave.h"
#include "common/filemessages.h"
#include "resource.h"
#include "common/globals.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"
#include "carddb/spoiler.h"

int g_nImportFailStatus = CARDDATA_CANT_OPEN;

/* Shows a progress text in the status control, when there is one. */
static void ShowImportProgress(HWND hwndStatus, const char *text)
{
    if (hwndStatus)
        SetWindowTextA(hwndStatus, text);
}

/* The spoiler files of the data directory, in directory-listing order. */
struct SpoilerList {
    char (*aszName)[MAX_PATH];
    FILETIME *aftWrite;
    int nFiles;
};

/* Lists "*.dat" in g_szAppDir into list (which the caller frees with FreeSpoilerList).
 * Returns the number of files, or -1 when memory is short. */
static int ListSpoilerFiles(SpoilerList *list)
{
    list->aszName = NULL;
    list->aftWrite = NULL;
    list->nFiles = 0;
    char szPattern[MAX_PATH + 32];
    if (!JoinPath(szPattern, sizeof szPattern, g_szAppDir, SPOILER_PATTERN))
        return 0;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(szPattern, &fd);
    if (h == INVALID_HANDLE_VALUE)
        return 0;
    int nCap = 0;
    do {
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        if (list->nFiles == nCap) {
            int nNew = nCap ? nCap * 2 : 64;
            void *pn = realloc(list->aszName, (size_t)nNew * sizeof *list->aszName);
            if (pn)
                list->aszName = (char (*)[MAX_PATH])pn;
            void *pt = realloc(list->aftWrite, (size_t)nNew * sizeof *list->aftWrite);
            if (pt)
                list->aftWrite = (FILETIME *)pt;
            if (!pn || !pt) {
                FindClose(h);
                return -1;
            }
            nCap = nNew;
        }
        memcpy(list->aszName[list->nFiles], fd.cFileName, MAX_PATH);
        list->aszName[list->nFiles][MAX_PATH - 1] = '\0';
        list->aftWrite[list->nFiles] = fd.ftLastWriteTime;
        list->nFiles++;
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    return list->nFiles;
}

static void FreeSpoilerList(SpoilerList *list)
{
    free(list->aszName);
    free(list->aftWrite);
    list->aszName = NULL;
    list->aftWrite = NULL;
    list->nFiles = 0;
}

/* 1 when the card data file is missing, no spoiler file exists, or some spoiler file was
 * written strictly later than the card data file. */
int CardDataOutdated(void)
{
    char szData[MAX_PATH + 32];
    FILETIME ftData;
    if (!JoinPath(szData, sizeof szData, g_szAppDir, CARD_DATA_FILE_NAME) || !GetFileWriteTime(szData, &ftData))
        return 1;
    SpoilerList list;
    int n = ListSpoilerFiles(&list);
    int fOutdated = n <= 0;
    for (int i = 0; i < n && !fOutdated; i++)
        if (CompareFileTime(&list.aftWrite[i], &ftData) > 0)
            fOutdated = 1;
    FreeSpoilerList(&list);
    return fOutdated;
}

/* Appends the records of every card line of one open spoiler file to out: one record per
 * printing, or only the first printing when fNoUnlimited.  Returns 0 on a write error. */
static int ImportSpoilerFile(FILE *in, SafeSave *out, int fNoUnlimited)
{
    static char line[SPOILER_LINE_MAX + 1];
    static char text[SPOILER_TEXT_MAX];
    char code[CODE_LEN + 1];
    while (fgets(line, sizeof line, in)) {
        if (line[0] != 'l' && line[0] != 'd')
            continue;
        /* a CR LF line end reads as LF, as a text-mode read gives it */
        size_t n = strlen(line);
        if (n >= 2 && line[n - 2] == '\r' && line[n - 1] == '\n') {
            line[n - 2] = '\n';
            line[n - 1] = '\0';
        }
        for (int iSet = 0;; iSet++) {
            int fMore = BuildCodeLine(line, code, iSet);
            if (!WriteCardString(out, code))
                return 0;
            BuildCardName(line, text);
            if (!WriteCardString(out, text))
                return 0;
            BuildCardLore(line, text);
            if (!WriteCardString(out, text))
                return 0;
            BuildGameText(line, text);
            if (!WriteCardString(out, text))
                return 0;
            if (fNoUnlimited || !fMore)
                break;
        }
    }
    return !ferror(in);
}

/* Writes the card data file anew from the listed spoiler files, through the safe save.
 * Returns 1 when the new file is in place; on any failure the temporary file is removed
 * and the old card data file (if any) is left as it was.  A failed write is reported to the
 * user; a spoiler file that cannot be read is not (the load's status tells it). */
static int RebuildCardData(const SpoilerList *list, HWND hwndStatus)
{
    char szData[MAX_PATH + 32], szPath[MAX_PATH + 32];
    char szMsg[MAX_PATH + 64];
    if (!JoinPath(szData, sizeof szData, g_szAppDir, CARD_DATA_FILE_NAME))
        return 0;
    SafeSave out;
    if (!SafeSaveBegin(&out, szData)) {
        ShowFileError(NULL, "Could not write file %s!", szData, out.dwError);
        return 0;
    }

    int fNoUnlimited = GetPrivateProfileIntA("View", "NoUnlimited", 0, g_szIniFile) == 1;
    int fOk = 1;
    for (int i = 0; i < list->nFiles && fOk; i++) {
        FILE *in = NULL;
        /* read as bytes, the same on every system: the import makes CR LF one LF itself
         * (a text-mode read would also end the file at a Ctrl-Z) */
        if (JoinPath(szPath, sizeof szPath, g_szAppDir, list->aszName[i]))
            in = OpenRegularFile(szPath);
        if (!in) {
            fOk = 0;
            break;
        }
        snprintf(szMsg, sizeof szMsg, "loading %s", list->aszName[i]);
        ShowImportProgress(hwndStatus, szMsg);
        fOk = ImportSpoilerFile(in, &out, fNoUnlimited);
        fclose(in);
    }
    int result = SafeSaveEnd(&out, fOk);
    if (result == SAFE_SAVE_UNCONFIRMED)
        ShowSaveUnconfirmed(NULL, szData, out.dwError);
    if (result != SAFE_SAVE_FAILED)
        return 1;
    if (out.dwError != ERROR_SUCCESS)
        ShowFileError(NULL, "Could not write file %s!", szData, out.dwError);
    return 0;
}

/* Counts the spoiler files and rebuilds the card data file when it is outdated or fForce is
 * set.  Returns 1, or 0 with g_nImportFailStatus telling why (no memory, or a file could not
 * be read or written). */
int UpdateCardData(HWND hwndStatus, int fForce)
{
    g_nImportFailStatus = CARDDATA_CANT_OPEN;
    ShowImportProgress(hwndStatus, "checking for updates...");
    SpoilerList list;
    int n = ListSpoilerFiles(&list);
    if (n <= 0) {
        if (n < 0)
            g_nImportFailStatus = CARDDATA_NO_MEMORY;
        FreeSpoilerList(&list);
        return 0;
    }
    if (!fForce && !CardDataOutdated()) {
        FreeSpoilerList(&list);
        ShowImportProgress(hwndStatus, "creating database...");
        return 1;
    }
    char szMsg[64];
    snprintf(szMsg, sizeof szMsg, "loading %li sets", (long)n);
    ShowImportProgress(hwndStatus, szMsg);
    int fOk = RebuildCardData(&list, hwndStatus);
    FreeSpoilerList(&list);
    if (!fOk)
        return 0;
    ShowImportProgress(hwndStatus, "updates found. creating database...");
    return 1;
}
