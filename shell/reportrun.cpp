/* reportrun.cpp - the report option: the names of views (from the table of views), range
 * styles and listing options the command line takes, and the windowless run that opens a
 * deck file and writes what Send Stats to (or Print Deck to) would send to the standard
 * output, or a view's picture to a PNG file. */
#include "shell/reportrun.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "analysis/picture.h"
#include "analysis/reports.h"
#include "analysis/textoutput.h"
#include "analysis/viewtable.h"
#include "resource.h"
#include "common/globals.h"
#include "decks/decklist.h"
#include "shell/startup.h"
#include "textconv.h"

/* ---- the names -------------------------------------------------------------------------- */

struct NamedId {
    const char *pszName;
    int id;
};

/* The views are named by their table (analysis/viewtable.h), in the order of the Statistics
 * menu; the listing and the deck list come after them. */
#define LISTING_NAME "listing"
#define DECKLIST_NAME "decklist"

/* The range styles, as the Ranges menu names them. */
static const NamedId kRanges[] = {
    {"low-med-high", IDM_RANGE_LOWMEDHIGH},
    {"low-high", IDM_RANGE_LOWHIGH},
    {"med", IDM_RANGE_MED},
};

/* The listing options, in the order of the Print Deck To dialog: the field of
 * ListingOptions each sets and the print option that field stands for. */
struct ListingName {
    const char *pszName;
    int ListingOptions::*pField;
    int *pOption;
};
static const ListingName kListing[] = {
    {"qty-first", nullptr, nullptr},   /* "Qty Card": fCardQty off */
    {"side", &ListingOptions::fFieldSide, &g_fFieldSide},
    {"set", &ListingOptions::fFieldSet, &g_fFieldSet},
    {"rarity", &ListingOptions::fFieldRarity, &g_fFieldRarity},
    {"type", &ListingOptions::fFieldType, &g_fFieldType},
    {"by-side", &ListingOptions::fSepSide, &g_fSepSide},
    {"by-set", &ListingOptions::fSepSet, &g_fSepSet},
    {"by-rarity", &ListingOptions::fSepRarity, &g_fSepRarity},
    {"by-type", &ListingOptions::fSepType, &g_fSepType},
    {"notes", &ListingOptions::fNotes, &g_fPrintNotes},
    {"legend", &ListingOptions::fLegend, &g_fPrintLegend},
    {"header", &ListingOptions::fHeader, &g_fPrintHeader},
    {"none", nullptr, nullptr},
};

template <size_t N>
static int FindNamed(const NamedId (&table)[N], const char *name)
{
    for (const NamedId &n : table)
        if (strcmp(n.pszName, name) == 0)
            return n.id;
    return 0;
}

int FindReportView(const char *name)
{
    for (int i = 0; i < g_nDeckInfoViews; i++) {
        const DeckInfoView &view = g_aDeckInfoViews[i];
        if (view.pszReportName && strcmp(view.pszReportName, name) == 0)
            return view.id;
    }
    if (strcmp(name, LISTING_NAME) == 0)
        return REPORT_LISTING;
    return strcmp(name, DECKLIST_NAME) == 0 ? REPORT_DECKLIST : 0;
}
int FindRangeStyle(const char *name) { return FindNamed(kRanges, name); }

int ReportViewHasPicture(int idView)
{
    const DeckInfoView *view = FindDeckInfoView(idView);
    return view && view->pPicture ? 1 : 0;
}

int ParseListingOptions(const char *text, ListingOptions *p, std::string *pBad)
{
    memset(p, 0, sizeof *p);
    p->fCardQty = 1;
    std::string list = text;
    size_t start = 0;
    for (;;) {
        size_t comma = list.find(',', start);
        std::string word = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const ListingName *found = nullptr;
        for (const ListingName &n : kListing)
            if (word == n.pszName)
                found = &n;
        if (!found) {
            *pBad = word.empty() ? "\"\" (an empty name)" : word;
            return 0;
        }
        if (found->pField)
            p->*(found->pField) = 1;
        else if (word == "qty-first")
            p->fCardQty = 0;
        if (comma == std::string::npos)
            return 1;
        start = comma + 1;
    }
}

