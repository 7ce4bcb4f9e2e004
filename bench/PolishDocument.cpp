/*
 * Builds repeatable Windows-1250 text by drawing words from a fixed table with a seeded generator,
 * and wraps such text into display lines by scanning it for CR LF and blanks. The wrapping counts
 * bytes as columns, which holds because the encoding has one byte a character.
 */
#include "PolishDocument.h"

#include "text/Cp1250.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace morvanta::bench {
namespace {

constexpr std::array<std::u16string_view, 48> Words = {
    u"i",        u"w",         u"nie",      u"się",      u"na",        u"że",       u"jest",     u"to",
    u"z",        u"do",        u"jak",      u"ale",      u"po",        u"tak",      u"co",       u"już",
    u"może",     u"przez",     u"być",      u"który",    u"ten",       u"jego",     u"tylko",    u"bardzo",
    u"wszystko", u"kiedy",     u"gdzie",    u"dzień",    u"miasto",    u"drukarka", u"papier",   u"strona",
    u"słowo",    u"człowiek",  u"żółw",     u"źródło",   u"łódź",      u"ćma",      u"gęś",      u"mąż",
    u"świat",    u"książka",   u"pieniądze", u"Łódź",    u"Śląsk",     u"Żywiec",   u"zażółć",   u"jaźń",
};

// A fixed linear congruential sequence, so that every run prints the same.
class Sequence {
public:
    std::uint32_t next(std::uint32_t bound) {
        // Unsigned overflow wraps modulo 2^64. The result comes from the upper 31 bits, as the low
        // bits of such a sequence repeat after short periods; `bound` must not be zero.
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state_ >> 33) % bound;
    }

private:
    std::uint64_t state_ = 1;
};

}  // namespace

std::string polishDocument(std::size_t size) {
    std::array<std::string, Words.size()> words;
    for (std::size_t i = 0; i < Words.size(); ++i) {
        words[i] = cp1250::encode(Words[i]);
    }
    Sequence sequence;
    std::string document;
    // The last pass can overshoot `size` by a separator and one word; the spare 64 bytes hold that
    // without reallocating.
    document.reserve(size + 64);
    std::uint32_t leftInParagraph = 0;
    while (document.size() < size) {
        if (leftInParagraph == 0) {
            if (!document.empty()) {
                document += "\r\n";
            }
            // 5 to 204 words.
            leftInParagraph = 5 + sequence.next(200);
        } else {
            document += ' ';
        }
        document += words[sequence.next(words.size())];
        --leftInParagraph;
    }
    // Cuts to the exact size, even inside a word or between CR and LF.
    document.resize(size);
    return document;
}

std::vector<std::string> displayLines(const std::string& document, std::size_t columns) {
    std::vector<std::string> lines;
    std::string_view rest = document;
    while (!rest.empty()) {
        std::size_t end = rest.find("\r\n");
        std::string_view paragraph = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
        // Runs once even for an empty paragraph, so an empty line is kept.
        do {
            std::size_t cut = paragraph.size();
            if (cut > columns) {
                // The search includes index `columns`: at 80, a blank at index 80 gives a cut of
                // 81 and a full line of 80. `columns` must be above zero, or the cut could stay 0
                // and the loop never end.
                std::size_t blank = paragraph.rfind(' ', columns);
                cut = blank == std::string_view::npos || blank == 0 ? columns : blank + 1;
            }
            // A blank the line breaks at hangs past its end unseen.
            lines.emplace_back(paragraph.substr(0, std::min(cut, columns)));
            paragraph.remove_prefix(cut);
        } while (!paragraph.empty());
    }
    return lines;
}

}  // namespace morvanta::bench
