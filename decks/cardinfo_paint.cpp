/* cardinfo_paint.cpp - what the Card Information window paints for the selected card: the
 * name line with its uniqueness marks in front (shortened to fit), the card's icons and
 * side, the set name and value, the lore and game text boxes, and the type block (the
 * attribute row, the cost pictures and the type label chosen by the card type). */
#include <cstdio>
#include <cstring>

#include "carddb/cardwords.h"
#include "decks/cardinfo.h"
#include "carddb/cardtable.h"
#include "common/globals.h"

/* Positions of the code line that only this window reads. */
#define CODE_DEPLOY 3
#define CODE_FORFEIT 4
#define CODE_POWER 5
#define CODE_ABILITY 6
#define CODE_SPEED 7

#define ICON_SIZE 16
#define MARK_UNIQUE 0xB7       /* one per uniqueness star */
#define MARK_RESTRICTED 0xD7   /* restricted uniqueness */
#define DESTINY2_ROOM 16       /* the name line gives up this much for a second destiny icon */

/* ---- name line ------------------------------------------------------------------------ */

/* The name line text: a card name is its title, a blank and its uniqueness marks; the line
 * shows the marks first, " marks title", so that they line up at the left.  A name without
 * marks is shown whole after one blank (its trailing blank included).  When the first mark
 * is not preceded by a blank, the title is everything in front of the mark. */
void FormatDisplayName(char *out, int cchOut, const char *name)
{
    if (!out || cchOut <= 0)
        return;
    if (!name)
        name = "";
    const char *mark = name;
    while (*mark && (unsigned char)*mark != MARK_UNIQUE && (unsigned char)*mark != MARK_RESTRICTED)
        mark++;
    if (!*mark) {
        snprintf(out, (size_t)cchOut, " %s", name);
        return;
    }
    int cchTitle = (int)(mark - name);
    if (cchTitle > 0 && name[cchTitle - 1] == ' ')
        cchTitle--;
    snprintf(out, (size_t)cchOut, " %s %.*s", mark, cchTitle, name);
}

/* Width of text in the font selected into hdc. */
static int TextWidth(HDC hdc, const char *text)
{
    SIZE size = {0, 0};
    GetTextExtentPoint32A(hdc, text, (int)strlen(text), &size);
    return size.cx;
}

/* Shortens a name line that is wider than cxSpace: the last blank (searched from the last
 * character back to the second) and everything after it become "...", then the text is
 * measured again, until it fits or no blank is left; texts of 3 characters or fewer stay
 * whole.  text has room for cchText bytes, which must be at least its length + 3. */
void ShortenDisplayName(HDC hdc, char *text, int cchText, int cxSpace)
{
    if ((int)strlen(text) <= 3)
        return;
    while (TextWidth(hdc, text) > cxSpace) {
        int i = (int)strlen(text) - 1;
        while (i >= 1 && text[i] != ' ')
            i--;
        if (i < 1 || i + 4 > cchText)
            return;
        memcpy(text + i, "...", 4);
    }
}

/* ---- type block ----------------------------------------------------------------------- */

/* Image index of a cost digit: "0" to "9" give their value, any other character 10. */
int DigitIconIndex(char ch)
{
    return (ch >= '0' && ch <= '9') ? ch - '0' : 10;
}

/* One type label by subtype letter; a row with letter 0 ends a table and gives the label of
 * every other subtype ("" for none). */
struct SubtypeLabel {
    char chSub;
    const char *pszLabel;
};

