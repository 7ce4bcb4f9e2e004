/*
 * The constructor scans the pattern once, collecting literal text into before_ until the page
 * number is met and into after_ from then on. name() only joins the two around the padded number.
 * A pattern that cannot be taken throws during construction, so name() needs no checks of its own.
 */
#include "paper/cli/PagePattern.h"

#include <stdexcept>

namespace morvanta::paper {
namespace {

constexpr int MostWidth = 20;

[[noreturn]] void bad(const std::string& pattern) {
    throw std::invalid_argument("the pattern \"" + pattern + "\" needs one page number such as %03d");
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

PagePattern::PagePattern(std::string pattern) {
    bool found = false;
    std::string* text = &before_;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            text->push_back(pattern[i]);
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            text->push_back('%');
            ++i;
            continue;
        }
        if (found) {
            bad(pattern);
        }
        std::size_t at = i + 1;
        zeros_ = at < pattern.size() && pattern[at] == '0';
        at += zeros_ ? 1 : 0;
        // Reading stops once the width passes MostWidth, so a long run of digits cannot overflow
        // the int: %999d stops at 99 and is refused below.
        while (at < pattern.size() && isDigit(pattern[at]) && width_ <= MostWidth) {
            width_ = width_ * 10 + (pattern[at++] - '0');
        }
        if (at >= pattern.size() || pattern[at] != 'd' || width_ > MostWidth) {
            bad(pattern);
        }
        found = true;
        text = &after_;
        i = at;
    }
    if (!found) {
        bad(pattern);
    }
}

std::string PagePattern::name(int page) const {
    std::string number = std::to_string(page);
    // With %03d page 7 becomes 007, while page 1234 is kept whole.
    if (static_cast<int>(number.size()) < width_) {
        number.insert(0, static_cast<std::size_t>(width_) - number.size(), zeros_ ? '0' : ' ');
    }
    return before_ + number + after_;
}

}  // namespace morvanta::paper
