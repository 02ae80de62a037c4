/* cardtable.h - the card table: CardEntry, CardSlot, IconRef, the card-data variables and
 * the icon decoding from a card's 17-character attribute code line.
 *
 * The table and both slot arrays are plain process-wide arrays sized once per load from the
 * cards the card data file holds; every string pointer of an entry points into the bytes
 * of the card data file (g_pCardText), which nothing writes.
 */
#ifndef QV_CARDDB_CARDTABLE_H
#define QV_CARDDB_CARDTABLE_H

#include <cstdint>

/* One 16x16 icon: image-list number in the low 16 bits, image index in the high 16 bits;
 * 0 draws nothing. */
typedef uint32_t IconRef;
#define MAKE_ICONREF(list, image) ((IconRef)(((uint32_t)(image) << 16) | (uint32_t)(list)))
#define ICONREF_LIST(ref) ((int)((ref) & 0xFFFF))
#define ICONREF_IMAGE(ref) ((int)(((ref) >> 16) & 0xFFFF))

/* Positions in the attribute code line. */
#define CODE_LEN 17
#define CODE_DESTINY 0
#define CODE_TYPE 1
#define CODE_SUBTYPE 2
#define CODE_RARITY 9
#define CODE_RARITY2 10
#define CODE_SET 11
#define CODE_SIDE 12
#define CODE_FLAG 13
#define CODE_SPECIAL 14
#define CODE_DESTINY2 15
#define CODE_FIRSTSET 16

struct CardEntry {
    const char *pszCode;     /* 17-character attribute code line */
    const char *pszName;     /* title, a blank, uniqueness marks (0xB7 each, or 0xD7) */
    const char *pszLore;
    const char *pszGameText;
    int fLoaded;             /* 1 for a card read from the card data file */
    char szValue[8];         /* value as text, "---" when none */
    float flValue;           /* value as a number, 0 when none */
    int nRank;               /* position in the current sort order */
    IconRef iconType;
    IconRef iconDestiny1;
    IconRef iconDestiny2;
    IconRef iconRarity;
    IconRef iconSet;
    IconRef iconExtra1;
    IconRef iconExtra2;
    IconRef iconExtra3;
};
typedef CardEntry *CardTable;

/* Largest quantity the program itself ever stores. */
#define MAX_QTY 99999

struct CardSlot {
    int iCard;               /* index in the card table */
    int nDeckQty;            /* deck quantity (combined count while white-border combining) */
    int nOwnQty;             /* this printing's own count while combining is on */
    int nBinderQty;          /* binder (collection) quantity */
    int fVisible;            /* 1 while the card belongs to the visible list */
};

/* Capacity of the table before the first load; each load sizes it from the cards the card
 * data file holds. */
#define DEFAULT_MAX_CARDS 10000
/* The most cards a card data file may hold: list indices are ints, and the table keeps one
 * spare entry behind its last card. */
#define CARD_LIMIT (0x7FFFFFFF - 1)

extern CardEntry *g_pCards;     /* g_nMaxCards entries */
extern int g_nMaxCards;
extern int g_nCardLimit;        /* CARD_LIMIT; tests lower it to reach it */
/* Counts every allocation of the table (a load, AllocCardTables), so a view
 * that keeps what it read of the cards can tell that they are no longer the same. */
extern unsigned g_nCardTableGeneration;
extern int g_nCards;            /* cards loaded, in card data file order */
extern CardSlot *g_pSlots;      /* list order; first g_nVisible are the visible list */
extern int g_nVisible;
extern CardSlot *g_pWorkSlots;  /* work area of the deck statistics */
extern const char *g_pCardText; /* the bytes of the card data file, read-only */

/* Asks the processor to start loading p.  Passes over the cards in an order other than
 * that of their texts in memory (the list order, for one) fetch a few cards ahead. */
#if defined(__GNUC__)
#define PREFETCH(p) __builtin_prefetch(p)
#else
#define PREFETCH(p) ((void)0)
#endif
#define PREFETCH_AHEAD 16

/* Fills the eight IconRef fields of card entry e from its code line, which holds all
 * CODE_LEN characters (the loader has checked it). */
void DecodeWholeCodeIcons(CardEntry *e);

/* Allocates the table and both slot arrays for nMaxCards cards (all zero), releasing any
 * previous ones, and sets g_nMaxCards.  Returns 0 when memory is short (nothing is left
 * allocated then).  Frees nothing of g_pCardText. */
int AllocCardTables(int nMaxCards);
/* Releases the table and both slot arrays and sets g_nCards and g_nVisible to 0 (the
 * card text block is FreeCardData's). */
void FreeCardTables(void);

/* 1 when g_iSel names a slot of the visible list (never for an empty list). */
int HasSelectedSlot(void);
/* Character pos of the card's code line, 0 when the line is shorter. */
char CardCodeChar(const CardEntry *pCard, int pos);

#endif /* QV_CARDDB_CARDTABLE_H */
