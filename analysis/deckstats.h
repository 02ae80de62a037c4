/* deckstats.h - inside the Deck Information window: the tally of the cards that carry a
 * deck quantity, the counting routines over that tally, the row buffer a statistics view is
 * built in, and the view builders.  Only the analysis subsystem (and its tests and
 * benchmark) include this; other subsystems use deckinfo.h. */
#ifndef QV_ANALYSIS_DECKSTATS_H
#define QV_ANALYSIS_DECKSTATS_H

#include <string>
#include <vector>

#include "analysis/deckinfo.h"
#include "analysis/viewtable.h"
#include "carddb/setlist.h"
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
#define VIEW_CHARTS IDM_STATS_CHARTS
#define VIEW_FIND_RESULTS IDM_STATS_FINDRESULTS
#define VIEW_DECK_NOTES IDM_TOOLS_DECKNOTES
#define VIEW_COMPARISON IDM_STATS_COMPARISON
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

/* The counting routines over the tally (slots with quantity 0 add nothing to any count,
 * sum or range, so the tally gives what the whole visible list would).
 * TallyCountChar: the sum of the quantities of the cards holding ch at pos (as
 * CountCodeChar over the visible list).  TallyCountPair: of those holding ch1 at pos1 and
 * ch2 at pos2 (exact comparisons; '*' is an ordinary character here).
 * The other two take the cards matching type and sub: the type letter (position 1) is type
 * or type is '*', and the subtype (position 2) is sub, or sub is '*', or sub is 'z' and the
 * subtype is 'I' or 'R'.  TallySumValues: the sum of quantity x the value of the character
 * at pos ('Y' is 1, '0'..'>' are 0..14, else 0).  TallyFormatRange: the range text of the
 * digit at pos (non-digits count as 0) into out (STATS_TEXT_MAX bytes) in the range style
 * g_idRange, "low/avg/high", "low > high" or "avg", the average weighted by the quantities;
 * a single value when low equals high ("0" when nothing matches). */
int TallyCountChar(char ch, int pos);
int TallyCountPair(char ch1, int pos1, char ch2, int pos2);
/* The same for several characters in one pass (the two above are these for one):
 * TallyCountChars gives out[a], TallyCountChar of chars[a] at pos; TallyCountPairs gives
 * out[a * strlen(chars2) + b], TallyCountPair of chars1[a] at pos1 and chars2[b] at pos2.
 * At most TALLY_PAIRS_MAX characters or pairs. */
#define TALLY_PAIRS_MAX 64
void TallyCountChars(const char *chars, int pos, int *out);
void TallyCountPairs(const char *chars1, int pos1, const char *chars2, int pos2, int *out);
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

/* ---- the figures of the views ----------------------------------------------------------
 * What a view shows, counted once from the tally; the views (for the list) and the
 * statistics reports (as fixed-width text) each lay the same figures out in their own way. */

/* A count of cards and the range of their destinies. */
struct CountRange {
    long n;
    char szRange[STATS_TEXT_MAX];
};

/* Deck Summary: light and dark counts, the destiny range of the deck, and per card type (in
 * the order of kSummaryTypes: L C R S V I E W D N J) its count, destiny range and chances. */
#define SUMMARY_TYPE_COUNT 11
extern const char kSummaryTypes[SUMMARY_TYPE_COUNT + 1];
/* The names of those types in the reports and the charts ("location" ... "jedi test"). */
extern const char *const kSummaryTypeNames[SUMMARY_TYPE_COUNT];
struct SummaryRow {
    long n;
    char szRange[STATS_TEXT_MAX], szDraw[STATS_TEXT_MAX], szHand[STATS_TEXT_MAX];
};
struct DeckSummary {
    int nLight, nDark;
    char szRange[STATS_TEXT_MAX];
    SummaryRow rows[SUMMARY_TYPE_COUNT];
};
void GetDeckSummary(int T, DeckSummary *p);

/* Deck Destiny: the destiny range and, for destinies 0 to 7, count and chances. */
struct DeckDestiny {
    char szRange[STATS_TEXT_MAX];
    SummaryRow rows[8];   /* szRange unused */
};
void GetDeckDestiny(int T, DeckDestiny *p);

/* Set Statistics: the visible cards grouped by set, per row of the set table the deck
 * quantity of its cards and the number of its cards not in the deck, and the two value
 * sums.  The arrays are what the Set Statistics view read of the visible list (one pass
 * for the view and its report alike); they stay valid until the visible list, a quantity
 * or the view changes. */
struct SetGroup {
    long nCards;       /* sum of the deck quantities of the set's visible cards */
    int nNeed;         /* its visible cards with quantity 0 */
    int nVisible;      /* its visible cards */
    int iFirst;        /* where its cards begin in piCard and pnQty */
};
struct SetStats {
    SetGroup sets[SET_LIST_ROWS];
    float flEstimated, flNeeded;
    const int *piCard;        /* the visible slots' cards grouped by set, each group in list
                                 order */
    const int *pnQty;         /* their deck quantities, in the same order */
};
/* Returns 0 (and counts nothing) when memory is short. */
int GetSetStats(SetStats *p);

/* Character Statistics and Ship/Vehicle Statistics: three columns of a count, ranges and
 * sums.  Characters: imp/reb, alien, droid; ranges of destiny, power, ability, deploy,
 * forfeit; sums of pilot and warrior.  Ships: capital, fighter, vehicle; ranges of destiny,
 * power, armor, speed, deploy, forfeit; the sum of pilot. */
