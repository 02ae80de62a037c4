/* viewtable.h - the table of the Deck Information window's views: for each its menu
 * command, what it shows below the caption strip, its title, its name on the command line,
 * and the routines that build its rows and its report.  Whatever treats the views alike (the
 * refresh, a picked row, the report, the Statistics menu's check marks, the settings file,
 * --report) reads the table, so a new view is one row of it plus the view's own routines. */
#ifndef QV_ANALYSIS_VIEWTABLE_H
#define QV_ANALYSIS_VIEWTABLE_H

#include "win32.h"

/* The window's title when the view gives none, and the first line of the report of a view
 * that has no report of its own. */
#define DECK_INFO_TITLE "Deck Information"

/* The deck a statistics view is counted over, as BuildDeckTally (deckstats.h) left it: the
 * deck total T and the number of deck cards at the start of g_pWorkSlots. */
struct StatsDeck {
    int T;
    int nDeckCards;
};

/* What a view shows below the caption strip, and so what a refresh does for it. */
enum DeckInfoViewKind {
    VIEW_KIND_ROWS,     /* rows counted anew at every refresh into the list, titled "Cards: T" */
    VIEW_KIND_SEARCH,   /* the rows the last search wrote into the list (Find Results): a
                           refresh leaves the window as the search left it */
    VIEW_KIND_NOTES,    /* the deck notes in place of the list (Deck Notes) */
    VIEW_KIND_PICTURE,  /* a picture painted in place of the list, its figures counted anew
                           at every refresh, titled "Cards: T" (Deck Charts) */
};

/* A view that paints a picture in place of the list (VIEW_KIND_PICTURE): in the Deck
 * Information window's picture control, in a PNG file and on a printed page. */
struct DeckInfoPicture {
    /* Counts the figures the picture shows, for the deck the refresh counted. */
    void (*pfnCount)(const StatsDeck *deck);
    /* Paints the picture of the figures counted last into rc of hdc, in the font selected
       into hdc; every pixel of rc is painted and nothing outside it. */
    void (*pfnPaint)(HDC hdc, const RECT *rc);
    /* The smallest picture it lays out whole, in lines of its font each way: a window
       smaller than that shows the picture drawn at that size and made smaller. */
    int nMinLinesWide, nMinLinesHigh;
};

/* A view that keeps its rows up to date in the list itself instead of building them anew
 * at every refresh (Set Statistics, which may list every visible card). */
struct KeptViewRows {
    int (*pfnUpdate)(HWND hList);    /* makes the rows in hList current and returns 1, or 0:
                                        they must be built anew */
    void (*pfnShownIn)(HWND hList);  /* the rows just built are all in hList */
    void (*pfnForget)(void);         /* the list no longer holds them */
};

struct DeckInfoView {
    int id;                    /* its menu command; g_idStatsView while the window shows it */
    DeckInfoViewKind kind;
    const char *pszTitle;      /* the window's title and the report's first line; NULL when
                                  the view's own command titles the window (the search) */
    const char *pszReportName; /* its name after --report; NULL: none */
    /* Its rows (VIEW_KIND_ROWS) into the row buffer; NULL: none. */
    void (*pfnRows)(const StatsDeck *deck);
    /* The lines of its report (after the title and "Cards: T") into the row buffer, each
       row whole lines with their LFs; NULL: the view has no report of its own. */
    void (*pfnReport)(const StatsDeck *deck);
    /* How many rows naming a card pfnRows makes, for the hourglass; NULL: a handful. */
    int (*pfnCardRows)(const StatsDeck *deck);
    int nPickTabs;             /* the tabs before the card's name in a row naming a card */
    const KeptViewRows *pKept; /* NULL unless the view keeps its rows in the list */
    int fPassing;              /* 1: shows what this run alone holds (a search, the notes
                                  being typed, a deck chosen to compare with), so the
                                  settings file does not keep it as the view to start with */
    const DeckInfoPicture *pPicture;   /* VIEW_KIND_PICTURE: its picture; else NULL */
};

/* The views in the order of the Statistics menu, then Find Results and Deck Notes. */
extern const DeckInfoView g_aDeckInfoViews[];
extern const int g_nDeckInfoViews;

/* The view of command id; NULL for a number that names none. */
const DeckInfoView *FindDeckInfoView(int id);

/* The window's title for view idView: DECK_INFO_TITLE for a view without one and for a
 * number that names none. */
const char *StatsViewTitle(int idView);

/* Adds the rows of view idView for a deck of total T to the row buffer, reading the tally
 * and deck list that BuildDeckTally left (nDeckCards deck cards).  Views without rows add
 * nothing. */
void BuildStatsView(int idView, int T, int nDeckCards);

#endif /* QV_ANALYSIS_VIEWTABLE_H */
