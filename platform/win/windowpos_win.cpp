/* windowpos_win.cpp - Windows tells a program where each of its windows is. */
#include "windowpos.h"

int WindowPositionsKnown(void) { return 1; }
