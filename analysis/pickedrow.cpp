/* pickedrow.cpp - which card a picked row of the Deck Information list names: the card
 * reference at the end of the row (the name, eleven tabs and the card's index), found after
 * as many tabs as the view's table row says. */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "analysis/deckstats.h"
#include "carddb/cardtable.h"

bool IsCardRefText(const char *text, const char *name, int iCard)
{
    size_t cbName = strlen(name);
    if (strncmp(text, name, cbName) != 0)
        return false;
    text += cbName;
    if (strncmp(text, CARD_REF_TABS, CARD_REF_TAB_COUNT) != 0)
        return false;
    char digits[16];
    snprintf(digits, sizeof digits, "%d", iCard);
    return strcmp(text + CARD_REF_TAB_COUNT, digits) == 0;
}

/* Reads the number after the last tab of text into *pIndex: the only card index a row
 * naming a card can end with.  Returns false when the text cannot name a card. */
static bool RefIndexOf(const char *text, int *pIndex)
{
    const char *tab = strrchr(text, '\t');
    if (!tab || tab[1] == '\0')
        return false;
    char *end;
    long v = strtol(tab + 1, &end, 10);
    if (*end != '\0' || v < INT32_MIN || v > INT32_MAX)
        return false;
    *pIndex = (int)v;
    return true;
}

/* The key of a picked row: the text after its first nTabs tabs ("" when it has fewer). */
static const char *PickKeyOf(const char *row, int nTabs)
{
    const char *p = row;
    for (int k = 0; k < nTabs; k++) {
        p = strchr(p, '\t');
        if (!p)
            return "";
        p++;
    }
    return p;
}

/* The first visible list index whose name-and-index text equals the row's key (the text
 * after the view's tabs before the card: one in Deck Detail, three in Card Probabilities),
 * or the whole row; -1 when there is none.  The row is read as at most STATS_ROW_MAX
 * characters. */
int FindPickedCard(const char *row, int idView)
{
    char copy[STATS_ROW_MAX + 1];
    snprintf(copy, sizeof copy, "%s", row);
    const DeckInfoView *view = FindDeckInfoView(idView);
    int nTabs = view ? view->nPickTabs : 0;
    const char *key = PickKeyOf(copy, nTabs);
    bool fCopyToo = nTabs > 0;   /* with no tabs to pass the key is the whole row */
    int idxKey = 0, idxCopy = 0;
    bool fKey = RefIndexOf(key, &idxKey);
    bool fCopy = fCopyToo && RefIndexOf(copy, &idxCopy);
    if (!fKey && !fCopy)
        return -1;
    for (int i = 0; i < g_nVisible; i++) {
        int iCard = g_pSlots[i].iCard;
        if (fKey && iCard == idxKey && IsCardRefText(key, g_pCards[iCard].pszName, iCard))
            return i;
        if (fCopy && iCard == idxCopy && IsCardRefText(copy, g_pCards[iCard].pszName, iCard))
            return i;
    }
    return -1;
}
