/*
 * Works out, from line length and page length alone, the byte stream a long print should produce
 * and the progress text that belongs to a given byte count in it.
 */
#include "support/LongPrint.h"

#include <algorithm>

namespace morvanta::test {

bool isPrefix(const std::string& part, const std::string& whole) { return whole.compare(0, part.size(), part) == 0; }

std::string plainPrint(const std::string& line, int count, int pageLines) {
    std::string bytes;
    for (int i = 1; i <= count; ++i) {
        bytes += line + "\r\n";
        if (i % pageLines == 0) {
            bytes += '\f';
        }
    }
    return bytes;
}

std::string progressAt(std::size_t sent, std::size_t lineLength, int pageLines) {
    // Each line takes its length and CR LF, each page one form feed more.
    const std::size_t pageBytes = static_cast<std::size_t>(pageLines) * (lineLength + 2) + 1;
    const std::size_t page = sent / pageBytes;
    const std::size_t line = std::min<std::size_t>((sent % pageBytes) / (lineLength + 2),
                                                   static_cast<std::size_t>(pageLines) - 1);
    const std::string numbers[] = {std::to_string(page + 1), std::to_string(line + 1)};
    return "Strona " + numbers[0] + ", wiersz " + numbers[1] + "/ Page " + numbers[0] + ", line " + numbers[1];
}

}  // namespace morvanta::test
