/* carddata_fuzz.cpp - fuzz target: any bytes as the card data file (newer than the one
 * spoiler file, so it is loaded as it is; a damaged file is not rebuilt).  A file the loader
 * accepts then goes through everything that reads code-line positions: sorting by every
 * key letter, side and rarity exclusion, white-border combining and splitting, the deck
 * names, the statistics tally. */
#include <cstdlib>
#include "fuzz_support.h"
#include "analysis/deckstats.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"
#include "carddb/decknames.h"
#include "carddb/setlist.h"
#include "carddb/vislist.h"
#include "common/globals.h"
#include "testing.h"

/* Aborts unless the visible slots come first, in rank order, and every card has one slot. */
static void CheckVisibleList(void)
{
    if (g_nVisible < 0 || g_nVisible > g_nCards)
        abort();
    for (int k = 0; k < g_nCards; k++) {
        if (g_pSlots[k].fVisible != (k < g_nVisible ? 1 : 0))
            abort();
        if (k > 0 && k < g_nVisible && g_pCards[g_pSlots[k - 1].iCard].nRank >= g_pCards[g_pSlots[k].iCard].nRank)
            abort();
    }
}

/* What the program does with the loaded cards, over every code-line reader. */
static void ExerciseCards(void)
{
    static const char *const kKeys[] = {"", "ST", "YZR2DLFPAV", "STYZR2V", "Q"};
    for (int k = 0; k < g_nCards; k++)
        g_pSlots[k].nDeckQty = k % 3;
    for (const char *key : kKeys) {
        SortCardList(key);
        CheckVisibleList();
    }
    ExcludeCards(CODE_SIDE, 'l', 1);
    ExcludeCards(CODE_RARITY, 'R', 0);
    CheckVisibleList();
    g_fCombineWB = 1;
    CombineWhiteBorder();
    CheckVisibleList();
    IncludeCards(CODE_SIDE, '*');
    HideWhiteBorder();
    g_fCombineWB = 0;
    CombineWhiteBorder();
    CheckVisibleList();
    char name[DECK_NAME_MAX];
    for (int i = 0; i < g_nCards; i++)
        GetDeckName(i, name, sizeof name);
    if (g_nCards > 0) {
        GetDeckName(0, name, sizeof name);
        FindDeckCard(name, g_pCards[0].pszCode[CODE_SIDE], g_pCards[0].pszCode[CODE_SET]);
    }
    char range[STATS_TEXT_MAX];
    BuildDeckTally(NULL);
    TallyFormatRange('*', '*', CODE_DESTINY, range);
    TallySumValues('C', '*', 5);
    TallyCountPair('l', CODE_SIDE, 'p', CODE_SET);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const uint8_t kNoCards[] = "; no card lines\n";
    FuzzFolder();
    static int fSetList = 0;
    if (!fSetList) {
        LoadBuiltinSetList();
        fSetList = 1;
    }
    FuzzPut("one.dat", kNoCards, sizeof kNoCards - 1);
    FuzzAge("one.dat", 3600);
    FuzzPut(CARD_DATA_FILE_NAME, data, size);
    QvClearMessageBoxLog();
    QvScriptMessageBoxAnswers({IDNO});     /* a damaged file is not rebuilt here */
    g_fCombineWB = 0;
    int status = LoadCardDatabase(NULL);
    if (status == CARDDATA_OK) {
        FuzzCheckCards();
        ExerciseCards();
    } else if ((status != CARDDATA_MAXLIST && status != CARDDATA_CORRUPT) || g_nCards != 0) {
        abort();
    }
    FreeCardData();
    return 0;
}
