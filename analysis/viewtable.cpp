/* viewtable.cpp - the table of the Deck Information window's views (see viewtable.h) and
 * the look-ups every user of a view goes through: its row, its title, its rows. */
#include "analysis/viewtable.h"

#include "analysis/deckstats.h"
#include "carddb/cardtable.h"

/* The rows naming a card that a view of a row per card makes. */
static int CardRowsOfDeck(const StatsDeck *deck) { return deck->nDeckCards; }
static int CardRowsOfTally(const StatsDeck *) { return g_nTally; }
static int CardRowsOfVisibleList(const StatsDeck *) { return g_nVisible; }

static const KeptViewRows kSetStatisticsRows = {
    UpdateSetStatistics, SetStatisticsShownIn, ForgetSetStatistics,
};

static const DeckInfoPicture kDeckChartsPicture = {CountDeckCharts, PaintDeckCharts, 20, 15};

const DeckInfoView g_aDeckInfoViews[] = {
    /* id, kind, title, --report name,
       rows, report, rows naming a card, tabs before the card, rows kept in the list,
       passing, picture */
    {VIEW_DECK_DETAIL, VIEW_KIND_ROWS, "Deck Detail", "detail",
     BuildDeckDetail, ReportDeckDetail, CardRowsOfDeck, 1, nullptr, 0, nullptr},
    {VIEW_DECK_SUMMARY, VIEW_KIND_ROWS, "Deck Summary", "summary",
     BuildDeckSummary, ReportDeckSummary, nullptr, 0, nullptr, 0, nullptr},
    {VIEW_DESTINY, VIEW_KIND_ROWS, "Deck Destiny", "destiny",
     BuildDeckDestiny, ReportDeckDestiny, nullptr, 0, nullptr, 0, nullptr},
    {VIEW_SET_STATS, VIEW_KIND_ROWS, "Set Statistics", "sets",
     BuildSetStatistics, ReportSetStatistics, CardRowsOfVisibleList, 0, &kSetStatisticsRows, 0, nullptr},
    {VIEW_PROBABILITIES, VIEW_KIND_ROWS, "Card Probabilities", "probabilities",
     BuildCardProbabilities, ReportCardProbabilities, CardRowsOfTally, 3, nullptr, 0, nullptr},
    {VIEW_LOCATIONS, VIEW_KIND_ROWS, "Location Statistics", "locations",
     BuildLocationStats, ReportLocationStats, nullptr, 0, nullptr, 0, nullptr},
    {VIEW_CHARACTERS, VIEW_KIND_ROWS, "Character Statistics", "characters",
     BuildCharacterStats, ReportCharacterStats, nullptr, 0, nullptr, 0, nullptr},
    {VIEW_SHIPS, VIEW_KIND_ROWS, "Ship/Vehicle Statistics", "ships",
     BuildShipStats, ReportShipStats, nullptr, 0, nullptr, 0, nullptr},
    {VIEW_INTERRUPTS, VIEW_KIND_ROWS, "Interrupt/Effect Statistics", "interrupts",
     BuildInterruptStats, ReportInterruptStats, nullptr, 0, nullptr, 0, nullptr},
    {VIEW_WEAPONS, VIEW_KIND_ROWS, "Weapon/Device Statistics", "weapons",
     BuildWeaponStats, ReportWeaponStats, nullptr, 0, nullptr, 0, nullptr},
    {VIEW_CHARTS, VIEW_KIND_PICTURE, "Deck Charts", "charts",
     nullptr, ReportDeckCharts, nullptr, 0, nullptr, 0, &kDeckChartsPicture},
    {VIEW_COMPARISON, VIEW_KIND_ROWS, "Deck Comparison", nullptr,
     BuildDeckComparison, ReportDeckComparison, CardRowsOfVisibleList, 3, nullptr, 1, nullptr},
    {VIEW_FIND_RESULTS, VIEW_KIND_SEARCH, nullptr, nullptr,
     nullptr, nullptr, nullptr, 0, nullptr, 1, nullptr},
    {VIEW_DECK_NOTES, VIEW_KIND_NOTES, "Deck Notes", nullptr,
     nullptr, nullptr, nullptr, 0, nullptr, 1, nullptr},
};
const int g_nDeckInfoViews = (int)(sizeof g_aDeckInfoViews / sizeof g_aDeckInfoViews[0]);

const DeckInfoView *FindDeckInfoView(int id)
{
    for (const DeckInfoView &view : g_aDeckInfoViews)
        if (view.id == id)
            return &view;
    return nullptr;
}

const char *StatsViewTitle(int idView)
{
    const DeckInfoView *view = FindDeckInfoView(idView);
    return view && view->pszTitle ? view->pszTitle : DECK_INFO_TITLE;
}

void BuildStatsView(int idView, int T, int nDeckCards)
{
    const DeckInfoView *view = FindDeckInfoView(idView);
    const StatsDeck deck = {T, nDeckCards};
    if (view && view->pfnRows)
        view->pfnRows(&deck);
}
