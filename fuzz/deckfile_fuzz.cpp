/* deckfile_fuzz.cpp - fuzz target: any bytes as a deck file and as a binder file, read into
 * a small card table.  The slots must stay a valid visible list, the side flags exclusive,
 * a file refused as no deck file must change nothing, and a deck written from what was
 * read must read back to the same quantities and settings. */
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include "fuzz_support.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"
#include "decks/deckfiles.h"
#include "common/globals.h"

/* Loads the four cards of FuzzPutSmallCardData. */
static void LoadSmallTable(void)
{
    FuzzPutSmallCardData();
    if (LoadCardDatabase(NULL) != CARDDATA_OK || g_nCards != 4)
        abort();
}

/* Aborts unless every card has exactly one slot and the visible slots come first. */
static void CheckSlots(void)
{
    std::vector<int> seen((size_t)g_nCards, 0);
    for (int k = 0; k < g_nCards; k++) {
        int i = g_pSlots[k].iCard;
        if (i < 0 || i >= g_nCards || seen[(size_t)i]++)
            abort();
        if (g_pSlots[k].fVisible != (k < g_nVisible ? 1 : 0))
            abort();
    }
    if (g_fExLight && g_fExDark)
        abort();
}

struct CardQty {
    int nDeck, nOwn;
};

static std::vector<CardQty> QuantitiesByCard(void)
{
    std::vector<CardQty> q((size_t)g_nCards);
    for (int k = 0; k < g_nCards; k++)
        q[(size_t)g_pSlots[k].iCard] = { g_pSlots[k].nDeckQty, g_pSlots[k].nOwnQty };
    return q;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzFolder();
    static int fLoaded = 0;
    if (!fLoaded) {
        LoadSmallTable();
        fLoaded = 1;
    }
    g_fCombineWB = 0;
    std::string path = FuzzPut("fuzz.deck", data, size);
    std::vector<CardQty> before = QuantitiesByCard();
    if (ReadDeckFile(NULL, path.c_str()) != 1) {
        /* refused as no deck file: nothing may have changed */
        if (GetLastError() != ERROR_BAD_FORMAT)
            abort();
        std::vector<CardQty> after = QuantitiesByCard();
        for (size_t i = 0; i < before.size(); i++)
            if (before[i].nDeck != after[i].nDeck || before[i].nOwn != after[i].nOwn)
                abort();
        if (ReadBinderFile(path.c_str()) != 0)
            abort();
        return 0;
    }
    CheckSlots();
    std::vector<CardQty> first = QuantitiesByCard();
    int fCombine = g_fCombineWB, fExLight = g_fExLight, fExDark = g_fExDark;

    std::string again = FuzzPut("again.deck", data, 0);
    if (WriteDeckFile(again.c_str()) != 1)
        abort();
    if (ReadDeckFile(NULL, again.c_str()) != 1)
        abort();
    CheckSlots();
    std::vector<CardQty> second = QuantitiesByCard();
    for (size_t i = 0; i < first.size(); i++)
        if (first[i].nDeck != second[i].nDeck || first[i].nOwn != second[i].nOwn)
            abort();
    if (fCombine != g_fCombineWB || fExLight != g_fExLight || fExDark != g_fExDark)
        abort();

    if (ReadBinderFile(path.c_str()) != 1)
        abort();
    CheckSlots();
    return 0;
}
