/* cardtable.cpp - the card table and slot arrays (blocks of the system's pages, so that a
 * large table is filled in large pages), and the decoding of each card's icons from its
 * attribute code line (done once per load, so painting only indexes image lists). */
#include "carddb/cardtable.h"
#include "carddb/pagealloc.h"
#include "common/globals.h"

#include "win32.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

CardEntry *g_pCards = nullptr;
int g_nMaxCards = DEFAULT_MAX_CARDS;
int g_nCardLimit = CARD_LIMIT;
unsigned g_nCardTableGeneration = 0;
int g_nCards = 0;
CardSlot *g_pSlots = nullptr;
int g_nVisible = 0;
CardSlot *g_pWorkSlots = nullptr;
const char *g_pCardText = nullptr;

/* Allocates zeroed arrays for nMaxCards cards, replacing the old ones.  On failure nothing
 * stays allocated and g_nMaxCards is unchanged. */
int AllocCardTables(int nMaxCards)
{
    if (nMaxCards < 1)
        nMaxCards = 1;
    CardEntry *cards = static_cast<CardEntry *>(AllocPageArray((size_t)nMaxCards, sizeof(CardEntry)));
    CardSlot *slots = static_cast<CardSlot *>(AllocPageArray((size_t)nMaxCards, sizeof(CardSlot)));
    CardSlot *work = static_cast<CardSlot *>(AllocPageArray((size_t)nMaxCards, sizeof(CardSlot)));
    if (!cards || !slots || !work) {
        FreePageArray(cards);
        FreePageArray(slots);
        FreePageArray(work);
        return 0;
    }
    FreeCardTables();
    g_pCards = cards;
    g_pSlots = slots;
    g_pWorkSlots = work;
    g_nMaxCards = nMaxCards;
    g_nCardTableGeneration++;
    return 1;
}

/* Releases the table and both slot arrays; with the table gone no card is loaded or
 * visible any more, so both counts become 0 (the card text block is FreeCardData's). */
void FreeCardTables(void)
{
    FreePageArray(g_pCards);
    FreePageArray(g_pSlots);
    FreePageArray(g_pWorkSlots);
    g_pCards = nullptr;
    g_pSlots = nullptr;
    g_pWorkSlots = nullptr;
    g_nCards = 0;
    g_nVisible = 0;
}

/* Image lists the decoding refers to. */
enum { IL_DESTINY = 1, IL_TYPES = 2, IL_ICONS = 3, IL_RARITY = 4, IL_SETS = 5, IL_FORCE = 6 };

static IconRef Icon(int list, int image) { return MAKE_ICONREF(list, image); }

static IconRef RarityIcon(char r, char r2)
{
    switch (r) {
    case 'R': return Icon(IL_RARITY, r2 == '1' ? 0 : r2 == '2' ? 1 : 2);
    case 'U': return Icon(IL_RARITY, r2 == '1' ? 3 : r2 == '2' ? 4 : 5);
    case 'C': return Icon(IL_RARITY, r2 == '1' ? 6 : r2 == '2' ? 7 : r2 == '3' ? 8 : 9);
    case 'F': return Icon(IL_RARITY, 11);
    default: return Icon(IL_RARITY, 10);
    }
}

/* The set icon of each set letter, made once: a letter without an icon of its own gets
 * image 5. */
struct SetIconTable {
    IconRef icon[256];
    SetIconTable()
    {
        static const struct { char letter; int image; } kSets[] = {
            {'p', 0}, {'U', 1}, {'E', 2}, {'i', 2}, {'a', 3}, {'A', 4}, {'h', 6}, {'H', 7},
            {'d', 8}, {'c', 10}, {'J', 12}, {'e', 14}, {'W', 15}, {'z', 16}, {'R', 17},
            {'s', 18}, {'n', 19}, {'P', 20}, {'j', 21}, {'S', 22},
        };
        for (IconRef &r : icon)
            r = Icon(IL_SETS, 5);
        for (const auto &e : kSets)
            icon[(unsigned char)e.letter] = Icon(IL_SETS, e.image);
    }
};
static const SetIconTable s_setIcons;

