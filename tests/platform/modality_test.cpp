/* modality_test.cpp - modal dialogs and message boxes over their owner: the owner is
 * disabled while they run, activating it gives the dialog the keyboard back, and it is
 * enabled again while the dialog is still on screen (before the owner can get the focus). */
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <utility>
#include "layer_fixture.h"
#include "platform/qt/layer_p.h"

namespace {

/* what the owner heard: each WM_ENABLE and whether a modal window was on screen then */
std::vector<std::pair<bool, bool>> g_enables;

bool ModalOnScreen()
{
    QWidget *m = QApplication::activeModalWidget();
    return m && m->isVisible();
}

LRESULT CALLBACK OwnerProc(HWND h, UINT m, WPARAM wp, LPARAM lp)
{
    if (m == WM_ENABLE)
        g_enables.push_back({wp != 0, ModalOnScreen()});
    return DefWindowProcA(h, m, wp, lp);
}

HWND MakeOwner()
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = OwnerProc;
    wc.lpszClassName = "QvTestOwner";
    RegisterClassExA(&wc);
    HWND h = CreateWindowExA(0, "QvTestOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400, 300, nullptr,
                             nullptr, TestInst(), nullptr);
    g_enables.clear();
    return h;
}

/* Activates the owner as a click on it would, and lets the toolkit settle. */
void ActivateAsAClickWould(HWND owner)
{
    QvW(owner)->frame->activateWindow();
    for (int i = 0; i < 5; i++)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

INT_PTR CALLBACK OkProc(HWND h, UINT m, WPARAM wp, LPARAM)
{
    if (m == WM_INITDIALOG)
        return TRUE;
    if (m == WM_COMMAND && (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL)) {
        EndDialog(h, LOWORD(wp));
        return TRUE;
    }
    return FALSE;
}

} // namespace

TEST_F(LayerTest, ModalDialogDisablesItsOwnerAndEnablesItBeforeLeaving)
{
    HWND owner = MakeOwner();
    bool ownerEnabledInside = true;
    QWidget *activeAfterClick = nullptr, *dialogFrame = nullptr;
    QvSetDialogHook([&](HWND dlg, int) {
        ownerEnabledInside = IsWindowEnabled(owner) != FALSE;
        dialogFrame = QvW(dlg)->frame;
        ActivateAsAClickWould(owner);
        activeAfterClick = QApplication::activeWindow();
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    INT_PTR r = DialogBoxParamA(TestInst(), MAKEINTRESOURCEA(TDLG_FORM), owner, OkProc, 0);
    QvSetDialogHook(nullptr);
    EXPECT_EQ(r, IDOK);
    EXPECT_FALSE(ownerEnabledInside) << "the owner is disabled while the dialog runs";
    EXPECT_EQ(activeAfterClick, dialogFrame) << "activating the owner gives the dialog the keyboard";
    EXPECT_TRUE(IsWindowEnabled(owner));
    using E = std::vector<std::pair<bool, bool>>;
    EXPECT_EQ(g_enables, (E{{false, false}, {true, true}}))
        << "disabled before the dialog shows, enabled while it is still on screen";
}

TEST_F(LayerTest, MessageBoxDisablesItsOwnerAndEnablesItBeforeLeaving)
{
    HWND owner = MakeOwner();
    bool wasHeadless = g_qvHeadless;
    g_qvHeadless = false; /* a box a person answers */
    bool ownerEnabledInside = true, sawBox = false;
    QWidget *activeAfterClick = nullptr, *boxWidget = nullptr;
    QTimer::singleShot(50, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        sawBox = true;
        boxWidget = box;
        ownerEnabledInside = IsWindowEnabled(owner) != FALSE;
        ActivateAsAClickWould(owner);
        activeAfterClick = QApplication::activeWindow();
        box->button(QMessageBox::No)->click();
    });
    QTimer::singleShot(4000, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Cancel)->click();
    });
    int answer = MessageBoxA(owner, "Save changes?", "Quorvalin", MB_YESNOCANCEL);
    g_qvHeadless = wasHeadless;
    ASSERT_TRUE(sawBox);
    EXPECT_EQ(answer, IDNO);
    EXPECT_FALSE(ownerEnabledInside) << "the owner is disabled while the box is open";
    EXPECT_EQ(activeAfterClick, boxWidget) << "activating the owner gives the box the keyboard";
    EXPECT_TRUE(IsWindowEnabled(owner));
    using E = std::vector<std::pair<bool, bool>>;
    EXPECT_EQ(g_enables, (E{{false, false}, {true, true}}));
}

/* A modal dialog has the title-bar buttons of a plain Qt dialog, whatever its template's
 * system menu: a close box (answered as Escape is) and no minimize or maximize box. */
TEST_F(LayerTest, ModalDialogsHaveThePlainDialogsTitleBarButtons)
{
    QDialog plain;
    plain.setFixedSize(200, 100);
    Qt::WindowFlags pf = plain.windowFlags();
    unsigned want = ((pf & Qt::WindowCloseButtonHint) ? (unsigned)QV_FRAME_CLOSE : 0u) |
                    ((pf & Qt::WindowMinimizeButtonHint) ? (unsigned)QV_FRAME_MINIMIZE : 0u) |
                    ((pf & Qt::WindowMaximizeButtonHint) ? (unsigned)QV_FRAME_MAXIMIZE : 0u);
    HWND owner = MakeOwner();
    for (int templ : {TDLG_PLAIN, TDLG_FORM}) {
        unsigned got = 99;
        QvSetDialogHook([&](HWND dlg, int) {
            got = QvFrameButtons(dlg);
            QvRequestClose(dlg); /* the close box */
        });
        INT_PTR r = DialogBoxParamA(TestInst(), MAKEINTRESOURCEA(templ), owner, OkProc, 0);
        QvSetDialogHook(nullptr);
        EXPECT_EQ(got, want) << templ;
        EXPECT_EQ(r, IDCANCEL) << templ << ": the close box answers as Escape";
    }
}
