/* rects.h - comparing and printing window rectangles in tests. */
#pragma once

#include <string>

#include "win32.h"

bool SameRect(const RECT &r, LONG left, LONG top, LONG right, LONG bottom);
bool SameRect(const RECT &a, const RECT &b);
// "(left,top)-(right,bottom)", for the message of a failed comparison.
std::string RectText(const RECT &r);
