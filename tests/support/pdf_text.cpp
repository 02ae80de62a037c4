/* pdf_text.cpp - a printed PDF read back with pdfinfo and pdftotext. */
#include "support/pdf_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

/* Whether the tool can be run; fails the current test with the way to get it when not. */
bool HaveTool(const char *tool)
{
    std::string probe = std::string("command -v ") + tool + " >/dev/null 2>&1";
    if (system(probe.c_str()) == 0)
        return true;
    ADD_FAILURE() << tool << " is missing: the print tests read the printed PDF back with it. Install the "
                  << "Debian package poppler-utils (scripts/deps.sh does).";
    return false;
}

/* The standard output of a shell command; *pStatus its exit status. */
std::string Run(const std::string &command, int *pStatus)
{
    std::string out;
    FILE *p = popen(command.c_str(), "r");
    if (!p) {
        *pStatus = -1;
        return out;
    }
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    *pStatus = pclose(p);
    return out;
}

std::string Quoted(const std::string &path)
{
    std::string q = "'";
    for (char c : path)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

} // namespace

int PdfPageCount(const std::string &pdf)
{
    if (!HaveTool("pdfinfo"))
        return -1;
    int status = 0;
    std::string info = Run("pdfinfo " + Quoted(pdf) + " 2>&1", &status);
    size_t at = info.find("Pages:");
    if (status != 0 || at == std::string::npos) {
        ADD_FAILURE() << "pdfinfo cannot read " << pdf << ": " << info;
        return -1;
    }
    return atoi(info.c_str() + at + 6);
}

std::vector<std::vector<std::string>> PdfPageLines(const std::string &pdf)
{
    std::vector<std::vector<std::string>> pages;
    if (!HaveTool("pdftotext"))
        return pages;
    int status = 0;
    std::string text = Run("pdftotext -layout -enc UTF-8 " + Quoted(pdf) + " - 2>&1", &status);
    if (status != 0) {
        ADD_FAILURE() << "pdftotext cannot read " << pdf << ": " << text;
        return pages;
    }
    /* pages end with a form feed */
    std::stringstream all(text);
    std::string page;
    while (std::getline(all, page, '\f')) {
        std::vector<std::string> lines;
        std::stringstream ls(page);
        std::string line;
        while (std::getline(ls, line)) {
            size_t end = line.find_last_not_of(' ');
            if (end != std::string::npos)
                lines.push_back(line.substr(0, end + 1));
        }
        pages.push_back(lines);
    }
    if (!pages.empty() && pages.back().empty())
        pages.pop_back();
    return pages;
}
