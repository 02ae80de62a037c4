/* priceguide.cpp - the price guide file "TARVO Price Guide.qv": applying its values to the
 * loaded cards, creating it with defaults, and writing it back through the safe save when
 * values were edited; values that could not be written are kept in memory. */
#include <cfloat>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>
#include "win32.h"
#include "filebytes.h"
#include "paths.h"
#include "safesave.h"
#include "common/filemessages.h"
#include "resource.h"
#include "common/globals.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"
#include "carddb/decknames.h"
#include "carddb/priceguide.h"

unsigned g_nValueGeneration = 0;
char g_szPriceDate[PRICE_DATE_CHARS] = "n/a";
char g_szPriceSource[PRICE_SOURCE_CHARS] = "No source information available";
int g_fValuesChanged = 0;

static const char kDefaultDate[] = "n/a";
static const char kDefaultSource[] = "No source information available";
static const char kEndMarker[] = "ENDCARDS";

/* Reads a decimal number the way a value text is meant: leading blanks skipped, an
 * optional sign, digits, an optional fraction and exponent; reading stops at the first
 * character that cannot continue the number; no number gives 0.  Independent of the
 * process locale (a value file reads the same everywhere). */
double ParseValueNumber(const char *s)
{
    while (*s == ' ' || *s == '\t')
        s++;
    int neg = 0;
    if (*s == '+' || *s == '-')
        neg = *s++ == '-';
    double v = 0;
    int nDigits = 0;
    while (*s >= '0' && *s <= '9') {
        v = v * 10 + (*s++ - '0');
        nDigits++;
    }
    if (*s == '.') {
        s++;
        double scale = 0.1;
        while (*s >= '0' && *s <= '9') {
            v += (*s++ - '0') * scale;
            scale /= 10;
            nDigits++;
        }
    }
    if (!nDigits)
        return 0;
    if (*s == 'e' || *s == 'E') {
        const char *e = s + 1;
        int eneg = 0;
        if (*e == '+' || *e == '-')
            eneg = *e++ == '-';
        if (*e >= '0' && *e <= '9') {
            int ex = 0;
            while (*e >= '0' && *e <= '9') {
                if (ex < 400)
                    ex = ex * 10 + (*e - '0');
                e++;
            }
            while (ex-- > 0)
                v = eneg ? v / 10 : v * 10;
        }
    }
    return neg ? -v : v;
}

/* The values this copy of the program set, by the key of their card line ("title;s;e"),
 * and whether it changed the date or the source: the save writes these over the file as
 * it is on the disk then, and keeps every other value there (another copy may have saved
 * values since this one read the file).  Kept until a save succeeds. */
static std::set<std::string> s_valueEdits;
static int s_fTextsEdited = 0;
/* The date and source as last read, to tell whether this copy changed them. */
static std::string s_loadedDate, s_loadedSource;
/* Set while a price guide is being applied: those values are read, not edited. */
static int s_fApplying = 0;

static float ValueNumber(const char *pszValue);

/* The key of card iCard's line in the price guide: "title;side;set". */
static std::string CardLineKey(int iCard)
{
    static char name[DECK_NAME_MAX];
    GetDeckName(iCard, name, sizeof name);
    const char *code = g_pCards[iCard].pszCode;
    std::string key = name;
    key += ';';
    key += code[CODE_SIDE];
    key += ';';
    key += code[CODE_SET];
    return key;
}

/* Stores a value text in card iCard: at most 7 characters of it as text, and that kept
 * text read as a number (0 when it holds none, or one beyond the range of a value, as the
 * value editor refuses it), so that the text and the number always agree and a saved
 * value reads back the same. */
void SetCardValue(int iCard, const char *pszValue)
{
    CardEntry *e = &g_pCards[iCard];
    size_t n = strnlen(pszValue, PRICE_VALUE_MAX);
    memcpy(e->szValue, pszValue, n);
    e->szValue[n] = '\0';
    e->flValue = ValueNumber(e->szValue);
    g_nValueGeneration++;
    if (!s_fApplying && e->pszCode)
        s_valueEdits.insert(CardLineKey(iCard));
}

/* Removes a final LF and a CR before it (a file written on another system). */
static void StripLineBreak(char *line)
{
    size_t n = strlen(line);
    if (n && line[n - 1] == '\n')
        line[--n] = '\0';
    if (n && line[n - 1] == '\r')
        line[--n] = '\0';
}

