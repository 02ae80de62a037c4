/* setlist_fuzz.cpp - fuzz target: any bytes as the set list file.  Every row must be a
 * NUL-terminated line of at most 28 characters, empty or starting with "0" ... "z". */
#include <cstdlib>
#include <cstring>
#include "fuzz_support.h"
#include "carddb/setlist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzFolder();
    FuzzPut(SET_LIST_FILE_NAME, data, size);
    if (ReadSetList(NULL) != 1)
        abort();
    for (int i = 0; i < SET_LIST_ROWS; i++) {
        size_t n = strnlen(g_aSetList[i], SET_ROW_CHARS);
        if (n > SET_LINE_MAX || (n && (g_aSetList[i][0] < '0' || g_aSetList[i][0] > 'z')))
            abort();
        if (SetRowOfLetter(g_aSetList[i][0]) > i)
            abort();
    }
    return 0;
}
