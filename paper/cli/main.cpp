// morvanta-paper: shows on PNG pages or as text what a 9-pin printer in text
// mode puts on paper from a print file, or from a FIFO the program prints to.
#include "paper/cli/CommandLine.h"
#include "paper/cli/Listener.h"
#include "paper/cli/RenderFile.h"

#include <exception>
#include <iostream>

namespace {

constexpr int BadUse = 2;

}  // namespace

int main(int argc, char** argv) {
    using namespace morvanta::paper;
    CommandLine line;
    try {
        line = parseCommandLine({argv + 1, argv + argc});
    } catch (const UsageError& error) {
        std::cerr << "morvanta-paper: " << error.what() << '\n' << Usage << "Try morvanta-paper --help.\n";
        return BadUse;
    }
    if (line.help) {
        std::cout << Usage << '\n' << Help;
        return 0;
    }
    try {
        return line.listen.empty() ? renderFile(line) : listen(line);
    } catch (const std::exception& error) {
        std::cerr << "morvanta-paper: " << error.what() << '\n';
        return BadUse;
    }
}
