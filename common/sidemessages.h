/* sidemessages.h - what the main window asks of the Card Information window and the Deck
 * Information dialog with WM_USER: wParam names the request. */
#ifndef QV_COMMON_SIDEMESSAGES_H
#define QV_COMMON_SIDEMESSAGES_H

/* The font options (Compressed, Bold) changed: make the window's fonts again. */
#define SIDE_REMAKE_FONTS 1
/* Deck Notes is shown: put the focus into the notes (the Deck Information dialog only). */
#define SIDE_FOCUS_NOTES 2

#endif /* QV_COMMON_SIDEMESSAGES_H */
