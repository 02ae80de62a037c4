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

/* The parts of one card line that name a card and carry its quantities. */
struct DeckCardLine {
    int iSlot;              /* list index of the card, -1 when the line names none */
    int nField[3];          /* fields 4, 5 and 6; 0 where missing */
};

/* Parses a card line (without its LF).  An empty line, one without ";", a name of more than
 * DECK_LINE_NAME_MAX characters, a line too short for both letters and a line naming no
 * visible card give iSlot -1.  fOldSide: the side letter comes from the earlier release,
 * which stored it 32 codes above the letter; such a letter is lowered before matching. */
static DeckCardLine ParseCardLine(std::string_view line, int fOldSide)
{
    DeckCardLine r = { -1, { 0, 0, 0 } };
    size_t semi = line.find(';');
    if (line.empty() || semi == std::string_view::npos || semi > DECK_LINE_NAME_MAX)
        return r;
    if (line.size() < semi + 4)
        return r;
    char name[DECK_LINE_NAME_MAX + 1];
    memcpy(name, line.data(), semi);
    name[semi] = '\0';
    char chSide = line[semi + 1];
    char chSet = line[semi + 3];      /* two places after the side letter */
    if (fOldSide) {
        char lowered = (char)((unsigned char)chSide - 32);
        if (lowered == 'l' || lowered == 'd')
            chSide = lowered;
    }
    r.iSlot = FindDeckCard(name, chSide, chSet);
    if (r.iSlot < 0)
        return r;
    size_t pos = semi + 5;
    for (int f = 0; f < 3 && pos <= line.size(); f++) {
        r.nField[f] = ParseDeckNumber(line, pos);
        size_t next = line.find(';', pos);
        if (next == std::string_view::npos)
            break;
        pos = next + 1;
    }
    return r;
}

/* Reads deck file path (see deckfiles.h).  Header items are searched anywhere in line 1;
 * the notes after ENDCARDS are kept whole; a file without ENDCARDS leaves the notes alone.
 * After reading, white-border reprints are hidden again while combining (their quantities
 * in the file are already merged) and the excluded side is hidden, keeping cards in use. */
int ReadDeckFile(HWND hwndMain, const char *path)
{
    std::string text;
    if (!ReadDeckText(path, &text))
        return 0;
    if (!IsDeckText(text)) {
        SetLastError(ERROR_BAD_FORMAT);
        return 0;
    }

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
        HMENU hMenu = GetMenu(hwndMain) ? GetMenu(hwndMain) : g_hMenu;
        if (header.find("COMBINE=TRUE") != std::string_view::npos) {
            g_fCombineWB = 1;
            CheckMenuItem(hMenu, IDM_VIEW_COMBINEWB, MF_BYCOMMAND | MF_CHECKED);
        } else if (header.find("COMBINE=FALSE") != std::string_view::npos) {
            g_fCombineWB = 0;
            CheckMenuItem(hMenu, IDM_VIEW_COMBINEWB, MF_BYCOMMAND | MF_UNCHECKED);
        }
        if (header.find("SIDEEXC=d") != std::string_view::npos)
            chExclude = 'd';
        else if (header.find("SIDEEXC=l") != std::string_view::npos)
            chExclude = 'l';
        fOldSide = header.find("CREATORVERSION=3.20") != std::string_view::npos;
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

/* Reads binder file path (see deckfiles.h): line 1 is dropped whatever it holds, field 4 of
 * each card line naming a visible card becomes its binder quantity, ENDCARDS ends it all. */
int ReadBinderFile(const char *path)
{
    std::string text;
    if (!ReadDeckText(path, &text))
        return 0;
    if (!IsDeckText(text)) {
        SetLastError(ERROR_BAD_FORMAT);
        return 0;
    }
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
