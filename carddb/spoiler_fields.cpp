/* spoiler_fields.cpp - reading one card line of a spoiler file: field extraction, stats
 * values, and the four strings of a card data record (code line, name, lore, game text). */
#include <cstring>
#include <initializer_list>
#include <cstdio>
#include "carddb/spoiler.h"
#include "carddb/cardtable.h"

/* Copies field n (1-based) of line into pszOut with every byte outside 0x20 ... 0x7D made a
 * blank.  Skipping walks to each next ";" (or the end); a field that would start at or past
 * the end of the line, or on a ";", is empty. */
void GetSpoilerField(int n, const char *line, char *pszOut)
{
    const char *p = line;
    const char *end = line + strlen(line);
    for (int k = 1; k < n; k++) {
        const char *semi = (const char *)memchr(p, ';', (size_t)(end - p));
        if (!semi) {
            *pszOut = '\0';
            return;
        }
        p = semi + 1;
    }
    if (p >= end || *p == ';') {
        *pszOut = '\0';
        return;
    }
    char *out = pszOut;
    while (p < end && *p != ';') {
        unsigned char c = (unsigned char)*p++;
        *out++ = (c < 0x20 || c > 0x7D) ? ' ' : (char)c;
    }
    *out = '\0';
}

/* The character two places after the last occurrence of letter in text that still has a
 * character there (so "P:5" gives '5'); 0 when no occurrence has one. */
char GetStatChar(char letter, const char *text)
{
    size_t len = strlen(text);
    if (len < 3)
        return 0;
    for (size_t i = len - 2; i-- > 0;) {
        if (text[i] == letter)
            return text[i + 2];
    }
    return 0;
}

/* One stat letter and the code-line position its value goes to. */
struct StatRule {
    char chLetter;
    int iPos;
};

/* Applies the stat rules in order (a later rule overwrites an earlier one at the same
 * position); a statistic without a value leaves its position as it was. */
static void ApplyStats(char *code, const char *stats, const StatRule *rules, int nRules)
{
    for (int i = 0; i < nRules; i++) {
        char v = GetStatChar(rules[i].chLetter, stats);
        if (v)
            code[rules[i].iPos] = v;
    }
}

static const StatRule kCharacterStats[] = {{'P', 5}, {'A', 6}, {'R', 6}, {'D', 3}, {'F', 4}};
static const StatRule kCreatureStats[] = {{'P', 5}, {'R', 6}, {'D', 3}, {'F', 4}};
static const StatRule kStarshipStats[] = {{'P', 5}, {'R', 6}, {'M', 6}, {'D', 3}, {'F', 4}, {'H', 7}};
static const StatRule kVehicleStats[] = {{'P', 5}, {'M', 6}, {'A', 6}, {'R', 6}, {'D', 3}, {'F', 4}, {'L', 7}};
static const StatRule kWeaponStats[] = {{'D', 3}, {'F', 4}};

#define NRULES(a) ((int)(sizeof(a) / sizeof((a)[0])))

/* Subtype letter (position 2) from the first character of field 3; 0 for "not listed". */
static char MapSubtype(const char *pairs, char ch)
{
    for (const char *p = pairs; p[0] && p[1]; p += 2)
        if (p[0] == ch)
            return p[1];
    return 0;
}

