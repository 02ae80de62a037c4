/* decklist_read_test.cpp - reading deck lists typed as text: the line forms and the name
 * folding on the shipped card data, a real-looking list of 60 cards with two misspelt
 * names, the printing and side a name takes among cards that share it, and input no list
 * should hold (a negative or huge quantity, lines too long, binary junk). */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/carddb_fixture.h"
#include "carddb/cardtable.h"
#include "carddb/carddata.h"
#include "carddb/decklist_read.h"
#include "carddb/decknames.h"
#include "carddb/namematch.h"
#include "carddb/setlist.h"

namespace {

/* The table index of the card with this deck name and set letter; -1 when none. */
int CardIndex(const std::string &name, char chSet)
{
    char deckName[DECK_NAME_MAX];
    for (int i = 0; i < g_nCards; i++) {
        GetDeckName(i, deckName, sizeof deckName);
        if (name == deckName && g_pCards[i].pszCode[CODE_SET] == chSet)
            return i;
    }
    return -1;
}

DeckListRead Read(const std::string &text)
{
    DeckListRead list;
    ReadDeckList(text.data(), text.size(), &list);
    return list;
}

/* The cards a list read, as "name/set xN", in table order. */
std::vector<std::string> CardsRead(const DeckListRead &list)
{
    std::vector<std::string> out;
    char name[DECK_NAME_MAX];
    for (size_t i = 0; i < list.qtyByCard.size(); i++)
        if (list.qtyByCard[i]) {
            GetDeckName((int)i, name, sizeof name);
            out.push_back(std::string(name) + "/" + g_pCards[i].pszCode[CODE_SET] + " x" +
                          std::to_string(list.qtyByCard[i]));
        }
    return out;
}

} // namespace

/* ---- the shipped card data ---------------------------------------------------------------- */

class ShippedListTest : public CardDbTest {
protected:
    void SetUp() override
    {
        CardDbTest::SetUp();
        const char *src = getenv("QV_SOURCE_DIR");
        ASSERT_NE(src, nullptr);
        for (auto &e : std::filesystem::directory_iterator(std::filesystem::path(src) / "data"))
            if (e.path().extension() == ".dat")
                std::filesystem::copy_file(e.path(), dir / e.path().filename());
        ASSERT_EQ(Load(), CARDDATA_OK);
        LoadBuiltinSetList();
    }
};

/* Every way a line names a card, and every line that names none and is passed over
 * without a note. */
