/* temp_folder.h - a fresh folder under the system's temporary folder for one test, removed
 * with everything in it when the test ends; optionally made the current directory (the
 * program's data folder) for the test's duration. */
#ifndef QV_TESTS_TEMP_FOLDER_H
#define QV_TESTS_TEMP_FOLDER_H

#include <string>

class TempFolder {
public:
    explicit TempFolder(bool makeCurrent = false);
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::string &path() const { return path_; }
    std::string file(const std::string &name) const { return path_ + "/" + name; }
    /* Writes bytes to a file in the folder. */
    void write(const std::string &name, const std::string &bytes) const;
    /* The file's bytes, or "" when it does not exist. */
    std::string read(const std::string &name) const;
    bool exists(const std::string &name) const;
    /* Copies every regular file of another folder into this one. */
    void copyFrom(const std::string &folder) const;

private:
    std::string path_;
    std::string previous_;
};

#endif
