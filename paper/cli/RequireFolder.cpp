/*
 * Looks up the folder part of a file name and throws when it is no folder.
 */
#include "paper/cli/RequireFolder.h"

#include <filesystem>
#include <stdexcept>

namespace morvanta::paper {

void requireFolder(const std::string& file, const std::string& doing) {
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::error_code error;
    // A bare name such as page.png has no folder part and passes. A failed lookup counts as no
    // folder.
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        throw std::runtime_error(doing + " " + file + ": no folder " + folder.string());
    }
}

}  // namespace morvanta::paper
