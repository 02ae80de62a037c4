/* statsrows.cpp - the row buffer a statistics view is built in before its rows go into the
 * Deck Information list: the rows' texts back to back in one block, with their offsets.
 * The memory is kept from one refresh to the next, so a refresh after a key press does not
 * allocate.  Rows may go on to a list box as they are made (StatsRowsTo).  Also the rows that name a card (the card reference suffix), for the buffer and
 * straight into a list box. */
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "analysis/deckstats.h"

static char *s_pText = nullptr;     /* the rows, each NUL-terminated */
static size_t s_cbText = 0;
static size_t s_cbAlloc = 0;
static size_t *s_pOffsets = nullptr;
static int s_nRows = 0;
static int s_nRowAlloc = 0;
static HWND s_hSink = NULL;         /* the list box the rows go on to, if any */

/* Rows held before they go on to the sink: a view of a row per card never holds all its
 * rows twice (here and in the list). */
#define SINK_FLUSH_BYTES 65536

void FlushStatsRows(void)
{
    if (!s_hSink)
        return;
    for (int i = 0; i < s_nRows; i++)
        SendMessageA(s_hSink, LB_ADDSTRING, 0, (LPARAM)(s_pText + s_pOffsets[i]));
    ResetStatsRows();
}

void StatsRowsTo(HWND hList)
{
    FlushStatsRows();
    s_hSink = hList;
}

/* After a row was added: hands the rows on once enough of them are held. */
static inline void RowAdded(void)
{
    if (s_hSink && s_cbText >= SINK_FLUSH_BYTES)
        FlushStatsRows();
}

/* Makes room for one more row of cb bytes (NUL included).  Returns 0 when memory is short. */
static int ReserveRow(size_t cb)
{
    if (s_nRows == s_nRowAlloc) {
        int n = s_nRowAlloc ? s_nRowAlloc * 2 : 256;
        size_t *p = (size_t *)realloc(s_pOffsets, (size_t)n * sizeof(size_t));
        if (!p)
            return 0;
        s_pOffsets = p;
        s_nRowAlloc = n;
    }
    if (s_cbText + cb > s_cbAlloc) {
        size_t n = s_cbAlloc ? s_cbAlloc * 2 : 16384;
        while (n < s_cbText + cb)
            n *= 2;
        char *p = (char *)realloc(s_pText, n);
        if (!p)
            return 0;
        s_pText = p;
        s_cbAlloc = n;
    }
    return 1;
}

void ResetStatsRows(void)
{
    s_cbText = 0;
    s_nRows = 0;
}

void AddStatsRow(const char *psz)
{
    size_t cb = strlen(psz) + 1;
    if (!ReserveRow(cb))
        return;
    memcpy(s_pText + s_cbText, psz, cb);
    s_pOffsets[s_nRows++] = s_cbText;
    s_cbText += cb;
    RowAdded();
}

void AddStatsRowF(const char *fmt, ...)
{
    char buf[512];
    va_list args;
    va_start(args, fmt);
    int n = vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    if (n < 0)
        return;
    if ((size_t)n < sizeof buf) {
        AddStatsRow(buf);
        return;
    }
    /* a long card name: format again into a buffer of the right size */
    char *big = (char *)malloc((size_t)n + 1);
    if (!big)
        return;
    va_start(args, fmt);
    vsnprintf(big, (size_t)n + 1, fmt, args);
    va_end(args);
    AddStatsRow(big);
    free(big);
}

/* Writes iCard in decimal into digits, last digit first; returns the number of characters. */
static int ReversedDigits(int iCard, char digits[16])
{
    int nd = 0;
    unsigned int u = iCard < 0 ? 0u - (unsigned int)iCard : (unsigned int)iCard;
    do {
        digits[nd++] = (char)('0' + u % 10);
        u /= 10;
    } while (u);
    if (iCard < 0)
        digits[nd++] = '-';
    return nd;
}

/* Bytes of prefix + name + eleven tabs + iCard, NUL included. */
static size_t CardRefSize(const char *prefix, const char *name, int iCard)
{
    char digits[16];
    return strlen(prefix) + strlen(name) + CARD_REF_TAB_COUNT + (size_t)ReversedDigits(iCard, digits) + 1;
}

/* Writes prefix + name + eleven tabs + iCard and its NUL at p, which holds CardRefSize bytes. */
static void WriteCardRef(char *p, const char *prefix, const char *name, int iCard)
{
    char digits[16];
    int nd = ReversedDigits(iCard, digits);
    size_t cbPrefix = strlen(prefix), cbName = strlen(name);
    memcpy(p, prefix, cbPrefix);
    p += cbPrefix;
    memcpy(p, name, cbName);
    p += cbName;
    memcpy(p, CARD_REF_TABS, CARD_REF_TAB_COUNT);
    p += CARD_REF_TAB_COUNT;
    while (nd > 0)
        *p++ = digits[--nd];
    *p = '\0';
}

/* Appends prefix + name + eleven tabs + iCard, written directly: Set Statistics may add a
 * row like this for every visible card, so it avoids the general formatter. */
void AddCardRefRow(const char *prefix, const char *name, int iCard)
{
    size_t cb = CardRefSize(prefix, name, iCard);
    if (!ReserveRow(cb))
        return;
    WriteCardRef(s_pText + s_cbText, prefix, name, iCard);
    s_pOffsets[s_nRows++] = s_cbText;
    s_cbText += cb;
    RowAdded();
}

size_t FormatCardRef(char *out, size_t cbOut, const char *pszName, int iCard)
{
    const char *name = pszName ? pszName : "";
    size_t cb = CardRefSize("", name, iCard);
    if (out != NULL && cbOut >= cb)
        WriteCardRef(out, "", name, iCard);
    return cb;
}

void AddCardRefItem(HWND hList, const char *pszName, int iCard)
{
    const char *name = pszName ? pszName : "";
    char buf[256];
    size_t cb = CardRefSize("", name, iCard);
    char *row = cb <= sizeof buf ? buf : (char *)malloc(cb);
    if (!row)
        return;
    WriteCardRef(row, "", name, iCard);
    SendMessageA(hList, LB_ADDSTRING, 0, (LPARAM)row);
    if (row != buf)
        free(row);
}

int StatsRowCount(void)
{
    return s_nRows;
}

const char *StatsRow(int i)
{
    return s_pText + s_pOffsets[i];
}
