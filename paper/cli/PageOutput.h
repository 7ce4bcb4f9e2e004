#pragma once

#include "paper/Printer.h"
#include "paper/cli/CommandLine.h"

#include <ostream>

namespace morvanta::paper {

// Takes what the printer has finished and puts it where the command line
// asked: text on standard output, PNG files, reports on standard error.
class PageOutput {
public:
    // Throws std::runtime_error when the pages' folder is not there.
    PageOutput(const CommandLine& line, std::ostream& text, std::ostream& reports);

    void take(Printer& printer);
    // The page still in the printer, as far as it has come.
    void writeUnfinished(const Page& page);
    bool reported() const { return reported_; }

private:
    void write(const Page& page);

    const CommandLine& line_;
    std::ostream& text_;
    std::ostream& reports_;
    bool reported_ = false;
    bool firstPage_ = true;
};

}  // namespace morvanta::paper
