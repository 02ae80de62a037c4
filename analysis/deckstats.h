/* deckstats.h - inside the Deck Information window: the tally of the cards that carry a
 * deck quantity, the counting routines over that tally, the row buffer a statistics view is
 * built in, and the view builders.  Only the analysis subsystem (and its tests and
 * benchmark) include this; other subsystems use deckinfo.h. */
#ifndef QV_ANALYSIS_DECKSTATS_H
#define QV_ANALYSIS_DECKSTATS_H

#include "analysis/deckinfo.h"
#include "resource.h"

/* Statistics view commands (g_idStatsView) and range styles (g_idRange), by the names
 * the statistics code uses for them. */
#define VIEW_DECK_DETAIL IDM_STATS_DECKDETAIL
#define VIEW_DECK_SUMMARY IDM_STATS_DECKSUMMARY
#define VIEW_SET_STATS IDM_STATS_SETSSUMMARY
#define VIEW_PROBABILITIES IDM_STATS_PROBABILITIES
#define VIEW_CHARACTERS IDM_STATS_CHARACTERS
#define VIEW_LOCATIONS IDM_STATS_LOCATIONS
#define VIEW_SHIPS IDM_STATS_SHIPS
#define VIEW_INTERRUPTS IDM_STATS_INTERRUPTS
#define VIEW_WEAPONS IDM_STATS_WEAPONS
#define VIEW_DESTINY IDM_STATS_DESTINY
#define VIEW_FIND_RESULTS IDM_STATS_FINDRESULTS
#define VIEW_DECK_NOTES IDM_TOOLS_DECKNOTES
#define RANGE_LOW_AVG_HIGH IDM_RANGE_LOWMEDHIGH
#define RANGE_LOW_HIGH IDM_RANGE_LOWHIGH
#define RANGE_AVERAGE IDM_RANGE_MED

/* The eleven tabs between a card name and its table index in a row that names a card. */
#define CARD_REF_TABS "\t\t\t\t\t\t\t\t\t\t\t"
#define CARD_REF_TAB_COUNT 11

/* Longest row text the window reads back when a row is picked. */
#define STATS_ROW_MAX 4095

/* A total of quantities, summed in 64 bits and held within the int range when handed on:
 * quantities read from a file are stored as read, and no total of them may wrap round to
 * a negative number. */
inline int ClampTotal(long long total)
{
    return total > 2147483647LL ? 2147483647 : total < -2147483647LL - 1 ? (int)(-2147483647LL - 1) : (int)total;
}

/* ---- the tally ------------------------------------------------------------------------ */
/* One visible slot whose deck quantity is not 0, in list order, with a copy of its card's
 * code line (the passes over the tally then read one small array and nothing else). */
struct TallyEntry {
    char szCode[CODE_LEN + 1];
    int nQty;
    int iCard;
};
extern TallyEntry *g_pTally;
extern int g_nTally;

/* Fills g_pTally from the visible list (every slot with nDeckQty != 0, in list order) and
 * copies the deck cards (nDeckQty >= 1 and fVisible set) to the start of g_pWorkSlots.
 * Returns the deck total T; *pnDeckCards receives the number of deck cards (may be NULL). */
int BuildDeckTally(int *pnDeckCards);

/* The counting routines of deckinfo.h, over the tally instead of the visible list; they
 * give the same results because slots with quantity 0 add nothing to any of them. */
int TallyCountChar(char ch, int pos);
int TallyCountPair(char ch1, int pos1, char ch2, int pos2);
int TallySumValues(char type, char sub, int pos);
void TallyFormatRange(char type, char sub, int pos, char *out);

/* ---- the row buffer ------------------------------------------------------------------- */
/* Empties the row buffer (keeps its memory for the next view). */
void ResetStatsRows(void);
/* Appends one row (copied).  A row that does not fit in memory is dropped. */
void AddStatsRow(const char *psz);
/* Appends a printf-formatted row. */
#if defined(__GNUC__)
void AddStatsRowF(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
#else
void AddStatsRowF(const char *fmt, ...);
#endif
/* Appends prefix + name + the eleven reference tabs + iCard in decimal. */
void AddCardRefRow(const char *prefix, const char *name, int iCard);
/* From now on the rows go on to list box hList (LB_ADDSTRING) in batches as they are made,
 * the buffer emptied each time; NULL keeps them in the buffer again.  Rows still held go
 * on to the old list first. */
void StatsRowsTo(HWND hList);
/* Hands the rows held to the list of StatsRowsTo (nothing without one). */
void FlushStatsRows(void);
/* Rows held in the buffer. */
int StatsRowCount(void);
/* Row i (0 <= i < StatsRowCount()); valid until the buffer is next changed. */
const char *StatsRow(int i);

/* ---- the views ------------------------------------------------------------------------ */
/* Window title of a statistics view; "Deck Information" for a number that names none. */
const char *StatsViewTitle(int idView);

/* Adds the rows of view idView for a deck of total T to the row buffer, reading the tally
 * and deck list that BuildDeckTally left (nDeckCards deck cards).  Views without rows add
 * nothing. */
void BuildStatsView(int idView, int T, int nDeckCards);

/* The deck-level views (deckviews.cpp) and the per-type views (typestats.cpp). */
void BuildDeckDetail(int nDeckCards);
void BuildDeckSummary(int T);
void BuildDeckDestiny(int T);
void BuildSetStatistics(void);
void BuildCardProbabilities(int T);
void BuildCharacterStats(void);
void BuildLocationStats(void);
void BuildShipStats(void);
void BuildInterruptStats(void);
void BuildWeaponStats(void);

/* Set Statistics in a list box (setstats.cpp).  SetStatisticsShownIn: the rows just built
 * are all in hList, and the view keeps them up to date there.  UpdateSetStatistics: when
 * hList still shows them and only quantities changed since, changes just the rows those
 * touch, leaving the list as a new build would (1); otherwise 0, and the rows must be
 * built anew.  ForgetSetStatistics: another view's rows go into the list. */
void SetStatisticsShownIn(HWND hList);
int UpdateSetStatistics(HWND hList);
void ForgetSetStatistics(void);

/* True when text is exactly name + the eleven reference tabs + iCard in decimal, that is
 * the reference part of a row naming card iCard. */
bool IsCardRefText(const char *text, const char *name, int iCard);

/* The list index a picked row selects in view idView, or -1 when the row names no card. */
int FindPickedCard(const char *row, int idView);

#endif /* QV_ANALYSIS_DECKSTATS_H */
