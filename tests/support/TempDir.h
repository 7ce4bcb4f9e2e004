#pragma once

#include <filesystem>
#include <string>

namespace morvanta::test {

// A fresh directory under the system's temporary one, removed with its
// contents when the object goes.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Makes `directory` the current one until the object goes.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::filesystem::path& directory);
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;
    ~CurrentDirectory();

private:
    std::filesystem::path previous_;
};

void writeFile(const std::string& name, const std::string& bytes);
std::string readFile(const std::string& name);

}  // namespace morvanta::test
