/* vislist_fixture.h - a small card table built in memory for the visible-list tests, and the
 * list state (slots, visible count, ranks) that the tests compare. */
#ifndef QV_TESTS_VISLIST_FIXTURE_H
#define QV_TESTS_VISLIST_FIXTURE_H

#include <string>
#include <vector>

#include "carddb/cardtable.h"

struct FixtureCard {
    std::string code;   /* 17-character code line */
    std::string name;   /* card name as shown in the list */
    float flValue = 0;
};

/* Code line "0C0000000C1pl00N0" (a light side Premiere common character) with the given
 * positions changed, written "pos=char pos=char ...", e.g. "11=U 16=p". */
std::string FixtureCode(const char *edits);

/* Loads the cards as the loader would: table entries in order, ranks in table order, every
 * slot {i, 0, 0, 0, 1}, all visible; capacity nMaxCards (at least the card count).  Also
 * gives the program's options their defaults and the set table the built-in set order. */
void LoadFixtureCards(const std::vector<FixtureCard> &cards, int nMaxCards = 0);

/* Fills the set table with the built-in set order (24 rows, row 24 empty). */
void SetBuiltinSetList(void);

/* Everything the visible-list operations change. */
struct ListState {
    std::vector<CardSlot> slots;  /* the first g_nCards slots */
    std::vector<int> ranks;       /* nRank of every loaded card */
    int nVisible = 0;
};
ListState CaptureListState(void);
void RestoreListState(const ListState &st);
bool SameListState(const ListState &a, const ListState &b, std::string *pWhy);

/* Names of the cards in the visible list, in list order. */
std::vector<std::string> VisibleNames(void);
/* The slot holding the card named name (first in table order), or nullptr. */
CardSlot *SlotOfName(const char *name, int nth = 0);
/* List index of the first of the g_nCards slots that holds card iCard; 0 when none does. */
int SlotOfCard(int iCard);

#endif /* QV_TESTS_VISLIST_FIXTURE_H */
