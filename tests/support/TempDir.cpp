/*
 * Gives tests scratch directories, a scoped change of working directory, and whole-file reads and
 * writes in binary mode, so line ends pass unchanged. Setup failures throw, while the destructors
 * discard file system errors so that cleanup does not hide a test's own result. Where the current
 * directory lies inside a TempDir, create the CurrentDirectory second: it is then destroyed first,
 * and the process has left the directory before it is removed.
 */
#include "support/TempDir.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace morvanta::test {
namespace fs = std::filesystem;

TempDir::TempDir() {
    // Shared by all objects in the process, so two made within one clock tick still get different
    // names.
    static std::atomic<unsigned> counter{0};
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = fs::temp_directory_path() /
                             ("morvanta-test-" + std::to_string(stamp) + "-" + std::to_string(counter++));
        // False means the name is already taken, and the next attempt uses a new counter value;
        // other errors throw from here at once.
        if (fs::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary directory");
}

TempDir::~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

CurrentDirectory::CurrentDirectory(const fs::path& directory) : previous_(fs::current_path()) {
    fs::current_path(directory);
}

CurrentDirectory::~CurrentDirectory() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
}

void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + name);
    }
}

std::string readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + name);
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace morvanta::test
