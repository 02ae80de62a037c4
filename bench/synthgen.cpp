/* synthgen.cpp - the synthetic card-set generator: spoiler lines made from small word
 * lists and a seeded generator, and a price guide built from a rebuilt card data file. */
#include "synthgen.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Word() draws an index below 25, the number of entries here, so a word added to this list is
// never picked until that count changes too. The other lists are tied in the same way to the
// literal counts in their Pick calls.
const char *const kWords[] = {"Amber", "Brask", "Cinder", "Dunmor", "Elowen", "Fask", "Gall",
                              "Harrow", "Ister", "Jolen", "Kestrel", "Lumen", "Marrow", "Nadir",
                              "Orrin", "Pell", "Quill", "Rusk", "Salt", "Thorn", "Umber", "Vell",
                              "Wick", "Yarrow", "Zephan"};
/* first printing letter, unlimited reprint letter ("" when none) */
const char *const kSets[][2] = {{"p", "U"}, {"a", "A"}, {"h", "H"}, {"d", "D"}, {"c", "C"},
                                {"J", "L"}, {"e", "W"}, {"z", "R"}, {"s", ""}, {"n", ""},
                                {"P", ""}, {"i", ""}, {"E", ""}, {"r", ""}, {"j", ""}, {"S", ""}};
// A repeated letter is a weight: c fills 6 of the 27 places, so about 22% of the lines are of type
// c, while d, r, E, O and j get one place each.
const char kTypes[] = "cccccclllssvvriiiieeewwdEOj";
// Parallel to the string "clsvwei" in CardLine: entry 0 holds the subtype letters for c, entry 1
// those for l, and so on. Both must be reordered together.
const char *const kSub[] = {"Rdijra", "Sse", "cfs", "acst", "Dacrsv", "imu", "Olou"};
const char *const kDestinies[] = {"0", "1", "2", "3", "4", "5", "6", "7", "p", "*", "2/4", ".", "1/6"};
const char *const kRarities[] = {"C1", "C2", "C3", "U1", "U2", "R1", "R2", "F", "C", "PM"};
const char *const kTraits[] = {"Pilot", "Warrior", "Astromech", "Scomp link", "independent",
                               "Permanent weapon", "Pilot, warrior", ""};
const char *const kLoreTags[] = {"", "", "", " {Leader}", " {Spy}", " Bounty hunter.", " Enclosed.",
                                 " A hologram."};

// All randomness comes from this one engine, whose number sequence the C++ standard fixes for a
// given seed. Adding or removing a Pick changes everything generated after it.
struct Gen {
    std::mt19937 rng;
    // n must be positive, since zero would divide by zero.
    int Pick(int n) { return (int)(rng() % (unsigned)n); }
    const char *Word() { return kWords[Pick(25)]; }
    std::string Sentence(int nWords)
    {
        std::string s;
        for (int i = 0; i < nWords; i++) {
            if (i)
                s += ' ';
            s += Word();
            // About one word in seven gets a connector, so a sentence can be longer than nWords,
            // and may even end in "of the.".
            if (Pick(7) == 0)
                s += i % 2 ? ", and" : " of the";
        }
        return s + ".";
    }
};

/* One card line of type t with the given set field. */
std::string CardLine(Gen &g, int serial, char side, char t, const std::string &sets)
{
    char sub = 0;
    // Types outside "clsvwei" have no subtype. Their field is still written but empty, as in
    // "l;r;;pU;*;", so the later fields keep their positions.
    const char *subs = strchr("clsvwei", t) ? kSub[strchr("clsvwei", t) - "clsvwei"] : nullptr;
    if (subs)
        sub = subs[g.Pick((int)strlen(subs))];
    std::string title = std::string(g.Word()) + " " + g.Word() + " " + std::to_string(serial);
    const char *marks[] = {"", "*", "**", "<>", "", "*"};
    std::ostringstream l;
    l << side << ';' << t << ';' << (sub ? std::string(1, sub) : "") << ';' << sets << ';'
      << marks[g.Pick(6)] << ';';
    std::string lore = g.Sentence(6 + g.Pick(14)) + kLoreTags[g.Pick(8)];
    std::string text = g.Sentence(10 + g.Pick(30));
    // Drawn for every type, even those that print none of them, so each line uses these four picks
    // whichever case follows.
    int d = 1 + g.Pick(7), f = 1 + g.Pick(7), p = 1 + g.Pick(8), a = 1 + g.Pick(6);
    switch (t) {
    case 'l':
        // The serial keeps other titles distinct, but about one location in 40 gets this fixed
        // title, so the data also holds repeated names.
        if (g.Pick(40) == 0)
            title = "Death Star";
        l << title << ';' << kRarities[g.Pick(10)] << ';' << g.Pick(10) << ';'
          << (g.Pick(2) ? "Interior" : "Exterior") << " site." << (g.Pick(5) ? "" : " Scomp link.") << ';'
          << g.Pick(4) << ';' << text << ';' << g.Pick(4) << ';' << g.Sentence(8);
        break;
    case 'c': case 'r': case 's': case 'v':
        l << title << ';' << kRarities[g.Pick(10)] << ';' << kDestinies[g.Pick(13)] << ';'
          << "P:" << p << " A:" << a << " R:" << a << " M:" << a << " D:" << d << " F:" << f
          << " H:" << g.Pick(6) << " L:" << g.Pick(5) << ";;" << kTraits[g.Pick(8)] << ';' << lore << ';' << text;
        break;
    case 'd': case 'w':
        l << title << ';' << kRarities[g.Pick(10)] << ';' << kDestinies[g.Pick(13)] << ";D:" << d
          << " F:" << f << ";;" << lore << ';' << text;
        break;
    case 'O':
        l << title << ';' << kRarities[g.Pick(10)] << ";.;" << lore << ';' << text;
        break;
    default:
        l << title << ';' << kRarities[g.Pick(10)] << ';' << kDestinies[g.Pick(13)] << ';' << lore
          << ';' << text;
        break;
    }
    return l.str();
}

}  // namespace