/* Applies one card line "title;side;set;value" to the first visible card it names. */
static void ApplyPriceLine(char *line)
{
    char *semi = strchr(line, ';');
    if (!semi)
        return;
    *semi = '\0';
    size_t rest = strlen(semi + 1);
    char chSide = rest >= 1 ? semi[1] : '\0';
    char chSet = rest >= 3 ? semi[3] : '\0';
    int k = FindDeckCard(line, chSide, chSet);
    if (k < 0 || rest < 5)
        return;
    char *value = semi + 5;
    char *end = strchr(value, ';');
    if (end)
        *end = '\0';
    SetCardValue(g_pSlots[k].iCard, value);
}

/* Takes the next line of text from *pPos as a text-mode fgets into a buffer of cchLine
 * bytes would: up to and including the next LF, at most cchLine - 1 characters (a longer
 * line comes in pieces), NUL-terminated.  Returns 0 at the end of the text. */
static int NextGuideLine(const std::string &text, size_t *pPos, char *line, size_t cchLine)
{
    size_t pos = *pPos;
    if (pos >= text.size())
        return 0;
    size_t n = 0;
    while (pos + n < text.size() && n < cchLine - 1) {
        char c = text[pos + n++];
        if (c == '\n')
            break;
    }
    memcpy(line, text.data() + pos, n);
    line[n] = '\0';
    *pPos = pos + n;
    return 1;
}

/* Reads text from pos on as the source text into out (PRICE_SOURCE_CHARS bytes): a CR LF
 * pair becomes one line break, every line break is kept as CR LF, at most
 * PRICE_SOURCE_CHARS - 1 characters are kept. */
static void ReadPriceSource(const std::string &text, size_t pos, char *out)
{
    size_t n = 0;
    while (pos < text.size()) {
        char c = text[pos++];
        if (c == '\r' && pos < text.size() && text[pos] == '\n') {
            c = '\n';
            pos++;
        }
        if (c == '\n') {
            if (n + 2 > PRICE_SOURCE_CHARS - 1)
                break;
            out[n++] = '\r';
            out[n++] = '\n';
        } else {
            if (n + 1 > PRICE_SOURCE_CHARS - 1)
                break;
            out[n++] = c;
        }
    }
    out[n] = '\0';
}

/* The number a kept value text stands for: 0 when it holds none or one beyond the range of
 * a value. */
static float ValueNumber(const char *pszValue)
{
    double v = ParseValueNumber(pszValue);
    return (v <= FLT_MAX && v >= -FLT_MAX) ? (float)v : 0.0f;
}

/* Adds the card line "key;value" (key "title;s;e") when the value's number is above 0. */
static void AddCardLine(std::string *out, const std::string &key, const char *pszValue, float flValue)
{
    if (!(flValue > 0))
        return;
    *out += key;
    *out += ';';
    *out += pszValue;
    *out += '\n';
}

/* Adds a source text kept with CR LF line breaks as the file holds it: single LFs. */
static void AddSourceText(std::string *out, const char *pszSource)
{
    for (const char *p = pszSource; *p; p++) {
        if (p[0] == '\r' && p[1] == '\n')
            continue;
        *out += *p;
    }
}

/* A price guide file split as the loader reads it: the date (as kept), the card lines
 * as they are (without line ends), the source text (as kept, CR LF line breaks). */
struct GuideParts {
    std::string date;
    std::vector<std::string> lines;
    std::string source;
};

static GuideParts SplitGuide(const std::string &text)
{
    GuideParts g;
    static char line[4096];
    size_t pos = 0;
    if (NextGuideLine(text, &pos, line, sizeof line)) {
        StripLineBreak(line);
        g.date.assign(line, strnlen(line, PRICE_DATE_READ_MAX));
    }
    while (NextGuideLine(text, &pos, line, sizeof line)) {
        StripLineBreak(line);
        if (strcmp(line, kEndMarker) == 0) {
            static char source[PRICE_SOURCE_CHARS];
            ReadPriceSource(text, pos, source);
            g.source = source;
            break;
        }
        g.lines.push_back(line);
    }
    return g;
}

/* The key of a card line that sets a value, as the loader looks the card up ("title;s;e"
 * from the title and the side and set letters), or "" for a line that sets none. */
static std::string LineKey(const std::string &line)
{
    size_t semi = line.find(';');
    if (semi == std::string::npos || line.size() < semi + 6)
        return std::string();
    std::string key = line.substr(0, semi + 1);
    key += line[semi + 1];
    key += ';';
    key += line[semi + 3];
    return key;
}

