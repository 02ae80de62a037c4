/* value_editor_test.cpp - the Card Value Editor driven through its controls: what it shows,
 * accepted and refused values, the source and date behind "Edit Source", Cancel, the box
 * limits, the popup and Shift+Enter, the Card Information window afterwards, and an edited
 * value surviving File > New and a second run of the program. */
#include "editing_fixture.h"

#include "decks/groupsort.h"
#include "decks/valueedit.h"
#include "support/draw_ops.h"

namespace {

class ValueEditTest : public EditingTest {
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        Select("Bravo", 'a');
    }
    /* Opens the editor for the selected card; typed goes into New, then OK.  Records
     * whether the dialog was still open after OK, and closes it with Cancel if so. */
    int Edit(const char *typed, const std::function<void(HWND)> &before = {})
    {
        return Drive(IDM_POPUP_EDITVALUE, IDD_VALUEEDIT, [&](HWND hDlg) {
            if (before)
                before(hDlg);
            SetDlgItemTextA(hDlg, IDC_VALUE_NEW, typed);
            Click(hDlg, IDOK);
            openAfterOk = IsWindowVisible(hDlg) != 0;
            if (openAfterOk)
                Click(hDlg, IDCANCEL);
        });
    }
    static bool ReadOnly(HWND hDlg, int id)
    {
        return (GetWindowLongA(GetDlgItem(hDlg, id), GWL_STYLE) & ES_READONLY) != 0;
    }
    bool openAfterOk = false;
};

TEST_F(ValueEditTest, ShowsTheCardTheSourceAndDateLockedAndLimitsEachBox)
{
    SetCardValue(Slot("Bravo", 'a').iCard, "1.50");
    strcpy(g_szPriceDate, "May 2001");
    strcpy(g_szPriceSource, "Shop list\r\nsecond line");
    int opened = Drive(IDM_POPUP_EDITVALUE, IDD_VALUEEDIT, [&](HWND hDlg) {
        EXPECT_EQ(Text(hDlg, IDC_VALUE_NAME), Card("Bravo", 'a').pszName);
        EXPECT_EQ(Text(hDlg, IDC_VALUE_OLD), "1.50");
        EXPECT_EQ(Text(hDlg, IDC_VALUE_NEW), "");
        EXPECT_EQ(Text(hDlg, IDC_VALUE_DATE), "May 2001");
        EXPECT_EQ(Text(hDlg, IDC_VALUE_SOURCE), "Shop list\r\nsecond line");
        EXPECT_EQ(IsDlgButtonChecked(hDlg, IDC_VALUE_EDITSOURCE), (UINT)BST_UNCHECKED);
        EXPECT_EQ(g_fSourceLocked, 1);
        EXPECT_TRUE(ReadOnly(hDlg, IDC_VALUE_SOURCE));
        EXPECT_TRUE(ReadOnly(hDlg, IDC_VALUE_DATE));
        EXPECT_EQ(GetFocus(), GetDlgItem(hDlg, IDC_VALUE_NEW));
        /* each box takes what is kept of it through a save and the next start */
        EXPECT_EQ(SendDlgItemMessageA(hDlg, IDC_VALUE_NEW, EM_GETLIMITTEXT, 0, 0), 7);
        EXPECT_EQ(SendDlgItemMessageA(hDlg, IDC_VALUE_DATE, EM_GETLIMITTEXT, 0, 0), 14);
        EXPECT_EQ(SendDlgItemMessageA(hDlg, IDC_VALUE_SOURCE, EM_GETLIMITTEXT, 0, 0), 511);

        SendDlgItemMessageA(hDlg, IDC_VALUE_EDITSOURCE, BM_CLICK, 0, 0);
        EXPECT_EQ(g_fSourceLocked, 0);
        EXPECT_FALSE(ReadOnly(hDlg, IDC_VALUE_SOURCE));
        EXPECT_FALSE(ReadOnly(hDlg, IDC_VALUE_DATE));
        SendDlgItemMessageA(hDlg, IDC_VALUE_EDITSOURCE, BM_CLICK, 0, 0);
        EXPECT_EQ(g_fSourceLocked, 1);
        EXPECT_TRUE(ReadOnly(hDlg, IDC_VALUE_SOURCE));

        Click(hDlg, IDHELP);
        EXPECT_TRUE(IsWindowVisible(hDlg)) << "Help opens over the editor";
        Click(hDlg, IDCANCEL);
    });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(helpText.rfind("These card values are only estimates of a card's worth.", 0), 0u);
    EXPECT_NE(helpText.find("Edit Source is still checked when you press OK"), std::string::npos);
    EXPECT_NE(helpText.find("A new price guide file replaces them"), std::string::npos);
}

