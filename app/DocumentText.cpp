/*
 * Turns a document's bytes into the editor's lines and back. The core splits and joins the lines
 * while cp1250 converts them one by one, so line breaks stay out of the character conversion.
 */
#include "app/DocumentText.h"

#include "app/Cp1250.h"
#include "text/DocumentLines.h"

#include <vector>

namespace morvanta {

QStringList editorLines(std::string_view bytes) {
    QStringList lines;
    for (std::string_view line : morvanta::documentLines(bytes)) {
        lines.append(cp1250::toQString(line));
    }
    return lines;
}

std::string documentBytes(const QStringList& lines) {
    std::vector<std::string> encoded;
    encoded.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& line : lines) {
        encoded.push_back(cp1250::fromQString(line));
    }
    return morvanta::documentBytes(encoded);
}

}  // namespace morvanta
