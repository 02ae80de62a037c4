/* msgbox.cpp - MessageBoxA in a program without a display: no box can be shown, so every
 * call is logged for tests and answered by the next scripted answer, or by its default
 * button, while headless at once and otherwise after its caption and text were written to
 * the standard error as one line, as the layer on Qt does with no display. */
#include "posix/unseen_p.h"

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    QvMessageBoxCall call;
    int answer = IDOK;
    QvAnswerMessageBoxUnseen(owner, text, caption, type, false, &call, &answer);
    return answer;
}
