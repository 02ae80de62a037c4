/* argjoin.cpp - the command line in Windows' form: the process's arguments joined into the
 * one string WinMain receives, quoted by the documented rules of the C run-time's
 * splitting, so that splitting it again gives back exactly the same arguments. */
#include "argjoin.h"

#include <cstring>

/* One argument as the C run-time's rules read it back: unquoted when it holds no blank,
 * tab, line break or double quote (and is not empty); else in double quotes, where a run
 * of backslashes is doubled when a quote follows it (the argument's own, written \", or the
 * closing one) and left alone elsewhere. */
static void AppendQuoted(std::string &out, const char *arg)
{
    if (*arg && !strpbrk(arg, " \t\n\v\"")) {
        out += arg;
        return;
    }
    out += '"';
    size_t backslashes = 0;
    for (const char *p = arg;; p++) {
        if (*p == '\\') {
            backslashes++;
            continue;
        }
        if (*p == '\0') {
            out.append(backslashes * 2, '\\');
            break;
        }
        if (*p == '"') {
            out.append(backslashes * 2 + 1, '\\');
        } else {
            out.append(backslashes, '\\');
        }
        backslashes = 0;
        out += *p;
    }
    out += '"';
}

/* argv[1] .. argv[argc - 1] joined with single blanks, each quoted as needed: what Windows
 * gives WinMain as lpCmdLine (the program's own name left out). */
std::string QvJoinCommandLine(int argc, char *const *argv)
{
    std::string out;
    for (int i = 1; i < argc; i++) {
        if (!argv[i])
            break;
        if (i > 1)
            out += ' ';
        AppendQuoted(out, argv[i]);
    }
    return out;
}
