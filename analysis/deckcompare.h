/* deckcompare.h - the deck the Deck Comparison view compares the current deck with: the
 * card lines of its deck file and its title, handed over by whoever read the file (Tools >
 * Compare with Deck..., the --compare option).  The view itself is a row of the table of
 * views (viewtable.h); its figures, rows and report are in deckstats.h. */
#ifndef QV_ANALYSIS_DECKCOMPARE_H
#define QV_ANALYSIS_DECKCOMPARE_H

#include <string>
#include <vector>

/* One card line of a deck file as it names its card: the deck name, side and set letters
 * (the earlier release's side letters already lowered), and fields 4 and 6. */
struct DeckFileCardLine {
    std::string name;
    char chSide, chSet;
    int nDeck, nOwn;
};

/* The card lines of a deck file, in file order, with the combine setting its quantities
 * were written with: 1 or 0 as its header says, or what the program had when the file was
 * read when the header says nothing (as opening the file would keep it). */
struct DeckFileCards {
    std::vector<DeckFileCardLine> lines;
    int fCombined;
};

/* The deck to compare with from now on (replacing one given before): its title as the
 * view names it (Windows-1252) and its card lines.  The lines are matched to the cards of
 * the card table whenever the table was loaded anew, so the comparison outlives File > New. */
void SetComparedDeck(const std::string &title, DeckFileCards cards);
/* No deck to compare with any longer. */
void ForgetComparedDeck(void);
/* 1 while a deck to compare with is held. */
int HasComparedDeck(void);

#endif /* QV_ANALYSIS_DECKCOMPARE_H */
