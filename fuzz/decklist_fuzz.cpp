/* decklist_fuzz.cpp - fuzz target: any bytes as a deck list typed or pasted into Import
 * Deck List, read over a small card table (a marked card and its reprint, a dark interrupt,
 * a light site) with the built-in set list.  Every quantity must stay within 0 ... 99999
 * and add up to the copies read, the notes stay within their bound, in line order, on
 * lines the text has, the closest names name loaded cards, and a second read of the same
 * bytes give the same. */
#include <cstdlib>
#include <cstring>
#include <string>
#include "fuzz_support.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"
#include "carddb/decklist_read.h"
#include "carddb/setlist.h"

/* The lines of n bytes of text as the reader counts them: LF, CR LF or CR ends one. */
static long long CountLines(const char *text, size_t n)
{
    long long lines = 0;
    for (size_t i = 0; i < n; i++) {
        if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n')
            i++;
        if (text[i] == '\n' || text[i] == '\r')
            lines++;
    }
    return n && text[n - 1] != '\n' && text[n - 1] != '\r' ? lines + 1 : lines;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzFolder();
    static int fLoaded = 0;
    if (!fLoaded) {
        FuzzPutSmallCardData();
        if (LoadCardDatabase(NULL) != CARDDATA_OK || g_nCards != 4)
            abort();
        LoadBuiltinSetList();
        fLoaded = 1;
    }
    const char *text = (const char *)data;
    DeckListRead list;
    ReadDeckList(text, size, &list);

    if (list.qtyByCard.size() != (size_t)g_nCards)
        abort();
    long long sum = 0;
    for (int q : list.qtyByCard) {
        if (q < 0 || q > MAX_QTY)
            abort();
        sum += q;
    }
    if (sum != list.nCards)
        abort();
    const long long nLines = CountLines(text, size);
    if ((long long)list.nLinesRead + list.nLinesNotMatched + list.nLinesNotRead > nLines)
        abort();
    if (list.notes.size() > DECK_LIST_NOTES_MAX || (list.nNotesLeftOut && list.notes.size() != DECK_LIST_NOTES_MAX))
        abort();
    int nPrev = 0;
    for (const DeckListNote &note : list.notes) {
        if (note.nLine < nPrev || note.nLine < 1 || note.nLine > nLines)
            abort();
        nPrev = note.nLine;
        if (note.quote.size() > DECK_LIST_QUOTE_MAX + 3 || note.detail.empty())
            abort();
        if (note.closest.size() > DECK_LIST_CLOSEST || (note.kind != LIST_NOT_MATCHED && !note.closest.empty()))
            abort();
        for (int i : note.closest)
            if (i < 0 || i >= g_nCards)
                abort();
    }

    DeckListRead again;
    ReadDeckList(text, size, &again);
    if (again.qtyByCard != list.qtyByCard || again.notes.size() != list.notes.size() ||
        again.nLinesRead != list.nLinesRead || again.nLinesNotMatched != list.nLinesNotMatched)
        abort();
    return 0;
}
