/* decklist_read.cpp - reading a deck list typed or pasted as text: the lines split, the
 * comments, headers and card lines told apart, a card line's quantity, name and set taken
 * apart, the name matched to a card's printing, and a note of every line that was not read
 * as a card, with the closest names for a name no card has. */
#include "carddb/decklist_read.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <unordered_map>

#include "carddb/cardtable.h"
#include "carddb/decknames.h"
#include "carddb/namematch.h"
#include "carddb/setlist.h"

/* A piece of the text: n bytes at p. */
struct TextSpan {
    const char *p;
    size_t n;
    std::string Str() const { return std::string(p, n); }
};

static bool IsBlank(unsigned char c) { return c <= 0x20 || c == 0xA0 || c == 0x7F; }
static bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
/* A letter or digit: ASCII ones and the accented letters of Windows-1252. */
static bool IsWordChar(unsigned char c)
{
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7) ||
           c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}
/* The quantity's "x": x, X or the multiplication sign. */
static bool IsTimes(unsigned char c) { return c == 'x' || c == 'X' || c == 0xD7; }

static TextSpan Trim(TextSpan s)
{
    while (s.n && IsBlank((unsigned char)s.p[0])) {
        s.p++;
        s.n--;
    }
    while (s.n && IsBlank((unsigned char)s.p[s.n - 1]))
        s.n--;
    return s;
}

/* ---- quantities ------------------------------------------------------------------------- */

/* A quantity as written: its value held at MAX_QTY + 1 (more than any deck holds), so a run
 * of 100,000 digits costs no more than its reading. */
static long long DigitsValue(const char *p, size_t n)
{
    long long v = 0;
    for (size_t i = 0; i < n; i++) {
        v = v * 10 + (p[i] - '0');
        if (v > MAX_QTY)
            return (long long)MAX_QTY + 1;
    }
    return v;
}

/* The parts of a card line: its quantity (-1 when the line gives none), its name and its
 * set text (n 0 when none), and what follows a quantity in front (n 0 when there is none). */
struct CardLineParts {
    long long qty = -1;
    TextSpan name = {nullptr, 0};
    TextSpan set = {nullptr, 0};
    TextSpan afterQty = {nullptr, 0};
};

/* "N Name", "Nx Name", "N x Name" (x also X or the multiplication sign): the quantity and
 * the rest.  0 when the line does not start so ("2-1B Sentry" is a name). */
static int TakeLeadingQuantity(TextSpan s, long long *pQty, TextSpan *pRest)
{
    size_t d = 0;
    while (d < s.n && IsDigit((unsigned char)s.p[d]))
        d++;
    if (d == 0 || d == s.n)
        return 0;
    size_t i = d;
    if (IsTimes((unsigned char)s.p[i]) && (i + 1 == s.n || IsBlank((unsigned char)s.p[i + 1]))) {
        i++;
    } else if (IsBlank((unsigned char)s.p[i])) {
        while (i < s.n && IsBlank((unsigned char)s.p[i]))
            i++;
        if (i < s.n && IsTimes((unsigned char)s.p[i]) && i + 1 < s.n && IsBlank((unsigned char)s.p[i + 1]))
            i++;
    } else {
        return 0;
    }
    TextSpan rest = Trim(TextSpan{s.p + i, s.n - i});
    if (rest.n == 0)
        return 0;
    *pQty = DigitsValue(s.p, d);
    *pRest = rest;
    return 1;
}

/* The last group of s in parentheses or brackets, "(...)" or "[...]" at its very end:
 * its inside and what comes before it.  0 when s does not end with one. */
static int TakeLastGroup(TextSpan s, TextSpan *pInside, TextSpan *pBefore)
{
    if (s.n < 2)
        return 0;
    const char close = s.p[s.n - 1];
    const char open = close == ')' ? '(' : close == ']' ? '[' : '\0';
    if (!open)
        return 0;
    int depth = 0;
    for (size_t i = s.n; i-- > 0;) {
        if (s.p[i] == close)
            depth++;
        else if (s.p[i] == open && --depth == 0) {
            *pInside = Trim(TextSpan{s.p + i + 1, s.n - i - 2});
            *pBefore = Trim(TextSpan{s.p, i});
            return pBefore->n > 0;
        }
    }
    return 0;
}

