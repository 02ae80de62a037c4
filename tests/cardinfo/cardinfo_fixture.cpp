/* cardinfo_fixture.cpp - the Card Information test window, its in-memory card table, image
 * lists and set list, and the paint and draw-record helpers. */
#include "cardinfo_fixture.h"

#include <cstdio>
#include <cstring>

#include "analysis/deckinfo.h"
#include "carddb/setlist.h"
#include "paths.h"

std::string Code(char type, char sub, const char *nums, char special, char side, char set, char destiny)
{
    std::string code(CODE_LEN, '0');
    code[CODE_DESTINY] = destiny;
    code[CODE_TYPE] = type;
    code[CODE_SUBTYPE] = sub;
    for (int i = 0; i < 5 && nums[i]; i++)
        code[3 + i] = nums[i];
    code[CODE_SET] = set;
    code[CODE_SIDE] = side;
    code[CODE_SPECIAL] = special;
    return code;
}

void CardInfoTest::SetUp()
{
    QvResetLayer();
    SetDefaultGlobals();
    g_hInst = GetModuleHandleA(NULL);
    g_nRowHeight = kRowH;
    g_iSel = 0;
    g_hfontEdit = NULL;
    LoadBuiltinSetList();

    char path[MAX_PATH];
    ASSERT_TRUE(JoinPath(path, sizeof path, "cardinfo", "strip24.bmp"));
    for (int i = 0; i < NUM_IMAGE_LISTS; i++) {
        g_himl[i] = ImageList_LoadImageA(NULL, path, 16, 0, CLR_NONE, IMAGE_BITMAP, LR_LOADFROMFILE);
        ASSERT_NE(g_himl[i], (HIMAGELIST)NULL);
    }
    LoadCards({});

    WNDCLASSEXA wc;
    memset(&wc, 0, sizeof wc);
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = CardInfoWndProc;
    wc.hInstance = g_hInst;
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = CARDINFO_CLASS;
    ASSERT_NE(RegisterClassExA(&wc), 0);
    hwnd = CreateWindowExA(0, CARDINFO_CLASS, CARDINFO_CLASS, WS_THICKFRAME, 40, 40, 300, 300,
                           NULL, NULL, g_hInst, NULL);
    ASSERT_NE(hwnd, (HWND)NULL);
    g_hCardInfo = hwnd;
    ShowWindow(hwnd, SW_SHOWNORMAL);
    SizeClient(kClientW, kClientH);
    ASSERT_EQ(g_infoLayout.W, kClientW);
    ASSERT_EQ(g_infoLayout.Ht, kClientH);
}

void CardInfoTest::TearDown()
{
    if (hwnd)
        DestroyWindow(hwnd);
    g_hCardInfo = NULL;
    FreeCardTables();
    g_nCards = g_nVisible = 0;
    for (int i = 0; i < NUM_IMAGE_LISTS; i++) {
        if (g_himl[i])
            ImageList_Destroy(g_himl[i]);
        g_himl[i] = NULL;
    }
    QvResetLayer();
}

void CardInfoTest::LoadCards(const std::vector<InfoCard> &list)
{
    cards = list;
    const int n = (int)cards.size();
    ASSERT_NE(AllocCardTables(n > 0 ? n : 1), 0);
    for (int i = 0; i < n; i++) {
        CardEntry &c = g_pCards[i];
        c.pszName = cards[i].name.c_str();
        c.pszCode = cards[i].code.c_str();
        c.pszLore = cards[i].lore.c_str();
        c.pszGameText = cards[i].text.c_str();
        c.fLoaded = 1;
        snprintf(c.szValue, sizeof c.szValue, "%s", cards[i].value.empty() ? "---" : cards[i].value.c_str());
        c.nRank = i;
        g_pSlots[i].iCard = i;
        g_pSlots[i].fVisible = 1;
    }
    g_nCards = g_nVisible = n;
    g_iSel = 0;
}

void CardInfoTest::SizeClient(int cx, int cy)
{
    RECT wr, cr;
    GetWindowRect(hwnd, &wr);
    GetClientRect(hwnd, &cr);
    MoveWindow(hwnd, wr.left, wr.top, (wr.right - wr.left) + cx - cr.right,
               (wr.bottom - wr.top) + cy - cr.bottom, TRUE);
    QvPumpMessages();
}

const std::vector<QvDrawOp> &CardInfoTest::Paint()
{
    QvStartDrawRecord();
    QvPaintNow(hwnd, NULL);
    lastPaint_ = QvDrawRecord();
    QvStopDrawRecord();
    return lastPaint_;
}

std::string CardInfoTest::TextOf(HWND h)
{
    char buf[1024];
    int n = GetWindowTextA(h, buf, sizeof buf);
    return std::string(buf, n > 0 ? n : 0);
}

std::vector<QvDrawOp> IconsOf(const std::vector<QvDrawOp> &ops, int list)
{
    std::vector<QvDrawOp> out;
    for (const QvDrawOp &op : ops)
        if (op.kind == QV_DRAW_ICON && op.himl == g_himl[list])
            out.push_back(op);
    return out;
}
