/* end_to_end_test.cpp - the whole program on a copy of the shipped data: quantities raised
 * with the arrow keys, the deck saved through the Save As dialog, a new deck, the saved
 * file opened again, its quantities and Deck Information rows, and a clean close. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "carddb/cardtable.h"
#include "carddb/decknames.h"
#include "decks/deckfile_state.h"
#include "resource.h"
#include "common/globals.h"
#include "shell/datafolder.h"
#include "support/program/list_rows.h"
#include "shell/startup.h"
#include "support/temp_folder.h"
#include "testing.h"

namespace {

/* Deck quantity of the slot holding card iCard. */
int DeckQtyOfCard(int iCard)
{
    for (int k = 0; k < g_nCards; k++)
        if (g_pSlots[k].iCard == iCard)
            return g_pSlots[k].nDeckQty;
    return -1;
}

std::string CardLine(int iCard, int qty)
{
    char name[DECK_NAME_MAX];
    GetDeckName(iCard, name);
    const char *code = g_pCards[iCard].pszCode;
    return std::string(name) + ";" + code[CODE_SIDE] + ";" + code[CODE_SET] + ";" +
           std::to_string(qty) + ";0;0\r\n";
}

TEST(DeckFilesEndToEnd, SaveNewOpenAndCloseOnTheShippedData)
{
    QvResetLayer();
    QvClearMessageBoxLog();
    QvSetScreenSize(1024, 768);
    TempFolder dir(true);
    dir.copyFrom(std::string(getenv("QV_SOURCE_DIR")) + "/data");
    HWND hwnd = NULL;
    SetDataFolder(dir.path().c_str());
    int status = StartProgram(GetModuleHandleA(NULL), SW_SHOWNORMAL, &hwnd);
    QvPumpMessages();
    ASSERT_LE(status, 5);
    ASSERT_GT(g_nVisible, 10);
    ASSERT_EQ(g_fCombineWB, 0);

    /* Three of the first card, one of the card two rows below. */
    SendMessageA(hwnd, WM_KEYDOWN, VK_HOME, 0);
    int iFirst = g_pSlots[g_iSel].iCard;
    for (int i = 0; i < 3; i++)
        SendMessageA(hwnd, WM_KEYDOWN, VK_RIGHT, 1);
    SendMessageA(hwnd, WM_KEYDOWN, VK_DOWN, 1);
    SendMessageA(hwnd, WM_KEYDOWN, VK_DOWN, 1);
    int iSecond = g_pSlots[g_iSel].iCard;
    ASSERT_NE(iFirst, iSecond);
    SendMessageA(hwnd, WM_KEYDOWN, VK_RIGHT, 1);
    ASSERT_EQ(DeckQtyOfCard(iFirst), 3);
    ASSERT_EQ(DeckQtyOfCard(iSecond), 1);
    ASSERT_EQ(g_bDeckModified, 1);
    SetWindowTextA(GetDlgItem(g_hDeckInfo, IDC_DECKINFO_NOTES), "opening hand\r\n\r\nlast line");

    QvScriptFileDialogAnswers({dir.file("e2e.deck")});
    EXPECT_EQ(SendMessageA(hwnd, WM_COMMAND, IDM_FILE_SAVEAS, 0), 1);
    EXPECT_EQ(g_bDeckModified, 0);
    char caption[300];
    GetWindowTextA(hwnd, caption, sizeof caption);
    EXPECT_STREQ(caption, "Quorvalin 3.5 - e2e.deck");
    std::string expected = "GAME=tarvo;CREATORNAME=QUORVALIN;CREATORVERSION=3.21;VERSION=2.000.1;"
                           "COMBINE=FALSE\r\n" + CardLine(iFirst, 3) + CardLine(iSecond, 1) +
                           "ENDCARDS\r\nopening hand\r\n\r\nlast line";
    EXPECT_EQ(dir.read("e2e.deck"), expected);

    SendMessageA(hwnd, WM_COMMAND, IDM_FILE_NEW_ALL, 0);
    EXPECT_TRUE(QvMessageBoxLog().empty());
    EXPECT_EQ(DeckQtyOfCard(iFirst), 0);
    EXPECT_EQ(DeckQtyOfCard(iSecond), 0);
    HWND hList = GetDlgItem(g_hDeckInfo, IDC_DECKINFO_LIST);
    EXPECT_EQ(ListBoxRows(hList).size(), 1u);   /* the header row alone */

    QvScriptFileDialogAnswers({dir.file("e2e.deck")});
    SendMessageA(hwnd, WM_COMMAND, IDM_FILE_OPEN, 0);
    EXPECT_TRUE(QvMessageBoxLog().empty());
    EXPECT_EQ(DeckQtyOfCard(iFirst), 3);
    EXPECT_EQ(DeckQtyOfCard(iSecond), 1);
    std::vector<std::string> rows = ListBoxRows(hList);
    const std::string tabs(11, '\t');
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "number\tcard",
                        "3\t" + std::string(g_pCards[iFirst].pszName) + tabs + std::to_string(iFirst),
                        "1\t" + std::string(g_pCards[iSecond].pszName) + tabs + std::to_string(iSecond)}));
    char notes[100];
    GetWindowTextA(GetDlgItem(g_hDeckInfo, IDC_DECKINFO_NOTES), notes, sizeof notes);
    EXPECT_STREQ(notes, "opening hand\r\n\r\nlast line");

    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    QvPumpMessages();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_TRUE(QvMessageBoxLog().empty());
    ShutdownProgram(1);
    g_hDeckInfo = g_hCardInfo = NULL;
    g_szDeckPath[0] = g_szDeckTitle[0] = '\0';
    QvSetScreenSize(0, 0);
    QvResetLayer();
}

}  // namespace