/* "Name xN", "Name x N", "Name Nx", "Name (N)", "Name [N]": the quantity and the name. */
static int TakeTrailingQuantity(TextSpan s, long long *pQty, TextSpan *pRest)
{
    TextSpan inside, before;
    if (TakeLastGroup(s, &inside, &before)) {
        size_t d = 0;
        while (d < inside.n && IsDigit((unsigned char)inside.p[d]))
            d++;
        if (d > 0 && d == inside.n) {
            *pQty = DigitsValue(inside.p, d);
            *pRest = before;
            return 1;
        }
        return 0;
    }
    /* the last word, and the one before it for "x N" */
    size_t w = s.n;
    while (w > 0 && !IsBlank((unsigned char)s.p[w - 1]))
        w--;
    if (w == 0)
        return 0;
    TextSpan word = {s.p + w, s.n - w};
    TextSpan rest = Trim(TextSpan{s.p, w});
    size_t digitsAt = 0, digits = 0;
    if (word.n >= 2 && IsTimes((unsigned char)word.p[0])) {
        digitsAt = 1;
        digits = word.n - 1;
    } else if (word.n >= 2 && IsTimes((unsigned char)word.p[word.n - 1])) {
        digits = word.n - 1;
    } else if (rest.n >= 2 && IsTimes((unsigned char)rest.p[rest.n - 1]) && IsBlank((unsigned char)rest.p[rest.n - 2])) {
        digits = word.n;        /* "Name x 2" */
        rest = Trim(TextSpan{rest.p, rest.n - 1});
    } else {
        return 0;
    }
    for (size_t i = 0; i < digits; i++)
        if (!IsDigit((unsigned char)word.p[digitsAt + i]))
            return 0;
    if (rest.n == 0)
        return 0;
    *pQty = DigitsValue(word.p + digitsAt, digits);
    *pRest = rest;
    return 1;
}

/* ---- headers ---------------------------------------------------------------------------- */

/* The words of a header line, folded loosely, after its count ("(6)", ": 12", "60 cards")
 * is taken off.  A side gives the side's letter. */
static const struct {
    const char *pszWords;
    char chSide;
} kHeaders[] = {
    {"light side", 'l'}, {"light", 'l'}, {"light side deck", 'l'}, {"ls", 'l'},
    {"dark side", 'd'}, {"dark", 'd'}, {"dark side deck", 'd'}, {"ds", 'd'},
    {"deck", 0}, {"main deck", 0}, {"deck list", 0}, {"decklist", 0}, {"cards", 0}, {"total", 0},
    {"total cards", 0}, {"starting", 0}, {"starting cards", 0},
    {"locations", 0}, {"location", 0}, {"sites", 0}, {"systems", 0}, {"sectors", 0},
    {"characters", 0}, {"character", 0}, {"creatures", 0}, {"creature", 0},
    {"starships", 0}, {"starship", 0}, {"ships", 0}, {"vehicles", 0}, {"vehicle", 0},
    {"interrupts", 0}, {"interrupt", 0}, {"effects", 0}, {"effect", 0},
    {"weapons", 0}, {"weapon", 0}, {"devices", 0}, {"device", 0},
    {"epic events", 0}, {"epic event", 0}, {"events", 0}, {"jedi tests", 0}, {"jedi test", 0},
    {"objectives", 0}, {"objective", 0}, {"admirals orders", 0}, {"defensive shields", 0},
};

/* Strips blanks, colons and a count from the end of folded text. */
static void StripHeaderCount(std::string *s)
{
    for (;;) {
        size_t before = s->size();
        while (!s->empty() && (s->back() == ' ' || s->back() == ':' || s->back() == '.'))
            s->pop_back();
        if (!s->empty() && (s->back() == ')' || s->back() == ']')) {
            size_t open = s->find_last_of("([");
            if (open != std::string::npos)
                s->erase(open);
        }
        while (!s->empty() && IsDigit((unsigned char)s->back()))
            s->pop_back();
        static const char *const kCards[] = {" cards", " card"};
        for (const char *w : kCards) {
            size_t n = strlen(w);
            if (s->size() > n && s->compare(s->size() - n, n, w) == 0)
                s->erase(s->size() - n);
        }
        if (s->size() == before)
            return;
    }
}

