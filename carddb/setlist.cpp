/* setlist.cpp - the set table g_aSetList and the set list file "TARVO Sets.qv" that fills
 * it once at start-up (created with the built-in list when missing). */
#include <cstdio>
#include <cstring>
#include <string>
#include "win32.h"
#include "filebytes.h"
#include "paths.h"
#include "safesave.h"
#include "common/filemessages.h"
#include "resource.h"
#include "common/globals.h"
#include "carddb/carddata.h"
#include "carddb/setlist.h"

SetListRow g_aSetList[SET_LIST_ROWS];

/* The list written when the file is missing, in set order. */
static const char *const kBuiltinSets[BUILTIN_SET_COUNT] = {
    "pPremiere",
    "UUnlimited Premiere",
    "aA New Hope",
    "AUnlimited A New Hope",
    "hHoth",
    "HUnlimited Hoth",
    "dDagobah",
    "DUnlimited Dagobah",
    "cCloud City",
    "CUnlimited Cloud City",
    "JJabba's Palace",
    "LUnlimited Jabba's Palace",
    "nAnthology",
    "sSpecial Edition",
    "PEnhanced Premiere Pack",
    "iPremiere 2-Player",
    "EESB 2-Player",
    "rRebel Leader",
    "jJedi Pack",
    "SOfficial Sealed Deck",
    "eEndor",
    "WUnlimited Endor",
    "zDeath Star",
    "RUnlimited Death Star",
};

/* Row whose code letter is chLetter; -1 when none (NUL never matches). */
int SetRowOfLetter(char chLetter)
{
    if (!chLetter)
        return -1;
    for (int i = 0; i < SET_LIST_ROWS; i++)
        if (g_aSetList[i][0] == chLetter)
            return i;
    return -1;
}

std::string SetNameOfLetter(char chSet)
{
    int r = SetRowOfLetter(chSet);
    if (r >= 0 && g_aSetList[r][1])
        return g_aSetList[r] + 1;
    return std::string("\"") + chSet + "\"";
}

/* Fills the set table with the built-in list; the rows behind it are empty. */
void LoadBuiltinSetList(void)
{
    memset(g_aSetList, 0, sizeof g_aSetList);
    for (int i = 0; i < BUILTIN_SET_COUNT; i++)
        snprintf(g_aSetList[i], sizeof g_aSetList[i], "%s", kBuiltinSets[i]);
}

/* Writes the built-in list (each line, then one empty line) through the safe save.
 * Returns 1, or 0 with the last error. */
static int WriteBuiltinSetList(const char *path)
{
    std::string text;
    for (int i = 0; i < BUILTIN_SET_COUNT; i++) {
        text += kBuiltinSets[i];
        text += '\n';
    }
    text += '\n';
    return SafeSaveFile(path, text.data(), text.size(), NULL);
}

/* Reads past the line break that comes next in fp, if one does (LF or CR LF). */
static void SkipLineBreak(FILE *fp)
{
    int c = fgetc(fp);
    if (c == '\r') {
        int next = fgetc(fp);
        if (next == '\n')
            return;
        if (next != EOF)
            ungetc(next, fp);
    }
    if (c != '\n' && c != EOF)
        ungetc(c, fp);
}

/* Reads up to 25 lines of the set list file into g_aSetList (see setlist.h).  A line
 * becomes an empty row at the end of the file, when it is shorter than 3 characters with
 * its line break, or when it starts outside "0" ... "z"; longer lines are cut at 28
 * characters and their rest is read as the next line (a line of exactly 28 characters is
 * one row with its line break). */
int ReadSetList(HWND hwnd)
{
    char szPath[MAX_PATH + 32];
    FILE *fp = NULL;
    DWORD dwError = ERROR_PATH_NOT_FOUND;
    if (JoinPath(szPath, sizeof szPath, g_szAppDir, SET_LIST_FILE_NAME)) {
        /* read as bytes, the same on every system: CR LF is made LF below */
        fp = OpenRegularFile(szPath);
        dwError = GetLastError();
        /* a file that exists but cannot be read is never overwritten */
        if (!fp && !GetFileWriteTime(szPath, NULL)) {
            if (WriteBuiltinSetList(szPath))
                fp = OpenRegularFile(szPath);
            dwError = GetLastError();
        }
    }
    if (!fp) {
        /* the reason follows on the line the text ends in */
        char szText[300];
        char szReason[256];
        GetErrorReason(dwError, szReason, sizeof szReason);
        snprintf(szText, sizeof szText, "Can't create " SET_LIST_FILE_NAME "\r\t%s", szReason);
        MessageBoxA(hwnd, szText, "Quorvalin Aborting", MB_OK);
        return 0;
    }
    char line[SET_LINE_MAX + 1];
    for (int i = 0; i < SET_LIST_ROWS; i++) {
        memset(g_aSetList[i], 0, sizeof g_aSetList[i]);
        if (!fgets(line, sizeof line, fp))
            continue;
        size_t n = strlen(line);
        /* a line of the full 28 characters keeps its line break: it must not read as an
         * empty row of its own and push every later set one row down */
        if (n == SET_LINE_MAX && line[n - 1] == '\r') {
            int c = fgetc(fp);
            if (c == '\n')
                line[n - 1] = '\n';
            else if (c != EOF)
                ungetc(c, fp);
        } else if (n == SET_LINE_MAX && line[n - 1] != '\n') {
            SkipLineBreak(fp);
        }
        /* a CR LF line end reads as LF, as a text-mode read gives it */
        if (n >= 2 && line[n - 2] == '\r' && line[n - 1] == '\n') {
            line[n - 2] = '\n';
            line[--n] = '\0';
        }
        if (n < 3 || line[0] < '0' || line[0] > 'z')
            continue;
        if (line[n - 1] == '\n')
            line[--n] = '\0';
        memcpy(g_aSetList[i], line, n + 1);
    }
    fclose(fp);
    return 1;
}
