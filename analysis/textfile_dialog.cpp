/* textfile_dialog.cpp - the file-dialog record for saved text reports. */
#include "analysis/textfile_dialog.h"

#include <cstring>

OPENFILENAMEA g_ofnText;

static const char kTextFilter[] = "Text Files (*.txt)\0*.txt\0All Files\0*.*\0";

void InitTextFileDialog(HWND hwndOwner)
{
    memset(&g_ofnText, 0, sizeof g_ofnText);
    g_ofnText.lStructSize = sizeof g_ofnText;
    g_ofnText.hwndOwner = hwndOwner;
    g_ofnText.lpstrFilter = kTextFilter;
    g_ofnText.nMaxFile = 260;
    g_ofnText.nMaxFileTitle = 264;
    g_ofnText.lpstrDefExt = "txt";
}
