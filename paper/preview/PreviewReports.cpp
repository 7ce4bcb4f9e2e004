/*
 * Merges the characters the printer lacks with the printer's own reports into one sorted list,
 * then picks from such a list what can be marked on a given page. A mark names its report by
 * index, so it fits only the list it was made from, in the same order.
 */
#include "paper/preview/PreviewReports.h"

#include "text/Cp1250.h"
#include "text/Utf8.h"

#include <algorithm>
#include <tuple>

namespace morvanta::paper {
namespace {

std::string utf8Text(const std::string& windows1250) {
    std::string text;
    // Each Windows-1250 character fits one UTF-16 unit, so it can be converted alone, without
    // surrogate pairs.
    for (const char16_t c : cp1250::decode(windows1250)) {
        utf8::append(text, c);
    }
    return text;
}

bool before(const Diagnostic& a, const Diagnostic& b) {
    auto key = [](const Diagnostic& d) { return std::tuple(d.page, d.line == 0, d.line, d.column); };
    return key(a) < key(b);
}

}  // namespace

std::vector<Diagnostic> previewReports(const std::vector<Diagnostic>& printed,
                                       const std::vector<LackingPlace>& lacking) {
    std::vector<Diagnostic> reports;
    reports.reserve(lacking.size() + printed.size());
    for (const LackingPlace& place : lacking) {
        reports.push_back(
            {place.page, place.line, place.column, utf8Text(lackingReport(place)), Finding::printersTable});
    }
    reports.insert(reports.end(), printed.begin(), printed.end());
    // Stable, so at the same place a lacking character stays ahead of the printer's report.
    std::stable_sort(reports.begin(), reports.end(), before);
    return reports;
}

std::vector<PageMark> pageMarks(const std::vector<Diagnostic>& reports, int page, bool condensed) {
    std::vector<PageMark> marks;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        if (reports[i].page != page) {
            continue;
        }
        if (const auto area = reportArea(reports[i], {}, condensed)) {
            marks.push_back({i, *area});
        }
    }
    return marks;
}

}  // namespace morvanta::paper