/* The value text of a card line as the loader keeps it: what follows "title;s;e;" up to
 * the next ';', at most PRICE_VALUE_MAX characters. */
static std::string LineValue(const std::string &line)
{
    size_t semi = line.find(';');
    if (semi == std::string::npos || line.size() < semi + 5)
        return std::string();
    std::string v = line.substr(semi + 5);
    size_t end = v.find(';');
    if (end != std::string::npos)
        v.resize(end);
    if (v.size() > PRICE_VALUE_MAX)
        v.resize(PRICE_VALUE_MAX);
    return v;
}

/* The price guide as it is written now, over onDisk (the file as it is on the disk, NULL
 * when there is none to keep).  What this copy set is its own: the values of the cards it
 * set, the date and source when it changed them.  The rest comes from the file, read as a
 * load would read it: for a loaded card the value its last line gives, the date, the
 * source; lines naming no loaded card are kept as they are, first.  Then one line per
 * loaded card with a value above 0, in table order. */
static std::string PriceGuideText(const std::string *onDisk)
{
    GuideParts disk;
    if (onDisk)
        disk = SplitGuide(*onDisk);
    int fOurTexts = !onDisk || s_fTextsEdited;
    /* key -> the last line naming it, which is the one a load leaves in effect */
    std::unordered_map<std::string, size_t> diskLine;
    for (size_t i = 0; i < disk.lines.size(); i++) {
        std::string key = LineKey(disk.lines[i]);
        if (!key.empty())
            diskLine[key] = i;
    }
    std::unordered_map<std::string, int> loadedKeys;
    std::string cards;
    for (int i = 0; i < g_nCards; i++) {
        const CardEntry *e = &g_pCards[i];
        if (!e->fLoaded)
            continue;
        std::string key = CardLineKey(i);
        int fFirst = loadedKeys.emplace(key, 1).second;
        if (!onDisk || s_valueEdits.count(key)) {
            AddCardLine(&cards, key, e->szValue, e->flValue);
            continue;
        }
        /* a load gives the file's value to the first card with the key only */
        auto it = diskLine.find(key);
        if (fFirst && it != diskLine.end()) {
            std::string value = LineValue(disk.lines[it->second]);
            AddCardLine(&cards, key, value.c_str(), ValueNumber(value.c_str()));
        }
    }
    std::string out = fOurTexts ? std::string(g_szPriceDate) : disk.date;
    out += '\n';
    for (const std::string &line : disk.lines) {
        std::string key = LineKey(line);
        if (key.empty() || loadedKeys.count(key) || s_valueEdits.count(key))
            continue;   /* not a card line, or one the loaded cards stand for */
        out += line;
        out += '\n';
    }
    out += cards;
    out += kEndMarker;
    out += '\n';
    AddSourceText(&out, fOurTexts ? g_szPriceSource : disk.source.c_str());
    return out;
}

/* The price guide that could not be written at the last release of the card data, and
 * the file it was meant for: the next load of that folder applies it in place of the file,
 * so no edited value is lost while the program runs; empty when every save succeeded. */
static std::string s_unsavedGuide;
static std::string s_unsavedGuidePath;

/* Applies price guide text: the date, the value of every card line, the source text. */
static void ApplyPriceGuideText(const std::string &text)
{
    static char line[4096];
    size_t pos = 0;
    g_szPriceDate[0] = '\0';
    g_szPriceSource[0] = '\0';
    if (NextGuideLine(text, &pos, line, sizeof line)) {
        StripLineBreak(line);
        snprintf(g_szPriceDate, sizeof g_szPriceDate, "%.*s", PRICE_DATE_READ_MAX, line);
    }
    int fIndexed = BeginDeckCardLookups();
    s_fApplying = 1;
    while (NextGuideLine(text, &pos, line, sizeof line)) {
        StripLineBreak(line);
        if (strcmp(line, kEndMarker) == 0) {
            ReadPriceSource(text, pos, g_szPriceSource);
            break;
        }
        ApplyPriceLine(line);
    }
    s_fApplying = 0;
    if (fIndexed)
        EndDeckCardLookups();
}

/* Creates the price guide with the default date and source (nothing else); a failure is
 * reported. */
static void CreateDefaultPriceGuide(const char *path)
{
    char szText[128];
    int n = snprintf(szText, sizeof szText, "%s\n%s\n%s", kDefaultDate, kEndMarker, kDefaultSource);
    DWORD dwError;
    if (!SafeSaveFile(path, szText, (size_t)n, &dwError))
        ShowFileError(g_hMainWnd, "Could not write file %s!", path, dwError);
}

