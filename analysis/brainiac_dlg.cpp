/* brainiac_dlg.cpp - the Brainiac Calculator dialog: four numbers typed for the light and
 * dark side's hand and Force give the power "Power: %.1f". */
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "analysis/brainiac.h"
#include "resource.h"

/* Characters of each number that are read. */
#define BRAINIAC_DIGITS_MAX 9

/* The formula's pi, to twelve decimals: the value the dialog's results are computed with. */
static const double kBrainiacPi = 3.141592653589;

/* The number in edit box id: leading blanks, an optional sign, the digits up to the first
 * non-digit; 0 when there are none. */
static long ReadBrainiacNumber(HWND hDlg, int id)
{
    char text[BRAINIAC_DIGITS_MAX + 1];
    text[0] = '\0';
    GetDlgItemTextA(hDlg, id, text, (int)sizeof text);
    return strtol(text, NULL, 10);
}

/* Power from the light and dark hands (LH, DH) and Force (LF, DF): the square root of
 * 3(DH - LH) + 2(DF - LF) + pi, and 1.0 where that is not above 0 or the root is below 1.
 * The integer part is summed in 64 bits, so nine-digit numbers cannot wrap it. */
static double BrainiacPower(long lh, long lf, long dh, long df)
{
    long long sum = 3LL * ((long long)dh - lh) + 2LL * ((long long)df - lf);
    double v = (double)sum + kBrainiacPi;
    double p = v > 0.0 ? std::sqrt(v) : 1.0;
    return p < 1.0 ? 1.0 : p;
}

/* Compute: reads the four boxes and shows the power with one decimal. */
static void OnBrainiacCompute(HWND hDlg)
{
    double p = BrainiacPower(ReadBrainiacNumber(hDlg, IDC_BRAIN_LIGHTHAND),
                             ReadBrainiacNumber(hDlg, IDC_BRAIN_LIGHTFORCE),
                             ReadBrainiacNumber(hDlg, IDC_BRAIN_DARKHAND),
                             ReadBrainiacNumber(hDlg, IDC_BRAIN_DARKFORCE));
    char text[48];
    snprintf(text, sizeof text, "Power: %.1f", p);
    SetDlgItemTextA(hDlg, IDC_BRAIN_RESULT, text);
}

/* The dialog procedure.  The boxes start empty and take no more digits than are read;
 * Escape and the close box are not handled, so only OK closes the dialog. */
INT_PTR CALLBACK BrainiacDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    static const int aBoxes[] = {IDC_BRAIN_LIGHTHAND, IDC_BRAIN_LIGHTFORCE, IDC_BRAIN_DARKHAND,
                                 IDC_BRAIN_DARKFORCE};
    switch (msg) {
    case WM_INITDIALOG:
        for (int id : aBoxes)
            SendDlgItemMessageA(hDlg, id, EM_LIMITTEXT, BRAINIAC_DIGITS_MAX, 0);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            EndDialog(hDlg, IDOK);
            return TRUE;
        case IDC_BRAIN_COMPUTE:
            OnBrainiacCompute(hDlg);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
