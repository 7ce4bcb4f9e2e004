#pragma once

#include "paper/Diagnostic.h"
#include "paper/PrintedPages.h"
#include "printer/LackingCharacters.h"

#include <vector>

namespace morvanta::paper {

// What a preview lists beside the pages: the printer's reports and the
// characters it lacks (which it prints as others and so cannot tell), by
// page, then line and column, a count of several places after them.
std::vector<Diagnostic> previewReports(const std::vector<Diagnostic>& printed,
                                       const std::vector<LackingPlace>& lacking);

// A report marked on its page: where on the page's picture, and which of
// the reports it is.
struct PageMark {
    std::size_t report;
    Area area;
};

// The marks on page `page`, in the order of the reports; a report that
// stands for several places has none.
std::vector<PageMark> pageMarks(const std::vector<Diagnostic>& reports, int page, bool condensed);

}  // namespace morvanta::paper