/* Whether the words (folded) are those of a header; *pSide gets the side they name. */
static bool IsHeaderWords(const std::string &words, char *pSide)
{
    static const std::unordered_map<std::string, char> kByWords = [] {
        std::unordered_map<std::string, char> m;
        for (const auto &h : kHeaders)
            m.emplace(h.pszWords, h.chSide);
        return m;
    }();
    auto it = kByWords.find(words);
    if (it == kByWords.end())
        return false;
    *pSide = it->second;
    return true;
}

/* Whether text is a header: its words, after its count, are those of a header, or of
 * several joined by "/", "&", "+", "," or "and" ("Weapons/Devices (4)", "Interrupts &
 * Effects").  *pSide gets the side a side header names ('l' or 'd'), else 0. */
static bool IsHeader(TextSpan text, char *pSide)
{
    if (text.n == 0 || text.n > NAME_MATCH_MAX)
        return false;
    std::string s;
    FoldCardName(text.p, text.n, FOLD_LOOSE, &s);
    StripHeaderCount(&s);
    *pSide = 0;
    if (IsHeaderWords(s, pSide))
        return true;
    /* the groups' words, one group a piece */
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < s.size(); i++) {
        const char c = s[i];
        if (c == '/' || c == '&' || c == '+' || c == ',')
            parts.emplace_back();
        else if (s.compare(i, 5, " and ") == 0) {
            parts.emplace_back();
            i += 4;
        } else
            parts.back() += c;
    }
    if (parts.size() < 2)
        return false;
    for (std::string &part : parts) {
        size_t first = part.find_first_not_of(' ');
        size_t last = part.find_last_not_of(' ');
        char chPart = 0;
        /* a side is no group among others ("Light/Dark" names no cards) */
        if (first == std::string::npos || !IsHeaderWords(part.substr(first, last - first + 1), &chPart) || chPart)
            return false;
    }
    return true;
}

/* ---- the printing ----------------------------------------------------------------------- */

/* Of cards (one name), the printing a line takes: those of set chSet when it is given and
 * has one; of those, the side's own when chSide is given and has one; of those, the first
 * printings before reprints, then by the set order, then by table order.  *pNote gets what
 * the user should know of the choice (kind -1: nothing). */
static int ChoosePrinting(const std::vector<int> &cards, char chSet, char chSide, DeckListNote *pNote)
{
    auto code = [](int i, int pos) { return g_pCards[i].pszCode[pos]; };
    std::vector<int> pick = cards;
    pNote->kind = -1;
    if (chSet) {
        std::vector<int> inSet;
        for (int i : pick)
            if (code(i, CODE_SET) == chSet)
                inSet.push_back(i);
        if (inSet.empty()) {
            pNote->kind = LIST_OTHER_PRINTING;
            pNote->detail = "no printing of this card in " + SetNameOfLetter(chSet) + ": ";
        } else {
            pick = inSet;
        }
    }
    bool fLight = false, fDark = false;
    for (int i : pick) {
        fLight = fLight || code(i, CODE_SIDE) == 'l';
        fDark = fDark || code(i, CODE_SIDE) != 'l';
    }
    if (chSide && fLight && fDark) {
        std::vector<int> onSide;
        for (int i : pick)
            if ((code(i, CODE_SIDE) == 'l') == (chSide == 'l'))
                onSide.push_back(i);
        pick = onSide;
    }
    auto order = [&](int i) {
        int row = SetRowOfLetter(code(i, CODE_SET));
        return std::make_tuple(code(i, CODE_FIRSTSET) == '0' ? 0 : 1, row < 0 ? SET_LIST_ROWS : row, i);
    };
    int best = *std::min_element(pick.begin(), pick.end(), [&](int a, int b) { return order(a) < order(b); });
    const bool fLightCard = code(best, CODE_SIDE) == 'l';
    const char *side = fLightCard ? "Light Side" : "Dark Side";
    if (pNote->kind == LIST_OTHER_PRINTING) {
        pNote->detail += "the " + SetNameOfLetter(code(best, CODE_SET)) + " printing was taken";
    } else if (chSide && (chSide == 'l') != fLightCard) {
        pNote->kind = LIST_OTHER_SIDE;
        pNote->detail = std::string("no ") + (chSide == 'l' ? "Light" : "Dark") + " Side card has this name: the " +
                        side + " card was taken";
    } else if (!chSide && fLight && fDark) {
        pNote->kind = LIST_OTHER_SIDE;
        pNote->detail = std::string("a card of both sides has this name: the ") + side +
                        " card was taken (a \"" + (fLightCard ? "Dark" : "Light") + " Side\" line above it takes the other)";
    }
    return best;
}

