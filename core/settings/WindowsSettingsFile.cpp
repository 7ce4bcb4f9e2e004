#include "settings/SettingsFile.h"

#include <cstdio>
#include <memory>

namespace morvanta {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

// Windows keeps its messages as they stand, with no detail line.
SettingsFileText readSettingsFile(const char* name) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(name, "rb"));
    if (!file) {
        return {};
    }
    std::string bytes;
    char chunk[65536];
    while (std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get())) {
        bytes.append(chunk, got);
        if (bytes.size() > SettingsFileLimit) {
            return {};
        }
    }
    if (std::ferror(file.get())) {
        return {};
    }
    return {std::move(bytes), {}};
}

std::u16string valueErrorDetail(std::string_view, std::size_t) { return {}; }

}  // namespace morvanta
