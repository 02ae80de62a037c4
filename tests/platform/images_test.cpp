/* images_test.cpp - icons and bitmaps from a module's embedded files, picture statics in
 * dialogs, the program's own icon and splash picture, and the wait cursor. */
#include <vector>
#include "layer_fixture.h"
#include "resource.h"

/* A 24-bit BMP of w x h pixels in one colour. */
static std::vector<unsigned char> Bmp(int w, int h)
{
    int row = (w * 3 + 3) & ~3;
    std::vector<unsigned char> b(54 + row * h, 0);
    auto put32 = [&](int off, uint32_t v) { for (int i = 0; i < 4; i++) b[off + i] = (unsigned char)(v >> (8 * i)); };
    b[0] = 'B', b[1] = 'M';
    put32(2, (uint32_t)b.size());
    put32(10, 54);
    put32(14, 40);
    put32(18, (uint32_t)w);
    put32(22, (uint32_t)h);
    b[26] = 1;
    b[28] = 24;
    for (size_t i = 54; i < b.size(); i++)
        b[i] = 0x80;
    return b;
}

static const std::vector<unsigned char> g_picture = Bmp(48, 30);
static const RcBinary kBins[] = {{55, IMAGE_BITMAP, g_picture.data(), g_picture.size(), "PICTURE"}};
static const RcDialogItem kPicItems[] = {
    {"STATIC", "55", -1, 2, 2, 10, 10, WS_CHILD | WS_VISIBLE | SS_BITMAP, 0},
    {"STATIC", "Loading spoiler files...", 1082, 2, 40, 100, 8, WS_CHILD | WS_VISIBLE | SS_LEFT, 0},
};
static const RcDialog kPicDlg[] = {
    {170, nullptr, 0, 0, 120, 60, WS_POPUP | WS_VISIBLE | DS_CENTER, 0, "", "MS Sans Serif", 8, 0, 0, kPicItems, 2, ""},
};
static const RcModule kPicModule = {"pic.rc", kPicDlg, 1, nullptr, 0, nullptr, 0, kBins, 1, nullptr, 0};

static INT_PTR CALLBACK Quiet(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST_F(LayerTest, PictureStaticTakesTheBitmapsSize)
{
    QvSetScreenSize(1024, 768);
    HWND d = CreateDialogParamA((HINSTANCE)(const void *)&kPicModule, MAKEINTRESOURCEA(170), nullptr, Quiet, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(IsWindowVisible(d));
    HWND pic = GetWindow(d, GW_CHILD);
    RECT r;
    GetWindowRect(pic, &r);
    EXPECT_EQ(r.right - r.left, 48);
    EXPECT_EQ(r.bottom - r.top, 30);
    EXPECT_NE(SendMessageA(pic, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
    /* DS_CENTER: the dialog sits in the middle of the screen */
    RECT dr;
    GetWindowRect(d, &dr);
    EXPECT_NEAR((dr.left + dr.right) / 2, 512, 1);
    EXPECT_NEAR((dr.top + dr.bottom) / 2, 384, 1);
    SetDlgItemTextA(d, 1082, "Reading premiere.dat");
    char buf[64];
    GetDlgItemTextA(d, 1082, buf, sizeof buf);
    EXPECT_STREQ(buf, "Reading premiere.dat");
}

TEST_F(LayerTest, ImagesFromModulesAndFiles)
{
    HINSTANCE inst = (HINSTANCE)(const void *)&kPicModule;
    EXPECT_NE(LoadImageA(inst, MAKEINTRESOURCEA(55), IMAGE_BITMAP, 0, 0, 0), nullptr);
    EXPECT_NE(LoadImageA(inst, "picture", IMAGE_BITMAP, 0, 0, 0), nullptr) << "by name";
    EXPECT_EQ(LoadImageA(inst, MAKEINTRESOURCEA(55), IMAGE_ICON, 0, 0, 0), nullptr) << "wrong type";
    EXPECT_EQ(LoadImageA(inst, MAKEINTRESOURCEA(56), IMAGE_BITMAP, 0, 0, 0), nullptr);
    EXPECT_EQ(LoadImageA(nullptr, "/nonexistent.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
    /* the program's own icon and splash picture */
    HINSTANCE self = GetModuleHandleA(nullptr);
    HICON icon = LoadIconA(self, MAKEINTRESOURCEA(IDI_PROGRAM));
    EXPECT_NE(icon, nullptr);
    EXPECT_NE(LoadImageA(self, MAKEINTRESOURCEA(IDI_PROGRAM), IMAGE_ICON, 16, 16, 0), nullptr);
    HANDLE splash = LoadImageA(self, MAKEINTRESOURCEA(IDB_SPLASH), IMAGE_BITMAP, 0, 0, 0);
    EXPECT_NE(splash, nullptr);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_NE(LoadIconA(nullptr, IDI_APPLICATION), nullptr);
}

TEST_F(LayerTest, WaitCursorComesAndGoes)
{
    HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT), arrow = LoadCursorA(nullptr, IDC_ARROW);
    ASSERT_TRUE(wait && arrow);
    EXPECT_NE(wait, arrow);
    EXPECT_EQ(LoadCursorA(nullptr, IDC_WAIT), wait) << "shared cursors";
    HCURSOR before = SetCursor(wait);
    EXPECT_EQ(SetCursor(before), wait) << "SetCursor returns the previous cursor";
}
