/*
 * Reads the whole settings file in chunks through C stdio. Only a missing file is told apart from
 * other failures, by errno.
 */
#include "settings/SettingsFile.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace morvanta {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

// Windows says no more of a failure than that there was one.
SettingsFileText readSettingsFile(const std::filesystem::path& name) {
    std::unique_ptr<std::FILE, FileCloser> file(_wfopen(name.c_str(), L"rb"));
    if (!file) {
        return {std::nullopt, {}, errno == ENOENT};
    }
    std::string bytes;
    char chunk[65536];
    while (std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get())) {
        bytes.append(chunk, got);
        // Tested after each chunk, so memory never holds more than one chunk past the limit.
        if (bytes.size() > SettingsFileLimit) {
            return {};
        }
    }
    // fread returns 0 both at the end and on an error; without this a half-read file would pass as
    // whole.
    if (std::ferror(file.get())) {
        return {};
    }
    return {std::move(bytes), {}};
}

std::u16string valueErrorDetail(std::string_view, std::size_t) { return {}; }

}  // namespace morvanta
