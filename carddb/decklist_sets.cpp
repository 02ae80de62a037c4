/* decklist_sets.cpp - how a deck list names a set after a card's name: by the set list's
 * name of it or by its letter, read back and written so that reading gives the set again. */
#include "carddb/decklist_read.h"

#include <cstring>

#include "carddb/cardtable.h"
#include "carddb/namematch.h"

void ReadDeckListSets(DeckListSets *sets)
{
    memset(sets->fLetter, 0, sizeof sets->fLetter);
    for (int r = 0; r < SET_LIST_ROWS; r++) {
        sets->folded[r].clear();
        if (g_aSetList[r][0])
            FoldCardName(g_aSetList[r] + 1, strlen(g_aSetList[r] + 1), FOLD_LOOSE, &sets->folded[r]);
    }
    for (int i = 0; i < g_nCards; i++)
        if (g_pCards[i].pszCode)
            sets->fLetter[(unsigned char)g_pCards[i].pszCode[CODE_SET]] = true;
}

char DeckListSetNamed(const DeckListSets &sets, const char *text, size_t n)
{
    if (n == 0)
        return '\0';
    std::string folded;
    FoldCardName(text, n, FOLD_LOOSE, &folded);
    for (int r = 0; r < SET_LIST_ROWS && !folded.empty(); r++)
        if (g_aSetList[r][0] && sets.folded[r] == folded)
            return g_aSetList[r][0];
    if (n == 1 && sets.fLetter[(unsigned char)text[0]])
        return text[0];
    return '\0';
}

/* Whether text, written in parentheses after a name, reads back as set chSet and as
 * nothing else: no bracket that would end the group early, not a quantity. */
static bool ReadsBackAs(const DeckListSets &sets, const std::string &text, char chSet)
{
    if (text.empty() || text.find_first_of("()[]") != std::string::npos)
        return false;
    if (text.find_first_not_of("0123456789 ") == std::string::npos)
        return false;
    return DeckListSetNamed(sets, text.data(), text.size()) == chSet;
}

std::string DeckListSetText(const DeckListSets &sets, char chSet)
{
    int r = SetRowOfLetter(chSet);
    if (r >= 0 && ReadsBackAs(sets, g_aSetList[r] + 1, chSet))
        return g_aSetList[r] + 1;
    std::string letter(1, chSet);
    if (chSet && ReadsBackAs(sets, letter, chSet))
        return letter;
    return std::string();
}
