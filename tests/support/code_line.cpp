/* code_line.cpp - card code lines for test fixtures. */
#include "support/code_line.h"

#include <cstdlib>

std::string EditCodeLine(std::string code, const char *edits)
{
    const char *p = edits;
    while (*p) {
        char *end;
        long pos = strtol(p, &end, 10);
        code.at((size_t)pos) = end[1];
        p = end + 2;
        while (*p == ' ')
            p++;
    }
    return code;
}