static IconRef SetIcon(char s)
{
    return s_setIcons.icon[(unsigned char)s];
}

/* Destiny digit "0".."7" -> 1:1..1:8, "*" -> 5:10; anything else -> otherIcon. */
static IconRef DestinyIcon(char d, IconRef otherIcon)
{
    if (d >= '0' && d <= '7')
        return Icon(IL_DESTINY, d - '0' + 1);
    if (d == '*')
        return Icon(IL_SETS, 10);
    return otherIcon;
}

static IconRef ForceIcon(char n, int base)
{
    if (n >= '1' && n <= '3')
        return Icon(IL_FORCE, base + (n - '0'));
    return Icon(IL_FORCE, 0);
}

static void DecodeLocation(CardEntry *e, const char *c)
{
    switch (c[2]) {
    case 'M': e->iconType = Icon(IL_TYPES, 3); break;
    case 'P': e->iconType = Icon(IL_TYPES, 0); break;
    case 'S': e->iconType = Icon(IL_TYPES, 20); break;
    case 'V': e->iconType = Icon(IL_TYPES, 1); break;
    default: break;
    }
    e->iconExtra1 = ForceIcon(c[5], 0);
    e->iconExtra2 = ForceIcon(c[6], 3);
    if (c[CODE_SIDE] == 'd') {
        IconRef t = e->iconExtra1;
        e->iconExtra1 = e->iconExtra2;
        e->iconExtra2 = t;
    }
    if (c[2] == 'T') {
        if (c[CODE_FLAG] == 'S')
            e->iconExtra3 = Icon(IL_ICONS, 3);
        switch (c[CODE_SPECIAL]) {
        case 'D': e->iconType = Icon(IL_TYPES, 4); break;
        case 'N': e->iconType = Icon(IL_TYPES, 1); break;
        case 'X': e->iconType = Icon(IL_TYPES, 2); break;
        default: e->iconType = 0; break;
        }
    } else if (c[2] == 'V') {
        e->iconExtra3 = Icon(IL_TYPES, 10);
    }
}

static void DecodeCharacter(CardEntry *e, const char *c)
{
    switch (c[2]) {
    case 'R': e->iconType = Icon(IL_TYPES, 5); break;
    case 'I': e->iconType = Icon(IL_TYPES, 6); break;
    case 'D': e->iconType = Icon(IL_TYPES, 7); break;
    case 'A': e->iconType = Icon(IL_TYPES, 8); break;
    case 'J': e->iconType = Icon(IL_TYPES, 18); break;
    default: break;
    }
    if (c[7] == 'Y')
        e->iconExtra2 = Icon(IL_ICONS, 0);
    if (c[8] == 'Y')
        e->iconExtra1 = Icon(IL_ICONS, 2);
    if (c[CODE_FLAG] == 'Y')
        e->iconExtra1 = Icon(IL_ICONS, 1);
    switch (c[CODE_SPECIAL]) {
    case 'A': e->iconExtra3 = Icon(IL_TYPES, 8); break;
    case 'W': e->iconExtra3 = Icon(IL_ICONS, 2); break;
    case '2': e->iconExtra3 = Icon(IL_DESTINY, 3); break;
    case 'P': e->iconDestiny1 = Icon(IL_DESTINY, 9); break;
    case 'L': e->iconExtra3 = Icon(IL_ICONS, 5); break;
    case 'S': e->iconExtra3 = Icon(IL_ICONS, 4); break;
    case 'B': e->iconExtra3 = Icon(IL_ICONS, 6); break;
    case 'p': e->iconExtra3 = Icon(IL_ICONS, 8); break;
    default: break;
    }
}