/* Reads the price guide into the card values (see priceguide.h).  A file that exists but
 * cannot be read is left alone: the defaults apply in memory only.  Values that could not
 * be saved at the last release come from memory instead of the file. */
int LoadPriceGuide(void)
{
    char szPath[MAX_PATH + 32];
    int fPath = JoinPath(szPath, sizeof szPath, g_szAppDir, PRICE_GUIDE_FILE_NAME);
    int fRead = 1;
    if (fPath && !s_unsavedGuide.empty() && s_unsavedGuidePath == szPath) {
        ApplyPriceGuideText(s_unsavedGuide);
    } else {
        /* every change not yet saved is in the unsaved text: none is left to carry over */
        s_valueEdits.clear();
        s_fTextsEdited = 0;
        std::string text;
        fRead = fPath && ReadFileBytes(szPath, &text);
        if (fRead) {
            ApplyPriceGuideText(text);
        } else {
            if (szPath[0] && !GetFileWriteTime(szPath, NULL))
                CreateDefaultPriceGuide(szPath);
            strcpy(g_szPriceDate, kDefaultDate);
            strcpy(g_szPriceSource, kDefaultSource);
        }
    }
    s_loadedDate = g_szPriceDate;
    s_loadedSource = g_szPriceSource;
    return fRead;
}

/* The price guide file of the data folder (see priceguide.h). */
int PriceGuidePath(char *szPath, size_t cch)
{
    return JoinPath(szPath, cch, g_szAppDir, PRICE_GUIDE_FILE_NAME);
}

/* Writes the price guide to path (see priceguide.h and PriceGuideText). */
int SavePriceGuideTo(const char *path)
{
    char szGuide[MAX_PATH + 32];
    if (!PriceGuidePath(szGuide, sizeof szGuide)) {
        SetLastError(ERROR_INVALID_NAME);
        return SAFE_SAVE_FAILED;
    }
    if (strcmp(g_szPriceDate, s_loadedDate.c_str()) != 0 || strcmp(g_szPriceSource, s_loadedSource.c_str()) != 0)
        s_fTextsEdited = 1;
    std::string disk;
    int fDisk = ReadFileBytes(szGuide, &disk);
    std::string text = PriceGuideText(fDisk ? &disk : NULL);
    DWORD dwError = ERROR_SUCCESS;
    int result = SafeSaveFile(path, text.data(), text.size(), &dwError);
    if (strcmp(path, szGuide) == 0) {
        if (result == SAFE_SAVE_FAILED) {
            s_unsavedGuide = text;
            s_unsavedGuidePath = szGuide;
        } else {
            s_unsavedGuide.clear();
            s_unsavedGuidePath.clear();
            s_valueEdits.clear();
            s_fTextsEdited = 0;
            s_loadedDate = g_szPriceDate;
            s_loadedSource = g_szPriceSource;
        }
    }
    SetLastError(dwError);
    return result;
}

/* Writes the price guide through the safe save (see priceguide.h). */
int SavePriceGuide(void)
{
    char szPath[MAX_PATH + 32];
    if (!PriceGuidePath(szPath, sizeof szPath)) {
        SetLastError(ERROR_INVALID_NAME);
        return SAFE_SAVE_FAILED;
    }
    return SavePriceGuideTo(szPath);
}

/* Saves the changed values before the card data is released: a failure is reported with
 * the file's name and the reason, and the values stay in memory for the next load. */
void SaveChangedPriceGuide(void)
{
    if (g_nCards <= 0 || !g_fValuesChanged)
        return;
    char szPath[MAX_PATH + 32];
    if (!PriceGuidePath(szPath, sizeof szPath))
        strcpy(szPath, PRICE_GUIDE_FILE_NAME);
    int result = SavePriceGuide();
    DWORD dwError = GetLastError();
    if (result == SAFE_SAVE_UNCONFIRMED)
        ShowSaveUnconfirmed(g_hMainWnd, szPath, dwError);
    if (result == SAFE_SAVE_FAILED)
        ShowFileError(g_hMainWnd, "Could not write file %s!", szPath, dwError);
}

/* Nothing left to write at exit (see priceguide.h). */
void ForgetUnsavedPriceGuide(void)
{
    g_fValuesChanged = 0;
    s_unsavedGuide.clear();
    s_unsavedGuidePath.clear();
}
