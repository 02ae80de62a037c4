/* ids.h - numbers for the resource compiler's tests */
#ifndef TEST_IDS_H
#define TEST_IDS_H
#define IDD_FIRST 201
#define IDC_NAME 1001
#define IDC_SUM (IDC_NAME + 4)
#define ID_TWICE IDD_FIRST
#define MAKE_ONE(x) (x)
int declarations_in_a_header_are_not_read(void);
#endif