int WriteSyntheticSpoilers(const std::string &dir, int nFiles, int nPrintingsPerFile, unsigned seed)
{
    Gen g{std::mt19937(seed)};
    int total = 0, serial = 0;
    for (int f = 0; f < nFiles; f++) {
        char name[32];
        snprintf(name, sizeof name, "synth%03d.dat", f);
        std::ofstream out(std::filesystem::path(dir) / name, std::ios::binary);
        out << "== synthetic set " << f << " ==\n";
        int left = nPrintingsPerFile;
        while (left > 0) {
            const char *const *set = kSets[g.Pick(16)];
            std::string sets = set[0];
            // Each set letter counts as one printing. A reprint letter is added only when two or
            // more are still due, so left ends at exactly zero and a file has fewer lines than
            // printings.
            if (set[1][0] && left >= 2 && g.Pick(10) < 7)
                sets += set[1];
            char t = kTypes[g.Pick((int)sizeof kTypes - 1)];
            out << CardLine(g, ++serial, g.Pick(2) ? 'l' : 'd', t, sets) << '\n';
            left -= (int)sets.size();
        }
        total += nPrintingsPerFile;
    }
    return total;
}

// nth must not be zero. Every nth record is priced, counting from the first, and a missing card
// data file gives a guide with no entries and a return of 0.
int WriteSyntheticPriceGuide(const std::string &dir, int nth)
{
    std::ifstream in(std::filesystem::path(dir) / "TARVO Cards.qv", std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream out(std::filesystem::path(dir) / "TARVO Price Guide.qv", std::ios::binary);
    out << "Synthetic\n";
    int n = 0, card = 0;
    size_t p = 0;
    while (p < data.size()) {
        std::string s[4];
        // A record is four NUL-terminated strings. If the data ends early, the remaining strings
        // stay empty and p passes the end, which stops both loops.
        for (int k = 0; k < 4 && p < data.size(); k++) {
            size_t e = data.find('\0', p);
            if (e == std::string::npos)
                e = data.size();
            s[k] = data.substr(p, e - p);
            p = e + 1;
        }
        if (card++ % nth || s[0].size() < 17 || s[1].empty())
            continue;
        /* the bare title: the name without its blank and marks */
        size_t mark = s[1].find_first_of("\xb7\xd7", 1);
        // For "Amber Brask 7 " followed by a mark, the mark is at 14 and the first 13 characters
        // are kept. With no mark, just the last character is dropped.
        std::string title = mark == std::string::npos ? s[1].substr(0, s[1].size() - 1) : s[1].substr(0, mark - 1);
        // Prices run from 1.25 to 50.25 and then start again.
        out << title << ';' << s[0][12] << ';' << s[0][11] << ';' << (1 + n % 50) << ".25\n";
        n++;
    }
    out << "ENDCARDS\nGenerated for the benchmarks.\n";
    return n;
}

// A non-empty QV_SOURCE_DIR wins and gets "data" appended; the built-in path is used as it stands.
std::string ShippedDataFolder(void)
{
    const char *src = getenv("QV_SOURCE_DIR");
    if (src && *src)
        return (std::filesystem::path(src) / "data").string();
    return QV_DATA_DIR;
}

// Builds the folder once per nCards and reuses it afterwards, so after a change to the generator
// the old folder must be deleted to get new data. Returns an empty string if the folder can't be
// created.
std::string SyntheticFolder(int nCards)
{
    namespace fs = std::filesystem;
    const int kPerFile = 500;
    fs::path dir = fs::temp_directory_path() / ("qv_synth_" + std::to_string(nCards));
    fs::path done = dir / "synth.done";
    std::error_code ec;
    if (fs::exists(done, ec))
        return dir.string();
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    if (ec)
        return "";
    // Rounds up to whole files: 1200 cards give 3 files and 1500 printings.
    WriteSyntheticSpoilers(dir.string(), (nCards + kPerFile - 1) / kPerFile, kPerFile, 1234u + (unsigned)nCards);
    for (const auto &e : fs::directory_iterator(ShippedDataFolder(), ec)) {
        std::string ext = e.path().extension().string();
        if (ext == ".bmp" || ext == ".hlp")
            fs::copy_file(e.path(), dir / e.path().filename(), fs::copy_options::overwrite_existing, ec);
    }
    // Written last, so a run that stops earlier leaves no marker and the next call clears the
    // folder and starts again.
    std::ofstream(done) << nCards << " printings\n";
    return dir.string();
}
