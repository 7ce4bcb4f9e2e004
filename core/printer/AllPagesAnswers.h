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

    int displayLineCount() const override { return static_cast<int>(lines_.size()); }
    std::string displayLine(int index) const override { return lines_[static_cast<std::size_t>(index)]; }
    PageAnswer askNextPage() override { return PageAnswer::yes; }
    bool askPrintAnyway(const std::string&) override { return true; }
    std::string inputBox(const std::string&, const std::string&, const std::string& initialText) override {
        return initialText;
    }

private:
    const std::vector<std::string>& lines_;
};

}  // namespace morvanta
