/* exitsave_dialogs.h - answering the dialogs of a file the program could not write at exit,
 * in tests. */
#ifndef QV_TESTS_EXITSAVE_DIALOGS_H
#define QV_TESTS_EXITSAVE_DIALOGS_H

#include <string>
#include <vector>

/* Answers the next dialogs of a file not written at exit (IDD_SAVEFAILED) by clicking
 * buttons in turn, and adds the text each showed to *shown.  Other dialogs are left alone. */
void AnswerExitSaveDialogs(std::vector<int> buttons, std::vector<std::string> *shown);

#endif
