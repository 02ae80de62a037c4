/* carddata.cpp - loading the card data file "TARVO Cards.qv" into the card table (a
 * read-only view of the file, and one pass over its bytes that fills the table and the
 * slots, decodes the icons and recognises a damaged file), releasing and reloading it, and
 * the loader's status texts. */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "win32.h"
#include "paths.h"
#include "resource.h"
#include "common/globals.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"
#include "carddb/priceguide.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define QV_LOAD_SSE2 1
#endif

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

/* True when the bytes from code up to end are a code line as the import writes it:
 * exactly CODE_LEN printable characters. */
static inline bool IsCodeLine(const char *code, const char *end)
{
    if (end - code != CODE_LEN)
        return false;
    for (int k = 0; k < CODE_LEN; k++)
        if ((unsigned char)code[k] < 0x20 || (unsigned char)code[k] > 0x7E)
            return false;
    return true;
}

/* The NUL bytes among the len bytes at p.  Where the processor has SSE2 (every x86-64 one)
 * sixteen bytes are compared at a time and counted in byte counters, summed every 255
 * steps: the whole file streams through at memory speed. */
static size_t CountNulBytes(const char *p, size_t len)
{
    size_t n = 0, i = 0;
#ifdef QV_LOAD_SSE2
    const __m128i zero = _mm_setzero_si128();
    while (len - i >= 16) {
        size_t steps = (len - i) / 16;
        if (steps > 255)
            steps = 255;
        __m128i counts = zero;
        for (size_t k = 0; k < steps; k++, i += 16)
            counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(_mm_loadu_si128((const __m128i *)(p + i)), zero));
        const __m128i sums = _mm_sad_epu8(counts, zero);
        n += (size_t)_mm_cvtsi128_si32(sums) + (size_t)_mm_extract_epi16(sums, 4);
    }
#endif
    for (; i < len; i++)
        n += p[i] == '\0';
    return n;
}

/* Entries of the table for the card data file of len bytes at text: its cards and the
 * spare entry behind them.  Card k is complete at the file's NUL number 4k + 3 (its game
 * text then begins), so N NULs make (N + 1) / 4 cards at most.  A table of exactly this
 * size ends where its cards end: its pages beyond the last large page are small ones, so
 * none of it is memory that no card uses. */
static int TableSizeFor(const char *text, size_t len)
{
    size_t n = (CountNulBytes(text, len) + 1) / 4 + 1;
    return n > (size_t)g_nCardLimit ? g_nCardLimit + 1 : (int)n;
}

/* Makes entry i and slot i of both slot arrays card i of the file: its four strings, value
 * "---", rank i, visible with no quantities, and its icons decoded from its code line. */
static inline void FillCard(int i, const char *code, const char *name, const char *lore, const char *game)
{
    CardEntry *e = &g_pCards[i];
    e->pszCode = code;
    e->pszName = name;
    e->pszLore = lore;
    e->pszGameText = game;
    e->fLoaded = 1;
    memcpy(e->szValue, "---\0\0\0\0", sizeof e->szValue);
    e->flValue = 0;
    e->nRank = i;
    DecodeWholeCodeIcons(e);
    CardSlot slot = {i, 0, 0, 0, 1};
    g_pSlots[i] = slot;
    g_pWorkSlots[i] = slot;
}

/* Splits the card data file (len bytes at text) into cards and fills the table and both
 * slot arrays as it goes: every NUL starts the next of the four strings; a card counts once
 * its game text has begun.  The table has room for every card (TableSizeFor).  Returns
 * CARDDATA_OK; CARDDATA_MAXLIST as soon as g_nCardLimit cards are complete; or
 * CARDDATA_CORRUPT when the file is not what the
 * import writes: every card four NUL-terminated strings, the file ending with the NUL of the
 * last game text, every code line CODE_LEN printable characters.  (Every reader of code-line
 * positions relies on the last rule, and every reader of a string on the NULs.)  The check
 * is part of the one pass over the bytes and looks at nothing but them; nothing is written
 * into the file's bytes, which are read-only. */
static int SplitCardText(const char *text, size_t len)
{
    int s = 1;
    int i = 0;
    bool fCorrupt = false;
    const char *code = text, *name = NULL, *lore = NULL;
    const char *p = text;
    const char *end = text + len;
    while (p < end) {
        const char *nul = (const char *)memchr(p, '\0', (size_t)(end - p));
        if (!nul)
            break;
        const char *start = nul + 1;
        switch (s) {
        case 0:
            code = start;
            break;
        case 1:
            if (!IsCodeLine(code, nul))
                fCorrupt = true;
            name = start;
            break;
        case 2:
            lore = start;
            break;
        case 3:
            /* a damaged file is only counted on: nothing of it will be kept */
            if (!fCorrupt) {
                /* TableSizeFor counted room for every card and the spare entry */
                if (i + 1 >= g_nMaxCards)
                    return CARDDATA_MAXLIST;
                FillCard(i, code, name, lore, start);
            }
            i++;
            if (i >= g_nCardLimit)
                return CARDDATA_MAXLIST;
            break;
        }
        s = (s + 1) & 3;
        p = start;
    }
    /* a whole file ends with the NUL of a game text, so the next string would be a code
     * line (s is 1 after it); an empty file is whole too */
    if (len > 0 && (s != 1 || text[len - 1] != '\0'))
        fCorrupt = true;
    if (fCorrupt)
        return CARDDATA_CORRUPT;
    /* the spare entry behind the last card is all zero */
    memset(&g_pCards[i], 0, sizeof g_pCards[i]);
    g_nCards = i;
    g_nVisible = i;
    return CARDDATA_OK;
}

