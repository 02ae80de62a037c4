/* roundtrip_test.cpp - every deck file of the test data written as a deck list and read
 * back with Import Deck List gives the same deck, printing by printing, with combining on
 * or off; and the list's text for a deck of shared names, line by line. */
#include "decklists_fixture.h"

#include <map>

#include "carddb/decklist_read.h"
#include "decks/decklist.h"

namespace fs = std::filesystem;

/* The deck files under tests/data, by the card data they are over: their own folder's
 * spoiler files, or the shipped ones for a folder without. */
static std::map<std::string, std::vector<std::string>> DecksByCardData(void)
{
    std::map<std::string, std::vector<std::string>> decks;
    for (const auto &e : fs::recursive_directory_iterator(TestDataDir())) {
        if (e.path().extension() != ".deck")
            continue;
        bool fOwnCards = false;
        for (const auto &f : fs::directory_iterator(e.path().parent_path()))
            fOwnCards = fOwnCards || f.path().extension() == ".dat";
        std::string data = fOwnCards ? e.path().parent_path().string() : (fs::path(SourceDir()) / "data").string();
        decks[data].push_back(e.path().string());
    }
    return decks;
}

TEST_F(DeckListsTest, EveryDeckOfTheTestDataRoundTrips)
{
    std::map<std::string, std::vector<std::string>> decks = DecksByCardData();
    size_t nDecks = 0;
    for (const auto &d : decks)
        nDecks += d.second.size();
    ASSERT_GE(nDecks, 6u);
    bool fStarted = false;
    for (const auto &[data, files] : decks) {
        if (fStarted)
            TearDown();   /* the program on the next card data; the last one ends with the test */
        ASSERT_NO_FATAL_FAILURE(StartOn(data));
        fStarted = true;
        for (const std::string &file : files) {
            SCOPED_TRACE(file);
            ASSERT_EQ(OpenDeckFile(hwnd, file.c_str()), 1);
            const int fCombine = g_fCombineWB;
            const std::vector<int> printings = Printings(), shown = Shown();
            const std::string text = DeckListText();
            DeckListRead list;
            ReadDeckList(text.data(), text.size(), &list);
            EXPECT_TRUE(list.notes.empty()) << text;

            ASSERT_EQ(ApplyDeckList(hwnd, text.data(), text.size(), 0), 1);
            EXPECT_EQ(g_fCombineWB, fCombine);
            EXPECT_EQ(Printings(), printings) << text;
            EXPECT_EQ(Shown(), shown) << text;
            EXPECT_EQ(DeckListText(), text);
            EXPECT_EQ(g_szDeckPath[0], '\0');          /* a new untitled deck */
            EXPECT_EQ(g_bDeckModified, text.empty() ? 0 : 1);
            g_bDeckModified = 0;                       /* the next file opens without a prompt */
        }
    }
}

TEST_F(DeckListsTest, ListOfSharedNamesNamesTheirSets)
{
    ASSERT_NO_FATAL_FAILURE(StartOn(SharedData()));
    ASSERT_EQ(OpenDeckFile(hwnd, SharedDeck("shared_names.deck").c_str()), 1);
    /* by name (the list's sort order: the title without marks before the marked one); a
       set after every name another card of its side shares, none after Twin Gate, whose
       other card is of the other side */
    EXPECT_EQ(DeckListText(),
              "Light Side (17)\n"
              "4 2-1B Medic\n"
              "3 Alpha Pilot (Special Edition)\n"
              "2 Alpha Pilot (Premiere)\n"
              "1 Alpha Pilot (Unlimited Premiere)\n"
              "2 Cafe Ruse\n"
              "1 Jabba's Gambit\n"
              "1 Sabacc (2) (Cloud City)\n"
              "2 Sabacc (2) (Unlimited Cloud City)\n"
              "1 Twin Gate\n"
              "\n"
              "Dark Side (5)\n"
              "3 Golf Ploy (Unlimited Premiere)\n"
              "2 Twin Gate\n");
    EXPECT_EQ(DeckListBytes().substr(0, 21), "Light Side (17)\r\n4 2-");
    /* while combining is on every printing keeps its own line */
    const std::string split = DeckListText();
    Command(IDM_VIEW_COMBINEWB);
    ASSERT_EQ(g_fCombineWB, 1);
    EXPECT_EQ(DeckQty(Card("Alpha Pilot", 'p')), 3);
    EXPECT_EQ(DeckListText(), split);
}
