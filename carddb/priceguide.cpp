/* priceguide.cpp - the price guide file "TARVO Price Guide.qv": applying its values to the
 * loaded cards, creating it with defaults, and writing it back (temporary file, then
 * rename) when values were edited. */
#include <cstdio>
#include <cstring>
#include "win32.h"
#include "paths.h"
#include "shell/globals.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"
#include "carddb/decknames.h"
#include "carddb/priceguide.h"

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

/* Reads the rest of the file as the source text: line breaks become CR LF, at most
 * PRICE_SOURCE_CHARS - 1 characters are kept. */
static void ReadPriceSource(FILE *fp)
{
    size_t n = 0;
    int c;
    while ((c = fgetc(fp)) != EOF) {
        if (c == '\r') {
            int next = fgetc(fp);
            if (next == '\n')
                c = '\n';
            else if (next != EOF)
                ungetc(next, fp);
        }
        if (c == '\n') {
            if (n + 2 > PRICE_SOURCE_CHARS - 1)
                break;
            g_szPriceSource[n++] = '\r';
            g_szPriceSource[n++] = '\n';
        } else {
            if (n + 1 > PRICE_SOURCE_CHARS - 1)
                break;
            g_szPriceSource[n++] = (char)c;
        }
    }
    g_szPriceSource[n] = '\0';
}

/* Creates the price guide with the default date and source (nothing else). */
static void CreateDefaultPriceGuide(const char *path)
{
    char szTemp[MAX_PATH + 40];
    FILE *fp = CreateTempFile(szTemp, sizeof szTemp, path, "w");
    if (!fp)
        return;
    fprintf(fp, "%s\n%s\n%s", kDefaultDate, kEndMarker, kDefaultSource);
    FinishTempFile(fp, 1, szTemp, path);
}

/* Reads the price guide into the card values (see priceguide.h).  A file that exists but
 * cannot be read is left alone: the defaults apply in memory only. */
int LoadPriceGuide(void)
{
    char szPath[MAX_PATH + 32];
    FILE *fp = NULL;
    if (JoinPath(szPath, sizeof szPath, g_szAppDir, PRICE_GUIDE_FILE_NAME))
        fp = fopen(szPath, "r");
    if (!fp) {
        if (szPath[0] && !GetFileWriteTime(szPath, NULL))
            CreateDefaultPriceGuide(szPath);
        strcpy(g_szPriceDate, kDefaultDate);
        strcpy(g_szPriceSource, kDefaultSource);
        return 0;
    }

    static char line[4096];
    g_szPriceDate[0] = '\0';
    g_szPriceSource[0] = '\0';
    if (fgets(line, sizeof line, fp)) {
        StripLineBreak(line);
        snprintf(g_szPriceDate, sizeof g_szPriceDate, "%.*s", PRICE_DATE_READ_MAX, line);
    }
    int fIndexed = BeginDeckCardLookups();
    while (fgets(line, sizeof line, fp)) {
        StripLineBreak(line);
        if (strcmp(line, kEndMarker) == 0) {
            ReadPriceSource(fp);
            break;
        }
        ApplyPriceLine(line);
    }
    if (fIndexed)
        EndDeckCardLookups();
    fclose(fp);
    return 1;
}

/* Writes the price guide through a temporary file (see priceguide.h). */
int SavePriceGuide(void)
{
    char szPath[MAX_PATH + 32], szTemp[MAX_PATH + 40];
    FILE *fp = NULL;
    if (JoinPath(szPath, sizeof szPath, g_szAppDir, PRICE_GUIDE_FILE_NAME))
        fp = CreateTempFile(szTemp, sizeof szTemp, szPath, "w");
    if (!fp)
        return 0;
    static char name[DECK_NAME_MAX];
    fprintf(fp, "%s\n", g_szPriceDate);
    for (int i = 0; i < g_nCards; i++) {
        const CardEntry *e = &g_pCards[i];
        if (!e->fLoaded || !(e->flValue > 0))
            continue;
        GetDeckName(i, name, sizeof name);
        char chSide = e->pszCode[0] && strlen(e->pszCode) > CODE_SIDE ? e->pszCode[CODE_SIDE] : '0';
        char chSet = strlen(e->pszCode) > CODE_SET ? e->pszCode[CODE_SET] : '0';
        fprintf(fp, "%s;%c;%c;%s\n", name, chSide, chSet, e->szValue);
    }
    fprintf(fp, "%s\n", kEndMarker);
    for (const char *p = g_szPriceSource; *p; p++) {
        if (p[0] == '\r' && p[1] == '\n')
            continue;
        fputc(*p, fp);
    }
    return FinishTempFile(fp, 1, szTemp, szPath);
}
