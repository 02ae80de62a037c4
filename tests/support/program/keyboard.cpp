/* keyboard.cpp - keys and typing delivered as the message loop delivers them. */
#include "support/program/keyboard.h"

#include "testing.h"

void TypeInto(HWND hDlg, int id, const std::string &text)
{
    HWND hCtl = GetDlgItem(hDlg, id);
    for (unsigned char c : text)
        SendMessageA(hCtl, WM_CHAR, c, 1);
}

/* A key-down message of key vk for window target, repeat count 1. */
static MSG KeyDown(HWND target, int vk)
{
    MSG msg = {};
    msg.hwnd = target;
    msg.message = WM_KEYDOWN;
    msg.wParam = (WPARAM)vk;
    msg.lParam = 1;
    return msg;
}

void PressDialogKey(HWND hDlg, int id, int vk)
{
    MSG msg = KeyDown(GetDlgItem(hDlg, id), vk);
    IsDialogMessageA(hDlg, &msg);
}

bool PressAccelerator(HWND hwndMain, HACCEL accel, HWND target, int vk, bool ctrl)
{
    return PressAcceleratorHolding(hwndMain, accel, target, vk, ctrl ? std::vector<int>{VK_CONTROL} : std::vector<int>{});
}

bool PressAcceleratorHolding(HWND hwndMain, HACCEL accel, HWND target, int vk, const std::vector<int> &held)
{
    QvSetKeysDown(held);
    MSG msg = KeyDown(target, vk);
    bool translated = TranslateAcceleratorA(hwndMain, accel, &msg) != 0;
    QvSetKeysDown({});
    return translated;
}
