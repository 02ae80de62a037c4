/* desktop_test.cpp - what the layer tells the desktop about windows: the frame buttons by
 * style, close requests from the window manager, owned windows transient for their owner
 * and hidden while it is minimized, the modal loop ending the moment a click ends the
 * dialog, window surfaces that never outgrow the desktop, and the file dialogs' filters. */
#include <QAbstractButton>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <climits>
#include "layer_fixture.h"
#include "platform/qt/layer_p.h"

TEST_F(LayerTest, FrameButtonsFollowTheStyles)
{
    struct Case { const char *what; DWORD style; unsigned buttons; };
    const Case cases[] = {
        {"overlapped window", WS_OVERLAPPEDWINDOW, QV_FRAME_CLOSE | QV_FRAME_MINIMIZE | QV_FRAME_MAXIMIZE},
        {"sizing border only", WS_THICKFRAME, 0},
        {"caption without window menu", WS_CAPTION | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0},
        {"caption and window menu", WS_CAPTION | WS_SYSMENU, QV_FRAME_CLOSE},
        {"pop-up with a minimize box", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
         QV_FRAME_CLOSE | QV_FRAME_MINIMIZE},
        {"pop-up without caption", WS_POPUP | WS_BORDER | WS_SYSMENU, 0},
    };
    for (const Case &c : cases) {
        HWND h = MakeLogWindow(c.style);
        ASSERT_NE(h, nullptr) << c.what;
        EXPECT_EQ(QvFrameButtons(h), c.buttons) << c.what;
        DestroyWindow(h);
    }
}

/* Only a window with a close box hears the window manager's close request, and only while
 * it is enabled; the request never destroys a window by itself. */
TEST_F(LayerTest, CloseRequestsReachOnlyWindowsWithACloseBox)
{
    HWND withBox = MakeLogWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND noBox = MakeLogWindow(WS_THICKFRAME | WS_VISIBLE, withBox);
    g_log.clear();
    auto heardClose = [](HWND h) {
        for (UINT id : LoggedIds(h))
            if (id == WM_CLOSE)
                return true;
        return false;
    };
    QvRequestClose(noBox);
    QvPumpMessages();
    EXPECT_FALSE(heardClose(noBox));
    EXPECT_TRUE(IsWindow(noBox));

    EnableWindow(withBox, FALSE);
    g_log.clear();
    QvRequestClose(withBox);
    EXPECT_FALSE(heardClose(withBox)) << "a disabled window refuses";
    EnableWindow(withBox, TRUE);
    g_log.clear();
    QvRequestClose(withBox);
    std::vector<UINT> ids = LoggedIds(withBox);
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids[0], (UINT)WM_CLOSE);
}

/* Owned windows shown before their owner still get it as their transient owner; they go
 * with their owner when it is minimized and come back with it, except one the program hid. */
TEST_F(LayerTest, OwnedWindowsFollowTheirOwnerOnTheDesktop)
{
    HWND owner = MakeLogWindow(WS_OVERLAPPEDWINDOW);
    HWND owned = MakeLogWindow(WS_THICKFRAME, owner);
    HWND hidden = MakeLogWindow(WS_THICKFRAME, owner);
    ShowWindow(owned, SW_SHOWNORMAL);
    ShowWindow(owner, SW_SHOWNORMAL);
    EXPECT_EQ(QvTransientOwner(owned), owner);
    EXPECT_EQ(QvTransientOwner(owner), nullptr);

    ShowWindow(owner, SW_MINIMIZE);
    QvPumpMessages();
    EXPECT_TRUE(IsIconic(owner));
    EXPECT_FALSE(QvShownOnDesktop(owned));
    EXPECT_TRUE(IsWindowVisible(owned)) << "the program's own visibility is unchanged";

    ShowWindow(owner, SW_RESTORE);
    QvPumpMessages();
    EXPECT_FALSE(IsIconic(owner));
    EXPECT_TRUE(QvShownOnDesktop(owned));
    EXPECT_FALSE(QvShownOnDesktop(hidden));
}

namespace {
HWND g_clickDlg = nullptr;
INT_PTR CALLBACK ClickProc(HWND h, UINT m, WPARAM wp, LPARAM)
{
    if (m == WM_INITDIALOG) {
        g_clickDlg = h;
        return TRUE;
    }
    if (m == WM_COMMAND && (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL)) {
        EndDialog(h, LOWORD(wp) == IDOK ? 77 : 2);
        return TRUE;
    }
    return FALSE;
}
} // namespace

/* A click on OK is handled by the toolkit while the modal loop waits for messages; the
 * loop must return then, not when some later input happens to arrive.  The dialog runs as
 * for a person (no hook, not scripted); a late timer wakes the loop if it did not return. */
TEST_F(LayerTest, ModalLoopEndsAtOnceWhenAClickEndsTheDialog)
{
    HWND owner = MakeLogWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    bool wasHeadless = g_qvHeadless;
    g_qvHeadless = false;
    g_clickDlg = nullptr;
    bool woken = false;
    QTimer::singleShot(50, [] {
        if (QvWnd *ok = QvW(GetDlgItem(g_clickDlg, IDOK)))
            static_cast<QAbstractButton *>(ok->client)->click();
    });
    QTimer::singleShot(4000, [&] {
        woken = true;
        PostMessageA(nullptr, WM_NULL, 0, 0);
    });
    INT_PTR r = DialogBoxParamA(TestInst(), MAKEINTRESOURCEA(TDLG_FORM), owner, ClickProc, 0);
    g_qvHeadless = wasHeadless;
    EXPECT_EQ(r, 77);
    EXPECT_FALSE(woken) << "the loop waited for other input after EndDialog";
    EXPECT_TRUE(IsWindowEnabled(owner));
    while (!woken)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    QvPumpMessages();
}

/* Absurd sizes (a damaged settings file) never make a drawing surface larger than the
 * desktop, nor wrap around. */
TEST_F(LayerTest, SurfacesNeverOutgrowTheDesktop)
{
    QvSetScreenSize(1024, 768);
    int dw, dh;
    QvDesktopSize(&dw, &dh);
    struct Case { int x, y, cx, cy; };
    const Case cases[] = {{0, 0, 1000000000, 1000000000}, {INT_MIN, 0, 500, INT_MAX}, {0, INT_MAX - 10, 300, 20}};
    for (const Case &c : cases) {
        HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE, nullptr, nullptr, c.x, c.y, c.cx, c.cy);
        ASSERT_NE(h, nullptr);
        InvalidateRect(h, nullptr, TRUE);
        UpdateWindow(h);
        QvWnd *w = QvW(h);
        EXPECT_LE(w->surface.width(), dw) << c.cx;
        EXPECT_LE(w->surface.height(), dh) << c.cy;
        RECT rc;
        GetClientRect(h, &rc);
        EXPECT_GE(rc.right, 0);
        EXPECT_GE(rc.bottom, 0);
        DestroyWindow(h);
    }
}

TEST(FileDialogFilters, NamesShowTheirPatternsOnce)
{
    /* each literal ends in two NULs: the last pair's and the literal's own */
    struct Case { const char *filter; QStringList want; };
    const Case cases[] = {
        {"Deck Files (*.deck)\0*.deck\0All Files\0*.*\0", {"Deck Files (*.deck)", "All Files (*.*)"}},
        {"Decks\0*.deck;*.dec\0", {"Decks (*.deck *.dec)"}},
        {"Text (*.txt)\0*.txt;*.text\0", {"Text (*.txt *.text)"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QvNameFilters(c.filter), c.want) << c.filter;
}
