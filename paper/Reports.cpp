/*
 * Thins a flood of reports with one tally per kind, indexed by the value of Finding. Each report
 * goes once through admit(), directly or by way of add(), and is either fit to show or merely
 * counted. endPage() has to run between pages, because it clears the per-page counts that admit()
 * relies on. endPage() and endStream() turn the held counts into summary lines.
 */
#include "paper/Reports.h"

#include <utility>

namespace morvanta::paper {
namespace {

const char* whatOf(Finding finding) {
    switch (finding) {
    case Finding::pastMargin: return "lines past the right margin";
    case Finding::noLetter: return "overstrikes that form no letter";
    case Finding::markOverNothing: return "marks struck where nothing was printed";
    case Finding::hiddenAccent: return "accents inside their letters";
    case Finding::blankSheet: return "blank sheets";
    case Finding::acrossPerforation: return "lines across the end of the page";
    case Finding::printersTable: return "bytes the printer's table prints as other characters";
    case Finding::upperControl: return "upper-half bytes taken as control codes";
    case Finding::ignoredControl: return "control bytes ignored";
    case Finding::unknownEscape: return "unknown escape sequences";
    case Finding::notModelled: return "commands not modelled";
    case Finding::badValue: return "commands with a value the printer ignores";
    case Finding::download: return "faults in downloaded characters";
    case Finding::streamEnd: return "modes left on";
    }
    return "reports";
}

std::string more(long long count, Finding finding) {
    return std::to_string(count) + (count == 1 ? " more report of " : " more reports of ") + whatOf(finding);
}

}  // namespace

void Reports::add(Diagnostic diagnostic) {
    if (admit(diagnostic.finding, diagnostic.page)) {
        show(std::move(diagnostic));
    }
}

bool Reports::admit(Finding finding, int page) {
    Tally& tally = tallies_[static_cast<std::size_t>(finding)];
    // The first report of a kind on a page settles for the whole page whether the kind is shown
    // there. The tenth page with it finds pagesShown at 9 and shows it; the eleventh finds 10 and
    // only counts.
    if (tally.onPage++ == 0) {
        tally.shownOnPage = tally.pagesShown < PagesShown;
        tally.pagesShown += tally.shownOnPage ? 1 : 0;
    }
    if (!tally.shownOnPage) {
        tally.firstHeldPage = tally.heldLater++ == 0 ? page : tally.firstHeldPage;
        tally.lastHeldPage = page;
        return false;
    }
    // onPage already includes this report, so the tenth passes and the eleventh is held: 13 on a
    // page leave 3 for endPage().
    if (tally.onPage > ShownPerPage) {
        ++tally.heldOnPage;
        return false;
    }
    return true;
}

void Reports::endPage(int page) {
    for (std::size_t kind = 0; kind < tallies_.size(); ++kind) {
        Tally& tally = tallies_[kind];
        if (tally.heldOnPage > 0) {
            const auto finding = static_cast<Finding>(kind);
            // Goes straight into shown_, since add() would count the summary as one more report of
            // its kind.
            shown_.push_back({page, 0, 0, more(tally.heldOnPage, finding), finding});
        }
        tally.onPage = 0;
        tally.heldOnPage = 0;
    }
}

void Reports::endStream() {
    for (std::size_t kind = 0; kind < tallies_.size(); ++kind) {
        Tally& tally = tallies_[kind];
        if (tally.heldLater > 0) {
            const auto finding = static_cast<Finding>(kind);
            shown_.push_back({tally.firstHeldPage, 0, 0, more(tally.heldLater, finding), finding, tally.lastHeldPage});
        }
        tally.heldLater = 0;
    }
}

std::vector<Diagnostic> Reports::take() { return std::exchange(shown_, {}); }

}  // namespace morvanta::paper
