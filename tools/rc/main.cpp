/* main.cpp - qvrc, the build's resource compiler: `qvrc script.rc -o out.cpp [-m name]`
 * reads a resource script and writes a C++ file defining the RcModule `name` (by default
 * qvProgramModule).  A fault in the script is reported as "file:line: message" and the
 * exit status is 1, so the build stops there; no output file is left behind then. */
#include <cstdio>
#include <cstring>
#include <string>
#include "rcscript.h"

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: qvrc script.rc -o output.cpp [-m module-name]\n");
    return 2;
}

/* Writes data to path through a temporary file in the same folder, renamed over the old
 * file only when everything was written, so a failed run never leaves a partial file. */
bool WriteWhole(const std::string &path, const std::string &data)
{
    std::string tmp = path + ".tmp";
    FILE *f = std::fopen(tmp.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = (std::fclose(f) == 0) && ok;
    if (ok)
        ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok)
        std::remove(tmp.c_str());
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    std::string script, output, module = "qvProgramModule";
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc)
            output = argv[++i];
        else if (std::strcmp(argv[i], "-m") == 0 && i + 1 < argc)
            module = argv[++i];
        else if (argv[i][0] == '-' || !script.empty())
            return Usage();
        else
            script = argv[i];
    }
    if (script.empty() || output.empty())
        return Usage();

    RcsScript parsed;
    RcsError err;
    if (!RcsParseFile(script, &parsed, &err)) {
        std::fprintf(stderr, "%s\n", RcsFormatError(err).c_str());
        return 1;
    }
    std::string name = script;
    size_t slash = name.find_last_of('/');
    if (slash != std::string::npos)
        name = name.substr(slash + 1);
    if (!WriteWhole(output, RcsWriteCpp(parsed, name, module))) {
        std::fprintf(stderr, "%s: cannot write the output file\n", output.c_str());
        return 1;
    }
    return 0;
}