/* Releases the view of the card data file. */
static void UnmapCardText(void)
{
    if (g_pCardText)
        UnmapViewOfFile(g_pCardText);
    g_pCardText = NULL;
}

/* After a failed load: no card, and a table of one cleared entry (so that no pointer of an
 * earlier load is left in it). */
static void ClearCardTables(void)
{
    g_nCards = 0;
    g_nVisible = 0;
    if (!AllocCardTables(1))
        FreeCardTables();
}

/* Maps the card data file read-only into g_pCardText (*pLen bytes; an empty file gives no
 * view and 0).  Returns CARDDATA_OK, CARDDATA_CANT_OPEN or CARDDATA_NO_MEMORY. */
static int MapCardDataFile(size_t *pLen)
{
    *pLen = 0;
    char szPath[MAX_PATH + 32];
    if (!JoinPath(szPath, sizeof szPath, g_szAppDir, CARD_DATA_FILE_NAME))
        return CARDDATA_CANT_OPEN;
    HANDLE hFile = CreateFileA(szPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, NULL, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return CARDDATA_CANT_OPEN;
    LARGE_INTEGER size;
    int status = CARDDATA_OK;
    if (!GetFileSizeEx(hFile, &size) || size.QuadPart < 0) {
        status = CARDDATA_CANT_OPEN;
    } else if (size.QuadPart > 0) {
        if ((unsigned long long)size.QuadPart > (unsigned long long)SIZE_MAX) {
            status = CARDDATA_NO_MEMORY;
        } else {
            HANDLE hMap = CreateFileMappingA(hFile, NULL, PAGE_READONLY, 0, 0, NULL);
            const void *view = hMap ? MapViewOfFile(hMap, FILE_MAP_READ, 0, 0, 0) : NULL;
            if (!view)
                status = GetLastError() == ERROR_NOT_ENOUGH_MEMORY ? CARDDATA_NO_MEMORY : CARDDATA_CANT_OPEN;
            if (hMap)
                CloseHandle(hMap);
            g_pCardText = (const char *)view;
            *pLen = (size_t)size.QuadPart;
        }
    }
    CloseHandle(hFile);
    return status;
}

/* Maps the card data file, sizes the table from it and splits it into the table and the
 * slots.  Returns CARDDATA_OK, or CARDDATA_CANT_OPEN, CARDDATA_NO_MEMORY, CARDDATA_MAXLIST
 * or CARDDATA_CORRUPT with nothing loaded. */
static int ReadCardDataFile(void)
{
    size_t len = 0;
    int status = MapCardDataFile(&len);
    if (status == CARDDATA_OK) {
        /* the old table goes first, so the two are never held at once */
        FreeCardTables();
        status = AllocCardTables(TableSizeFor(g_pCardText, len)) ? SplitCardText(g_pCardText, len) : CARDDATA_MAXLIST;
    }
    if (status != CARDDATA_OK) {
        UnmapCardText();
        ClearCardTables();
    }
    return status;
}

/* Asks whether a damaged card data file should be rebuilt from the spoiler files. */
static int OfferCardDataRebuild(HWND hwndOwner)
{
    return MessageBoxA(hwndOwner,
                       "The card data file " CARD_DATA_FILE_NAME " is damaged.\r\n\r\n"
                       "Rebuild it from the spoiler files?",
                       APP_TITLE, MB_YESNO | MB_ICONWARNING) == IDYES;
}

/* Runs the spoiler import, maps the card data file, fills the table and slots, decodes
 * the icons and applies the price guide.  A damaged card data file is offered for a
 * rebuild from the spoiler files; declined (or still damaged), it gives CARDDATA_CORRUPT.
 * Returns a loader status code; g_nCards is 0 on every code but CARDDATA_OK. */
int LoadCardDatabase(HWND hwndSplash)
{
    /* Saving changed values needs the loaded table, which the import replaces. */
    if (g_nCards > 0)
        FreeCardData();
    HWND hwndStatus = hwndSplash ? GetDlgItem(hwndSplash, IDC_SPLASH_TEXT) : NULL;
    if (!UpdateCardData(hwndStatus))
        return g_nImportFailStatus;
    FreeCardData();

    int status = ReadCardDataFile();
    if (status == CARDDATA_CORRUPT && OfferCardDataRebuild(hwndSplash ? hwndSplash : g_hMainWnd)) {
        if (!UpdateCardData(hwndStatus, 1))
            return g_nImportFailStatus;
        status = ReadCardDataFile();
    }
    if (status != CARDDATA_OK)
        return status;
    LoadPriceGuide();
    return CARDDATA_OK;
}

/* Releases the card text; saves the price guide first when cards are loaded and values
 * were changed (a failure is reported and the values are kept for the next load).
 * Afterwards g_nCards and g_nVisible are 0. */
void FreeCardData(void)
{
    SaveChangedPriceGuide();
    UnmapCardText();
    g_nCards = 0;
    g_nVisible = 0;
}

/* FreeCardData, then a fresh load (spoiler files examined again). */
int ReloadCardDatabase(HWND hwndSplash)
{
    FreeCardData();
    return LoadCardDatabase(hwndSplash);
}
