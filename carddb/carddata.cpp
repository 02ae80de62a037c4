/* carddata.cpp - loading the card data file "TARVO Cards.qv" into the card table (one
 * read, one pass that points the table into the text), releasing and reloading it, the
 * loader's status texts, and the temporary-file saving that every writer of the card
 * database uses. */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "win32.h"
#include "paths.h"
#include "resource.h"
#include "shell/globals.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"
#include "carddb/priceguide.h"

/* Status texts, indexed by the status code (fixed 20-byte entries, as the error box shows
 * them). */
static const char kStatusText[11][20] = {
    "",
    "Version 1.0 format",
    "Version 2.0 format",
    "Version 2.1 format",
    "Version 3.0 format",
    "All OK",
    "Can't Open Data!",
    "Out of Memory",
    "Corrupt Data File",
    "Reached MAXLIST",
    "Invalid Format",
};

/* Text of a loader status code; "" for a number outside 1 ... 10. */
const char *CardStatusText(int status)
{
    if (status < 1 || status > 10)
        return kStatusText[0];
    return kStatusText[status];
}

/* Length of an open file in bytes; the position is restored.  -1 when the stream cannot
 * seek. */
long FileLength(FILE *fp)
{
    long pos = ftell(fp);
    if (pos < 0 || fseek(fp, 0, SEEK_END) != 0)
        return -1;
    long len = ftell(fp);
    fseek(fp, pos, SEEK_SET);
    return len;
}

/* path + ".tmp" into out; 0 when it does not fit. */
int MakeTempFilePath(char *out, size_t cchOut, const char *path)
{
    int n = snprintf(out, cchOut, "%s.tmp", path);
    if (n < 0 || (size_t)n >= cchOut) {
        if (cchOut)
            out[0] = '\0';
        return 0;
    }
    return 1;
}

/* Renames the finished temporary file over path; on failure removes it. */
int CommitTempFile(const char *tempPath, const char *path)
{
    if (MoveFileExA(tempPath, path, MOVEFILE_REPLACE_EXISTING))
        return 1;
    DeleteFileA(tempPath);
    return 0;
}

/* Creates the temporary file beside path; see carddata.h. */
FILE *CreateTempFile(char *tempPath, size_t cchTemp, const char *path, const char *mode)
{
    if (!MakeTempFilePath(tempPath, cchTemp, path))
        return NULL;
    return fopen(tempPath, mode);
}

/* Closes the temporary file and puts it in place only when everything was written. */
int FinishTempFile(FILE *fp, int fOk, const char *tempPath, const char *path)
{
    if (ferror(fp))
        fOk = 0;
    if (fclose(fp) != 0)
        fOk = 0;
    if (!fOk) {
        DeleteFileA(tempPath);
        return 0;
    }
    return CommitTempFile(tempPath, path);
}

/* Last-write time of one file by its full path; 0 when it does not exist. */
int GetFileWriteTime(const char *path, FILETIME *pft)
{
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(path, &fd);
    if (h == INVALID_HANDLE_VALUE)
        return 0;
    FindClose(h);
    if (pft)
        *pft = fd.ftLastWriteTime;
    return 1;
}

/* Splits the text block (len bytes, NUL behind) into cards: every NUL starts the next of
 * the four strings; a card counts once its game text has begun.  Returns CARDDATA_OK, or
 * CARDDATA_MAXLIST as soon as g_nMaxCards cards are complete. */
static int SplitCardText(char *text, long len)
{
    int s = 1;
    int i = 0;
    g_pCards[0].pszCode = text;
    char *p = text;
    char *end = text + len;
    while (p < end) {
        char *nul = (char *)memchr(p, '\0', (size_t)(end - p));
        if (!nul)
            break;
        char *start = nul + 1;
        CardEntry *e = &g_pCards[i];
        switch (s) {
        case 0:
            /* a code line starting at the very end would be an empty card: leave the spare
             * entry untouched */
            if (start < end)
                e->pszCode = start;
            break;
        case 1:
            e->pszName = start;
            break;
        case 2:
            e->pszLore = start;
            break;
        case 3:
            e->pszGameText = start;
            e->nRank = i;
            e->fLoaded = 1;
            i++;
            break;
        }
        s = (s + 1) & 3;
        if (i >= g_nMaxCards)
            return CARDDATA_MAXLIST;
        p = start;
    }
    /* strings of an incomplete last card are dropped: spare entries stay all zero */
    if (i < g_nMaxCards)
        memset(&g_pCards[i], 0, sizeof g_pCards[i]);
    g_nCards = i;
    return CARDDATA_OK;
}

/* Runs the spoiler import, reads the card data file, fills the table and slots, decodes
 * the icons and applies the price guide.  Returns a loader status code; g_nCards is 0 on
 * every code but CARDDATA_OK. */
int LoadCardDatabase(HWND hwndSplash)
{
    /* Saving changed values needs the loaded table, which the import replaces. */
    if (g_nCards > 0)
        FreeCardData();
    HWND hwndStatus = hwndSplash ? GetDlgItem(hwndSplash, IDC_SPLASH_TEXT) : NULL;
    if (!UpdateCardData(hwndStatus))
        return g_nImportFailStatus;
    FreeCardData();

    char szPath[MAX_PATH + 32];
    if (!JoinPath(szPath, sizeof szPath, g_szAppDir, CARD_DATA_FILE_NAME))
        return CARDDATA_CANT_OPEN;
    FILE *fp = fopen(szPath, "rb");
    if (!fp)
        return CARDDATA_CANT_OPEN;
    long len = FileLength(fp);
    if (len < 0) {
        fclose(fp);
        return CARDDATA_CANT_OPEN;
    }
    g_pCardText = (char *)malloc((size_t)len + 1);
    if (!g_pCardText) {
        fclose(fp);
        return CARDDATA_NO_MEMORY;
    }
    size_t nRead = fread(g_pCardText, 1, (size_t)len, fp);
    fclose(fp);
    if (nRead != (size_t)len) {
        free(g_pCardText);
        g_pCardText = NULL;
        return CARDDATA_CANT_OPEN;
    }
    g_pCardText[len] = '\0';

    memset(g_pCards, 0, (size_t)g_nMaxCards * sizeof *g_pCards);
    if (SplitCardText(g_pCardText, len) != CARDDATA_OK) {
        free(g_pCardText);
        g_pCardText = NULL;
        memset(g_pCards, 0, (size_t)g_nMaxCards * sizeof *g_pCards);
        g_nCards = 0;
        g_nVisible = 0;
        return CARDDATA_MAXLIST;
    }

    for (int i = 0; i < g_nCards; i++) {
        CardSlot slot = {i, 0, 0, 0, 1};
        g_pSlots[i] = slot;
        g_pWorkSlots[i] = slot;
        strcpy(g_pCards[i].szValue, "---");
        g_pCards[i].flValue = 0;
    }
    g_nVisible = g_nCards;
    for (int i = 0; i < g_nCards; i++)
        DecodeCardIcons(i);
    LoadPriceGuide();
    return CARDDATA_OK;
}

/* Releases the card text; saves the price guide first when cards are loaded and values
 * were changed.  Afterwards g_nCards and g_nVisible are 0. */
void FreeCardData(void)
{
    if (g_nCards > 0 && g_fValuesChanged)
        SavePriceGuide();
    free(g_pCardText);
    g_pCardText = NULL;
    g_nCards = 0;
    g_nVisible = 0;
}

/* FreeCardData, then a fresh load (spoiler files examined again). */
int ReloadCardDatabase(HWND hwndSplash)
{
    FreeCardData();
    return LoadCardDatabase(hwndSplash);
}
