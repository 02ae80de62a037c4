/* textfile_dialog.h - the file-dialog record for saved text reports. */
#ifndef QV_ANALYSIS_TEXTFILE_DIALOG_H
#define QV_ANALYSIS_TEXTFILE_DIALOG_H
#include "win32.h"
extern OPENFILENAMEA g_ofnText;
/* Fills g_ofnText once, at main window creation: text files filter, default extension "txt". */
void InitTextFileDialog(HWND hwndOwner);
#endif
