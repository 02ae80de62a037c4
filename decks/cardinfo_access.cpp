/* cardinfo_access.cpp - the Card Information window as a screen reader reads it: what it
 * paints, as text fields in reading order (the name with its uniqueness marks in words,
 * the type label, the attribute row, the icons in words, the set and the value); the lore
 * and game text boxes follow as the text boxes they are.  The window answers
 * WM_QV_ACCQUERY, which comes only while a screen reader listens. */
#include <cstdio>
#include <cstring>

#include "accessible.h"
#include "carddb/cardwords.h"
#include "decks/cardinfo.h"
#include "common/globals.h"

#define CODE_DEPLOY 3
#define CODE_FORFEIT 4
#define FIELDS_MAX 16
#define FIELD_CHARS 512

/* One painted field: its words and where it is painted. */
struct InfoField {
    char szText[FIELD_CHARS];
    RECT rc;
};

static void AddField(InfoField *fields, int *n, const char *text, int left, int top, int right, int bottom)
{
    if (!text || !*text || *n >= FIELDS_MAX)
        return;
    snprintf(fields[*n].szText, FIELD_CHARS, "%s", text);
    SetRect(&fields[*n].rc, left, top, right, bottom);
    (*n)++;
}

/* A cost picture in words: "deploy 3"; "?" and the other characters above "9" are an
 * unknown cost, as the picture shows. */
static void CostWords(char *out, int cch, const char *what, char ch)
{
    if (ch >= '0' && ch <= '9')
        snprintf(out, (size_t)cch, "%s %c", what, ch);
    else
        snprintf(out, (size_t)cch, "%s unknown", what);
}

/* The fields of the selected card in reading order; 0 without a selected card. */
static int BuildInfoFields(InfoField *f)
{
    if (!HasSelectedSlot())
        return 0;
    const CardInfoLayout &L = g_infoLayout;
    const int iCard = g_pSlots[g_iSel].iCard;
    const CardEntry *c = &g_pCards[iCard];
    int n = 0;
    char text[FIELD_CHARS];

    FormatSpokenTitle(iCard, text, (int)sizeof text);
    AddField(f, &n, text, L.x0, 0, L.xR, L.H);

    CardTypeBlock b;
    BuildCardTypeBlock(c, &b);
    const char *label = b.szLabel[0] ? b.szLabel : CardTypeWords(CardCodeChar(c, CODE_TYPE));
    AddField(f, &n, label, L.x0, L.yM - 2 * L.H, L.xR, L.yM - L.H);
    const int yRow = L.yM - L.H;
    AddField(f, &n, b.szLeft, L.x0, yRow, L.xC, yRow + L.H);
    AddField(f, &n, b.szMiddle, L.x0, yRow, L.xR, yRow + L.H);
    AddField(f, &n, b.szRight, L.xC, yRow, L.xR, yRow + L.H);

    /* the icons: side picture, destiny, rarity, costs, extra icons */
    AddField(f, &n, CardSideWords(c), 2, 46, 18, 62);
    FormatDestinyWords(c, text, (int)sizeof text);
    AddField(f, &n, text, L.W - 36, 2, L.W - 2, 18);
    FormatRarityWords(c, text, (int)sizeof text);
    AddField(f, &n, text, 2, 24, 18, 40);
    if (b.fCostIcons) {
        CostWords(text, (int)sizeof text, "deploy", CardCodeChar(c, CODE_DEPLOY));
        AddField(f, &n, text, 2, L.Ht - 38, 18, L.Ht - 22);
        CostWords(text, (int)sizeof text, "forfeit", CardCodeChar(c, CODE_FORFEIT));
        AddField(f, &n, text, 2, L.Ht - 18, 18, L.Ht - 2);
    }
    FormatIconWords(c, text, (int)sizeof text);
    AddField(f, &n, text, L.W - 18, L.Ht - 58, L.W - 2, L.Ht - 2);

    AddField(f, &n, CardSetName(c), L.x0 + L.H / 2, L.Ht - L.H, L.xC, L.Ht);
    if (strcmp(c->szValue, "---") == 0)
        snprintf(text, sizeof text, "no value");
    else
        snprintf(text, sizeof text, "value %s", c->szValue);
    AddField(f, &n, text, L.xC, L.Ht - L.H, L.xR, L.Ht);
    return n;
}

LRESULT OnCardInfoAccQuery(HWND hwnd, WPARAM what, LPARAM lParam)
{
    InfoField fields[FIELDS_MAX];
    switch (what) {
    case QVACC_COUNT:
        return BuildInfoFields(fields);
    case QVACC_ROLE:
        return ROLE_SYSTEM_PANE;
    case QVACC_FOCUS:
        return -1;
    case QVACC_HITTEST: {
        const POINT *pt = (const POINT *)lParam;
        int n = BuildInfoFields(fields);
        for (int i = 0; pt && i < n; i++)
            if (PtInRect(&fields[i].rc, *pt))
                return i;
        return -1;
    }
    case QVACC_ITEM: {
        QVACCITEM *it = (QVACCITEM *)lParam;
        int n = BuildInfoFields(fields);
        if (!it || it->iItem < 0 || it->iItem >= n)
            return FALSE;
        if (it->pszName && it->cchName > 0)
            snprintf(it->pszName, (size_t)it->cchName, "%s", fields[it->iItem].szText);
        it->dwRole = ROLE_SYSTEM_STATICTEXT;
        it->dwState = 0;
        it->rcItem = fields[it->iItem].rc;
        return TRUE;
    }
    }
    return DefWindowProcA(hwnd, WM_QV_ACCQUERY, what, lParam);
}
