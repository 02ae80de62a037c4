/* priceguide.h - the price guide file "TARVO Price Guide.qv": the date line, one line per
 * valued card (bare title; side letter; set letter; value text), "ENDCARDS" and the source
 * text.  It sets the card values after each load and is written back when values changed. */
#ifndef QV_CARDDB_PRICEGUIDE_H
#define QV_CARDDB_PRICEGUIDE_H

#include <cstddef>

#define PRICE_GUIDE_FILE_NAME "TARVO Price Guide.qv"
#define PRICE_DATE_CHARS 32
#define PRICE_DATE_READ_MAX 14
#define PRICE_SOURCE_CHARS 512
#define PRICE_VALUE_MAX 7

extern char g_szPriceDate[PRICE_DATE_CHARS];      /* "As of" text */
extern char g_szPriceSource[PRICE_SOURCE_CHARS];  /* source text, line breaks as CR LF */
extern int g_fValuesChanged;                      /* set by the value editor */
/* Counts every value set (SetCardValue), so a view that keeps what it read of the values
 * can tell that one changed. */
extern unsigned g_nValueGeneration;

/* Applies the price guide to the loaded cards (every card visible, in file order).
 * Returns 1 when the file was read, 0 when it was missing and has been created with the
 * defaults ("n/a", "No source information available"). */
int LoadPriceGuide(void);

/* Writes the price guide through the safe save: the values, date and source this copy of
 * the program set (SetCardValue after the load, the value editor's texts), over the file
 * as it is on the disk now, so what another copy saved meanwhile for other cards is kept:
 * the date line, the lines of cards that are not loaded, one line per loaded card with a
 * value above 0 (table order), "ENDCARDS" and the source text.  Returns a SafeSaveFile
 * result (safesave.h): SAFE_SAVE_FAILED leaves the old file whole, GetLastError tells why,
 * and the text is kept in memory: the next LoadPriceGuide applies it instead of the file,
 * until a save succeeds. */
int SavePriceGuide(void);
/* When cards are loaded and values were changed: SavePriceGuide, and a failure reported to
 * the user with the file's name and the reason.  Called before the card data is released. */
void SaveChangedPriceGuide(void);
/* The price guide file of the data folder, into szPath (cch bytes); 0 when its name is too
 * long. */
int PriceGuidePath(char *szPath, size_t cch);
/* Writes the price guide to path as SavePriceGuide writes it to the data folder's file
 * (this copy's changes over that file as it is on the disk now).  Written to that file
 * itself, the changes are then on the disk and no longer this copy's alone; a failure keeps
 * the text for the next load.  For a save at exit to the file or elsewhere; returns what
 * SafeSaveFile returns. */
int SavePriceGuideTo(const char *path);
/* At exit, once the changed values were saved (to the file or elsewhere) or the user gave
 * them up: nothing is left to write, and no kept text is applied again. */
void ForgetUnsavedPriceGuide(void);

/* A value text read as a number: leading blanks skipped, an optional sign, digits with an
 * optional decimal point and exponent, up to the first character that cannot continue the
 * number; 0 when there is none.  The same in every locale. */
double ParseValueNumber(const char *s);

/* Stores a value text (at most 7 characters kept) and the number the kept text reads as
 * (0 when none, or beyond the range of a float) in card iCard.  Outside a load of the
 * price guide it is a change of this copy, which the next save writes. */
void SetCardValue(int iCard, const char *pszValue);

#endif /* QV_CARDDB_PRICEGUIDE_H */
