/* testdraw.h - the test draw: eight cards dealt at random, without replacement, from the
 * deck as the visible list holds it, listed in the Deck Information window under the title
 * "Test Draw"; and the random generator it deals with. */
#ifndef QV_ANALYSIS_TESTDRAW_H
#define QV_ANALYSIS_TESTDRAW_H

#include <cstdint>

#include "win32.h"

/* Cards in a test hand. */
#define TEST_DRAW_CARDS 8

/* Deals a hand into the list of the Deck Information dialog hDlg and titles it "Test
 * Draw"; a deck of fewer than eight cards gets six rows saying so instead (title and
 * caption strip unchanged).  Each copy of a card is a card of the deck, laid out in list
 * order; the hand is listed in list order, plain names without a card reference.  Does
 * nothing for a NULL window. */
void TestDraw(HWND hDlg);

/* The visible list index whose run of deck positions holds position (a slot with quantity
 * Q > 0 covers Q positions, in list order); 0 when none does. */
int DrawPositionToSlot(int64_t position);

/* The generator: the state starts at 1 with the program and is never set again, so the
 * same sequence of draws on the same decks deals the same hands in every run.  Each number
 * advances the state s to s * 214013 + 2531011 (mod 2^32) and is (s >> 16) & 0x7FFF. */
int NextDrawNumber(void);
/* Puts the generator in state s (tests start from a known state with it). */
void SetDrawGeneratorState(uint32_t s);

#endif /* QV_ANALYSIS_TESTDRAW_H */
