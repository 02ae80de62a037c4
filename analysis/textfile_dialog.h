/* textfile_dialog.h - the save dialog for text files (saved reports and deck listings): its
 * record, filled once at start-up, and the dialog itself; and the save dialog of a
 * picture (PNG or its figures as text). */
#ifndef QV_ANALYSIS_TEXTFILE_DIALOG_H
#define QV_ANALYSIS_TEXTFILE_DIALOG_H

#include <cstddef>

#include "win32.h"

/* Room of the file name and file title buffers the dialog fills. */
#define TEXT_FILE_PATH_MAX 260
#define TEXT_FILE_TITLE_MAX 264

extern OPENFILENAMEA g_ofnText;
/* Fills g_ofnText once, at main window creation: text files filter, default extension "txt". */
void InitTextFileDialog(HWND hwndOwner);

/* Shows the save dialog on g_ofnText with owner hwndOwner, asking before a file is
 * overwritten.  pszFile (TEXT_FILE_PATH_MAX bytes) holds the proposed name and receives the
 * chosen path, pszTitle (TEXT_FILE_TITLE_MAX bytes) the chosen file's name.  Returns the
 * result of GetSaveFileNameA: nonzero when the user chose a file. */
BOOL ChooseTextFile(HWND hwndOwner, char *pszFile, char *pszTitle);

/* The name the save dialog proposes: the current deck's file path with its extension made
 * ".txt" (a name without one gets ".txt"); empty for an untitled deck or a path that does
 * not fit in cchOut bytes.  ProposeFileName does the same with extension pszExt (".png"). */
void ProposeTextFileName(char *out, size_t cchOut);
void ProposeFileName(char *out, size_t cchOut, const char *pszExt);

/* The save dialog of a picture, on its own record: PNG images first, then text files (the
 * picture's figures as text) and all files, default extension "png", asking before a file
 * is overwritten.  pszFile and pszTitle as for ChooseTextFile; *pnFilterIndex receives the
 * filter chosen (1 PNG, 2 text, 3 all files).  Returns nonzero when the user chose a file. */
BOOL ChoosePictureFile(HWND hwndOwner, char *pszFile, char *pszTitle, DWORD *pnFilterIndex);

#endif
