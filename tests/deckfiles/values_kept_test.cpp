/* values_kept_test.cpp - edited card values when the price guide cannot be written at File
 * > New: the user is told which file and why, and the values survive the reload in memory
 * (and are written once the disk allows). */
#include <string>

#include "carddb/priceguide.h"
#include "deckfiles_fixture.h"

namespace {

TEST_F(DeckFilesTest, AFailedPriceGuideSaveAtNewIsReportedAndTheValuesKept)
{
    const int k = SlotOf("Echo Officer", 'p');
    const int iCard = g_pSlots[k].iCard;
    SetCardValue(iCard, "4.25");
    g_fValuesChanged = 1;
    const std::string old = dir->read(PRICE_GUIDE_FILE_NAME);

    QvFailFileCall(QV_FILE_MOVE, 1, ERROR_ACCESS_DENIED);
    Command(IDM_FILE_NEW_ALL);
    QvClearFileFailures();
    EXPECT_EQ(LastMessage(), "Could not write file " + dir->file(PRICE_GUIDE_FILE_NAME) +
                                 "!\r\n\r\nAccess is denied.");
    EXPECT_EQ(dir->read(PRICE_GUIDE_FILE_NAME), old);
    EXPECT_STREQ(g_pCards[iCard].szValue, "4.25");
    EXPECT_FLOAT_EQ(g_pCards[iCard].flValue, 4.25f);

    /* the next release writes them */
    QvClearMessageBoxLog();
    Command(IDM_FILE_NEW_ALL);
    EXPECT_EQ(LastMessage(), "");
    EXPECT_NE(dir->read(PRICE_GUIDE_FILE_NAME).find("Echo Officer;d;p;4.25\n"), std::string::npos);
    EXPECT_STREQ(g_pCards[iCard].szValue, "4.25");
    g_fValuesChanged = 0;
}

}  // namespace
