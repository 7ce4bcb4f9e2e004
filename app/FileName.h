#pragma once

#include <QString>

#include <filesystem>

namespace morvanta {

// The name a file dialog gave, as the system names the file.
std::filesystem::path fileSystemName(const QString& name);

}  // namespace morvanta
