/* keyboard.h - keys and typing in tests, delivered the way the message loop delivers them:
 * characters to a control, keys through a dialog's keyboard handling, and keys through an
 * accelerator table. */
#ifndef QV_TESTS_KEYBOARD_H
#define QV_TESTS_KEYBOARD_H

#include <string>
#include <vector>

#include "win32.h"

/* Types text into control id of hDlg, one WM_CHAR per byte. */
void TypeInto(HWND hDlg, int id, const std::string &text);

/* Presses key vk while control id of hDlg has it: the dialog's keyboard handling decides
 * (Enter the default button, Escape IDCANCEL, Tab the next control). */
void PressDialogKey(HWND hDlg, int id, int vk);

/* Presses key vk (with Ctrl held when ctrl) in window target, as the message loop of the
 * main window hwndMain sees it; returns whether accelerator table accel translated it. */
bool PressAccelerator(HWND hwndMain, HACCEL accel, HWND target, int vk, bool ctrl);
/* The same with the keys held (VK_SHIFT, VK_CONTROL, ...). */
bool PressAcceleratorHolding(HWND hwndMain, HACCEL accel, HWND target, int vk, const std::vector<int> &held);

#endif
