/*
 * Carries unsaved text to the next start through one file, using the ordinary document read and
 * write.
 */
#include "documents/RecoveryFile.h"

#include "documents/DocumentFile.h"

#include <filesystem>
#include <system_error>

namespace morvanta {
namespace fs = std::filesystem;

void keepForRecovery(std::string_view text) { writeDocumentFile(RecoveryFileName, text); }

std::optional<std::string> recoverText(const std::function<bool()>& restore) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(RecoveryFileName, error))) {
        return std::nullopt;
    }
    std::string text = readDocumentFile(RecoveryFileName);
    const bool restored = restore();
    // Removed only after the read and the answer, so an exception from either leaves the file in
    // place.
    fs::remove(RecoveryFileName, error);
    if (!restored) {
        return std::nullopt;
    }
    return text;
}

}  // namespace morvanta
