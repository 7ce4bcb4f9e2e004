/*
 * Drains the printer into the outputs: take() moves out the reports and then the finished pages,
 * so that each is written once, while writeUnfinished() only draws a page still in the printer.
 */
#include "paper/cli/PageOutput.h"

#include "paper/PngFile.h"
#include "paper/cli/RequireFolder.h"

namespace morvanta::paper {

PageOutput::PageOutput(const CommandLine& line, std::ostream& text, std::ostream& reports)
    : line_(line), text_(text), reports_(reports) {
    if (line.png) {
        requireFolder(line.png->name(1), "cannot write");
    }
}

void PageOutput::take(Printer& printer) {
    for (const Diagnostic& diagnostic : printer.takeDiagnostics()) {
        reports_ << describe(diagnostic) << '\n';
        reported_ = true;
    }
    reports_.flush();
    for (const Page& page : printer.takeFinishedPages()) {
        write(page);
    }
}

// Writes no text, because text already sent to the stream could not be replaced once the page
// grows.
void PageOutput::writeUnfinished(const Page& page) {
    if (page.touched() && line_.png) {
        writePng(drawPage(page, line_.resolution), line_.png->name(page.number()));
    }
}

void PageOutput::write(const Page& page) {
    if (line_.text) {
        // The separator precedes each page but the first, so three pages get two and none trails.
        if (!firstPage_) {
            text_ << "\f\n";
        }
        for (const std::string& text : page.text()) {
            text_ << text << '\n';
        }
        text_.flush();
    }
    firstPage_ = false;
    if (line_.png) {
        writePng(drawPage(page, line_.resolution), line_.png->name(page.number()));
    }
}

}  // namespace morvanta::paper
