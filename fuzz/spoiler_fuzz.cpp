/* spoiler_fuzz.cpp - fuzz target: any bytes as a spoiler file.  The rebuild must give a
 * card data file of whole records (17-character code lines, four strings per card) that
 * loads. */
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "fuzz_support.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzFolder();
    FuzzPut("fuzz.dat", data, size);
    FuzzRemove(CARD_DATA_FILE_NAME);
    int status = LoadCardDatabase(NULL);
    if (status != CARDDATA_OK && status != CARDDATA_MAXLIST)
        abort();
    std::ifstream in(std::filesystem::path(FuzzFolder()) / CARD_DATA_FILE_NAME, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string file = ss.str();
    size_t nStrings = 0, start = 0;
    for (size_t j = 0; j < file.size(); j++) {
        if (file[j] != '\0')
            continue;
        if (nStrings % 4 == 0 && j - start != CODE_LEN)
            abort();
        nStrings++;
        start = j + 1;
    }
    if (start != file.size() || nStrings % 4 != 0)
        abort();
    if (status == CARDDATA_OK) {
        if ((size_t)g_nCards != nStrings / 4)
            abort();
        FuzzCheckCards();
    }
    FreeCardData();
    return 0;
}