TEST_F(ValueEditTest, StoresAcceptedValuesAndRefusesTheRestWithTheBox)
{
    struct Case {
        const char *typed;
        bool refused;
        const char *text;
        float value;
    } cases[] = {
        {"2.5", false, "2.5", 2.5f},
        {"0", false, "---", 0.0f},           /* no value any more, no error */
        {"0.00", false, "---", 0.0f},
        {".005", true, nullptr, 0},
        {"0.005", false, "0.005", 0.005f},   /* kept as typed, with its small value */
        {".01", false, ".01", 0.01f},
        {"3 each", false, "3 each", 3.0f},
        {"abc", true, nullptr, 0},
        {"-3", true, nullptr, 0},
        {"1;2", true, nullptr, 0},           /* would break the price guide line */
        {"9e99999", true, nullptr, 0},       /* no float holds it */
    };
    const int iCard = Slot("Bravo", 'a').iCard;
    for (const Case &c : cases) {
        SetCardValue(iCard, "1.50");
        g_fValuesChanged = 0;
        QvClearMessageBoxLog();
        ASSERT_EQ(Edit(c.typed), 1) << c.typed;
        if (c.refused) {
            EXPECT_TRUE(openAfterOk) << c.typed;
            ASSERT_EQ(QvMessageBoxLog().size(), 1u) << c.typed;
            EXPECT_EQ(QvMessageBoxLog()[0].text, "Enter a numeric value only.");
            EXPECT_EQ(QvMessageBoxLog()[0].caption, "Invalid Value");
            EXPECT_EQ(QvMessageBoxLog()[0].type & MB_ICONMASK, (UINT)MB_ICONERROR);
            EXPECT_STREQ(g_pCards[iCard].szValue, "1.50") << c.typed;
            EXPECT_EQ(g_fValuesChanged, 0) << c.typed;
        } else {
            EXPECT_FALSE(openAfterOk) << c.typed;
            EXPECT_TRUE(QvMessageBoxLog().empty()) << c.typed;
            EXPECT_STREQ(g_pCards[iCard].szValue, c.text) << c.typed;
            EXPECT_FLOAT_EQ(g_pCards[iCard].flValue, c.value) << c.typed;
            EXPECT_EQ(g_fValuesChanged, 1) << c.typed;
        }
    }
}

TEST_F(ValueEditTest, SourceAndDateAreStoredOnlyWhileEditSourceIsChecked)
{
    const int iCard = Slot("Bravo", 'a').iCard;
    SetCardValue(iCard, "1.50");
    struct Case {
        const char *what;
        int clicks;             /* clicks on Edit Source */
        const char *typed;      /* New */
        bool stored;
        int valuesChanged;
    } cases[] = {
        {"empty New, source not unlocked: nothing stored", 0, "", false, 0},
        {"empty New, Edit Source checked: source and date stored", 1, "", true, 1},
        {"checked and unchecked again: the edits are dropped", 2, "", false, 0},
        {"a refused value keeps what was stored before the box", 1, "x", true, 1},
    };
    for (const Case &c : cases) {
        strcpy(g_szPriceDate, "n/a");
        strcpy(g_szPriceSource, "old source");
        g_fValuesChanged = 0;
        ASSERT_EQ(Edit(c.typed, [&](HWND hDlg) {
            for (int i = 0; i < c.clicks; i++)
                SendDlgItemMessageA(hDlg, IDC_VALUE_EDITSOURCE, BM_CLICK, 0, 0);
            SetDlgItemTextA(hDlg, IDC_VALUE_DATE, "June 2004");
            SetDlgItemTextA(hDlg, IDC_VALUE_SOURCE, "new source\r\nline 2");
        }), 1) << c.what;
        EXPECT_STREQ(g_szPriceDate, c.stored ? "June 2004" : "n/a") << c.what;
        EXPECT_STREQ(g_szPriceSource, c.stored ? "new source\r\nline 2" : "old source") << c.what;
        EXPECT_EQ(g_fValuesChanged, c.valuesChanged) << c.what;
        EXPECT_STREQ(g_pCards[iCard].szValue, "1.50") << c.what;
    }

    /* Cancel stores nothing, whatever was typed or unlocked */
    strcpy(g_szPriceDate, "n/a");
    g_fValuesChanged = 0;
    Drive(IDM_POPUP_EDITVALUE, IDD_VALUEEDIT, [&](HWND hDlg) {
        SendDlgItemMessageA(hDlg, IDC_VALUE_EDITSOURCE, BM_CLICK, 0, 0);
        SetDlgItemTextA(hDlg, IDC_VALUE_DATE, "June 2004");
        SetDlgItemTextA(hDlg, IDC_VALUE_NEW, "8");
        Click(hDlg, IDCANCEL);
    });
    EXPECT_STREQ(g_szPriceDate, "n/a");
    EXPECT_STREQ(g_pCards[iCard].szValue, "1.50");
    EXPECT_EQ(g_fValuesChanged, 0);
}

