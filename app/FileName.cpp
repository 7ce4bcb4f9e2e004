#include "app/FileName.h"

#include <QFile>

namespace morvanta {

std::filesystem::path fileSystemName(const QString& name) { return QFile::encodeName(name).toStdString(); }

}  // namespace morvanta
