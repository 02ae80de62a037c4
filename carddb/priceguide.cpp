/* priceguide.cpp - the price guide file "TARVO Price Guide.qv": applying its values to the
 * loaded cards, creating it with defaults, and writing it back through the safe save when
 * values were edited; values that could not be written are kept in memory. */
#include <cstdio>
#include <cstring>
#include <string>
#include "win32.h"
#include "filebytes.h"
#include "paths.h"
#include "safesave.h"
#include "shell/commands.h"
#include "shell/globals.h"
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

/* Stores a value text in card iCard: at most 7 characters of it as text, and that kept
 * text read as a number (0 when it holds none), so that the text and the number always
 * agree and a saved value reads back the same. */
void SetCardValue(int iCard, const char *pszValue)
{
    CardEntry *e = &g_pCards[iCard];
    size_t n = strnlen(pszValue, PRICE_VALUE_MAX);
    memcpy(e->szValue, pszValue, n);
    e->szValue[n] = '\0';
    e->flValue = (float)ParseValueNumber(e->szValue);
    g_nValueGeneration++;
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

/* Reads text from pos on as the source text: a CR LF pair becomes one line break, every
 * line break is kept as CR LF, at most PRICE_SOURCE_CHARS - 1 characters are kept. */
static void ReadPriceSource(const std::string &text, size_t pos)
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
            g_szPriceSource[n++] = '\r';
            g_szPriceSource[n++] = '\n';
        } else {
            if (n + 1 > PRICE_SOURCE_CHARS - 1)
                break;
            g_szPriceSource[n++] = c;
        }
    }
    g_szPriceSource[n] = '\0';
}

/* The price guide as it would be written now: the date line, one line per loaded card
 * with a value above 0 (table order), "ENDCARDS", the source text with its CR LF pairs as
 * single line breaks. */
static std::string PriceGuideText(void)
{
    std::string out = g_szPriceDate;
    out += '\n';
    static char name[DECK_NAME_MAX];
    char tail[32];
    for (int i = 0; i < g_nCards; i++) {
        const CardEntry *e = &g_pCards[i];
        if (!e->fLoaded || !(e->flValue > 0))
            continue;
        GetDeckName(i, name, sizeof name);
        snprintf(tail, sizeof tail, ";%c;%c;%s\n", e->pszCode[CODE_SIDE], e->pszCode[CODE_SET], e->szValue);
        out += name;
        out += tail;
    }
    out += kEndMarker;
    out += '\n';
    for (const char *p = g_szPriceSource; *p; p++) {
        if (p[0] == '\r' && p[1] == '\n')
            continue;
        out += *p;
    }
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
    while (NextGuideLine(text, &pos, line, sizeof line)) {
        StripLineBreak(line);
        if (strcmp(line, kEndMarker) == 0) {
            ReadPriceSource(text, pos);
            break;
        }
        ApplyPriceLine(line);
    }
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
    if (fPath && !s_unsavedGuide.empty() && s_unsavedGuidePath == szPath) {
        ApplyPriceGuideText(s_unsavedGuide);
        return 1;
    }
    std::string text;
    int fRead = fPath && ReadFileBytes(szPath, &text);
    if (!fRead) {
        if (szPath[0] && !GetFileWriteTime(szPath, NULL))
            CreateDefaultPriceGuide(szPath);
        strcpy(g_szPriceDate, kDefaultDate);
        strcpy(g_szPriceSource, kDefaultSource);
        return 0;
    }
    ApplyPriceGuideText(text);
    return 1;
}

/* Writes the price guide through the safe save (see priceguide.h). */
int SavePriceGuide(void)
{
    std::string text = PriceGuideText();
    char szPath[MAX_PATH + 32];
    if (!JoinPath(szPath, sizeof szPath, g_szAppDir, PRICE_GUIDE_FILE_NAME)) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    if (!SafeSaveFile(szPath, text.data(), text.size(), NULL)) {
        s_unsavedGuide = text;
        s_unsavedGuidePath = szPath;
        return 0;
    }
    s_unsavedGuide.clear();
    s_unsavedGuidePath.clear();
    return 1;
}

/* Saves the changed values before the card data is released: a failure is reported with
 * the file's name and the reason, and the values stay in memory for the next load. */
void SaveChangedPriceGuide(void)
{
    if (g_nCards <= 0 || !g_fValuesChanged)
        return;
    if (SavePriceGuide())
        return;
    DWORD dwError = GetLastError();
    char szPath[MAX_PATH + 32];
    if (!JoinPath(szPath, sizeof szPath, g_szAppDir, PRICE_GUIDE_FILE_NAME))
        strcpy(szPath, PRICE_GUIDE_FILE_NAME);
    ShowFileError(g_hMainWnd, "Could not write file %s!", szPath, dwError);
}
