/*
 * Converts file names between QString and the system's paths, using QFile's own encoding both
 * ways.
 */
#include "app/FileName.h"

#include <QFile>

namespace morvanta {

std::filesystem::path fileSystemName(const QString& name) { return QFile::encodeName(name).toStdString(); }

QString dialogName(const std::filesystem::path& name) { return QFile::decodeName(QByteArray::fromStdString(name.native())); }

}  // namespace morvanta
