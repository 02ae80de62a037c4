/* carddb_fixture.h - a temporary data folder for card-database tests: points g_szAppDir
 * and g_szIniFile at it, writes fixture files, and releases the card data afterwards. */
#ifndef QV_TESTS_CARDDB_FIXTURE_H
#define QV_TESTS_CARDDB_FIXTURE_H

#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>

class CardDbTest : public ::testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override;
    void TearDown() override;

    /* Writes bytes to a file of the data folder; returns its path. */
    std::filesystem::path Put(const std::string &name, const std::string &bytes);
    /* The bytes of a file of the data folder ("" when missing). */
    std::string Get(const std::string &name) const;
    bool Exists(const std::string &name) const;
    /* Makes a file look written `seconds` ago (negative: in the future). */
    void Age(const std::string &name, int seconds);
    /* Runs the loader as a reload does (no splash). */
    int Load();
};

/* A card data file image: four NUL-terminated strings per card. */
std::string CardRecord(const std::string &code, const std::string &name, const std::string &lore,
                       const std::string &text);

/* Deck name of the card in list position k. */
std::string DeckNameAt(int k);

#endif