std::string ReportOptionNames(int list)
{
    std::string out;
    auto add = [&out](const char *name) {
        if (!out.empty())
            out += ", ";
        out += name;
    };
    if (list == OPT_NAMES_VIEWS) {
        for (int i = 0; i < g_nDeckInfoViews; i++)
            if (g_aDeckInfoViews[i].pszReportName)
                add(g_aDeckInfoViews[i].pszReportName);
        add(LISTING_NAME);
        add(DECKLIST_NAME);
    } else if (list == OPT_NAMES_PICTURES) {
        for (int i = 0; i < g_nDeckInfoViews; i++)
            if (g_aDeckInfoViews[i].pszReportName && g_aDeckInfoViews[i].pPicture)
                add(g_aDeckInfoViews[i].pszReportName);
    } else if (list == OPT_NAMES_RANGES)
        for (const NamedId &n : kRanges)
            add(n.pszName);
    else
        for (const ListingName &n : kListing)
            add(n.pszName);
    return out;
}

/* ---- the run ---------------------------------------------------------------------------- */

/* Sets the print options of the listing for this run (the settings file is not written). */
static void UseListingOptions(const ListingOptions *p)
{
    g_fPrintCardQty = p->fCardQty;
    for (const ListingName &n : kListing)
        if (n.pField)
            *n.pOption = p->*(n.pField);
}

/* --png: the picture of the view saved as a PNG file.  Returns the exit status; a failure
 * is told on the standard error, as a message box is without a display. */
static int WritePicture(HWND hwndMain, const CommandLine *pcl)
{
    std::string png;
    if (!PicturePng(pcl->idReportView, &png)) {
        fprintf(stderr, "quorvalin: there is not enough memory to draw the picture for %s\n", pcl->szPngFile);
        return CMDLINE_EXIT_OUTPUT;
    }
    return TellSaveResult(hwndMain, pcl->szPngFile, WriteFileBytes(pcl->szPngFile, png)) ? 0 : CMDLINE_EXIT_OUTPUT;
}

/* The started program's part of the run: the deck, the options, the report.  Returns the
 * exit status. */
static int WriteReport(HWND hwndMain, const CommandLine *pcl)
{
    if (!OpenCommandLineDeck(hwndMain, pcl->szDeckFile))
        return CMDLINE_EXIT_BAD_DECK;   /* the message box said why, on the standard error */
    if (pcl->idReportRange)
        g_idRange = pcl->idReportRange;
    if (pcl->szPngFile[0])
        return WritePicture(hwndMain, pcl);
    std::string bytes;
    if (pcl->szCompareFile[0] && !OpenCommandLineComparedDeck(hwndMain, pcl->szCompareFile))
        return CMDLINE_EXIT_BAD_DECK;
    if (pcl->idReportView == REPORT_LISTING) {
        if (pcl->fListingGiven)
            UseListingOptions(&pcl->listing);
        bytes = DeckListingBytes();
    } else if (pcl->idReportView == REPORT_DECKLIST) {
        bytes = DeckListBytes();
    } else {
        bytes = ViewReportBytes(pcl->idReportView);
    }
    /* the report is Windows-1252 text, as the clipboard and a saved file get it; a terminal
       or a script reads the locale's encoding */
    bytes = AnsiToLocaleText(bytes);
    if (fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || fflush(stdout) != 0) {
        fprintf(stderr, "quorvalin: the report could not be written to the standard output: %s\n",
                strerror(errno));
        return CMDLINE_EXIT_OUTPUT;
    }
    return 0;
}

int RunReport(HINSTANCE hInstance, const CommandLine *pcl)
{
    g_fReportRun = 1;
    HWND hwndMain;
    int status = StartProgram(hInstance, SW_HIDE, &hwndMain);
    if (status > 5)   /* the data error box has said why, on the standard error */
        return EndFailedStart(hwndMain, status);
    int exitCode = WriteReport(hwndMain, pcl);
    DestroyWindow(hwndMain);   /* not closed: the run's options are not saved */
    ShutdownProgram(1);
    return exitCode;
}
