/* deckcompare.cpp - the Deck Comparison view: the deck to compare with (its card lines,
 * matched to the card table's cards when the table is new to them), the comparison card
 * by card with the current deck, and the view's rows and report. */
#include "analysis/deckcompare.h"

#include <algorithm>
#include <cstdio>

#include "analysis/deckstats.h"
#include "carddb/cardtable.h"
#include "carddb/decknames.h"
#include "carddb/namematch.h"
#include "carddb/setlist.h"
#include "carddb/recombine.h"
#include "common/deckname.h"
#include "common/globals.h"
#include "textconv.h"

/* The deck to compare with, and its quantities as the list would hold them: matched for
 * the table of generation nGeneration (g_nCards cards) with combining fShownCombined. */
static struct {
    bool fHas = false;
    std::string title;
    DeckFileCards cards;
    bool fMatched = false;
    unsigned nGeneration = 0;
    int nCards = 0;
    int fShownCombined = 0;
    std::vector<int> shown;   /* by card: its deck quantity */
} s_other;

void SetComparedDeck(const std::string &title, DeckFileCards cards)
{
    s_other.fHas = true;
    s_other.title = title;
    s_other.cards = std::move(cards);
    s_other.fMatched = false;
    s_other.shown.clear();
}

void ForgetComparedDeck(void)
{
    s_other.fHas = false;
    s_other.title.clear();
    s_other.cards = DeckFileCards();
    s_other.fMatched = false;
    s_other.shown.clear();
}

int HasComparedDeck(void) { return s_other.fHas ? 1 : 0; }

/* The other deck's quantity of every card, as opening its file would put them into the
 * slots (a later line for a card replacing an earlier one) and combining as it is now
 * would hold them. */
static const std::vector<int> &OtherQuantities(void)
{
    if (s_other.fMatched && s_other.nGeneration == g_nCardTableGeneration && s_other.nCards == g_nCards &&
        s_other.fShownCombined == g_fCombineWB)
        return s_other.shown;
    std::vector<CardQty> byCard((size_t)(g_nCards > 0 ? g_nCards : 0), CardQty{0, 0});
    BeginDeckCardLookups(1);
    for (const DeckFileCardLine &line : s_other.cards.lines) {
        int k = FindDeckCard(line.name.c_str(), line.chSide, line.chSet);
        if (k >= 0)
            byCard[(size_t)g_pSlots[k].iCard] = CardQty{line.nDeck, line.nOwn};
    }
    EndDeckCardLookups();
    RecombineQuantities(&byCard, s_other.cards.fCombined, g_fCombineWB);
    s_other.shown.assign(byCard.size(), 0);
    for (size_t i = 0; i < byCard.size(); i++)
        s_other.shown[i] = byCard[i].nDeck;
    s_other.fMatched = true;
    s_other.nGeneration = g_nCardTableGeneration;
    s_other.nCards = g_nCards;
    s_other.fShownCombined = g_fCombineWB;
    return s_other.shown;
}

void GetDeckComparison(DeckComparison *p)
{
    *p = DeckComparison();
    p->fHasOther = s_other.fHas;
    if (!s_other.fHas)
        return;
    p->thisTitle = g_szDeckTitle[0] ? FileNameToAnsi(g_szDeckTitle) : std::string("(untitled)");
    p->otherTitle = s_other.title;
    const std::vector<int> &other = OtherQuantities();
    std::vector<int> mine((size_t)(g_nCards > 0 ? g_nCards : 0), 0);
    for (int k = 0; k < g_nCards; k++)
        if (g_pSlots[k].iCard >= 0 && g_pSlots[k].iCard < g_nCards)
            mine[(size_t)g_pSlots[k].iCard] = g_pSlots[k].nDeckQty;
    long long nThis = 0, nOther = 0;
    for (size_t i = 0; i < mine.size() && i < other.size(); i++) {
        const int a = std::max(mine[i], 0), b = std::max(other[i], 0);
        nThis += a;
        nOther += b;
        if (a == b)
            continue;
        const ComparedCard c = {(int)i, a, b};
        (b == 0 ? p->onlyThis : a == 0 ? p->onlyOther : p->changed).push_back(c);
    }
    p->nThis = ClampTotal(nThis);
    p->nOther = ClampTotal(nOther);
    auto byRank = [](const ComparedCard &x, const ComparedCard &y) {
        return g_pCards[x.iCard].nRank < g_pCards[y.iCard].nRank;
    };
    std::sort(p->onlyThis.begin(), p->onlyThis.end(), byRank);
    std::sort(p->onlyOther.begin(), p->onlyOther.end(), byRank);
    std::sort(p->changed.begin(), p->changed.end(), byRank);
}