static const SubtypeLabel s_aCharacterLabels[] = {
    {'A', "Alien Character"}, {'D', "Droid Character"}, {'I', "Imperial Character"},
    {'J', "Jedi Master"}, {'R', "Rebel Character"}, {0, "Character"},
};
static const SubtypeLabel s_aEffectLabels[] = {
    {'I', "Immediate Effect"}, {'M', "Mobile Effect"}, {'U', "Utinni Effect"}, {0, "Effect"},
};
static const SubtypeLabel s_aInterruptLabels[] = {
    {'B', "Used or Lost Interrupt"}, {'L', "Lost Interrupt"}, {'S', "Used or Starting Interrupt"},
    {'U', "Used Interrupt"}, {0, "Interrupt"},
};
static const SubtypeLabel s_aLocationLabels[] = {
    {'M', "Mobile System"}, {'P', "System"}, {'S', "Sector"}, {'V', "Mobile Site"}, {0, "Location"},
};
/* Sites ("T") by their special marker letter. */
static const SubtypeLabel s_aSiteLabels[] = {
    {'D', "Dejarik Holosite"}, {'N', "Interior Site"}, {'X', "Exterior Site"}, {0, "Site"},
};
static const SubtypeLabel s_aStarshipLabels[] = {
    {'C', "Capital Starship"}, {'F', "Starfighter"}, {'S', "Starfighter Squadron"}, {0, "Starship"},
};
static const SubtypeLabel s_aVehicleLabels[] = {
    {'B', "Combat Vehicle"}, {'C', "Creature Vehicle"}, {'S', "Shuttle Vehicle"},
    {'T', "Transport Vehicle"}, {0, "Vehicle"},
};
static const SubtypeLabel s_aWeaponLabels[] = {
    {'A', "Automated Weapon"}, {'C', "Character Weapon"}, {'D', "Death Star Weapon"},
    {'R', "Artillery Weapon"}, {'S', "Starship Weapon"}, {'V', "Vehicle Weapon"}, {0, "Weapon"},
};

/* The label of letter ch in a table ending in a row with letter 0. */
static const char *LabelOf(const SubtypeLabel *table, char ch)
{
    for (; table->chSub; table++)
        if (table->chSub == ch)
            break;
    return table->pszLabel;
}

/* A "%c" attribute text: the format with the code-line character itself. */
static void CharText(char *out, const char *fmt, char ch)
{
    snprintf(out, CARDINFO_TEXT_MAX, fmt, ch);
}

/* A "%i" attribute text: the character's distance from "0" as a number, so that the
 * characters above "9" that stand for 10 to 15 show two digits. */
static void NumberText(char *out, const char *fmt, char ch)
{
    snprintf(out, CARDINFO_TEXT_MAX, fmt, ch - '0');
}

/* Character cards: power, then ability (armor for droids) unless it is "0". */
static void CharacterBlock(const CardEntry *c, char sub, CardTypeBlock *b)
{
    CharText(b->szLeft, "Power %c", CardCodeChar(c, CODE_POWER));
    char ability = CardCodeChar(c, CODE_ABILITY);
    if (ability != '0')
        CharText(b->szMiddle, sub == 'D' ? "Armor %c" : "Ability %c", ability);
    b->fCostIcons = 1;
    snprintf(b->szLabel, CARDINFO_TEXT_MAX, "%s", LabelOf(s_aCharacterLabels, sub));
}

/* Location cards: parsec of systems, marker number of exterior sites, and the label. */
static void LocationBlock(const CardEntry *c, char sub, CardTypeBlock *b)
{
    char extra = CardCodeChar(c, CODE_SPECIAL);
    char speed = CardCodeChar(c, CODE_SPEED);
    if (sub == 'M' || sub == 'P')
        CharText(b->szMiddle, "Parsec %c", speed);
    else if (sub == 'T' && extra == 'X' && speed != '0')
        CharText(b->szMiddle, "Marker # %c", speed);
    const char *label = sub == 'T' ? LabelOf(s_aSiteLabels, extra) : LabelOf(s_aLocationLabels, sub);
    snprintf(b->szLabel, CARDINFO_TEXT_MAX, "%s", label);
}

/* Starships: power and armor as numbers ("%i"), maneuver, hyperspeed; a deploy cost of
 * "?" shows the unknown-cost picture of both cost lists. */
static void StarshipBlock(const CardEntry *c, char sub, CardTypeBlock *b)
{
    NumberText(b->szLeft, "Power %i", CardCodeChar(c, CODE_POWER));
    if (sub == 'C')
        NumberText(b->szMiddle, "Armor %i", CardCodeChar(c, CODE_ABILITY));
    else
        CharText(b->szMiddle, "Manv %c", CardCodeChar(c, CODE_ABILITY));
    CharText(b->szRight, "Hyper %c", CardCodeChar(c, CODE_SPEED));
    b->fCostIcons = 1;
    if (CardCodeChar(c, CODE_DEPLOY) == '?')
        b->iDeployImage = b->iForfeitImage = COST_IMAGE_UNKNOWN;
    snprintf(b->szLabel, CARDINFO_TEXT_MAX, "%s", LabelOf(s_aStarshipLabels, sub));
}

