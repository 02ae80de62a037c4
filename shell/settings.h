/* settings.h - the settings file (g_szIniFile): reading the options at the main window's
 * creation and writing them at the close request. */
#ifndef QV_SHELL_SETTINGS_H
#define QV_SHELL_SETTINGS_H

#include "win32.h"

/* *pFlag = 1 when the key holds a non-zero number, 0 when it holds 0; a missing key or file
 * keeps the current value (taken as 0 or 1).  Returns the new value. */
int ReadIniFlag(const char *section, const char *key, int *pFlag);

/* Sets the check mark of menu item id when flag is non-zero, removes it otherwise. */
void CheckMenuFlag(HMENU hMenu, int id, int flag);

/* Reads every option (not the window positions or the type order) over the current values,
 * which serve as defaults, and sets the matching check marks of hMenu. */
void LoadSettings(HMENU hMenu);

/* Writes every option (not the window positions or the type order), then the settings
 * file to the disk once, with everything else written to it before.  When the file cannot
 * be written it keeps what it held and the user is told. */
void SaveSettings(void);
/* Writes the settings file to the disk with what was written to it since the last flush
 * (the profile functions hold writes until then); a failure is reported.  Returns 1 when
 * written. */
int FlushSettingsFile(void);
/* At exit: the window positions and every option (with Save Settings on Exit off, only
 * that choice), over what the file holds on the disk then, so keys another copy of the
 * program saved meanwhile and this one never changed are kept.  A failure offers Retry,
 * Save Elsewhere and Quit Without Saving.  Returns 1 when written, 0 when the user quit
 * without saving, -1 when the user cancelled the exit. */
int SaveSettingsAtExit(void);
/* At the session's end: what SaveSettingsAtExit writes, once; a failure is told on the
 * standard error (savefailure.h).  Returns 1 when written. */
int SaveSettingsAtSessionEnd(void);

#endif /* QV_SHELL_SETTINGS_H */
