/* iconbitmap_fuzz.cpp - fuzz target: any bytes as one of the icon bitmap strips of the data
 * folder (the first byte picks which).  Loading the ten image lists must give a usable list
 * or none, and every image of a list must draw. */
#include <cstdlib>
#include "fuzz_support.h"
#include "common/globals.h"
#include "shell/startup.h"
#include "win32.h"

static const char *const kStrips[] = {
    "generic.bmp", "destiny.bmp", "types.bmp", "icons.bmp", "rarity.bmp",
    "sets.bmp", "force.bmp", "deploy.bmp", "forfeit.bmp", "backs.bmp",
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzFolder();
    if (size < 1)
        return 0;
    const int iStrip = data[0] % NUM_IMAGE_LISTS;
    FuzzPut(kStrips[iStrip], data + 1, size - 1);
    LoadIconBitmaps(NULL);
    for (int i = 0; i < NUM_IMAGE_LISTS; i++)
        if (i != iStrip && g_himl[i] != NULL)
            abort();           /* only the one strip exists */
    HIMAGELIST himl = g_himl[iStrip];
    if (himl) {
        int cx = 0, cy = 0;
        if (!ImageList_GetIconSize(himl, &cx, &cy) || cx != 16 || cy <= 0)
            abort();
        int n = ImageList_GetImageCount(himl);
        if (n < 0)
            abort();
        HDC hdc = CreateCompatibleDC(NULL);
        for (int k = 0; k < n && k < 64; k++)
            ImageList_Draw(himl, k, hdc, 0, 0, ILD_TRANSPARENT);
        ImageList_Draw(himl, n, hdc, 0, 0, ILD_TRANSPARENT);   /* one past the end */
        DeleteDC(hdc);
    }
    FreeIconBitmaps();
    FuzzRemove(kStrips[iStrip]);
    return 0;
}