/* ---- the lines -------------------------------------------------------------------------- */

/* The line quoted for a note: cut to DECK_LIST_QUOTE_MAX characters, "..." where cut. */
static std::string Quote(TextSpan line)
{
    if (line.n <= DECK_LIST_QUOTE_MAX)
        return line.Str();
    return std::string(line.p, DECK_LIST_QUOTE_MAX) + "...";
}

static void AddNote(DeckListRead *out, int nLine, int kind, TextSpan line, const std::string &detail)
{
    if (out->notes.size() >= DECK_LIST_NOTES_MAX) {
        out->nNotesLeftOut++;
        return;
    }
    DeckListNote note;
    note.nLine = nLine;
    note.kind = kind;
    note.quote = Quote(line);
    note.detail = detail;
    out->notes.push_back(note);
}

/* Takes a card line apart: its quantity, then a set in a last group, then a quantity after
 * the name again ("Name (Set) x2", "Name x2 (Set)"). */
static CardLineParts SplitCardLine(TextSpan line, const DeckListSets &sets)
{
    CardLineParts parts;
    TextSpan body = line, rest;
    if (TakeLeadingQuantity(body, &parts.qty, &rest)) {
        body = rest;
        parts.afterQty = rest;
    }
    for (int pass = 0; pass < 2; pass++) {
        if (parts.qty < 0 && TakeTrailingQuantity(body, &parts.qty, &rest))
            body = rest;
        TextSpan inside, before;
        if (parts.set.n == 0 && TakeLastGroup(body, &inside, &before) && DeckListSetNamed(sets, inside.p, inside.n)) {
            parts.set = inside;
            body = before;
        }
    }
    parts.name = body;
    return parts;
}