/* this - other with its sign ("+2", "-3"; "0" for none). */
static std::string SignedChange(long long d)
{
    char text[32];
    snprintf(text, sizeof text, d > 0 ? "+%lld" : "%lld", d);
    return text;
}

/* The headings of the three groups, in the order they are shown. */
static const char *const kGroupHeadings[3] = {
    "only in this deck:", "only in the other deck:", "in both, other quantities:",
};
static const std::vector<ComparedCard> &Group(const DeckComparison &c, int g)
{
    return g == 0 ? c.onlyThis : g == 1 ? c.onlyOther : c.changed;
}

#define NO_OTHER_DECK "no deck to compare with"
#define NO_OTHER_DECK_HINT "Tools > Compare with Deck... chooses one"

void BuildDeckComparison(const StatsDeck *)
{
    DeckComparison c;
    GetDeckComparison(&c);
    if (!c.fHasOther) {
        AddStatsRow(NO_OTHER_DECK);
        AddStatsRow(NO_OTHER_DECK_HINT);
        return;
    }
    AddStatsRowF("this deck: %s", c.thisTitle.c_str());
    AddStatsRowF("other deck: %s", c.otherTitle.c_str());
    AddStatsRow("this\tother\tchange\tcard");
    AddStatsRowF("%d\t%d\t%s\tall cards", c.nThis, c.nOther, SignedChange((long long)c.nThis - c.nOther).c_str());
    for (int g = 0; g < 3; g++) {
        AddStatsRow(" ");
        AddStatsRow(kGroupHeadings[g]);
        for (const ComparedCard &card : Group(c, g)) {
            char prefix[64];
            snprintf(prefix, sizeof prefix, "%d\t%d\t%s\t", card.nThis, card.nOther,
                     SignedChange((long long)card.nThis - card.nOther).c_str());
            AddCardRefRow(prefix, g_pCards[card.iCard].pszName, card.iCard);
        }
        if (Group(c, g).empty())
            AddStatsRow("(none)");
    }
}

/* A card as the report names it: its name, or, where another card of its side has the
 * same name (a reprint, which the list tells apart by the set icon), its title and its set
 * in parentheses. */
static std::string ReportName(int iCard)
{
    if (CardsSharingName(iCard) <= 1)
        return g_pCards[iCard].pszName;
    char title[DECK_NAME_MAX];
    GetDeckName(iCard, title, sizeof title);
    return std::string(title) + " (" + SetNameOfLetter(g_pCards[iCard].pszCode[CODE_SET]) + ")";
}

void ReportDeckComparison(const StatsDeck *)
{
    DeckComparison c;
    GetDeckComparison(&c);
    if (!c.fHasOther) {
        AddStatsRow(NO_OTHER_DECK "\n");
        return;
    }
    AddStatsRowF("this deck: %s\n", c.thisTitle.c_str());
    AddStatsRowF("other deck: %s\n", c.otherTitle.c_str());
    AddStatsRowF("%10s %10s %10s %s\n", "this", "other", "change", "card");
    AddStatsRowF("%10d %10d %10s %s\n", c.nThis, c.nOther, SignedChange((long long)c.nThis - c.nOther).c_str(),
                 "all cards");
    for (int g = 0; g < 3; g++) {
        AddStatsRowF("\n%s\n", kGroupHeadings[g]);
        for (const ComparedCard &card : Group(c, g))
            AddStatsRowF("%10d %10d %10s %s\n", card.nThis, card.nOther,
                         SignedChange((long long)card.nThis - card.nOther).c_str(), ReportName(card.iCard).c_str());
        if (Group(c, g).empty())
            AddStatsRow("(none)\n");
    }
}
