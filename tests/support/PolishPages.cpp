/*
 * Prints the Polish document in both pitches through a port, answering the page questions from a
 * scripted window, and builds the bytes expected up to each one.
 */
#include "support/PolishPages.h"

#include "printer/PitchCommands.h"
#include "printer/PrintDocument.h"
#include "support/FakeWindow.h"

namespace morvanta::test::polish_pages {

std::string all() { return upTo(Pages.size()); }

std::string upTo(std::size_t count) {
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) {
        bytes += Pages[i];
    }
    return bytes;
}

std::vector<bool> print(PrinterPort& port, const std::function<bool(const std::string& sentSoFar)>& arrived) {
    std::vector<bool> arrivals;
    std::size_t pagesSent = 0;
    FakeWindow window;
    window.lines = Lines;
    window.answerPage = [&] {
        // The count covers entries of Pages, pitch bytes included: the first question expects two
        // entries, the pitch byte and page one. The condensed run starts at entry five and its
        // last question expects all eight.
        arrivals.push_back(arrived(upTo(++pagesSent)));
        return window.pageQuestions % 3 == 0 ? PageAnswer::no : PageAnswer::yes;
    };
    bool condensed = false;
    for (Pitch pitch : {Pitch::normal, Pitch::condensed}) {
        selectPitch(pitch, port, condensed, Layout, window);
        ++pagesSent;
        printDocument(port, window, Layout, condensed);
    }
    return arrivals;
}

}  // namespace morvanta::test::polish_pages
