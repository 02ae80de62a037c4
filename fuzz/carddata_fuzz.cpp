/* carddata_fuzz.cpp - fuzz target: any bytes as the card data file (newer than the one
 * spoiler file, so it is loaded as it is). */
#include <cstdlib>
#include "fuzz_support.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const uint8_t kNoCards[] = "; no card lines\n";
    FuzzFolder();
    FuzzPut("one.dat", kNoCards, sizeof kNoCards - 1);
    FuzzAge("one.dat", 3600);
    FuzzPut(CARD_DATA_FILE_NAME, data, size);
    int status = LoadCardDatabase(NULL);
    if (status == CARDDATA_OK)
        FuzzCheckCards();
    else if (status != CARDDATA_MAXLIST || g_nCards != 0)
        abort();
    FreeCardData();
    return 0;
}
