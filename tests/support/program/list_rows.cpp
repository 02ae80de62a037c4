/* list_rows.cpp - the rows of a list box, for tests. */
#include "support/program/list_rows.h"

std::vector<std::string> ListBoxRows(HWND hList)
{
    std::vector<std::string> rows;
    int n = (int)SendMessageA(hList, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        std::string s((size_t)SendMessageA(hList, LB_GETTEXTLEN, (WPARAM)i, 0) + 1, '\0');
        SendMessageA(hList, LB_GETTEXT, (WPARAM)i, (LPARAM)&s[0]);
        s.resize(s.find('\0'));
        rows.push_back(s);
    }
    return rows;
}
