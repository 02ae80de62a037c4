/* iconbitmaps.cpp - the ten icon image lists loaded from the data folder's bitmap strips,
 * and the brushes the card list paints with. */
#include <cstring>

#include "paths.h"
#include "common/cardcolors.h"
#include "common/globals.h"
#include "shell/startup.h"

/* Bitmap file of each image list, by image-list number. */
static const char *const kIconFiles[NUM_IMAGE_LISTS] = {
    "generic.bmp", "destiny.bmp", "types.bmp", "icons.bmp", "rarity.bmp",
    "sets.bmp", "force.bmp", "deploy.bmp", "forfeit.bmp", "backs.bmp",
};

/* Loads the ten image lists from the bitmap strips of the data folder (16-pixel images,
 * top-left colour transparent) and creates the eight type brushes.  A bitmap that is
 * missing or unreadable leaves its list NULL; its icons are then simply not drawn. */
void LoadIconBitmaps(HINSTANCE hInstance)
{
    for (int i = 0; i < NUM_IMAGE_LISTS; i++) {
        char path[MAX_PATH + 32];
        g_himl[i] = NULL;
        if (JoinPath(path, sizeof path, g_szAppDir, kIconFiles[i]))
            g_himl[i] = ImageList_LoadImageA(NULL, path, 16, 0, CLR_NONE, IMAGE_BITMAP,
                                             LR_LOADFROMFILE | LR_LOADTRANSPARENT);
    }
    for (int i = 0; i < NUM_TYPE_BRUSHES; i++)
        g_hbrType[i] = CreateSolidBrush(TypeColor(i));
}

/* Deletes the shade brush and the type brushes and destroys the image lists; every
 * handle is NULL afterwards, so calling it twice is harmless. */
void FreeIconBitmaps(void)
{
    if (g_hbrShade) {
        DeleteObject(g_hbrShade);
        g_hbrShade = NULL;
    }
    for (int i = 0; i < NUM_TYPE_BRUSHES; i++) {
        if (g_hbrType[i])
            DeleteObject(g_hbrType[i]);
        g_hbrType[i] = NULL;
    }
    for (int i = 0; i < NUM_IMAGE_LISTS; i++) {
        if (g_himl[i])
            ImageList_Destroy(g_himl[i]);
        g_himl[i] = NULL;
    }
}
