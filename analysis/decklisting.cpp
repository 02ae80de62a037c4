/* decklisting.cpp - the deck listing of File > Print Deck to...: a header with the deck's
 * name and the date, the deck's cards in list order under headers for each change of side,
 * set, rarity or type, each card with the chosen code fields and its quantity, then the
 * deck notes and a legend of the codes; written to "print.out" and sent to the chosen
 * destination. */
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "analysis/deckstats.h"
#include "analysis/reports.h"
#include "analysis/textoutput.h"
#include "carddb/cardtable.h"
#include "carddb/setlist.h"
#include "common/deckname.h"
#include "analysis/decknotes.h"
#include "paths.h"
#include "common/filemessages.h"
#include "resource.h"
#include "common/globals.h"
#include "textconv.h"

/* Appends printf-formatted text (short: no card name goes through here) to out. */
#if defined(__GNUC__)
static void Put(std::string *out, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
#endif
static void Put(std::string *out, const char *fmt, ...)
{
    char buf[256];
    va_list args;
    va_start(args, fmt);
    int n = vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    if (n > 0)
        out->append(buf, (size_t)n < sizeof buf ? (size_t)n : sizeof buf - 1);
}

void FormatListingDate(const SYSTEMTIME *st, char *out)
{
    static const char kDays[7][4] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char kMonths[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    snprintf(out, 25, "%s %s %02u %02u:%02u:%02u %04u", kDays[st->wDayOfWeek % 7],
             kMonths[(st->wMonth + 11) % 12], st->wDay % 100u, st->wHour % 100u, st->wMinute % 100u,
             st->wSecond % 100u, st->wYear % 10000u);
}

void StripCarriageReturns(char *text)
{
    char *to = text;
    for (const char *from = text; *from; from++)
        if (*from != '\r')
            *to++ = *from;
    *to = '\0';
}

/* Total deck quantity of the visible cards whose rarity letter is none of C, R and U: the
 * cards the "Promotional" header stands for. */
static long CountPromotional(void)
{
    long long sum = 0;
    for (int i = 0; i < g_nVisible; i++) {
        int qty = g_pSlots[i].nDeckQty;
        char c = g_pCards[g_pSlots[i].iCard].pszCode[CODE_RARITY];
        if (qty != 0 && c != 'C' && c != 'R' && c != 'U')
            sum += qty;
    }
    return ClampTotal(sum);
}

/* The header of a rarity group. */
static void PutRarityHeader(std::string *out, char chRarity)
{
    switch (chRarity) {
    case 'C': Put(out, "\nCommon (%li)\n", (long)CountCodeChar('C', CODE_RARITY)); break;
    case 'R': Put(out, "\nRare (%li)\n", (long)CountCodeChar('R', CODE_RARITY)); break;
    case 'U': Put(out, "\nUncommon (%li)\n", (long)CountCodeChar('U', CODE_RARITY)); break;
    default: Put(out, "\nPromotional (%li)\n", CountPromotional()); break;
    }
}

/* The header of a type group. */
static void PutTypeHeader(std::string *out, char chType)
{
    static const struct {
        char type;
        const char *fmt;
    } headers[] = {
        {'L', "\nLocations (%li)\n"}, {'C', "\nCharacters (%li)\n"}, {'S', "\nStarships (%li)\n"},
        {'V', "\nVehicles (%li)\n"}, {'R', "\nCreatures (%li)\n"}, {'E', "\nEffects (%li)\n"},
        {'I', "\nInterrupts (%li)\n"}, {'D', "\nDevices (%li)\n"}, {'W', "\nWeapons (%li)\n"},
        {'N', "\nEpic Events (%li)\n"}, {'J', "\nJedi Tests (%li)\n"},
    };
    for (const auto &h : headers) {
        if (h.type == chType) {
            Put(out, h.fmt, (long)CountCodeChar(chType, CODE_TYPE));
            return;
        }
    }
    *out += "\nUnknown Type:\n";
}

/* The group trackers: the side, set, rarity and type letters of the last header written
 * (0 before the first). */
struct ListingGroups {
    char chSide, chSet, chRarity, chType;
};

/* The headers due before card code: one for each separated attribute whose letter differs
 * from the last one. */
static void PutGroupHeaders(std::string *out, const char *code, ListingGroups *g)
{
    char side = code[CODE_SIDE], set = code[CODE_SET], rarity = code[CODE_RARITY], type = code[CODE_TYPE];
    if (g_fSepSide && side != g->chSide) {
        g->chSide = side;
        *out += side == 'l' ? "\nLight Side " : "\nDark Side ";
        Put(out, "(%li)\n", (long)CountCodeChar(side, CODE_SIDE));
    }
    if (g_fSepSet && set != g->chSet) {
        g->chSet = set;
        for (int r = 0; r < SET_LIST_ROWS; r++)
            if (g_aSetList[r][0] == set) {
                *out += "\n";
                *out += g_aSetList[r] + 1;
                Put(out, " (%li)\n", (long)CountCodeChar(set, CODE_SET));
            }
    }
    if (g_fSepRarity && rarity != g->chRarity) {
        g->chRarity = rarity;
        PutRarityHeader(out, rarity);
    }
    if (g_fSepType && type != g->chType) {
        g->chType = type;
        PutTypeHeader(out, type);
    }
}

/* The name as the listing writes it: cut at the first uniqueness mark after the first
 * character, the character before the mark (the blank behind the title) a blank; a name
 * without marks whole. */
static void PutListingName(std::string *out, const char *name)
{
    size_t len = strlen(name);
    for (size_t k = 1; k < len; k++) {
        unsigned char c = (unsigned char)name[k];
        if (c == 0xB7 || c == 0xD7) {
            out->append(name, k - 1);
            out->push_back(' ');
            return;
        }
    }
    out->append(name, len);
}

/* One card line: the chosen fields, the quantity before or after the name, the name. */
static void PutCardLine(std::string *out, const CardEntry *card, int qty)
{
    const char *code = card->pszCode;
    if (g_fFieldSide)
        Put(out, "%cS ", code[CODE_SIDE]);
    if (g_fFieldSet)
        Put(out, "%c ", code[CODE_SET]);
    if (g_fFieldRarity)
        Put(out, "%c%c ", code[CODE_RARITY], code[CODE_RARITY2] == '0' ? ' ' : code[CODE_RARITY2]);
    if (g_fFieldType)
        Put(out, "%c ", code[CODE_TYPE]);
    if (!g_fPrintCardQty) {
        if (qty > 1)
            Put(out, "%6i ", qty);
        else
            *out += "       ";
    }
    PutListingName(out, card->pszName);
    if (g_fPrintCardQty && qty > 1)
        Put(out, " x%i", qty);
    *out += "\n";
}

/* The legend: the type letters, then the code letter and name of every set. */
static void PutLegend(std::string *out)
{
    *out += "\nType codes:\n";
    Put(out, "L %-15s C %-15s S %-15s\n", "Location", "Character", "Starship");
    Put(out, "I %-15s E %-15s V %-15s\n", "Interrupt", "Effect", "Vehicle");
    Put(out, "N %-15s D %-15s W %-15s\n", "Epic Event", "Device", "Weapon");
    Put(out, "R %-15s J %-15s\n", "Creature", "Jedi Test");
    *out += "Set codes:\n";
    int n = 0;
    for (int r = 0; r < SET_LIST_ROWS; r++) {
        if (g_aSetList[r][0] == '\0')
            continue;
        Put(out, "%c %-22s ", g_aSetList[r][0], g_aSetList[r] + 1);
        if (++n % 3 == 0)
            *out += "\n";
    }
    *out += "\n";
}

void AppendDeckListing(std::string *out, const char *pszDate)
{
    if (g_fPrintHeader) {
        /* the title is the file's name, in the system's encoding: the listing is
           Windows-1252 throughout, as the card names and the notes */
        *out += g_szDeckTitle[0] ? FileNameToAnsi(g_szDeckTitle) : std::string("(untitled)");
        *out += " - ";
        *out += pszDate;
        *out += "\n\n";
    }
    ListingGroups groups = {0, 0, 0, 0};
    for (int i = 0; i < g_nVisible; i++) {
        const CardSlot *slot = &g_pSlots[i];
        if (slot->nDeckQty == 0)
            continue;
        const CardEntry *card = &g_pCards[slot->iCard];
        PutGroupHeaders(out, card->pszCode, &groups);
        PutCardLine(out, card, slot->nDeckQty);
    }
    if (g_fPrintNotes) {
        *out += "\n";
        *out += GetDeckNotesForFile();
        *out += "\n";
    }
    if (g_fPrintLegend)
        PutLegend(out);
}

/* The destination of the Print Deck To dialog's choice. */
static TextDestination ListingDestination(void)
{
    switch (g_idPrintDest) {
    case IDC_PRINT_FILE: return DEST_FILE;
    case IDC_PRINT_PRINTER: return DEST_PRINTER;
    default: return DEST_CLIPBOARD;
    }
}

std::string DeckListingBytes(void)
{
    SYSTEMTIME st;
    GetLocalTime(&st);
    char szDate[25];
    FormatListingDate(&st, szDate);
    std::string listing;
    AppendDeckListing(&listing, szDate);
    return TextModeBytes(listing);
}

int WriteDeckListing(HWND hwndMain)
{
    std::string bytes = DeckListingBytes();
    char szOut[MAX_PATH + 32];
    if (!JoinPath(szOut, sizeof szOut, g_szAppDir, PRINT_FILE_NAME))
        return 0;
    if (!WriteFileBytes(szOut, bytes)) {
        ShowFileError(hwndMain, "Could not write file %s!", szOut, GetLastError());
        return 0;
    }
    return SendTextFile(hwndMain, szOut, ListingDestination());
}
