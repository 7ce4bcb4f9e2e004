#include "app/DocumentText.h"

#include "app/Cp1250.h"

namespace morvanta {

QStringList documentLines(std::string_view bytes) {
    QStringList lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        lines.append(cp1250::decode(bytes.substr(start, end - start)));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
}

std::string documentBytes(const QStringList& lines) {
    std::string bytes;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            bytes += "\r\n";
        }
        bytes += cp1250::encode(lines[i]);
    }
    return bytes;
}

}  // namespace morvanta