/* Code-line positions 1 ... 8, 13 and 14 by the card type of field 2. */
static void BuildTypePositions(const char *line, char *code)
{
    static char field[SPOILER_TEXT_MAX];
    static char text[SPOILER_TEXT_MAX];
    GetSpoilerField(2, line, field);
    char type = field[0];
    GetSpoilerField(3, line, field);
    char sub = field[0];
    char mapped;

    switch (type) {
    case 'c':
        code[1] = 'C';
        if (sub == 'R') {
            code[2] = 'A';
            code[14] = 'R';
        } else {
            mapped = MapSubtype("dDiIjJrR", sub);
            code[2] = mapped ? mapped : 'A';
        }
        GetSpoilerField(9, line, text);
        ApplyStats(code, text, kCharacterStats, NRULES(kCharacterStats));
        GetSpoilerField(11, line, text);
        if (strstr(text, "ilot"))
            code[7] = 'Y';
        if (strstr(text, "arrior"))
            code[8] = 'Y';
        if (strstr(text, "stromech"))
            code[13] = 'Y';
        if (strstr(text, "ermanent") && strstr(text, "eapon"))
            code[14] = 'p';
        GetSpoilerField(12, line, text);
        if (strstr(text, "ounty hunter"))
            code[14] = 'B';
        if (strstr(text, "{Leader") || strstr(text, "{leader"))
            code[14] = 'L';
        if (strstr(text, "{Spy") || strstr(text, "{spy"))
            code[14] = 'S';
        break;
    case 'd':
        code[1] = 'D';
        break;
    case 'e':
        code[1] = 'E';
        if ((mapped = MapSubtype("iImMuU", sub)))
            code[2] = mapped;
        GetSpoilerField(9, line, text);
        if (strstr(text, "ejarik") || strstr(text, "ologram"))
            code[14] = 'D';
        break;
    case 'E':
        code[1] = 'N';
        break;
    case 'O':
        code[1] = 'O';
        break;
    case 'i':
        code[1] = 'I';
        if ((mapped = MapSubtype("OSlLoBuU", sub)))
            code[2] = mapped;
        GetSpoilerField(9, line, text);
        if (strstr(text, "ejarik") || strstr(text, "ologram"))
            code[14] = 'D';
        break;
    case 'j':
        code[1] = 'J';
        break;
    case 'l':
        code[1] = 'L';
        if ((mapped = MapSubtype("SPeSsT", sub)))
            code[2] = mapped;
        GetSpoilerField(9, line, text);
        if (strstr(text, "nterior"))
            code[14] = 'N';
        if (strstr(text, "xterior"))
            code[14] = 'X';
        if (strstr(text, "comp Link") || strstr(text, "comp link"))
            code[13] = 'S';
        GetSpoilerField(6, line, text);
        if (strstr(text, "Imperial Holotable") || strstr(text, "Dejarik Hologameboard"))
            code[14] = 'D';
        if (strcmp(text, "Death Star") == 0) {
            code[2] = 'M';
            code[7] = 'X';
        }
        if (strstr(text, "Sandcrawler:"))
            code[2] = 'V';
        GetSpoilerField(8, line, text);
        for (const char *p = text; *p; p++)
            if (*p >= '0' && *p <= '9')
                code[7] = *p;
        /* An empty force field keeps "0", the value meaning no icons. */
        GetSpoilerField(10, line, text);
        if (text[0])
            code[5] = text[0];
        GetSpoilerField(12, line, text);
        if (text[0])
            code[6] = text[0];
        break;
    case 'r':
        code[1] = 'R';
        GetSpoilerField(9, line, text);
        ApplyStats(code, text, kCreatureStats, NRULES(kCreatureStats));
        break;
    case 's':
        code[1] = 'S';
        if ((mapped = MapSubtype("cCfFsS", sub)))
            code[2] = mapped;
        GetSpoilerField(9, line, text);
        ApplyStats(code, text, kStarshipStats, NRULES(kStarshipStats));
        GetSpoilerField(11, line, text);
        if (strstr(text, "ilot"))
            code[8] = 'Y';
        if (strstr(text, "stromech"))
            code[13] = 'Y';
        if (strstr(text, "comp Link") || strstr(text, "comp link"))
            code[14] = 'S';
        if (strstr(text, "ndepend"))
            code[14] = 'I';
        GetSpoilerField(6, line, text);
        if (strstr(text, "Executor")) {
            code[3] = '?';
            code[5] = '<';
            code[6] = '<';
        }
        break;
    case 'v':
        code[1] = 'V';
        if ((mapped = MapSubtype("aCcBsStT", sub)))
            code[2] = mapped;
        GetSpoilerField(9, line, text);
        ApplyStats(code, text, kVehicleStats, NRULES(kVehicleStats));
        GetSpoilerField(11, line, text);
        if (strstr(text, "ilot"))
            code[8] = 'Y';
        GetSpoilerField(12, line, text);
        if (strstr(text, "nclosed"))
            code[14] = 'E';
        break;
    case 'w':
        code[1] = 'W';
        if ((mapped = MapSubtype("DDaAcCrRsSvV", sub)))
            code[2] = mapped;
        GetSpoilerField(9, line, text);
        ApplyStats(code, text, kWeaponStats, NRULES(kWeaponStats));
        break;
    default:
        break;
    }
}

/* Writes the code line of printing iSet of a card line (17 characters, NUL behind).  A line
 * with an empty set field yields one printing whose set letter stays "0" (no known set).
 * Returns non-zero when the set field names a further printing after iSet. */
