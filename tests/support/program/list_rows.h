/* list_rows.h - the rows of a list box, read through its messages, for tests. */
#ifndef QV_TESTS_LIST_ROWS_H
#define QV_TESTS_LIST_ROWS_H

#include <string>
#include <vector>
#include "win32.h"

/* Every row's text of list box hList, in order (whole, whatever its length). */
std::vector<std::string> ListBoxRows(HWND hList);

#endif
