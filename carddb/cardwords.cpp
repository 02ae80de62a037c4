/* cardwords.cpp - a card's attributes in words, for screen readers: what the card list
 * and the Card Information window show as uniqueness marks and icons, spoken. */
#include <cstdio>
#include <cstring>

#include "carddb/cardwords.h"
#include "carddb/decknames.h"
#include "carddb/setlist.h"

#define MARK_UNIQUE 0xB7
#define MARK_RESTRICTED 0xD7

void AppendWords(char *out, int cchOut, const char *text)
{
    if (!out || cchOut <= 0 || !text || !*text)
        return;
    size_t used = strlen(out);
    if (used + 1 >= (size_t)cchOut)
        return;
    snprintf(out + used, (size_t)cchOut - used, "%s%s", used ? ", " : "", text);
}

void FormatSpokenTitle(int iCard, char *out, int cchOut)
{
    if (!out || cchOut <= 0)
        return;
    out[0] = 0;
    if (iCard < 0 || iCard >= g_nCards || !g_pCards)
        return;
    GetDeckName(iCard, out, (size_t)cchOut);
    const char *name = g_pCards[iCard].pszName ? g_pCards[iCard].pszName : "";
    int unique = 0, restricted = 0;
    for (const char *p = name + (name[0] ? 1 : 0); *p; p++) {
        unique += (unsigned char)*p == MARK_UNIQUE;
        restricted += (unsigned char)*p == MARK_RESTRICTED;
    }
    char marks[48];
    marks[0] = 0;
    if (unique == 1)
        snprintf(marks, sizeof marks, "unique");
    else if (unique > 1)
        snprintf(marks, sizeof marks, "%d uniqueness marks", unique);
    AppendWords(out, cchOut, marks);
    if (restricted)
        AppendWords(out, cchOut, "restricted");
}

const char *CardSideWords(const CardEntry *pCard)
{
    return CardCodeChar(pCard, CODE_SIDE) == 'd' ? "dark side" : "light side";
}

const char *CardSetName(const CardEntry *pCard)
{
    int row = SetRowOfLetter(CardCodeChar(pCard, CODE_SET));
    return row >= 0 ? g_aSetList[row] + 1 : "New Set?";
}

void FormatRarityWords(const CardEntry *pCard, char *out, int cchOut)
{
    const char *word;
    switch (CardCodeChar(pCard, CODE_RARITY)) {
    case 'C': word = "common"; break;
    case 'U': word = "uncommon"; break;
    case 'R': word = "rare"; break;
    case 'F': word = "fixed"; break;
    default: word = "promotional"; break;
    }
    char second = CardCodeChar(pCard, CODE_RARITY2);
    if (second >= '1' && second <= '9')
        snprintf(out, (size_t)cchOut, "%s %c", word, second);
    else
        snprintf(out, (size_t)cchOut, "%s", word);
}

const char *CardTypeWords(char chType)
{
    switch (chType) {
    case 'C': return "character";
    case 'D': return "device";
    case 'E': return "effect";
    case 'I': return "interrupt";
    case 'J': return "Jedi test";
    case 'L': return "location";
    case 'N': return "epic event";
    case 'O': return "two-sided card";
    case 'R': return "creature";
    case 'S': return "starship";
    case 'V': return "vehicle";
    case 'W': return "weapon";
    default: return "";
    }
}

void FormatDestinyWords(const CardEntry *pCard, char *out, int cchOut)
{
    out[0] = 0;
    char d1 = CardCodeChar(pCard, CODE_DESTINY), d2 = CardCodeChar(pCard, CODE_DESTINY2);
    if (CardCodeChar(pCard, CODE_TYPE) == 'L' || CardCodeChar(pCard, CODE_TYPE) == 'J')
        return;
    if (d2 >= '0' && d2 <= '9')
        snprintf(out, (size_t)cchOut, "destinies %c and %c", d1, d2);
    else
        snprintf(out, (size_t)cchOut, "destiny %c", d1);
}

void FormatIconWords(const CardEntry *pCard, char *out, int cchOut)
{
    out[0] = 0;
    const char type = CardCodeChar(pCard, CODE_TYPE);
    const bool pilotAt7 = type == 'C', pilotAt8 = type == 'S' || type == 'V';
    if ((pilotAt7 && CardCodeChar(pCard, 7) == 'Y') || (pilotAt8 && CardCodeChar(pCard, 8) == 'Y'))
        AppendWords(out, cchOut, "pilot");
    if (type == 'C' && CardCodeChar(pCard, 8) == 'Y')
        AppendWords(out, cchOut, "warrior");
    if ((type == 'C' || type == 'S') && CardCodeChar(pCard, CODE_FLAG) == 'Y')
        AppendWords(out, cchOut, "astromech");
    if (type == 'L') {
        /* positions 5 and 6 hold the light and the dark side's force icons */
        char light = CardCodeChar(pCard, 5), dark = CardCodeChar(pCard, 6);
        snprintf(out, (size_t)cchOut, "force icons: light %c, dark %c", light, dark);
    }
}
