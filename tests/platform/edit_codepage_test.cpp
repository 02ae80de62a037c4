/* edit_codepage_test.cpp - an edit control holds Windows-1252 text: characters the code
 * page lacks that the user pastes, types or drops in are not taken (never turned into '?'),
 * and the parent hears of them once, by name. */
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include "layer_fixture.h"
#include "platform/qt/layer_p.h"
#include "textconv.h"

namespace {

class EditCodePageTest : public LayerTest {
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        RegisterLogClass();
        parent = MakeLogWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN, 0, 0, 200,
                               100, parent, (HMENU)(intptr_t)ID_NOTES, TestInst(), nullptr);
        ASSERT_NE(edit, nullptr);
        SetFocus(edit);
    }
    std::string Text() const
    {
        char buf[256] = "";
        GetWindowTextA(edit, buf, sizeof buf);
        return buf;
    }
    /* Dispatches what was posted; returns how many EN_CHARSREFUSED notices the parent got. */
    int RefusalNotices()
    {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&m);
        int n = 0;
        for (const LoggedMsg &l : g_log)
            if (l.hwnd == parent && l.msg == WM_COMMAND && HIWORD(l.wp) == EN_CHARSREFUSED &&
                LOWORD(l.wp) == ID_NOTES && (HWND)l.lp == edit)
                n++;
        g_log.clear();
        return n;
    }
    HWND parent = nullptr, edit = nullptr;
};

TEST_F(EditCodePageTest, PastedCharactersTheCodePageLacksAreRefusedByName)
{
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\xC3\xB1\xC3\xA9 \xD0\x9A\xD0\xBE\xD0\xBB\xD0\xBE\xD0\xB4\xD0\xB0"));
    SendMessageA(edit, WM_CHAR, 0x16, 0);   /* Ctrl+V */
    EXPECT_EQ(Text(), "\xF1\xE9 ") << "no character became '?'";
    EXPECT_EQ(RefusalNotices(), 1);
    EXPECT_EQ(RefusedEditText(edit), "\xD0\x9A \xD0\xBE \xD0\xBB \xD0\xB4 \xD0\xB0") << "each once, in order";
    EXPECT_EQ(RefusedEditText(edit), "") << "asked once";

    /* the euro sign and the curly quotes are Windows-1252: taken */
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\xE2\x82\xAC\xE2\x80\x9C"));
    SendMessageA(edit, WM_CHAR, 0x16, 0);
    EXPECT_EQ(Text(), "\xF1\xE9 \x80\x93");
    EXPECT_EQ(RefusalNotices(), 0);

    /* Undo takes back a paste whole, what was refused included */
    SendMessageA(edit, WM_CHAR, 0x1A, 0);
    SendMessageA(edit, WM_CHAR, 0x1A, 0);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(RefusalNotices(), 0);
}

TEST_F(EditCodePageTest, TypedAndDroppedCharactersAreRefusedTooAndOneNoticeWaits)
{
    QWidget *client = QvW(edit)->client;
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\xD0\x96"));   /* a Cyrillic layout */
    QCoreApplication::sendEvent(client, &key);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    EXPECT_EQ(Text(), "") << "no '?' typed";

    /* text that reaches the widget itself (dropped, composed): the same, one notice for both */
    static_cast<QPlainTextEdit *>(client)->insertPlainText(QString::fromUtf8("a\xF0\x9F\x98\x80" "b"));
    EXPECT_EQ(Text(), "ab");
    EXPECT_EQ(RefusalNotices(), 1);
    EXPECT_EQ(RefusedEditText(edit), "\xD0\x96 \xF0\x9F\x98\x80");
}

} // namespace
