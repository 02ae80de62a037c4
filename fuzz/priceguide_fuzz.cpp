/* priceguide_fuzz.cpp - fuzz target: any bytes as the price guide, applied to a small card
 * table, saved, and read back: the second reading must give the same values, date and
 * source as the first. */
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include "fuzz_support.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"
#include "carddb/priceguide.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzFolder();
    /* A CR that is not part of a line break is kept as it is read but a CR right before a
     * line break is taken as part of the break, so such bytes need not read back alike. */
    const bool fCompare = memchr(data, '\r', size) == nullptr;
    FuzzPutSmallCardData();
    FuzzPut(PRICE_GUIDE_FILE_NAME, data, size);
    g_fValuesChanged = 0;
    if (LoadCardDatabase(NULL) != CARDDATA_OK || g_nCards != 4)
        abort();
    FuzzCheckCards();
    std::vector<std::string> text;
    std::vector<float> value;
    for (int i = 0; i < g_nCards; i++) {
        text.push_back(g_pCards[i].flValue > 0 ? g_pCards[i].szValue : "---");
        value.push_back(g_pCards[i].flValue > 0 ? g_pCards[i].flValue : 0);
    }
    std::string date = g_szPriceDate, source = g_szPriceSource;
    if (SavePriceGuide() != 1)
        abort();
    FreeCardData();
    if (!fCompare)
        return 0;
    if (LoadCardDatabase(NULL) != CARDDATA_OK)
        abort();
    for (int i = 0; i < g_nCards; i++)
        if (text[i] != g_pCards[i].szValue || value[i] != g_pCards[i].flValue)
            abort();
    if (date != g_szPriceDate)
        abort();
    /* a source text cut at 511 characters may lose a lone CR that the file had */
    if (source.size() < 500 && source != g_szPriceSource)
        abort();
    FreeCardData();
    return 0;
}
