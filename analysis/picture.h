/* picture.h - the picture of a view that paints instead of listing (VIEW_KIND_PICTURE,
 * viewtable.h): the control that shows it in the Deck Information window, the bitmap it is
 * drawn in, and its destinations: a PNG file (or its figures as text), the printer, and the
 * PNG bytes of the command line's --png. */
#ifndef QV_ANALYSIS_PICTURE_H
#define QV_ANALYSIS_PICTURE_H

#include <string>

#include "win32.h"

/* The size of the picture in a file and on paper, in pixels at 96 to the inch (on paper
 * it is scaled to fit the page). */
#define PICTURE_WIDTH 800
#define PICTURE_HEIGHT 600

/* A picture drawn in memory: a 32-bit top-down DIB section of w x h pixels selected into a
 * memory DC.  pBits: the pixels, 4 bytes each (blue, green, red, unused), w * 4 bytes a
 * row. */
struct PictureBitmap {
    HDC hdc;
    HBITMAP hbm;
    HGDIOBJ hbmOld;
    const unsigned char *pBits;
    int w, h;
};
/* Makes one (hdcLike: the DC it is to be compatible with, or NULL for the screen).
 * Returns 0, with nothing to free, when it cannot be made. */
int BeginPictureBitmap(PictureBitmap *p, HDC hdcLike, int w, int h);
/* Frees it. */
void EndPictureBitmap(PictureBitmap *p);

/* The Deck Information window's picture control (id IDC_DECKINFO_PICTURE), a child of
 * hDlg: it paints the picture of the view g_idStatsView (white when the view has none) in
 * the font WM_SETFONT gave it, through a bitmap so that nothing flickers; to a screen
 * reader it is a pane of the lines of the view's report. */
HWND CreatePictureControl(HWND hDlg);
/* The figures of the picture changed (a refresh counted them): picture control hPicture
 * paints again, and a screen reader, which reads the picture as the lines of the view's
 * report (WM_QV_ACCQUERY), is told. */
void PictureChanged(HWND hPicture);

/* The picture of view idView (a view with a picture) for the deck as the visible list holds
 * it now, PICTURE_WIDTH x PICTURE_HEIGHT in the list font, as a PNG file's bytes into *png.
 * Returns 0 when it could not be drawn or encoded (memory). */
int PicturePng(int idView, std::string *png);

/* Send Stats to > File... for view idView: asks for a file (the deck's name with ".png"
 * proposed) and saves the picture as PNG, or, for a name ending in ".txt" or the text
 * filter, the view's report as text, through the safe save.  Returns 1 when saved or
 * cancelled, 0 after telling the user (owner hwndOwner) what failed. */
int SavePictureAs(HWND hwndOwner, int idView);

/* Send Stats to > Printer... for view idView: the print dialog, then the picture on one
 * page, scaled to fit the printable area and centred.  Returns 1 when printed or
 * cancelled, 0 after telling the user that printing failed. */
int PrintPicture(HWND hwndOwner, int idView);

#endif /* QV_ANALYSIS_PICTURE_H */
