/* nodisplay_test.cpp - the window functions this program (which links no Qt) has from the
 * layer's stand-ins for a program without a display: a message box answered by a script,
 * by its default button, and when not headless written to the standard error as the layer
 * on Qt writes it with no display. */
#include <gtest/gtest.h>
#include <string>
#include "platform/posix/unseen_p.h"
#include "testing.h"
#include "win32.h"

namespace {

TEST(NoDisplay, AMessageBoxIsLoggedAndAnsweredWithoutAWindow)
{
    QvClearMessageBoxLog();
    QvScriptMessageBoxAnswers({IDYES});
    EXPECT_EQ(MessageBoxA(NULL, "Rebuild?", "Quorvalin", MB_YESNO | MB_DEFBUTTON2), IDYES);
    /* headless (the test main), with no script left: the default button, nothing printed */
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(NULL, "Rebuild?", "Quorvalin", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(MessageBoxA(NULL, "Gone", NULL, MB_RETRYCANCEL), IDRETRY);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(QvMessageBoxLog().size(), 3u);
    EXPECT_EQ(QvMessageBoxLog()[1].text, "Rebuild?");
    EXPECT_EQ(QvMessageBoxLog()[1].type, (UINT)(MB_YESNO | MB_DEFBUTTON2));
    EXPECT_EQ(QvMessageBoxLog()[2].caption, "Error");
    QvClearMessageBoxLog();
}

TEST(NoDisplay, NotHeadlessAMessageBoxIsALineOnTheStandardError)
{
    g_qvHeadless = false;
    testing::internal::CaptureStderr();
    int answer = MessageBoxA(NULL, "Could not read file caf\xe9 \xb7.deck!", "Quorvalin", MB_OKCANCEL | MB_ICONHAND);
    int second = MessageBoxA(NULL, "Keep \xc3\xa9t\xc3\xa9?", "Quorvalin", MB_YESNOCANCEL | MB_DEFBUTTON3);
    std::string err = testing::internal::GetCapturedStderr();
    g_qvHeadless = true;
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(second, IDCANCEL);
    /* Windows-1252 text as UTF-8; a valid UTF-8 file name as it is */
    EXPECT_EQ(err, "Quorvalin: Could not read file caf\xc3\xa9 \xc2\xb7.deck!\nQuorvalin: Keep \xc3\xa9t\xc3\xa9?\n");
    QvClearMessageBoxLog();
}

}  // namespace
