/* base_tempdir.h - a fresh temporary folder for one test, removed with everything in it
 * when the test ends, and small helpers to write and read whole files there. */
#ifndef QV_TESTS_BASE_TEMPDIR_H
#define QV_TESTS_BASE_TEMPDIR_H

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct BaseTempDir {
    std::string path;
    BaseTempDir()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qvbaseXXXXXX").string();
        path = mkdtemp(tmpl.data()) ? tmpl : std::string();
    }
    ~BaseTempDir()
    {
        std::error_code ec;
        if (!path.empty())
            std::filesystem::remove_all(path, ec);
    }
    std::string File(const std::string &name) const { return path + "/" + name; }
};

inline void WriteBytes(const std::string &path, const std::string &data)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << data;
}

inline std::string ReadBytes(const std::string &path)
{
    std::ifstream f(path, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

#endif /* QV_TESTS_BASE_TEMPDIR_H */
