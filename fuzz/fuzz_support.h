/* fuzz_support.h - what every fuzz target of the card database shares: a private data
 * folder for the program's files, set up once per process. */
#ifndef QV_FUZZ_SUPPORT_H
#define QV_FUZZ_SUPPORT_H

#include <cstddef>
#include <cstdint>
#include <string>

/* The fuzz process's data folder (g_szAppDir and g_szIniFile point into it, and the state
 * folder lies inside it); removed when the process ends. */
const std::string &FuzzFolder(void);
/* Writes bytes to a file of that folder, replacing it; returns its path. */
std::string FuzzPut(const std::string &name, const uint8_t *data, size_t size);
/* Gives a file of the folder a last-write time this many seconds in the past. */
void FuzzAge(const std::string &name, int seconds);
/* Removes a file of the folder if it is there. */
void FuzzRemove(const std::string &name);
/* Writes an up-to-date card data file of four cards (a marked card and its white-border
 * reprint, a dark interrupt, a light site) and an old empty spoiler file, so a load finds
 * them without a rebuild. */
void FuzzPutSmallCardData(void);
/* Aborts (so the fuzzer reports it) when a loaded card breaks the card table's rules (a
 * code line of CODE_LEN characters among them). */
void FuzzCheckCards(void);

#endif
