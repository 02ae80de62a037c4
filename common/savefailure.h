/* savefailure.h - what the user is told when a save does not simply succeed: a file saved
 * whole but not yet confirmed on the disk, a file that could not be written at exit, with
 * the choice of trying again, saving it elsewhere or quitting without saving, and one that
 * could not be written as the session ends. */
#ifndef QV_COMMON_SAVEFAILURE_H
#define QV_COMMON_SAVEFAILURE_H

#include <cstddef>
#include "win32.h"

/* The answers of AskAfterFailedExitSave. */
enum ExitSaveChoice { EXITSAVE_RETRY, EXITSAVE_ELSEWHERE, EXITSAVE_QUIT, EXITSAVE_CANCEL };

/* Shows format (one %s: path) and the system's reason for error, and asks what to do
 * with what could not be written: Retry, Save Elsewhere (a Save As dialog for the file's
 * name, its choice into pszElsewhere, cchElsewhere bytes; cancelling it asks again) or
 * Quit Without Saving; Cancel (also Escape and the close box) keeps the program running,
 * so nothing is dropped without the user's word. */
ExitSaveChoice AskAfterFailedExitSave(const char *format, const char *path, DWORD error,
                                      char *pszElsewhere, size_t cchElsewhere);

/* Saves at exit until the save succeeds or the user gives it up: save(path) returns a
 * SafeSaveFile result with the reason in the last error; a failure is put to the user
 * with format (one %s: the file) and AskAfterFailedExitSave, and save is called again
 * with the same path (Retry) or the chosen one (Save Elsewhere).  A file saved but not
 * yet confirmed on the disk is told as such.  Returns 1 when saved, 0 when the user quit
 * without saving, -1 when the user cancelled the exit. */
int SaveAtExit(const char *format, const char *path, int (*save)(const char *path));

/* At the session's end, when nobody is there to answer a question and the program ends
 * as soon as it has saved: a file that could not be written is told on the standard
 * error (the session's log), format (one %s: path) with the system's reason for error. */
void ReportAtSessionEnd(const char *format, const char *path, DWORD error);
/* Saves once at the session's end: save(path) as for SaveAtExit; a failure is told by
 * ReportAtSessionEnd.  Returns 1 when saved. */
int SaveAtSessionEnd(const char *format, const char *path, int (*save)(const char *path));

#endif /* QV_COMMON_SAVEFAILURE_H */
