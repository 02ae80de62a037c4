/* textsearch.h - the text search of the Find command: whether a text occurs in a card's
 * name, lore or game text (the letters A-Z folded to lower case, every other byte compared
 * as it is), which sides the search covers, and the search of the visible list for the
 * entries that match.  Also the name-prefix test of Jump to Name. */
#ifndef QV_CARDDB_TEXTSEARCH_H
#define QV_CARDDB_TEXTSEARCH_H

#include <cstddef>
#include <cstdint>

#include "win32.h"

/* Longest search text the Find and Jump dialogs read (their edit boxes take no more). */
#define SEARCH_TEXT_MAX 255

/* 1 when pszNeedle occurs as one contiguous run of bytes in pszHaystack, with the letters
 * A-Z of both folded to lower case (bytes from 0x80 up are compared as they are); blanks
 * count like any other byte.  An empty needle occurs in every text.  Texts of any length
 * are searched whole. */
int TextContains(const char *pszNeedle, const char *pszHaystack);

/* 1 when pszText begins with pszPrefix, compared as TextContains compares (A-Z folded);
 * a text shorter than the prefix does not.  An empty prefix begins every text. */
int TextBeginsWith(const char *pszPrefix, const char *pszText);

/* The first eight bytes of pszText with A-Z folded, packed into one number: byte j in bits
 * 8j to 8j + 7, the bytes after the text's end 0.  Whether a text of n <= 8 bytes begins
 * another is then one comparison of the two numbers under FoldedPrefixMask(n). */
uint64_t FoldedPrefix8(const char *pszText);
inline uint64_t FoldedPrefixMask(size_t n)
{
    return n >= 8 ? ~(uint64_t)0 : (((uint64_t)1 << (8 * n)) - 1);
}

/* 0 when the search options leave out card iCard's side: g_fFindLight is 0 and its side
 * letter (code position 12) is "l", or g_fFindDark is 0 and it is "d"; otherwise 1. */
int SideSearched(int iCard);

/* Searches the visible list for pszText in the fields that the options g_fFindName,
 * g_fFindLore and g_fFindText choose, over the sides SideSearched lets through, and calls
 * pfnFound with each matching list index, in list order (each card at most once).  Returns
 * the number of matches (0 for an empty visible list). */
int FindMatches(const char *pszText, void (*pfnFound)(int k, void *context), void *context);

#endif /* QV_CARDDB_TEXTSEARCH_H */
