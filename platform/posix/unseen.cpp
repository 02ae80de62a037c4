/* unseen.cpp - the process's display state (headless, or no display at all) and a message
 * box answered without being shown: the test record and scripted answers, the default
 * button, the box as a line on the standard error when there is no display (see
 * unseen_p.h). */
#include "unseen_p.h"

#include <cstdio>
#include <deque>
#include "cp1252.h"

bool g_qvHeadless = false;
bool g_qvNoDisplay = false;

static std::deque<int> g_answers;
static std::vector<QvMessageBoxCall> g_log;

void QvScriptMessageBoxAnswers(const std::vector<int> &answers) { g_answers.assign(answers.begin(), answers.end()); }
const std::vector<QvMessageBoxCall> &QvMessageBoxLog(void) { return g_log; }
void QvClearMessageBoxLog(void) { g_log.clear(); }
void QvResetMessageBoxes(void)
{
    g_answers.clear();
    g_log.clear();
}

std::vector<int> QvMessageBoxButtons(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    }
    return {IDOK};
}

int QvMessageBoxDefaultAnswer(UINT type)
{
    std::vector<int> b = QvMessageBoxButtons(type);
    size_t i = (type & MB_DEFBUTTON3) ? 2 : (type & MB_DEFBUTTON2) ? 1 : 0;
    return i < b.size() ? b[i] : b[0];
}

bool QvAnswerMessageBoxUnseen(HWND owner, LPCSTR text, LPCSTR caption, UINT type, bool canShow,
                              QvMessageBoxCall *pCall, int *pAnswer)
{
    QvMessageBoxCall &call = *pCall;
    call.owner = owner;
    call.text = text ? text : "";
    call.caption = caption ? caption : "Error";
    call.type = type;
    g_log.push_back(call);
    if (!g_answers.empty()) {
        *pAnswer = g_answers.front();
        g_answers.pop_front();
        return true;
    }
    if ((g_qvNoDisplay || !canShow) && !g_qvHeadless) {
        /* nobody could see or answer a box: its caption and text go to the standard error,
         * and the default button answers */
        fprintf(stderr, "%s\n", QvShownTextUtf8((call.caption + ": " + call.text).c_str()).c_str());
        fflush(stderr);
        *pAnswer = QvMessageBoxDefaultAnswer(type);
        return true;
    }
    if (g_qvHeadless) {
        *pAnswer = QvMessageBoxDefaultAnswer(type);
        return true;
    }
    return false;
}
