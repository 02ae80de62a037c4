/* deckfile_read.cpp - reading deck and binder files: the line pieces, the card line fields,
 * the header items, and the deck notes that follow the card lines. */
#include "decks/deckfiles.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "filebytes.h"
#include "resource.h"
#include "analysis/reports.h"
#include "carddb/cardtable.h"
#include "carddb/decknames.h"
#include "carddb/vislist.h"
#include "common/menuchecks.h"
#include "common/globals.h"

/* Longest name a card line may hold and still name a card. */
#define DECK_LINE_NAME_MAX 255

/* Reads the whole file at path into *pText with every CR LF pair made one LF, as a text-mode
 * read gives it (a lone CR stays), in the one copy of the file that is read.  Returns 0
 * when the file cannot be read: not a regular file, larger than any deck file the program
 * writes, or the system's reason (see ReadFileBytes). */
static int ReadDeckText(const char *path, std::string *pText)
{
    if (!ReadFileBytes(path, pText))
        return 0;
    std::string &t = *pText;
    size_t out = 0;
    for (size_t i = 0; i < t.size(); i++)
        if (!(t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n'))
            t[out++] = t[i];
    t.resize(out);
    return 1;
}

/* Takes the next piece of text from *pPos: up to and including the next LF, but never more
 * than DECK_LINE_MAX characters, so a longer line comes in several pieces.  *pPiece gets the
 * piece cut at its LF.  Returns 0 at the end of the text. */
static int NextPiece(const std::string &text, size_t *pPos, std::string_view *pPiece)
{
    size_t pos = *pPos;
    if (pos >= text.size())
        return 0;
    size_t limit = text.size() - pos < DECK_LINE_MAX ? text.size() - pos : DECK_LINE_MAX;
    std::string_view rest(text.data() + pos, limit);
    size_t nl = rest.find('\n');
    if (nl == std::string_view::npos) {
        *pPiece = rest;
        *pPos = pos + limit;
    } else {
        *pPiece = rest.substr(0, nl);
        *pPos = pos + nl + 1;
    }
    return 1;
}

/* True when line has the shape of a card line: a name, then ";", a side letter, ";", a set
 * letter and ";". */
static bool IsCardLineShape(std::string_view line)
{
    size_t semi = line.find(';');
    return semi != std::string_view::npos && line.size() > semi + 4 && line[semi + 2] == ';' &&
           line[semi + 4] == ';';
}

/* True when text (CR LF already made LF) can be a deck or binder file: empty (a deck
 * without cards), or plain text holding a deck header item on line 1, an ENDCARDS line or a
 * card line.  Binary data (a NUL byte) and text without any of them are not. */
static bool IsDeckText(const std::string &text)
{
    if (text.empty())
        return true;
    if (memchr(text.data(), '\0', text.size()) != NULL)
        return false;
    size_t pos = 0;
    std::string_view line;
    bool fFirst = true;
    while (NextPiece(text, &pos, &line)) {
        if (fFirst && (line.find("GAME=") != std::string_view::npos || line.find("COMBINE=") != std::string_view::npos))
            return true;
        fFirst = false;
        if (line == DECK_END_CARDS || IsCardLineShape(line))
            return true;
    }
    return false;
}

/* A signed decimal from *pPos of s: blanks skipped, an optional sign, digits up to the
 * first other character; no digits give 0.  Values beyond the int range stop at its ends. */
static int ParseDeckNumber(std::string_view s, size_t pos)
{
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t'))
        pos++;
    int fNeg = 0;
    if (pos < s.size() && (s[pos] == '-' || s[pos] == '+'))
        fNeg = s[pos++] == '-';
    long long v = 0;
    for (; pos < s.size() && s[pos] >= '0' && s[pos] <= '9'; pos++) {
        v = v * 10 + (s[pos] - '0');
        if (v > (long long)INT_MAX + 1)
            v = (long long)INT_MAX + 1;
    }
    if (fNeg)
        v = -v;
    if (v > INT_MAX)
        v = INT_MAX;
    return (int)v;
}

/* Reads the file at path as ReadDeckText does and checks that it can be a deck or binder
 * file.  Returns 0 when it cannot be read (ReadDeckText's reasons) or is not a deck file
 * (ERROR_BAD_FORMAT). */
static int ReadDeckFileText(const char *path, std::string *pText)
{
    if (!ReadDeckText(path, pText))
        return 0;
    if (!IsDeckText(*pText)) {
        SetLastError(ERROR_BAD_FORMAT);
        return 0;
    }
    return 1;
}

/* The fields of one card line: the name, side and set letters, and fields 4 to 6 (0 where
 * missing). */
struct DeckCardFields {
    std::string_view name;
    char chSide, chSet;
    int nField[3];
};

/* Takes a card line (without its LF) apart.  Returns 0 for an empty line, one without ";",
 * a name of more than DECK_LINE_NAME_MAX characters or a line too short for both letters,
 * which name no card.  fOldSide: the side letter comes from the earlier release, which
 * stored it 32 codes above the letter; such a letter is lowered. */
static int SplitCardLine(std::string_view line, int fOldSide, DeckCardFields *f)
{
    size_t semi = line.find(';');
    if (line.empty() || semi == std::string_view::npos || semi > DECK_LINE_NAME_MAX)
        return 0;
    if (line.size() < semi + 4)
        return 0;
    f->name = line.substr(0, semi);
    f->chSide = line[semi + 1];
    f->chSet = line[semi + 3];      /* two places after the side letter */
    if (fOldSide) {
        char lowered = (char)((unsigned char)f->chSide - 32);
        if (lowered == 'l' || lowered == 'd')
            f->chSide = lowered;
    }
    f->nField[0] = f->nField[1] = f->nField[2] = 0;
    size_t pos = semi + 5;
    for (int k = 0; k < 3 && pos <= line.size(); k++) {
        f->nField[k] = ParseDeckNumber(line, pos);
        size_t next = line.find(';', pos);
        if (next == std::string_view::npos)
            break;
        pos = next + 1;
    }
    return 1;
}

/* The parts of one card line that name a card and carry its quantities. */
struct DeckCardLine {
    int iSlot;              /* list index of the card, -1 when the line names none */
    int nField[3];          /* fields 4, 5 and 6; 0 where missing */
};

/* Parses a card line (without its LF): the card it names among the slots the look-ups
 * search (SplitCardLine; a line naming no such card gives iSlot -1) and its fields. */
static DeckCardLine ParseCardLine(std::string_view line, int fOldSide)
{
    DeckCardLine r = { -1, { 0, 0, 0 } };
    DeckCardFields f;
    if (!SplitCardLine(line, fOldSide, &f))
        return r;
    char name[DECK_LINE_NAME_MAX + 1];
    memcpy(name, f.name.data(), f.name.size());
    name[f.name.size()] = '\0';
    r.iSlot = FindDeckCard(name, f.chSide, f.chSet);
    if (r.iSlot >= 0)
        memcpy(r.nField, f.nField, sizeof r.nField);
    return r;
}

/* What line 1 of a deck file says: the combine setting (1, 0, or -1 when it names none),
 * the side to exclude ('l', 'd' or '\0') and whether it comes from the earlier release. */
struct DeckHeader {
    int fCombine;
    char chExclude;
    int fOldSide;
};

/* Reads the header items anywhere in line 1, case-sensitively. */
static DeckHeader ParseDeckHeader(std::string_view header)
{
    DeckHeader h = {-1, '\0', 0};
    if (header.find("COMBINE=TRUE") != std::string_view::npos)
        h.fCombine = 1;
    else if (header.find("COMBINE=FALSE") != std::string_view::npos)
        h.fCombine = 0;
    if (header.find("SIDEEXC=d") != std::string_view::npos)
        h.chExclude = 'd';
    else if (header.find("SIDEEXC=l") != std::string_view::npos)
        h.chExclude = 'l';
    h.fOldSide = header.find("CREATORVERSION=3.20") != std::string_view::npos;
    return h;
}

/* Reads deck file path (see deckfiles.h).  Header items are searched anywhere in line 1;
 * the notes after ENDCARDS are kept whole; a file without ENDCARDS leaves the notes alone.
 * After reading, white-border reprints are hidden again while combining (their quantities
 * in the file are already merged) and the excluded side is hidden, keeping cards in use. */
int ReadDeckFile(HWND hwndMain, const char *path)
{
    std::string text;
    if (!ReadDeckFileText(path, &text))
        return 0;

    IncludeCards(CODE_SIDE, '*');
    for (int k = 0; k < g_nCards; k++) {
        g_pSlots[k].nDeckQty = 0;
        g_pSlots[k].nOwnQty = 0;
    }

    size_t pos = 0;
    std::string_view header;
    char chExclude = '\0';
    int fOldSide = 0;
    if (NextPiece(text, &pos, &header)) {
        DeckHeader h = ParseDeckHeader(header);
        HMENU hMenu = GetMenu(hwndMain) ? GetMenu(hwndMain) : g_hMenu;
        if (h.fCombine >= 0) {
            g_fCombineWB = h.fCombine;
            CheckMenuItem(hMenu, IDM_VIEW_COMBINEWB, MF_BYCOMMAND | (h.fCombine ? MF_CHECKED : MF_UNCHECKED));
        }
        chExclude = h.chExclude;
        fOldSide = h.fOldSide;
    }

    int fNotes = 0;
    std::string_view line;
    BeginDeckCardLookups();
    while (NextPiece(text, &pos, &line)) {
        if (line == DECK_END_CARDS) {
            fNotes = 1;
            break;
        }
        DeckCardLine card = ParseCardLine(line, fOldSide);
        if (card.iSlot >= 0) {
            g_pSlots[card.iSlot].nDeckQty = card.nField[0];
            g_pSlots[card.iSlot].nOwnQty = card.nField[2];
        }
    }
    EndDeckCardLookups();
    if (fNotes)
        SetDeckNotesFromFile(text.data() + pos, text.size() - pos);

    if (g_fCombineWB == 1)
        HideWhiteBorder();
    if (chExclude != '\0') {
        ExcludeCards(CODE_SIDE, chExclude, 1);
        g_fExLight = chExclude == 'l';
        g_fExDark = chExclude == 'd';
    } else {
        g_fExLight = 0;
        g_fExDark = 0;
    }
    CheckSideMenu(hwndMain);
    return 1;
}

/* Reads the card lines of deck file path for a comparison (see deckfiles.h). */
int ReadDeckFileCards(const char *path, DeckFileCards *out)
{
    std::string text;
    if (!ReadDeckFileText(path, &text))
        return 0;
    out->lines.clear();
    out->fCombined = g_fCombineWB;
    size_t pos = 0;
    std::string_view line;
    int fOldSide = 0;
    if (NextPiece(text, &pos, &line)) {
        DeckHeader h = ParseDeckHeader(line);
        if (h.fCombine >= 0)
            out->fCombined = h.fCombine;
        fOldSide = h.fOldSide;
    }
    while (NextPiece(text, &pos, &line)) {
        if (line == DECK_END_CARDS)
            break;
        DeckCardFields f;
        if (SplitCardLine(line, fOldSide, &f))
            out->lines.push_back({std::string(f.name), f.chSide, f.chSet, f.nField[0], f.nField[2]});
    }
    return 1;
}

/* Reads binder file path (see deckfiles.h): line 1 is dropped whatever it holds, field 4 of
 * each card line naming a visible card becomes its binder quantity, ENDCARDS ends it all. */
int ReadBinderFile(const char *path)
{
    std::string text;
    if (!ReadDeckFileText(path, &text))
        return 0;
    for (int k = 0; k < g_nVisible; k++)
        g_pSlots[k].nBinderQty = 0;

    size_t pos = 0;
    std::string_view line;
    NextPiece(text, &pos, &line);
    BeginDeckCardLookups();
    while (NextPiece(text, &pos, &line)) {
        if (line == DECK_END_CARDS)
            break;
        DeckCardLine card = ParseCardLine(line, 0);
        if (card.iSlot >= 0)
            g_pSlots[card.iSlot].nBinderQty = card.nField[0];
    }
    EndDeckCardLookups();
    return 1;
}
