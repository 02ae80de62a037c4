/* cardlist_access.cpp - the card list as a screen reader reads it: one list item per
 * visible entry, named as a sighted user reads its row (the title and its uniqueness marks
 * in words, the side, then the set, rarity, type and destiny as far as their icon columns
 * are shown, then the deck and binder quantities of the columns shown), the selected entry
 * as the item with the focus.  The window answers WM_QV_ACCQUERY, which comes only while a
 * screen reader listens, and tells of a moved selection and a changed quantity with
 * NotifyWinEvent. */
#include <cstdio>

#include "accessible.h"
#include "carddb/cardwords.h"
#include "shell/cardlist.h"
#include "common/globals.h"

void FormatRowSpeech(int i, char *out, int cchOut)
{
    if (!out || cchOut <= 0)
        return;
    out[0] = 0;
    if (!g_pSlots || !g_pCards || i < 0 || i >= g_nVisible)
        return;
    const CardSlot *pSlot = &g_pSlots[i];
    const CardEntry *pCard = &g_pCards[pSlot->iCard];
    char part[64];
    FormatSpokenTitle(pSlot->iCard, out, cchOut);
    AppendWords(out, cchOut, CardSideWords(pCard));
    if (g_fIconSet)
        AppendWords(out, cchOut, CardSetName(pCard));
    if (g_fIconRarity) {
        FormatRarityWords(pCard, part, (int)sizeof part);
        AppendWords(out, cchOut, part);
    }
    if (g_fIconType)
        AppendWords(out, cchOut, CardTypeWords(CardCodeChar(pCard, CODE_TYPE)));
    if (g_fIconDestiny) {
        FormatDestinyWords(pCard, part, (int)sizeof part);
        AppendWords(out, cchOut, part);
    }
    if (g_fShowDeckQty == 1) {
        snprintf(part, sizeof part, "deck %i", pSlot->nDeckQty);
        AppendWords(out, cchOut, part);
    }
    if (g_fShowBinderQty == 1) {
        snprintf(part, sizeof part, "binder %i", pSlot->nBinderQty);
        AppendWords(out, cchOut, part);
    }
}

/* The band of entry i in client coordinates (it may lie outside the client area). */
static RECT RowBand(int i)
{
    const int h = ListRowHeight();
    const long long y = (long long)(i - g_iTop + 1) * h;
    RECT rc;
    SetRect(&rc, 0, (int)y, g_cxClient, (int)(y + h));
    return rc;
}

LRESULT OnListAccQuery(HWND hwnd, WPARAM what, LPARAM lParam)
{
    const bool haveList = g_pSlots && g_pCards;
    switch (what) {
    case QVACC_COUNT:
        return haveList ? g_nVisible : 0;
    case QVACC_ROLE:
        return ROLE_SYSTEM_LIST;
    case QVACC_FOCUS:
        return HasSelectedSlot() ? g_iSel : -1;
    case QVACC_HITTEST: {
        const POINT *pt = (const POINT *)lParam;
        int i = pt ? ListEntryAt(pt->y) : -1;
        return haveList && pt && pt->y >= 0 && i >= 0 && i < g_nVisible ? i : -1;
    }
    case QVACC_ITEM: {
        QVACCITEM *it = (QVACCITEM *)lParam;
        if (!it || !haveList || it->iItem < 0 || it->iItem >= g_nVisible)
            return FALSE;
        FormatRowSpeech(it->iItem, it->pszName, it->cchName);
        it->dwRole = ROLE_SYSTEM_LISTITEM;
        it->dwState = it->iItem == g_iSel ? STATE_SYSTEM_SELECTED : 0;
        it->rcItem = RowBand(it->iItem);
        return TRUE;
    }
    }
    return DefWindowProcA(hwnd, WM_QV_ACCQUERY, what, lParam);
}

void AnnounceSelection(HWND hwnd)
{
    if (!HasSelectedSlot())
        return;
    NotifyWinEvent(EVENT_OBJECT_SELECTION, hwnd, OBJID_CLIENT, g_iSel + 1);
    NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd, OBJID_CLIENT, g_iSel + 1);
}

void AnnounceSelectedRowText(HWND hwnd)
{
    if (HasSelectedSlot())
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd, OBJID_CLIENT, g_iSel + 1);
}