int BuildCodeLine(const char *line, char *pszOut, int iSet)
{
    static char field[SPOILER_TEXT_MAX];
    char *code = pszOut;
    memset(code, '0', CODE_LEN);
    code[CODE_LEN] = '\0';

    GetSpoilerField(1, line, field);
    if (field[0])
        code[CODE_SIDE] = field[0];
    GetSpoilerField(4, line, field);
    size_t nSets = strlen(field);
    if (iSet >= 0 && (size_t)iSet < nSets)
        code[CODE_SET] = field[iSet];

    GetSpoilerField(7, line, field);
    code[CODE_RARITY] = field[0];
    if (field[0] && field[1])
        code[CODE_RARITY2] = field[1];
    if (!strchr("CFRU", code[CODE_RARITY]) || code[CODE_RARITY] == '\0') {
        code[CODE_RARITY] = 'N';
        code[CODE_RARITY2] = 'A';
    }

    BuildTypePositions(line, code);

    if (code[CODE_TYPE] != 'L') {
        GetSpoilerField(8, line, field);
        code[CODE_DESTINY] = field[0];
        code[CODE_DESTINY2] = 'N';
        if (field[0] && field[1]) {
            code[CODE_DESTINY2] = '\0';
            for (const char *p = field + 1; *p; p++)
                if (*p >= '0' && *p <= '9') {
                    code[CODE_DESTINY2] = *p;
                    break;
                }
        }
        if (field[0] == '\0')
            code[CODE_DESTINY] = '0';
        for (int pos : {CODE_DESTINY, CODE_DESTINY2}) {
            if (code[pos] == '.')
                code[pos] = '0';
            else if (code[pos] == 'p') {
                code[pos] = '3';
                code[CODE_SPECIAL] = 'P';
            }
        }
    }
    if (code[CODE_DESTINY] == '\0')
        code[CODE_DESTINY] = '0';
    if (code[CODE_DESTINY2] == '\0')
        code[CODE_DESTINY2] = '0';

    GetSpoilerField(4, line, field);
    if (iSet != 0 && field[0])
        code[CODE_FIRSTSET] = field[0];
    return iSet >= 0 && (size_t)iSet + 1 < nSets;
}

/* Display name: title, one blank, then the marks of field 5 (at most 31 characters) with
 * "*" as 0xB7 and "<" plus the character after it as one 0xD7. */
void BuildCardName(const char *line, char *pszOut)
{
    static char marks[SPOILER_TEXT_MAX];
    GetSpoilerField(6, line, pszOut);
    GetSpoilerField(5, line, marks);
    marks[31] = '\0';
    char *out = pszOut + strlen(pszOut);
    *out++ = ' ';
    for (const char *p = marks; *p; p++) {
        if (*p == '*') {
            *out++ = (char)0xB7;
        } else if (*p == '<') {
            *out++ = (char)0xD7;
            if (p[1])
                p++;
        } else {
            *out++ = *p;
        }
    }
    *out = '\0';
}

/* "<label>: <field n>" + tail, with "none" for an empty field. */
static void FormatSideText(const char *line, int n, const char *label, const char *tail, char *pszOut)
{
    static char field[SPOILER_TEXT_MAX];
    GetSpoilerField(n, line, field);
    const char *text = field[0] ? field : "none";
    size_t nLabel = strlen(label), nText = strlen(text);
    char *out = pszOut;
    memcpy(out, label, nLabel);
    out += nLabel;
    *out++ = ':';
    *out++ = ' ';
    memcpy(out, text, nText);
    out += nText;
    strcpy(out, tail);
}

/* Lore (fLore 1) or game text (0) of a card line, composed by its type letter. */
static void BuildCardText(const char *line, char *pszOut, int fLore)
{
    static char field[SPOILER_TEXT_MAX];
    GetSpoilerField(2, line, field);
    char type = field[0];
    switch (type) {
    case 'c': case 'r': case 's': case 'v':
        GetSpoilerField(fLore ? 12 : 13, line, pszOut);
        break;
    case 'd': case 'w':
        GetSpoilerField(fLore ? 11 : 12, line, pszOut);
        break;
    case 'e': case 'i': case 'j': case 'E':
        GetSpoilerField(fLore ? 9 : 10, line, pszOut);
        break;
    case 'O':
        if (fLore)
            FormatSideText(line, 9, "First Side Text", "", pszOut);
        else
            FormatSideText(line, 10, "Second Side Text", "", pszOut);
        break;
    case 'l': {
        /* the game text holds the card's own side's text, the lore the other side's */
        GetSpoilerField(1, line, field);
        int fDark = field[0] == 'd';
        int fLightText = fLore ? fDark : !fDark;
        if (fLightText)
            FormatSideText(line, 11, "Light Side Text", " ", pszOut);
        else
            FormatSideText(line, 13, "Dark Side Text", " ", pszOut);
        break;
    }
    default:
        strcpy(pszOut, fLore ? "Card Lore" : "Game Text ");
        break;
    }
}

void BuildCardLore(const char *line, char *pszOut)
{
    BuildCardText(line, pszOut, 1);
}

void BuildGameText(const char *line, char *pszOut)
{
    BuildCardText(line, pszOut, 0);
}

/* Writes s and its NUL; returns 0 once a write has failed. */
int WriteCardString(SafeSave *out, const char *s)
{
    return SafeSaveWrite(out, s, strlen(s) + 1);
}
