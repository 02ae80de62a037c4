/* code_line.h - card code lines for test fixtures, written as edits of a base line. */
#ifndef QV_TESTS_CODE_LINE_H
#define QV_TESTS_CODE_LINE_H

#include <string>

/* The base line with "pos=char" edits applied, e.g. "1=L 2=P 12=d" (positions 0-16:
 * 0 destiny, 1 type, 2 subtype, 3-8 numbers, 9-10 rarity, 11 set, 12 side, 13 flag,
 * 14 special, 15 second destiny, 16 first-printing set). */
std::string EditCodeLine(std::string base, const char *edits);

#endif
