/* deckfile_write.cpp - writing a deck file through the safe save (a temporary file that
 * replaces the old one once it is whole and on the disk). */
#include "decks/deckfiles.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "carddb/cardtable.h"
#include "carddb/decknames.h"
#include "safesave.h"
#include "common/globals.h"

/* Adds s to the save with every LF written as CR LF, as a text-mode file stores line
 * breaks.  Returns 1 while every write has succeeded. */
static int WriteTextMode(SafeSave *ss, const char *s, size_t n)
{
    size_t start = 0;
    for (size_t i = 0; i < n; i++) {
        if (s[i] != '\n')
            continue;
        if (!SafeSaveWrite(ss, s + start, i - start) || !SafeSaveWrite(ss, "\r\n", 2))
            return 0;
        start = i + 1;
    }
    return SafeSaveWrite(ss, s + start, n - start);
}

/* Writes the deck to path (see deckfiles.h): the header with the combine and side items
 * and pszHeaderExtra, one line per slot, visible or hidden, with a deck or own quantity,
 * ENDCARDS, then the whole notes without CRs and with no line break added.  The old file
 * is replaced only when everything was written and is on the disk. */
int WriteDeckFileWithHeader(const char *path, const char *pszHeaderExtra)
{
    SafeSave save;
    if (!SafeSaveBegin(&save, path))
        return 0;

    std::string out = DECK_HEADER_PREFIX;
    out += g_fCombineWB ? "TRUE" : "FALSE";
    if (g_fExLight == 1)
        out += ";SIDEEXC=l";
    else if (g_fExDark == 1)
        out += ";SIDEEXC=d";
    out += pszHeaderExtra;
    out += '\n';

    int fOk = 1;
    char name[DECK_NAME_MAX];
    char qty[64];
    for (int k = 0; k < g_nCards && fOk; k++) {
        const CardSlot &s = g_pSlots[k];
        if (s.nDeckQty == 0 && s.nOwnQty == 0)
            continue;
        const char *code = g_pCards[s.iCard].pszCode;
        GetDeckName(s.iCard, name, sizeof name);
        out += name;
        snprintf(qty, sizeof qty, ";%c;%c;%d;0;%d\n", code[CODE_SIDE], code[CODE_SET],
                 s.nDeckQty, s.nOwnQty);
        out += qty;
        if (out.size() >= 65536) {
            fOk = WriteTextMode(&save, out.data(), out.size());
            out.clear();
        }
    }
    out += DECK_END_CARDS "\n";
    out += GetDeckNotesForFile();
    if (fOk)
        fOk = WriteTextMode(&save, out.data(), out.size());
    return SafeSaveEnd(&save, fOk);
}

/* The deck file as File > Save writes it. */
int WriteDeckFile(const char *path)
{
    return WriteDeckFileWithHeader(path, "");
}
