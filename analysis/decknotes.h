/* decknotes.h - the deck notes of the Deck Information dialog as a deck file holds them and
 * as the control holds them, and the hooks through which the dialog tells the deck's
 * history of an edit. */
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

/* The notes control's text exactly as the control holds it (CR LF line breaks), and such a
 * text put back; "" and nothing without the Deck Information dialog. */
std::string GetDeckNotesText(void);
void SetDeckNotesText(const std::string &text);

/* What the Deck Information dialog tells the deck's history, which lies above this folder,
 * about the notes: the user changed them, and they lost the focus.  The history sets the
 * hooks as the program starts; a hook not set does nothing. */
struct DeckNotesHooks {
    void (*edited)(void);
    void (*focusLost)(void);
};
extern DeckNotesHooks g_deckNotesHooks;

#endif /* QV_ANALYSIS_DECKNOTES_H */
