/* cardcolors.cpp - the card list's colours (see cardcolors.h). */
#include "common/cardcolors.h"

#include "common/globals.h"

int TypeBrushIndex(char type)
{
    switch (type) {
    case 'C': return 1;
    case 'D': case 'W': return 4;
    case 'E': case 'I': return 0;
    case 'J': return 7;
    case 'L': return 2;
    case 'N': case 'O': return 5;
    case 'S': case 'V': return 3;
    default: return 6;
    }
}

/* The colours of the eight type brushes, in g_hbrType order. */
static const COLORREF s_aTypeColor[NUM_TYPE_BRUSHES] = {
    RGB(175, 0, 0), RGB(0, 0, 0), RGB(120, 64, 64), RGB(0, 0, 175),
    RGB(0, 120, 0), RGB(128, 0, 128), RGB(96, 96, 96), RGB(16, 80, 16),
};

COLORREF TypeColor(int index)
{
    return (index >= 0 && index < NUM_TYPE_BRUSHES) ? s_aTypeColor[index] : RGB(0, 0, 0);
}

COLORREF DarkSideShade(HDC hdc)
{
    return GetDeviceCaps(hdc, NUMCOLORS) == -1 ? RGB(232, 232, 232) : RGB(192, 192, 192);
}