/* Reads one line (trimmed, not empty) as a header or a card line into out. */
static void ReadListLine(TextSpan line, int nLine, const DeckListSets &sets, char *pSection, DeckListRead *out)
{
    /* a bullet in front of the line */
    const unsigned char c0 = (unsigned char)line.p[0];
    if ((c0 == '-' || c0 == '*' || c0 == 0x95 || c0 == 0xB7) && line.n > 1 && IsBlank((unsigned char)line.p[1]))
        line = Trim(TextSpan{line.p + 1, line.n - 1});
    if (line.n == 0)
        return;
    if ((line.p[0] == '-' || line.p[0] == '+') && line.n > 1 && IsDigit((unsigned char)line.p[1])) {
        out->nLinesNotRead++;
        AddNote(out, nLine, LIST_NOT_READ, line, "a quantity below 0 or with a sign: nothing was added");
        return;
    }
    CardLineParts parts = SplitCardLine(line, sets);
    std::vector<int> cards = CardsNamed(parts.name.p, parts.name.n);
    char chSet = parts.set.n ? DeckListSetNamed(sets, parts.set.p, parts.set.n) : '\0';
    /* a name that only looks as if a quantity followed it ("Sabacc (2)"): what follows a
       quantity in front (or the whole line) as the name, with a set after it, then without */
    const TextSpan base = parts.afterQty.n ? parts.afterQty : line;
    const long long qtyInFront = parts.afterQty.n ? parts.qty : -1;
    TextSpan inside, before;
    if (cards.empty() && TakeLastGroup(base, &inside, &before) && DeckListSetNamed(sets, inside.p, inside.n)) {
        cards = CardsNamed(before.p, before.n);
        if (!cards.empty()) {
            parts.qty = qtyInFront;
            parts.name = before;
            chSet = DeckListSetNamed(sets, inside.p, inside.n);
        }
    }
    const TextSpan wholes[2] = {base, line};
    for (int w = 0; w < (parts.afterQty.n ? 2 : 1) && cards.empty(); w++) {
        cards = CardsNamed(wholes[w].p, wholes[w].n);
        if (!cards.empty()) {
            parts.qty = w == 0 ? qtyInFront : -1;
            parts.name = wholes[w];
            chSet = '\0';
        }
    }
    char chHeaderSide = 0;
    if (cards.empty() && (IsHeader(parts.name, &chHeaderSide) || IsHeader(line, &chHeaderSide))) {
        if (chHeaderSide)
            *pSection = chHeaderSide;
        return;
    }
    if (cards.empty()) {
        out->nLinesNotMatched++;
        const unsigned long long nCompared = (unsigned long long)out->nLinesNotMatched * DistinctCardNames();
        const bool fSuggest = out->nLinesNotMatched <= DECK_LIST_SUGGESTED_MAX && nCompared <= DECK_LIST_SUGGEST_BUDGET;
        std::string detail = parts.name.n > NAME_MATCH_MAX ? "too long for a card name" : "no card has this name";
        size_t before = out->notes.size();
        AddNote(out, nLine, LIST_NOT_MATCHED, line, detail);
        if (fSuggest && out->notes.size() > before)
            ClosestCardNames(parts.name.p, parts.name.n, DECK_LIST_CLOSEST, &out->notes.back().closest);
        return;
    }
    long long qty = parts.qty < 0 ? 1 : parts.qty;
    DeckListNote choice;
    const int iCard = ChoosePrinting(cards, chSet, *pSection, &choice);
    out->nLinesRead++;
    if (choice.kind >= 0)
        AddNote(out, nLine, choice.kind, line, choice.detail);
    if (qty == 0) {
        AddNote(out, nLine, LIST_ZERO, line, "a quantity of 0: nothing was added");
        return;
    }
    if (qty > MAX_QTY) {
        AddNote(out, nLine, LIST_CLAMPED, line, "more copies than a deck holds: 99999 were read");
        qty = MAX_QTY;
    }
    int &held = out->qtyByCard[(size_t)iCard];
    long long sum = (long long)held + qty;
    if (sum > MAX_QTY) {
        char detail[160];
        snprintf(detail, sizeof detail, "with the lines before, more copies than a deck holds: %lld were added, "
                 "for 99999 in all", (long long)MAX_QTY - held);
        AddNote(out, nLine, LIST_CLAMPED, line, detail);
        sum = MAX_QTY;
    }
    out->nCards += sum - held;
    held = (int)sum;
}

void ReadDeckList(const char *text, size_t n, DeckListRead *out)
{
    *out = DeckListRead();
    out->qtyByCard.assign((size_t)(g_nCards > 0 ? g_nCards : 0), 0);
    DeckListSets sets;
    ReadDeckListSets(&sets);
    char chSection = 0;   /* the side of the last side header */
    int nLine = 0;
    size_t pos = 0;
    while (pos < n) {
        size_t end = pos;
        while (end < n && text[end] != '\n' && text[end] != '\r')
            end++;
        nLine++;
        TextSpan line = Trim(TextSpan{text + pos, end - pos});
        pos = end < n && text[end] == '\r' && end + 1 < n && text[end + 1] == '\n' ? end + 2 : end + 1;
        if (line.n == 0)
            continue;
        if (line.p[0] == '#' || (line.n >= 2 && line.p[0] == '/' && line.p[1] == '/'))
            continue;
        bool fWords = false;
        for (size_t i = 0; i < line.n && !fWords; i++)
            fWords = IsWordChar((unsigned char)line.p[i]);
        if (!fWords)
            continue;
        ReadListLine(line, nLine, sets, &chSection, out);
    }
}

/* "n word" or "n words". */
static std::string Count(long long n, const char *word)
{
    char text[64];
    snprintf(text, sizeof text, "%lld %s%s", n, word, n == 1 ? "" : "s");
    return text;
}

std::string DeckListTotals(const DeckListRead &list)
{
    std::string out = Count(list.nCards, "card") + " read from " + Count(list.nLinesRead, "line");
    if (list.nLinesNotMatched)
        out += "; " + Count(list.nLinesNotMatched, "line") + " not matched";
    if (list.nLinesNotRead)
        out += "; " + Count(list.nLinesNotRead, "line") + " not read";
    return out;
}