/* The eight icon references of entry e from the code line c (CODE_LEN characters). */
static void DecodeIconsOfCode(CardEntry *e, const char *c)
{
    e->iconType = e->iconDestiny1 = e->iconDestiny2 = 0;
    e->iconRarity = e->iconSet = 0;
    e->iconExtra1 = e->iconExtra2 = e->iconExtra3 = 0;

    e->iconRarity = RarityIcon(c[CODE_RARITY], c[CODE_RARITY2]);
    e->iconSet = SetIcon(c[CODE_SET]);

    if (c[CODE_TYPE] == 'L') {
        e->iconDestiny1 = Icon(IL_DESTINY, 0);
    } else {
        e->iconDestiny1 = DestinyIcon(c[CODE_DESTINY], Icon(IL_DESTINY, 0));
        e->iconDestiny2 = DestinyIcon(c[CODE_DESTINY2], 0);
    }

    switch (c[CODE_TYPE]) {
    case 'L': DecodeLocation(e, c); break;
    case 'C': DecodeCharacter(e, c); break;
    case 'R': e->iconType = Icon(IL_TYPES, 9); break;
    case 'V':
        e->iconType = Icon(IL_TYPES, 10);
        if (c[8] == 'Y')
            e->iconExtra2 = Icon(IL_ICONS, 0);
        if (c[CODE_SPECIAL] == 'E')
            e->iconExtra3 = Icon(IL_ICONS, 7);
        break;
    case 'S':
        e->iconType = Icon(IL_TYPES, 11);
        if (c[CODE_FLAG] == 'Y')
            e->iconExtra1 = Icon(IL_ICONS, 1);
        if (c[8] == 'Y')
            e->iconExtra2 = Icon(IL_ICONS, 0);
        if (c[CODE_SPECIAL] == 'S')
            e->iconExtra3 = Icon(IL_ICONS, 3);
        else if (c[CODE_SPECIAL] == 'I')
            e->iconExtra3 = Icon(IL_ICONS, 9);
        break;
    case 'E':
        e->iconType = Icon(IL_TYPES, 12);
        if (c[2] == 'I') e->iconExtra1 = Icon(IL_ICONS, 12);
        else if (c[2] == 'M') e->iconExtra1 = Icon(IL_ICONS, 14);
        else if (c[2] == 'U') e->iconExtra1 = Icon(IL_ICONS, 11);
        if (c[CODE_SPECIAL] == 'D')
            e->iconExtra3 = Icon(IL_TYPES, 4);
        break;
    case 'W':
        e->iconType = Icon(IL_TYPES, 13);
        if (c[2] == 'C') e->iconExtra3 = Icon(IL_TYPES, c[CODE_SIDE] == 'l' ? 5 : 6);
        else if (c[2] == 'D') e->iconExtra3 = Icon(IL_TYPES, 3);
        else if (c[2] == 'S') e->iconExtra3 = Icon(IL_TYPES, 11);
        else if (c[2] == 'V') e->iconExtra3 = Icon(IL_TYPES, 10);
        break;
    case 'D': e->iconType = Icon(IL_TYPES, 14); break;
    case 'N': e->iconType = Icon(IL_TYPES, 15); break;
    case 'O': e->iconType = Icon(IL_TYPES, 16); break;
    case 'J': e->iconType = Icon(IL_TYPES, 17); break;
    case 'I':
        e->iconType = Icon(IL_TYPES, 21);
        if (c[2] == 'B') e->iconExtra1 = Icon(IL_ICONS, 10);
        else if (c[2] == 'L') e->iconExtra1 = Icon(IL_ICONS, 13);
        else if (c[2] == 'S') e->iconExtra1 = Icon(IL_TYPES, 19);
        if (c[CODE_SPECIAL] == 'D')
            e->iconExtra3 = Icon(IL_TYPES, 4);
        break;
    default: break;
    }
}

/* The loader's card: its code line has all CODE_LEN characters. */
void DecodeWholeCodeIcons(CardEntry *e)
{
    DecodeIconsOfCode(e, e->pszCode);
}

int HasSelectedSlot(void)
{
    return g_pSlots != NULL && g_iSel >= 0 && g_iSel < g_nVisible;
}

char CardCodeChar(const CardEntry *pCard, int pos)
{
    const char *p = pCard->pszCode;
    if (!p)
        return 0;
    for (int i = 0; i < pos; i++)
        if (p[i] == '\0')
            return 0;
    return p[pos];
}
