/* two_copies_test.cpp - files that another copy of the program changes while this one
 * runs: a deck file saved by the other copy is not overwritten by File > Save without the
 * user's word; the price guide at exit keeps the values the other copy saved; and a price
 * guide that cannot be written at exit offers Retry, Save Elsewhere and Quit Without
 * Saving. */
#include <cstring>
#include <string>
#include <vector>

#include "carddb/priceguide.h"
#include "deckfiles_fixture.h"
#include "support/program/exitsave_dialogs.h"
#include "support/save_faults.h"

namespace {

const std::string kDeck4 = TEST_HEADER "FALSE\r\nCharlie Trick;l;p;4;0;0\r\nENDCARDS\r\n";
const std::string kDeck9 = TEST_HEADER "FALSE\r\nCharlie Trick;l;p;9;0;0\r\nENDCARDS\r\n";

TEST_F(DeckFilesTest, SaveAsksBeforeOverwritingADeckAnotherProgramChanged)
{
    dir->write("t.deck", kDeck4);
    ASSERT_EQ(OpenDeckFile(hwnd, dir->file("t.deck").c_str()), 1);

    /* saved twice by this copy alone: no question */
    Slot("Charlie Trick", 'p').nDeckQty = 5;
    g_bDeckModified = 1;
    EXPECT_EQ(Command(IDM_FILE_SAVE), 1);
    Slot("Charlie Trick", 'p').nDeckQty = 6;
    g_bDeckModified = 1;
    EXPECT_EQ(Command(IDM_FILE_SAVE), 1);
    EXPECT_EQ(QvMessageBoxLog().size(), 0u);

    /* the other copy saves x9; this one's Save asks, and No keeps both */
    dir->write("t.deck", kDeck9);
    Slot("Charlie Trick", 'p').nDeckQty = 7;
    g_bDeckModified = 1;
    QvScriptMessageBoxAnswers({IDNO});
    EXPECT_EQ(Command(IDM_FILE_SAVE), 0);
    ASSERT_EQ(QvMessageBoxLog().size(), 1u);
    EXPECT_EQ(QvMessageBoxLog()[0].text,
              dir->file("t.deck") + " was changed by another program since it was opened. Overwrite it?\r\n\r\n"
                                    "No keeps your changes here; File > Save As saves them in another file.");
    EXPECT_EQ(QvMessageBoxLog()[0].type & MB_DEFBUTTON2, (UINT)MB_DEFBUTTON2);
    EXPECT_EQ(dir->read("t.deck"), kDeck9);
    EXPECT_EQ(g_bDeckModified, 1);
    EXPECT_EQ(Slot("Charlie Trick", 'p').nDeckQty, 7);

    /* the same at exit: the save prompt's Yes meets the question, No keeps the program */
    QvClearMessageBoxLog();
    QvScriptMessageBoxAnswers({IDYES, IDNO});
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_EQ(dir->read("t.deck"), kDeck9);

    /* Yes overwrites; from then on the file is the one saved */
    QvClearMessageBoxLog();
    QvScriptMessageBoxAnswers({IDYES});
    EXPECT_EQ(Command(IDM_FILE_SAVE), 1);
    EXPECT_NE(dir->read("t.deck").find("Charlie Trick;l;p;7;0;0"), std::string::npos);
    g_bDeckModified = 1;
    EXPECT_EQ(Command(IDM_FILE_SAVE), 1);
    EXPECT_EQ(QvMessageBoxLog().size(), 1u);

    /* a file of the same size put in its place is another file all the same */
    std::string same = dir->read("t.deck");
    std::filesystem::remove(dir->file("t.deck"));
    dir->write("t.deck", same);
    g_bDeckModified = 1;
    QvClearMessageBoxLog();
    QvScriptMessageBoxAnswers({IDNO});
    EXPECT_EQ(Command(IDM_FILE_SAVE), 0);
    EXPECT_EQ(QvMessageBoxLog().size(), 1u);
    g_bDeckModified = 0;
}

TEST_F(DeckFilesTest, PriceGuideAtExitKeepsValuesAnotherCopySaved)
{
    const int echo = g_pSlots[SlotOf("Echo Officer", 'p')].iCard;
    SetCardValue(echo, "4.25");   /* this copy's edit */
    g_fValuesChanged = 1;
    /* the other copy saved a value for a card this one never touched */
    std::string other = dir->read(PRICE_GUIDE_FILE_NAME);
    size_t end = other.find("ENDCARDS");
    ASSERT_NE(end, std::string::npos);
    other.insert(end, "Charlie Trick;l;p;2.50\n");
    dir->write(PRICE_GUIDE_FILE_NAME, other);

    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(hwnd));
    std::string text = dir->read(PRICE_GUIDE_FILE_NAME);
    EXPECT_NE(text.find("Charlie Trick;l;p;2.50\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Echo Officer;d;p;4.25\n"), std::string::npos) << text;
}

TEST_F(DeckFilesTest, APriceGuideNotWrittenAtExitIsOfferedAgain)
{
    const int echo = g_pSlots[SlotOf("Echo Officer", 'p')].iCard;
    const std::string old = dir->read(PRICE_GUIDE_FILE_NAME);
    std::vector<std::string> shown;
    /* Quit Without Saving: the program ends and writes nothing more at its end */
    SetCardValue(echo, "4.25");
    g_fValuesChanged = 1;
    QvFailFileCall(QV_FILE_MOVE, 1, ERROR_ACCESS_DENIED);
    AnswerExitSaveDialogs({IDC_SAVEFAILED_QUIT}, &shown);
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("Could not write file " + dir->file(PRICE_GUIDE_FILE_NAME) +
                                 "!\r\n\r\nAccess is denied.", 0),
              0u)
        << shown[0];
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(g_fValuesChanged, 0);
    EXPECT_EQ(dir->read(PRICE_GUIDE_FILE_NAME), old);

    /* Save Elsewhere: written to the chosen file, the guide left alone */
    Restart();
    SetCardValue(echo, "5.5");
    g_fValuesChanged = 1;
    QvFailFileCall(QV_FILE_MOVE, 1, ERROR_ACCESS_DENIED);
    QvScriptFileDialogAnswers({dir->file("values.qv")});
    shown.clear();
    AnswerExitSaveDialogs({IDC_SAVEFAILED_ELSEWHERE}, &shown);
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_NE(dir->read("values.qv").find("Echo Officer;d;p;5.5\n"), std::string::npos);
    EXPECT_EQ(dir->read(PRICE_GUIDE_FILE_NAME), old);

    /* Retry: written on the second try */
    Restart();
    SetCardValue(echo, "6.5");
    g_fValuesChanged = 1;
    QvFailFileCall(QV_FILE_MOVE, 1, ERROR_ACCESS_DENIED);
    shown.clear();
    AnswerExitSaveDialogs({IDRETRY}, &shown);
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_NE(dir->read(PRICE_GUIDE_FILE_NAME).find("Echo Officer;d;p;6.5\n"), std::string::npos);
}

}  // namespace
