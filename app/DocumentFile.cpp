#include "app/DocumentFile.h"

#include "app/DocumentError.h"
#include "text/DocumentLines.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace morvanta {
namespace {

QString cannotOpen(const QString& fileName) { return QStringLiteral("Cannot open file %1").arg(fileName); }
QString cannotCreate(const QString& fileName) { return QStringLiteral("Cannot create file %1").arg(fileName); }

bool writeAll(QFileDevice& file, const std::string& bytes) {
    auto size = static_cast<qint64>(bytes.size());
    return file.write(bytes.data(), size) == size;
}

void writeInPlace(const QString& fileName, const std::string& bytes) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || !writeAll(file, bytes) || !file.flush()) {
        throw DocumentError(cannotCreate(fileName));
    }
}

void replaceWhole(const QString& fileName, const std::string& bytes) {
    QSaveFile file(fileName);
    // Where the folder takes no new file but the file itself may be written,
    // write it in place as a plain save would.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || !writeAll(file, bytes) || !file.commit()) {
        throw DocumentError(cannotCreate(fileName));
    }
}

}  // namespace

std::string readDocumentFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        throw DocumentError(cannotOpen(fileName));
    }
    QByteArray bytes = file.read(static_cast<qint64>(MemoCapacity) + 1);
    if (file.error() != QFileDevice::NoError) {
        throw DocumentError(cannotOpen(fileName));
    }
    if (static_cast<std::size_t>(bytes.size()) > MemoCapacity) {
        throw DocumentError(QString::fromLatin1(MemoCapacityMessage));
    }
    return bytes.toStdString();
}

void writeDocumentFile(const QString& fileName, const std::string& bytes) {
    // Replacing a device or pipe would put a plain file in its place.
    QFileInfo target(fileName);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        writeInPlace(fileName, bytes);
    } else {
        replaceWhole(fileName, bytes);
    }
}

}  // namespace morvanta
