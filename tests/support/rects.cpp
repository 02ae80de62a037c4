/* rects.cpp - comparing and printing window rectangles in tests. */
#include "support/rects.h"

#include <cstdio>

bool SameRect(const RECT &r, LONG left, LONG top, LONG right, LONG bottom)
{
    return r.left == left && r.top == top && r.right == right && r.bottom == bottom;
}

bool SameRect(const RECT &a, const RECT &b) { return SameRect(a, b.left, b.top, b.right, b.bottom); }

std::string RectText(const RECT &r)
{
    // Formatted in one piece: GCC 12 at -O3 warns falsely (-Wrestrict) about a chain of
    // std::string additions starting from a literal.
    char text[96];
    snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld)", (long)r.left, (long)r.top, (long)r.right,
             (long)r.bottom);
    return text;
}
