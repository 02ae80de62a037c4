/* cardcolors.h - the colours the card list shows cards in: the colour of each card type
 * (names and the selected row's band) and the shade behind dark side cards; the deck
 * charts draw in the same colours. */
#ifndef QV_COMMON_CARDCOLORS_H
#define QV_COMMON_CARDCOLORS_H

#include "win32.h"

/* Index into g_hbrType of the colour of a card type letter (6, grey, for unknown ones). */
int TypeBrushIndex(char type);
/* The colour of type brush index (0 ... NUM_TYPE_BRUSHES - 1): the selected-row band and
 * the unselected name colour of that type; black for an index outside the table. */
COLORREF TypeColor(int index);
/* The shade behind dark side cards on device context hdc: RGB(232, 232, 232) where it
 * shows more than 256 colours, else RGB(192, 192, 192). */
COLORREF DarkSideShade(HDC hdc);

#endif /* QV_COMMON_CARDCOLORS_H */