/* Fills *pBlock with what the type block of the card shows, by its type letter (code line
 * position 1) and subtype letter (position 2): the attribute texts of the left, middle and
 * right place (empty when none), whether the deploy and forfeit pictures are drawn and
 * which images they are, and the type label (empty when none is drawn). */
void BuildCardTypeBlock(const CardEntry *pCard, CardTypeBlock *pBlock)
{
    CardTypeBlock &b = *pBlock;
    memset(&b, 0, sizeof b);
    b.iDeployImage = DigitIconIndex(CardCodeChar(pCard, CODE_DEPLOY));
    b.iForfeitImage = DigitIconIndex(CardCodeChar(pCard, CODE_FORFEIT));
    char sub = CardCodeChar(pCard, CODE_SUBTYPE);
    const char *label = "";
    switch (CardCodeChar(pCard, CODE_TYPE)) {
    case 'C':
        CharacterBlock(pCard, sub, &b);
        return;
    case 'D':
        label = "Device";
        break;
    case 'E':
        label = LabelOf(s_aEffectLabels, sub);
        break;
    case 'I':
        label = LabelOf(s_aInterruptLabels, sub);
        break;
    case 'J':
        snprintf(b.szLabel, CARDINFO_TEXT_MAX, "Jedi Test # %c", CardCodeChar(pCard, CODE_DESTINY));
        return;
    case 'L':
        LocationBlock(pCard, sub, &b);
        return;
    case 'N':
        label = "Epic Event";
        break;
    case 'R':
        CharText(b.szLeft, "Ferocity %c", CardCodeChar(pCard, CODE_POWER));
        CharText(b.szMiddle, "Defense %c", CardCodeChar(pCard, CODE_ABILITY));
        b.fCostIcons = 1;
        return;
    case 'S':
        StarshipBlock(pCard, sub, &b);
        return;
    case 'V':
        CharText(b.szLeft, "Power %c", CardCodeChar(pCard, CODE_POWER));
        CharText(b.szMiddle, "Armor %c", CardCodeChar(pCard, CODE_ABILITY));
        CharText(b.szRight, "Land %c", CardCodeChar(pCard, CODE_SPEED));
        b.fCostIcons = 1;
        label = LabelOf(s_aVehicleLabels, sub);
        break;
    case 'W':
        b.fCostIcons = sub == 'R';
        label = LabelOf(s_aWeaponLabels, sub);
        break;
    default:
        break;
    }
    snprintf(b.szLabel, CARDINFO_TEXT_MAX, "%s", label);
}

/* ---- painting ------------------------------------------------------------------------- */

/* Draws image `image` of image list `list` at (x, y); a list that failed to load draws
 * nothing. */
static void DrawListImage(HDC hdc, int list, int image, int x, int y)
{
    if (list >= 0 && list < NUM_IMAGE_LISTS && g_himl[list])
        ImageList_Draw(g_himl[list], image, hdc, x, y, ILD_NORMAL);
}

/* Draws one icon reference at (x, y); 0 draws nothing. */
static void DrawIconRef(HDC hdc, IconRef ref, int x, int y)
{
    if (ref != 0)
        DrawListImage(hdc, ICONREF_LIST(ref), ICONREF_IMAGE(ref), x, y);
}

/* Draws text with the given alignment, then sets the alignment back to left. */
static void DrawAligned(HDC hdc, int x, int y, UINT align, const char *text)
{
    SetTextAlign(hdc, align);
    TextOutA(hdc, x, y, text, (int)strlen(text));
    SetTextAlign(hdc, TA_LEFT);
}

/* The name line at the top: marks first, cut to the room left of the destiny icons. */
static void PaintNameLine(HDC hdc, const CardEntry *c)
{
    const CardInfoLayout &L = g_infoLayout;
    char szName[CARDINFO_NAME_MAX + 3];
    FormatDisplayName(szName, CARDINFO_NAME_MAX, c->pszName);
    int cxSpace = L.xR - L.x0;
    if (c->iconDestiny2 != 0)
        cxSpace -= DESTINY2_ROOM;
    ShortenDisplayName(hdc, szName, (int)sizeof szName, cxSpace);
    DrawAligned(hdc, L.x0, 0, TA_LEFT, szName);
}