TEST_F(ValueEditTest, OpensFromThePopupAndShiftEnterAndTheCardInformationShowsTheValue)
{
    /* "0" opens the card popup; the scripted choice is Edit Value */
    QvScriptPopupMenuAnswers({IDM_POPUP_EDITVALUE});
    ASSERT_EQ(DriveAfter([&] { SendMessageA(hwnd, WM_CHAR, '0', 1); }, IDD_VALUEEDIT, [&](HWND hDlg) {
        SetDlgItemTextA(hDlg, IDC_VALUE_NEW, "4.25");
        Click(hDlg, IDOK);
    }), 1);
    EXPECT_STREQ(Card("Bravo", 'a').szValue, "4.25");

    QvStartDrawRecord();
    QvPaintNow(g_hCardInfo, NULL);
    std::vector<QvDrawOp> ops = QvDrawRecord();
    QvStopDrawRecord();
    EXPECT_NE(FindText(ops, "4.25"), nullptr) << "the Card Information window shows the new value";

    /* Shift+Enter is the accelerator of Edit Value */
    HACCEL accel = LoadAcceleratorsA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDR_ACCEL));
    ASSERT_NE(accel, nullptr);
    int translated = 0;
    int opened = DriveAfter([&] {
        QvSetKeysDown({VK_SHIFT});
        MSG msg = {};
        msg.hwnd = hwnd;
        msg.message = WM_KEYDOWN;
        msg.wParam = VK_RETURN;
        msg.lParam = 1;
        translated = TranslateAcceleratorA(hwnd, accel, &msg);
        QvSetKeysDown({});
    }, IDD_VALUEEDIT, [&](HWND hDlg) { Click(hDlg, IDCANCEL); });
    DestroyAcceleratorTable(accel);
    EXPECT_NE(translated, 0);
    EXPECT_EQ(opened, 1);
}

/* The program run twice in one data folder: a value edited in the first run is in the
 * price guide file and on the card in the second. */
class ValueTwoRuns : public EditingTest {
protected:
    /* Edits the value (and, with Edit Source, the date) of a card through the editor. */
    void EditValue(const char *title, char chSet, const char *typed, const char *date)
    {
        Select(title, chSet);
        ASSERT_EQ(Drive(IDM_POPUP_EDITVALUE, IDD_VALUEEDIT, [&](HWND hDlg) {
            SendDlgItemMessageA(hDlg, IDC_VALUE_EDITSOURCE, BM_CLICK, 0, 0);
            SetDlgItemTextA(hDlg, IDC_VALUE_DATE, date);
            SetDlgItemTextA(hDlg, IDC_VALUE_NEW, typed);
            Click(hDlg, IDOK);
        }), 1);
    }
};

TEST_F(ValueTwoRuns, AnEditedValueSurvivesExitAndTheNextStart)
{
    EXPECT_EQ(dir->read("TARVO Price Guide.qv"), "n/a\nENDCARDS\nNo source information available");
    EditValue("Bravo", 'a', "2.5", "Spring");
    EditValue("Echo", 'p', "0.005", "Spring");
    Restart();
    EXPECT_EQ(dir->read("TARVO Price Guide.qv"),
              "Spring\nBravo Scout;l;a;2.5\nEcho Officer;d;p;0.005\nENDCARDS\n"
              "No source information available");
    ASSERT_LE(status, 5);
    EXPECT_STREQ(Card("Bravo", 'a').szValue, "2.5");
    EXPECT_FLOAT_EQ(Card("Bravo", 'a').flValue, 2.5f);
    EXPECT_STREQ(Card("Echo", 'p').szValue, "0.005");
    EXPECT_STREQ(g_szPriceDate, "Spring");

    /* a value taken away in the second run leaves the file at the next exit */
    EditValue("Bravo", 'a', "0", "Spring");
    Restart();
    EXPECT_EQ(dir->read("TARVO Price Guide.qv"),
              "Spring\nEcho Officer;d;p;0.005\nENDCARDS\nNo source information available");
    EXPECT_STREQ(Card("Bravo", 'a').szValue, "---");
}

TEST_F(ValueTwoRuns, AnEditedValueSurvivesFileNew)
{
    EditValue("Golf", 'p', "12", "n/a");
    Command(IDM_FILE_NEW_ALL);
    EXPECT_STREQ(Card("Golf", 'p').szValue, "12");
    EXPECT_NE(dir->read("TARVO Price Guide.qv").find("Golf Cruiser;d;p;12\n"), std::string::npos);
}

}  // namespace
