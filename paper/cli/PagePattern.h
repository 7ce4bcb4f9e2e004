#pragma once

#include <string>

namespace morvanta::paper {

// A file name with one printf-style page number in it, such as
// "out/page-%03d.png"; "%%" stands for "%". Only %d with an optional 0 flag
// and width is taken, so no name can make the formatting read past it.
class PagePattern {
public:
    // Throws std::invalid_argument for a pattern without exactly one number.
    explicit PagePattern(std::string pattern);

    std::string name(int page) const;

private:
    std::string before_;
    std::string after_;
    bool zeros_ = false;
    int width_ = 0;
};

}  // namespace morvanta::paper
