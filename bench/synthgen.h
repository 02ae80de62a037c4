/* synthgen.h - writes large synthetic card sets: spoiler files with the field variety of
 * the real ones (every type and subtype, stats, marks, reprints, locations, odd destinies),
 * for the benchmarks and for trying the program on big data. */
#ifndef QV_BENCH_SYNTHGEN_H
#define QV_BENCH_SYNTHGEN_H

#include <string>

/* Writes nFiles spoiler files "synthNNN.dat" into dir, each yielding exactly
 * nPrintingsPerFile printings.  The same seed gives the same files.  Returns the total
 * number of printings. */
int WriteSyntheticSpoilers(const std::string &dir, int nFiles, int nPrintingsPerFile, unsigned seed);

/* A data folder of nCards printings (spoiler files of 500 printings, seed 1234 + nCards)
 * with the shipped icon bitmaps and help files beside them, as the program finds its data:
 * made once in the temporary folder ("qv_synth_<nCards>") and reused by every benchmark
 * after that.  The card data file is made by the first load there.  Returns its path, ""
 * when it cannot be made. */
std::string SyntheticFolder(int nCards);

/* The folder of the data that ships with the program (data/ of the source tree, or
 * $QV_SOURCE_DIR/data). */
std::string ShippedDataFolder(void);

/* Writes a price guide with one line for each nth printing of the card data file in dir
 * (which must exist), names taken from the file itself.  Returns the number of lines. */
int WriteSyntheticPriceGuide(const std::string &dir, int nth);

#endif
