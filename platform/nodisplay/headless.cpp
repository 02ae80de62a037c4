/* headless.cpp - QvStartHeadless (testing.h) in a program without a display: nothing to
 * create; message boxes answer at once, numbers are read and written in the C locale, and
 * a write beyond the file-size limit is a failed write, as with the layer on Qt. */
#include <clocale>
#include "posix/files_p.h"
#include "posix/unseen_p.h"

void QvStartHeadless(int, char **)
{
    g_qvHeadless = true;
    setlocale(LC_NUMERIC, "C");
    QvIgnoreFileSizeSignal();
}