TEST_F(ShippedListTest, LineFormsAndFolding)
{
    struct Case {
        const char *line;
        const char *read;   /* "name/set xN", or "" for a line passed over */
    } cases[] = {
        {"2 Nalra Saltfield", "Nalra Saltfield/p x2"},
        {"2x Nalra Saltfield", "Nalra Saltfield/p x2"},
        {"2 x Nalra Saltfield", "Nalra Saltfield/p x2"},
        {"3X Nalra Saltfield", "Nalra Saltfield/p x3"},
        {"4\xD7 Nalra Saltfield", "Nalra Saltfield/p x4"},
        {"Nalra Saltfield x2", "Nalra Saltfield/p x2"},
        {"Nalra Saltfield x 3", "Nalra Saltfield/p x3"},
        {"Nalra Saltfield 4x", "Nalra Saltfield/p x4"},
        {"Nalra Saltfield (2)", "Nalra Saltfield/p x2"},
        {"Nalra Saltfield [5]", "Nalra Saltfield/p x5"},
        {"Nalra Saltfield", "Nalra Saltfield/p x1"},
        {"\t2\tNalra Saltfield\t", "Nalra Saltfield/p x2"},
        /* the set after the name, by its name or its letter, before or after a quantity */
        {"2 Nalra Saltfield (Unlimited Premiere)", "Nalra Saltfield/U x2"},
        {"2 Nalra Saltfield [U]", "Nalra Saltfield/U x2"},
        {"Nalra Saltfield (unlimited  premiere) x2", "Nalra Saltfield/U x2"},
        {"Nalra Saltfield x2 [Premiere]", "Nalra Saltfield/p x2"},
        /* case, marks, blanks; then apostrophes, quotes, dashes, accents */
        {"2 nalra   SALTFIELD", "Nalra Saltfield/p x2"},
        {"2 Nalra Saltfield \xB7", "Nalra Saltfield/p x2"},
        {"2 \x95Nalra Saltfield", "Nalra Saltfield/p x2"},
        {"2 \"Nalra Saltfield\"", "Nalra Saltfield/p x2"},
        {"2 \x93Nalra Salt'field\x94", "Nalra Saltfield/p x2"},
        {"2 N\xE1lra Saltf\xED" "eld", "Nalra Saltfield/p x2"},
        {"1 LX\x96" "98 Protocol Unit", "LX-98 Protocol Unit/a x1"},
        {"1 LX 98 Protocol Unit", "LX-98 Protocol Unit/a x1"},
        {"2 Orrek Brandbane \xD7", "Orrek Brandbane/a x2"},
        /* list bullets; a name with digits, a colon, a slash and parentheses of its own */
        {"- 2 Nalra Saltfield", "Nalra Saltfield/p x2"},
        {"* Nalra Saltfield x2", "Nalra Saltfield/p x2"},
        {"1 B9-64 Surgeon Unit", "B9-64 Surgeon Unit/p x1"},
        {"Ithvos Reach: Old Quarry", "Ithvos Reach: Old Quarry/a x1"},
        {"2 Beacon Lit / Beacon Dark (Tesquor Deep)", "Beacon Lit / Beacon Dark (Tesquor Deep)/c x2"},
        {"Beacon Lit / Beacon Dark (Tesquor Deep) (Unlimited Cloud City) x2",
         "Beacon Lit / Beacon Dark (Tesquor Deep)/C x2"},
        /* passed over: headers, comments, separators, empty lines */
        {"Light Side", ""}, {"Dark Side:", ""}, {"LIGHT SIDE (30)", ""}, {"Deck", ""},
        {"Locations (6)", ""}, {"Characters: 12", ""}, {"12 Starships", ""}, {"Total: 60", ""},
        {"# 2 Nalra Saltfield", ""}, {"// 2 Nalra Saltfield", ""}, {"-----", ""}, {"", ""}, {"   ", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        DeckListRead list = Read(c.line);
        EXPECT_TRUE(list.notes.empty()) << (list.notes.empty() ? "" : list.notes[0].detail);
        std::vector<std::string> read = CardsRead(list);
        if (*c.read) {
            EXPECT_EQ(read, std::vector<std::string>{c.read});
            EXPECT_EQ(list.nLinesRead, 1);
        } else {
            EXPECT_TRUE(read.empty());
            EXPECT_EQ(list.nLinesRead, 0);
        }
    }
}

/* The lines that are not read as written: each has a note saying why, and only the ones
 * that name a card add copies. */
TEST_F(ShippedListTest, LinesNotReadAsWrittenAreNoted)
{
    struct Case {
        const char *line;
        int kind;
        const char *read;   /* "" when nothing is added */
    } cases[] = {
        {"2 Nalra Saltfeld", LIST_NOT_MATCHED, ""},
        {"-2 Nalra Saltfield", LIST_NOT_READ, ""},
        {"0 Nalra Saltfield", LIST_ZERO, ""},
        {"100000 Nalra Saltfield", LIST_CLAMPED, "Nalra Saltfield/p x99999"},
        {"123456789012345678901234567890 Nalra Saltfield", LIST_CLAMPED, "Nalra Saltfield/p x99999"},
        {"2 Nalra Saltfield (Hoth)", LIST_OTHER_PRINTING, "Nalra Saltfield/p x2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        DeckListRead list = Read(std::string("Light Side\n") + c.line + "\n");
        ASSERT_EQ(list.notes.size(), 1u);
        EXPECT_EQ(list.notes[0].kind, c.kind);
        EXPECT_EQ(list.notes[0].nLine, 2);
        EXPECT_EQ(list.notes[0].quote, c.line);
        EXPECT_FALSE(list.notes[0].detail.empty());
        std::vector<std::string> read = CardsRead(list);
        EXPECT_EQ(read, *c.read ? std::vector<std::string>{c.read} : std::vector<std::string>{});
    }
    /* copies of one card over several lines are held at 99999 too */
    DeckListRead list = Read("99998 Nalra Saltfield\n3 Nalra Saltfield (Premiere)\n");
    EXPECT_EQ(CardsRead(list), std::vector<std::string>{"Nalra Saltfield/p x99999"});
    ASSERT_EQ(list.notes.size(), 1u);
    EXPECT_EQ(list.notes[0].kind, LIST_CLAMPED);
    EXPECT_EQ(list.nCards, 99999);
}

/* A list as a player posts it: 60 cards under side and type headers, two names misspelt.
 * The misspelt lines add nothing and name the card meant as the closest; the rest is read
 * whole. */
TEST_F(ShippedListTest, SixtyCardListWithTwoMisspeltNames)
{
    const std::string list =
        "Light Side Deck\r\n"
        "\r\n"
        "Locations (8)\r\n"
        "2x Thornfield Cluster\r\n"
        "2x Quorn\r\n"
        "1x Ashen Shelf Core\r\n"
        "1x Thornfield Cluster Edge\r\n"
        "2x Ithcyra: Copper Mines\r\n"
        "\r\n"
        "Characters (18)\r\n"
        "3x Orrek Brandbane\r\n"
        "3x Rymon Flintgate\r\n"
        "2x Lieutenant Keelreach\r\n"
        "4x Thrann Courrier\r\n"          /* misspelt: Thrann Courier */
        "3x Oskari Tracker\r\n"
        "3x Hatha Velrider\r\n"
        "\r\n"
        "Starships (8)\r\n"
        "2x Wandering Tide Cruiser\r\n"
        "2x Ember Warden Wing\r\n"
        "2x Storm Warden Raider\r\n"
        "2x Night Warden Battle Barge\r\n"
        "\r\n"
        "Vehicles (4)\r\n"
        "2x Crimson Cargo Crawler\r\n"
        "2x Lantern Siege Strider\r\n"
        "\r\n"
        "Interrupts (12)\r\n"
        "3x Grim Warning\r\n"
        "3x Carefull Escape\r\n"          /* misspelt: Careful Escape */
        "2x Patient Escape\r\n"
        "2x Sharp Escape\r\n"
        "2x Broken Ambush\r\n"
        "\r\n"
        "Effects (6)\r\n"
        "2x Watchful Eyes Restored\r\n"
        "2x Quiet Accord Secured\r\n"
        "2x Old Alliances Restored\r\n"
        "\r\n"
        "Weapons/Devices (4)\r\n"
        "2x Torpedo Rack Mk III\r\n"
        "2x Cipher Key\r\n"
        "\r\n"
        "Total: 60 cards\r\n";
    /* the line number of the line that starts with start */
    auto lineOf = [&list](const char *start) {
        size_t at = list.find(start);
        int n = 1;
        for (size_t i = 0; i < at; i++)
            n += list[i] == '\n';
        return n;
    };
    DeckListRead read = Read(list);
    EXPECT_EQ(read.nCards, 60 - 4 - 3);
    EXPECT_EQ(read.nLinesRead, 25);
    EXPECT_EQ(read.nLinesNotMatched, 2);
    ASSERT_EQ(read.notes.size(), 2u);
    struct Want {
        const char *line;
        const char *closest;
    } wants[] = {{"4x Thrann Courrier", "Thrann Courier"}, {"3x Carefull Escape", "Careful Escape"}};
    for (size_t k = 0; k < 2; k++) {
        const Want &w = wants[k];
        SCOPED_TRACE(w.closest);
        const DeckListNote *note = &read.notes[k];
        EXPECT_EQ(note->nLine, lineOf(w.line));
        EXPECT_EQ(note->quote, w.line);
        EXPECT_EQ(note->kind, LIST_NOT_MATCHED);
        ASSERT_FALSE(note->closest.empty());
        EXPECT_LE(note->closest.size(), (size_t)DECK_LIST_CLOSEST);
        char name[DECK_NAME_MAX];
        GetDeckName(note->closest[0], name, sizeof name);
        EXPECT_STREQ(name, w.closest);
        for (int i : note->closest)
            EXPECT_EQ(read.qtyByCard[(size_t)i], 0) << "a suggestion was added";
    }
    EXPECT_EQ(DeckListTotals(read), "53 cards read from 25 lines; 2 lines not matched");
    EXPECT_EQ(read.qtyByCard[(size_t)CardIndex("Orrek Brandbane", 'a')], 3);
}

/* Input no list should hold: it is read in bounded time and memory, every line counted and
 * the notes kept to their bound. */
TEST_F(ShippedListTest, HostileInputIsBounded)
{
    /* binary junk: every byte value, NULs among them */
    std::string junk;
    for (int round = 0; round < 64; round++)
        for (int b = 0; b < 256; b++)
            junk += (char)((b * 37 + round) & 0xFF);
    DeckListRead list = Read(junk);
    EXPECT_LE(list.notes.size(), (size_t)DECK_LIST_NOTES_MAX);
    EXPECT_EQ(list.nCards, 0);

    /* a line of 100,000 characters, before and after a card line */
    std::string longLine(100000, 'q');
    list = Read(longLine + "\n2 Nalra Saltfield\n" + std::string(100000, '9') + " Quorn\n");
    EXPECT_EQ(list.nLinesRead, 2);
    EXPECT_EQ(list.nCards, 2 + 99999);
    ASSERT_EQ(list.notes.size(), 2u);
    EXPECT_EQ(list.notes[0].kind, LIST_NOT_MATCHED);
    EXPECT_TRUE(list.notes[0].closest.empty());
    EXPECT_LE(list.notes[0].quote.size(), (size_t)DECK_LIST_QUOTE_MAX + 3);
    EXPECT_EQ(list.notes[1].kind, LIST_CLAMPED);

    /* thousands of unmatched names: all counted, the notes and the closest names bounded */
    std::string many;
    for (int i = 0; i < 5000; i++)
        many += std::to_string(i % 7 + 1) + " Zorvath Quellmire " + std::to_string(i) + "\n";
    many += "1 Quorn\n";
    list = Read(many);
    EXPECT_EQ(list.nLinesNotMatched, 5000);
    EXPECT_EQ(list.notes.size(), (size_t)DECK_LIST_NOTES_MAX);
    EXPECT_EQ(list.nNotesLeftOut, 5000 - DECK_LIST_NOTES_MAX);
    size_t withClosest = 0;
    for (const DeckListNote &n : list.notes)
        withClosest += !n.closest.empty();
    EXPECT_LE(withClosest, (size_t)DECK_LIST_SUGGESTED_MAX);
    EXPECT_EQ(list.nCards, 1);
}

/* ---- cards that share a name ---------------------------------------------------------------- */

class SharedNameListTest : public CardDbTest {
protected:
    /* Loads cards given as (name, side, set, first-printing set or "0"). */
    void LoadCards(const std::vector<std::vector<std::string>> &cards)
    {
        Put("set.dat", "\n");
        Age("set.dat", 3600);
        std::string file;
        for (auto &c : cards)
            file += CardRecord("2IB000000U1" + c[2] + c[1] + "00N" + c[3], c[0], "", "");
        Put(CARD_DATA_FILE_NAME, file);
        ASSERT_EQ(Load(), CARDDATA_OK);
        LoadBuiltinSetList();
    }
    void SetUp() override
    {
        CardDbTest::SetUp();
        LoadCards({
            {"Alpha Pilot \xB7", "l", "U", "p"},   /* the reprint comes first in the table */
            {"Alpha Pilot \xB7", "l", "p", "0"},
            {"Alpha Pilot ", "l", "s", "0"},        /* another card of the same title */
            {"Twin Gate ", "l", "h", "0"},
            {"Twin Gate ", "d", "h", "0"},
            {"Dusk Gate ", "d", "h", "0"},
            {"Jabba's Gambit ", "l", "J", "0"},
            {"Cafe Ruse ", "l", "c", "0"},
            {"2-1B Medic ", "l", "d", "0"},
            {"Sabacc (2) ", "l", "c", "0"},
        });
    }
};

TEST_F(SharedNameListTest, NameTakesItsPrintingAndSide)
{
    struct Case {
        const char *list;
        const char *read;
        int noteKind;   /* -1: no note */
    } cases[] = {
        /* the first printing first in the set order; a set chooses another */
        {"2 Alpha Pilot", "Alpha Pilot/p x2", -1},
        {"2 Alpha Pilot (Unlimited Premiere)", "Alpha Pilot/U x2", -1},
        {"2 Alpha Pilot (Special Edition)", "Alpha Pilot/s x2", -1},
        {"2 Alpha Pilot (s)", "Alpha Pilot/s x2", -1},
        {"2 Alpha Pilot (Hoth)", "Alpha Pilot/p x2", LIST_OTHER_PRINTING},
        /* a name of both sides: the header's side; none: the light side, told */
        {"Dark Side\n2 Twin Gate", "Twin Gate/h x2", -1},
        {"2 Twin Gate", "Twin Gate/h x2", LIST_OTHER_SIDE},
        {"Light Side:\n1 Dusk Gate", "Dusk Gate/h x1", LIST_OTHER_SIDE},
        /* apostrophes and accents (card names have none: the spoiler import keeps only
           printable ASCII and the marks) */
        {"1 Jabbas Gambit", "Jabba's Gambit/J x1", -1},
        {"1 Jabba\x92s Gambit", "Jabba's Gambit/J x1", -1},
        {"1 CAFE RUSE", "Cafe Ruse/c x1", -1},
        {"1 Caf\xE9 Ruse", "Cafe Ruse/c x1", -1},
        {"1 CAF\xC9 RUSE", "Cafe Ruse/c x1", -1},
        /* names that look like a quantity or a set follows */
        {"2-1B Medic", "2-1B Medic/d x1", -1},
        {"3 2-1B Medic", "2-1B Medic/d x3", -1},
        {"Sabacc (2)", "Sabacc (2)/c x1", -1},
        {"3 Sabacc (2)", "Sabacc (2)/c x3", -1},
        {"Sabacc (2) (Cloud City)", "Sabacc (2)/c x1", -1},
        {"3 Sabacc (2) [c]", "Sabacc (2)/c x3", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.list);
        DeckListRead list = Read(c.list);
        std::vector<std::string> read = CardsRead(list);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0], c.read);
        if (c.noteKind < 0) {
            EXPECT_TRUE(list.notes.empty()) << list.notes[0].detail;
        } else {
            ASSERT_EQ(list.notes.size(), 1u);
            EXPECT_EQ(list.notes[0].kind, c.noteKind);
        }
    }
    /* the side a header gives is the side read */
    DeckListRead dark = Read("Dark Side\n2 Twin Gate");
    for (size_t i = 0; i < dark.qtyByCard.size(); i++) {
        if (dark.qtyByCard[i]) {
            EXPECT_EQ(g_pCards[i].pszCode[CODE_SIDE], 'd');
        }
    }
}

