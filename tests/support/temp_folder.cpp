/* temp_folder.cpp - per-test temporary folders. */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

TempFolder::TempFolder(bool makeCurrent)
{
    std::string tmpl = (fs::temp_directory_path() / "qvtest-XXXXXX").string();
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("cannot create a temporary folder");
    path_ = tmpl;
    if (makeCurrent) {
        previous_ = fs::current_path().string();
        fs::current_path(path_);
    }
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    if (!previous_.empty())
        fs::current_path(previous_, ec);
    fs::remove_all(path_, ec);
}

void TempFolder::write(const std::string &name, const std::string &bytes) const
{
    std::ofstream out(file(name), std::ios::binary);
    out << bytes;
}

std::string TempFolder::read(const std::string &name) const
{
    std::ifstream in(file(name), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool TempFolder::exists(const std::string &name) const { return fs::exists(file(name)); }

void TempFolder::copyFrom(const std::string &folder) const
{
    for (const auto &entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), fs::path(path_) / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
}
