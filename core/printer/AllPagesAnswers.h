#pragma once

#include "printer/PrinterUi.h"

#include <string>
#include <vector>

namespace morvanta {

// The window's lines, with every question answered as a print of all pages
// would have it, and none put to the user.
class AllPagesAnswers : public PrinterUi {
public:
    explicit AllPagesAnswers(const std::vector<std::string>& lines) : lines_(lines) {}

    std::vector<std::string> displayLines() const override { return lines_; }
    PageAnswer askNextPage() override { return PageAnswer::yes; }
    bool askPrintAnyway(const std::string&) override { return true; }
    std::string inputBox(const std::string&, const std::string&, const std::string& initialText) override {
        return initialText;
    }

private:
    const std::vector<std::string>& lines_;
};

}  // namespace morvanta
