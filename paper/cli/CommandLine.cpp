/*
 * Turns the arguments into a CommandLine in one pass from left to right, so an option given twice
 * keeps its last value. Values that need converting go through number(), resolution() or
 * commandSet(), which throw UsageError on text they cannot accept. Rules about options that depend
 * on each other wait for check() after the loop, since the options may come in any order.
 */
#include "paper/cli/CommandLine.h"

#include <charconv>

namespace morvanta::paper {
namespace {

constexpr int MostPageLines = 255;
constexpr int LeastDpi = 10;
constexpr int MostDpi = 720;

int number(const std::string& option, std::string_view text, int least, int most) {
    int value = 0;
    // from_chars stops at the first character that does not fit, so comparing `end` with the end
    // of the text is what rejects "12a". It skips no leading spaces and takes no plus sign. Empty
    // text and numbers too large for an int come back as an error, while "-5" parses and then
    // fails the range.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < least || value > most) {
        throw UsageError(option + " takes a whole number from " + std::to_string(least) + " to " +
                         std::to_string(most) + ", not \"" + std::string(text) + "\"");
    }
    return value;
}

// "N" for both directions, or "XxY".
Resolution resolution(const std::string& text) {
    // Split at the first x: "240x216" gives 240 across and 216 down. Both halves must pass the
    // range by themselves, so "240x" fails on its empty second half.
    const std::size_t by = text.find('x');
    if (by == std::string::npos) {
        const int dpi = number("--dpi", text, LeastDpi, MostDpi);
        return {dpi, dpi};
    }
    return {number("--dpi", std::string_view(text).substr(0, by), LeastDpi, MostDpi),
            number("--dpi", std::string_view(text).substr(by + 1), LeastDpi, MostDpi)};
}

CommandSet commandSet(const std::string& name) {
    if (name == "proprinter") {
        return CommandSet::proprinter;
    }
    if (name == "escp") {
        return CommandSet::escp;
    }
    throw UsageError("--profile is proprinter or escp, not \"" + name + "\"");
}

// Called once all arguments are read. haveFile is passed separately because an empty argument also
// counts as a FILE, which line.file alone could not show.
void check(const CommandLine& line, bool haveFile) {
    if (!line.listen.empty()) {
        if (haveFile || line.text) {
            throw UsageError("--listen takes no FILE and no --text");
        }
        if (!line.png) {
            throw UsageError("--listen needs --png PATTERN");
        }
    } else if (!haveFile) {
        throw UsageError("no FILE given (- reads standard input)");
    }
}

}  // namespace

const char Usage[] =
    "usage: morvanta-paper [OPTION]... FILE\n"
    "       morvanta-paper [OPTION]... --listen FIFO --png PATTERN\n"
    "       morvanta-paper --help\n";

// The limits in this text are written out by hand: they repeat MostPageLines, LeastDpi and MostDpi
// above, and the two tens repeat ShownPerPage and PagesShown in Reports. A change to one of those
// needs the same change here.
const char Help[] =
    "Shows what a 9-pin dot-matrix printer in text mode puts on paper from a\n"
    "print file (- for standard input), or from a FIFO the program prints to.\n"
    "\n"
    "  --text               write the pages read back as UTF-8 text to standard\n"
    "                       output, a line holding only a form feed between pages\n"
    "  --png PATTERN        write each page as a PNG named by PATTERN with its\n"
    "                       number, such as out/page-%03d.png\n"
    "  --dpi N | XxY        the PNG's dots per inch, from 10 to 720 (240x216)\n"
    "  --profile NAME       the printer's command set: proprinter (IBM, the\n"
    "                       default) or escp (Epson)\n"
    "  --page-lines N       the form length switch: N lines of 1/6 inch, from 1\n"
    "                       to 255 (66, an 11-inch form)\n"
    "  --condensed          the printer starts in condensed pitch, as an earlier\n"
    "                       pitch command left it\n"
    "  --auto-lf            the automatic line feed switch is on: CR also feeds\n"
    "                       the paper\n"
    "  --listen FIFO        be the printer at work: read FIFO (made if missing)\n"
    "                       across every print, writing each page as it is\n"
    "                       finished, until Ctrl+C or SIGTERM; needs --png\n"
    "  -h, --help           show this help\n"
    "\n"
    "Reports of where the paper differs from what the stream meant go to\n"
    "standard error as \"page P line L column C: text\". Of each kind the\n"
    "first ten on a page are shown, then how many more the page had; after\n"
    "ten pages with one, only how many more the later pages had.\n"
    "\n"
    "Exit status:\n"
    "  0  the stream printed as meant, with no report\n"
    "  1  there were reports\n"
    "  2  bad arguments, or a file, FIFO or folder that cannot be used\n";

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool haveFile = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes the next argument as the option's value and moves i onto it, so the loop does not
        // read it again as an option or FILE. The value may itself begin with a dash. `argument`
        // still refers to the option afterwards, which is why messages can name it.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) {
                throw UsageError(argument + " needs a value");
            }
            return arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--profile") {
            line.profile.commands = commandSet(value());
        } else if (argument == "--page-lines") {
            line.profile.pageLines = number(argument, value(), 1, MostPageLines);
        } else if (argument == "--text") {
            line.text = true;
        } else if (argument == "--condensed") {
            line.profile.condensed = true;
        } else if (argument == "--auto-lf") {
            line.profile.autoLineFeed = true;
        } else if (argument == "--png") {
            // A pattern that PagePattern refuses with std::invalid_argument becomes a usage error.
            // A missing value passes through this catch untouched, because UsageError derives from
            // std::runtime_error.
            try {
                line.png.emplace(value());
            } catch (const std::invalid_argument& bad) {
                throw UsageError(std::string("--png: ") + bad.what());
            }
        } else if (argument == "--dpi") {
            line.resolution = resolution(value());
        } else if (argument == "--listen") {
            // A lone "-" is too short for the next test and falls through to become the FILE,
            // meaning standard input.
            line.listen = value();
        } else if (argument.size() > 1 && argument[0] == '-') {
            throw UsageError("unknown option " + argument);
        } else if (haveFile) {
            throw UsageError("more than one FILE given");
        } else {
            line.file = argument;
            haveFile = true;
        }
    }
    // Help needs no FILE, so the combination rules are skipped for it. A bad option beside --help
    // has still thrown in the loop.
    if (!line.help) {
        check(line, haveFile);
    }
    return line;
}

}  // namespace morvanta::paper
