/* exitsave_dialogs.cpp - the dialogs of a file not written at exit answered through the
 * layer's dialog hook. */
#include "support/program/exitsave_dialogs.h"

#include "resources/resource.h"
#include "testing.h"

void AnswerExitSaveDialogs(std::vector<int> buttons, std::vector<std::string> *shown)
{
    QvSetDialogHook([buttons, shown](HWND hDlg, int id) mutable {
        if (id != IDD_SAVEFAILED || buttons.empty())
            return;
        char text[1024];
        GetDlgItemTextA(hDlg, IDC_SAVEFAILED_TEXT, text, sizeof text);
        shown->push_back(text);
        int button = buttons.front();
        buttons.erase(buttons.begin());
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    });
}
