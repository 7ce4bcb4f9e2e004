/*
 * Sorts the reports once and keeps two lists parallel to them, the areas and each report's number
 * among its page's outlines, so that lookups by row need no search. The outlines of a page are
 * found by binary search, which relies on the order by page.
 */
#include "app/preview/PaperReports.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace morvanta {
namespace {

// By page, then line and column; a count of several places after them.
bool before(const paper::Diagnostic& a, const paper::Diagnostic& b) {
    auto key = [](const paper::Diagnostic& d) { return std::tuple(d.page, d.line == 0, d.line, d.column); };
    return key(a) < key(b);
}

}  // namespace

PaperReports::PaperReports(std::vector<paper::Diagnostic> reports, bool condensed) : reports_(std::move(reports)) {
    std::stable_sort(reports_.begin(), reports_.end(), before);
    areas_.reserve(reports_.size());
    marks_.reserve(reports_.size());
    int page = 0;
    int onPage = 0;
    for (const paper::Diagnostic& report : reports_) {
        if (report.page != page) {
            page = report.page;
            onPage = 0;
        }
        const auto area = paper::reportArea(report, {}, condensed);
        areas_.push_back(area.value_or(paper::Area{}));
        // Numbers match positions in marksOn's result: areas for the first and third reports of a
        // page give 0, -1, 1.
        marks_.push_back(area ? onPage++ : -1);
    }
}

std::vector<paper::Area> PaperReports::marksOn(int page) const {
    const auto first = std::ranges::partition_point(reports_, [page](const auto& r) { return r.page < page; });
    std::vector<paper::Area> marks;
    for (auto at = first; at != reports_.end() && at->page == page; ++at) {
        const auto row = static_cast<std::size_t>(at - reports_.begin());
        if (marks_[row] >= 0) {
            marks.push_back(areas_[row]);
        }
    }
    return marks;
}

}  // namespace morvanta
