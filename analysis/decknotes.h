/* decknotes.h - the deck notes of the Deck Information dialog as a deck file holds them. */
#ifndef QV_ANALYSIS_DECKNOTES_H
#define QV_ANALYSIS_DECKNOTES_H

#include <cstddef>
#include <string>

/* The deck notes as a deck file stores them: the notes control's text whole, every CR
 * removed.  Empty when there is no Deck Information dialog. */
std::string GetDeckNotesForFile(void);
/* Puts notes read from a file into the notes control, each LF made CR LF for the control
 * (a CR LF pair stays one line break). */
void SetDeckNotesFromFile(const char *pszNotes, size_t cchNotes);

#endif /* QV_ANALYSIS_DECKNOTES_H */
