/* synthgen.h - writes large synthetic card sets: spoiler files with the field variety of
 * the real ones (every type and subtype, stats, marks, reprints, locations, odd destinies),
 * for the benchmarks and for trying the program on big data. */
#ifndef QV_BENCH_SYNTHGEN_H
#define QV_BENCH_SYNTHGEN_H

#include <string>

/* Writes nFiles spoiler files "synthNNN.dat" into dir, each yielding exactly
 * nPrintingsPerFile printings (at most 639, the capacity a file brings).  The same seed
 * gives the same files.  Returns the total number of printings. */
int WriteSyntheticSpoilers(const std::string &dir, int nFiles, int nPrintingsPerFile, unsigned seed);

/* Writes a price guide with one line for each nth printing of the card data file in dir
 * (which must exist), names taken from the file itself.  Returns the number of lines. */
int WriteSyntheticPriceGuide(const std::string &dir, int nth);

#endif