/* The folding itself, and the names closest to a misspelt one. */
TEST_F(SharedNameListTest, FoldingAndClosestNames)
{
    struct Case {
        const char *typed;
        NameFolding folding;
        const char *folded;
    } cases[] = {
        {"  Alpha   Pilot \xB7\xB7 ", FOLD_CASE, "alpha pilot"},
        {"ALPHA\tPILOT\xA0", FOLD_CASE, "alpha pilot"},
        {"Caf\xC9 Ruse", FOLD_CASE, "caf\xE9 ruse"},
        {"Caf\xC9 Ruse", FOLD_LOOSE, "cafe ruse"},
        {"Jabba\x92s \"Gambit\"", FOLD_LOOSE, "jabbas gambit"},
        {"X-Wing \x97 Mk\x96II", FOLD_LOOSE, "x wing mk ii"},
        {"Stra\xDF" "e \xC6on", FOLD_LOOSE, "strasse aeon"},
    };
    for (const Case &c : cases) {
        std::string out;
        FoldCardName(c.typed, strlen(c.typed), c.folding, &out);
        EXPECT_EQ(out, c.folded) << c.typed;
    }
    std::vector<int> closest;
    ClosestCardNames("Alpa Pilto", 10, 3, &closest);
    ASSERT_FALSE(closest.empty());
    char name[DECK_NAME_MAX];
    GetDeckName(closest[0], name, sizeof name);
    EXPECT_STREQ(name, "Alpha Pilot");
    /* one card a name, however many cards have it */
    ClosestCardNames("Twin Gat", 8, 3, &closest);
    ASSERT_EQ(closest.size(), 1u);   /* two cards, one name; Dusk Gate is out of reach */
    GetDeckName(closest[0], name, sizeof name);
    EXPECT_STREQ(name, "Twin Gate");
    ClosestCardNames("Qqqqqqqqqqqq", 12, 3, &closest);
    EXPECT_TRUE(closest.empty());
    EXPECT_EQ(BoundedEditDistance("kitten", 6, "sitting", 7, 5), 3);
    EXPECT_EQ(BoundedEditDistance("kitten", 6, "sitting", 7, 2), 3);   /* beyond the limit: limit + 1 */
    EXPECT_EQ(BoundedEditDistance("", 0, "abc", 3, 5), 3);
    EXPECT_EQ(CardsSharingName(CardIndex("Alpha Pilot", 'p')), 3);
    EXPECT_EQ(CardsSharingName(CardIndex("Twin Gate", 'h')), 1);   /* the other is of the other side */
}
