/* pdf_text.h - reading a printed PDF file back with the poppler tools (pdfinfo, pdftotext;
 * Debian package poppler-utils, which scripts/deps.sh installs): its number of pages and
 * the text of each page.  A missing tool fails the calling test with a message saying so. */
#ifndef QV_TESTS_PDF_TEXT_H
#define QV_TESTS_PDF_TEXT_H

#include <string>
#include <vector>

/* The number of pages pdfinfo reports for the file; -1 (and a test failure) when it cannot
 * be read. */
int PdfPageCount(const std::string &pdf);

/* The text lines pdftotext finds on each page, in page order (layout kept, trailing blanks
 * and empty lines dropped). */
std::vector<std::vector<std::string>> PdfPageLines(const std::string &pdf);

#endif
