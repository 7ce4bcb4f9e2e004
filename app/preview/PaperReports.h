#pragma once

#include "paper/Diagnostic.h"
#include "paper/PrintedPages.h"

#include <cstddef>
#include <vector>

namespace morvanta {

// The reports a preview lists, by page, line and column, each with the
// place it outlines on its page's picture. Made once per print, off the UI
// thread, so that a long document's thousands of reports cost the window
// nothing but the rows it shows.
class PaperReports {
public:
    PaperReports() = default;
    PaperReports(std::vector<paper::Diagnostic> reports, bool condensed);

    std::size_t size() const { return reports_.size(); }
    bool empty() const { return reports_.empty(); }
    const paper::Diagnostic& operator[](std::size_t row) const { return reports_[row]; }

    // The places outlined on page `page`, in the order of their reports.
    std::vector<paper::Area> marksOn(int page) const;
    // Which of its page's outlines report `row` is; -1 for a report that
    // stands for several places.
    int markOf(std::size_t row) const { return marks_[row]; }
    const paper::Area& areaOf(std::size_t row) const { return areas_[row]; }

private:
    std::vector<paper::Diagnostic> reports_;
    std::vector<paper::Area> areas_;
    std::vector<int> marks_;
};

}  // namespace morvanta