/* The side picture and the card's icons in the corners. */
static void PaintIcons(HDC hdc, const CardEntry *c)
{
    const int W = g_infoLayout.W, Ht = g_infoLayout.Ht;
    DrawListImage(hdc, IML_BACKS, CardCodeChar(c, CODE_SIDE) == 'd' ? 1 : 0, 2, 46);
    DrawIconRef(hdc, c->iconType, 2, 2);
    if (c->iconDestiny2 != 0) {
        DrawIconRef(hdc, c->iconDestiny2, W - 18, 2);
        DrawIconRef(hdc, c->iconDestiny1, W - 36, 2);
    } else {
        DrawIconRef(hdc, c->iconDestiny1, W - 18, 2);
    }
    DrawIconRef(hdc, c->iconRarity, 2, 24);
    DrawIconRef(hdc, c->iconSet, W - 18, 24);
    DrawIconRef(hdc, c->iconExtra1, W - 18, Ht - 18);
    DrawIconRef(hdc, c->iconExtra2, W - 18, Ht - 38);
    DrawIconRef(hdc, c->iconExtra3, W - 18, Ht - 58);
}

/* The bottom row: the set's name at the left ("New Set?" for a letter without a row in the
 * set table) and the card value at the right. */
static void PaintSetAndValue(HDC hdc, const CardEntry *c)
{
    const CardInfoLayout &L = g_infoLayout;
    DrawAligned(hdc, L.x0 + L.H / 2, L.Ht - L.H, TA_LEFT, CardSetName(c));
    DrawAligned(hdc, L.xR - L.H / 2, L.Ht - L.H, TA_RIGHT, c->szValue);
}

/* The attribute row above the middle, the cost pictures at the bottom left and the type
 * label above the attribute row. */
static void PaintTypeBlock(HDC hdc, const CardEntry *c)
{
    const CardInfoLayout &L = g_infoLayout;
    CardTypeBlock b;
    BuildCardTypeBlock(c, &b);
    int yRow = L.yM - L.H;
    if (b.szLeft[0])
        DrawAligned(hdc, L.x0, yRow, TA_LEFT, b.szLeft);
    if (b.szMiddle[0])
        DrawAligned(hdc, L.xC, yRow, TA_CENTER, b.szMiddle);
    if (b.szRight[0])
        DrawAligned(hdc, L.xR, yRow, TA_RIGHT, b.szRight);
    if (b.fCostIcons) {
        DrawListImage(hdc, IML_DEPLOY, b.iDeployImage, 2, L.Ht - 38);
        DrawListImage(hdc, IML_FORFEIT, b.iForfeitImage, 2, L.Ht - 18);
    }
    if (b.szLabel[0])
        DrawAligned(hdc, L.xC, L.yM - 2 * L.H, TA_CENTER, b.szLabel);
}

/* WM_PAINT: paints the card of the selected list entry with a font of its own (made and
 * deleted here): name line, side, icons, set name, value, the texts of both boxes and the
 * type block.  With no selected card (an empty list) only the boxes are emptied. */
void PaintCardInfo(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (!HasSelectedSlot()) {
        SetWindowTextA(g_hLoreEdit, "");
        SetWindowTextA(g_hTextEdit, "");
        EndPaint(hwnd, &ps);
        return;
    }
    const CardEntry *c = &g_pCards[g_pSlots[g_iSel].iCard];
    HFONT hfont = CreateCardInfoFont(hdc);
    SelectObject(hdc, hfont);

    PaintNameLine(hdc, c);
    PaintIcons(hdc, c);
    PaintSetAndValue(hdc, c);
    SetWindowTextA(g_hLoreEdit, c->pszLore ? c->pszLore : "");
    SetWindowTextA(g_hTextEdit, c->pszGameText ? c->pszGameText : "");
    PaintTypeBlock(hdc, c);

    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    DeleteObject(hfont);
    EndPaint(hwnd, &ps);
}