#define COLUMN_RANGES_MAX 6
#define COLUMN_SUMS_MAX 2
struct ColumnStats {
    long number[3];
    char szRange[COLUMN_RANGES_MAX][3][STATS_TEXT_MAX];
    long sum[COLUMN_SUMS_MAX][3];
};
void GetCharacterStats(ColumnStats *p);
void GetShipStats(ColumnStats *p);

/* Location Statistics: systems, sites, sectors (count, dark and light force icons), the
 * parsec range, interior and exterior sites, the force generation of all locations. */
struct LocationStats {
    long count[3], dsForce[3], lsForce[3];
    char szParsec[STATS_TEXT_MAX];
    long nInterior, nExterior, nDarkForce, nLightForce;
};
void GetLocationStats(LocationStats *p);

/* Interrupt/Effect Statistics: used, lost, used/lost, starting interrupts; normal, utinni,
 * immediate, mobile effects. */
struct InterruptStats {
    CountRange interrupts[4], effects[4];
};
void GetInterruptStats(InterruptStats *p);

/* Weapon/Device Statistics: character, starship, automated, artillery weapons; devices. */
struct WeaponStats {
    CountRange weapons[4], devices;
};
void GetWeaponStats(WeaponStats *p);

/* Deck Charts: per side (0 light, 1 dark; code line position 12 "l" or "d") the cards of
 * each destiny 0 to 7 and of every other destiny together, and the cards of each card type
 * (kSummaryTypes order); per card type the chance, per mille as DrawChancePerMille gives it
 * (Card Probabilities' figures: one card is its draw chance, eight its hand chance), of at
 * least one of its cards among the first n cards drawn, n = 1 ... CHART_DRAWS, NO_CHANCE
 * where the deck holds fewer cards.  The counts are those of Deck Destiny and Deck Summary,
 * each split by side. */
#define CHART_DESTINIES 9            /* 0 ... 7, then "other" */
#define CHART_DESTINY_OTHER 8
#define CHART_DRAWS 16
struct DeckCharts {
    int T;                                   /* the deck total */
    long destiny[2][CHART_DESTINIES];
    long types[2][SUMMARY_TYPE_COUNT];
    long typeTotal[SUMMARY_TYPE_COUNT];      /* both sides: Deck Summary's count */
    int odds[SUMMARY_TYPE_COUNT][CHART_DRAWS];   /* odds[k][n - 1] */
};
void GetDeckCharts(int T, DeckCharts *p);
/* The card types (indices into kSummaryTypes) in the type order g_szTypeOrder, each once:
 * the letters of the order first, then the types it leaves out, in kSummaryTypes order.
 * Fills order[SUMMARY_TYPE_COUNT]. */
void ChartTypeOrder(int order[SUMMARY_TYPE_COUNT]);
/* Deck Comparison (deckcompare.cpp): the current deck, every slot with a deck quantity
 * whether shown or hidden, against the deck to compare with (deckcompare.h), card by card
 * as the list holds them (while combining is on, the reprints' quantities on their kept
 * printing); a quantity below 1 counts as none.  Each group in list order. */
struct ComparedCard {
    int iCard;
    int nThis, nOther;
};
struct DeckComparison {
    int fHasOther;                      /* 0: no deck to compare with; nothing below is set */
    std::string thisTitle, otherTitle;  /* Windows-1252; "(untitled)" for a deck without file */
    int nThis, nOther;                  /* the two decks' totals */
    std::vector<ComparedCard> onlyThis, onlyOther, changed;
};
void GetDeckComparison(DeckComparison *p);

/* ---- the views ------------------------------------------------------------------------
 * The routines of the views' rows and reports that the table of views (viewtable.cpp)
 * names: the deck-level views (deckviews.cpp), Set Statistics (setstats.cpp) and the
 * per-type views (typestats.cpp); their reports (statsreport_views.cpp); Deck Comparison,
 * rows and report (deckcompare.cpp). */
void BuildDeckDetail(const StatsDeck *deck);
void BuildDeckSummary(const StatsDeck *deck);
void BuildDeckDestiny(const StatsDeck *deck);
void BuildSetStatistics(const StatsDeck *deck);
void BuildCardProbabilities(const StatsDeck *deck);
void BuildCharacterStats(const StatsDeck *deck);
void BuildLocationStats(const StatsDeck *deck);
void BuildShipStats(const StatsDeck *deck);
void BuildInterruptStats(const StatsDeck *deck);
void BuildWeaponStats(const StatsDeck *deck);
void BuildDeckComparison(const StatsDeck *deck);
void ReportDeckDetail(const StatsDeck *deck);
void ReportDeckSummary(const StatsDeck *deck);
void ReportDeckDestiny(const StatsDeck *deck);
void ReportSetStatistics(const StatsDeck *deck);
void ReportCardProbabilities(const StatsDeck *deck);
void ReportCharacterStats(const StatsDeck *deck);
void ReportLocationStats(const StatsDeck *deck);
void ReportShipStats(const StatsDeck *deck);
void ReportInterruptStats(const StatsDeck *deck);
void ReportWeaponStats(const StatsDeck *deck);
/* Deck Charts (deckcharts.cpp, chartpaint.cpp): the figures counted for the picture, the
 * picture painted from them, the report of the same figures as three tables. */
void CountDeckCharts(const StatsDeck *deck);
const DeckCharts *ShownDeckCharts(void);
void PaintDeckCharts(HDC hdc, const RECT *rc);
void ReportDeckCharts(const StatsDeck *deck);
void ReportDeckComparison(const StatsDeck *deck);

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
