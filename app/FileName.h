#pragma once

#include <QString>

#include <filesystem>

namespace morvanta {

// The name a file dialog gave, as the system names the file.
std::filesystem::path fileSystemName(const QString& name);

// A system's name as a dialog shows it.
QString dialogName(const std::filesystem::path& name);

}  // namespace morvanta
