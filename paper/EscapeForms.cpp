/*
 * Tells a reader of the printer's stream how many bytes belong to an escape sequence. Each command
 * set has a table of 256 forms indexed by the command byte, filled from the shared commands and
 * the set's own. A caller looks up the form, collects its parameters, asks moreParameters whether
 * these call for another, and then asks dataLength how much data follows.
 */
#include "paper/EscapeForms.h"

#include "paper/ControlBytes.h"

#include <array>

namespace morvanta::paper {
namespace {

using Forms = std::array<EscapeForm, 256>;

struct Entry {
    std::uint8_t command;
    EscapeForm form;
};

// The values follow EscapeForm's field order: known, modelled, parameters, countedData, untilNul,
// name. The flags are all bool, so two of them swapped would still compile.
constexpr EscapeForm plain(std::uint8_t parameters, const char* name) { return {true, false, parameters, false, false, name}; }
constexpr EscapeForm carried(std::uint8_t parameters, const char* name) { return {true, true, parameters, false, false, name}; }
constexpr EscapeForm counted(std::uint8_t parameters, const char* name, bool modelled = false) {
    return {true, modelled, parameters, true, false, name};
}
// The parameter count is 0 because the list's length is known only when its NUL arrives.
constexpr EscapeForm nulEnded(const char* name) { return {true, false, 0, false, true, name}; }

// The commands both sets share.
constexpr std::initializer_list<Entry> Shared = {
    {'0', carried(0, "1/8 inch line spacing")},
    {'1', carried(0, "7/72 inch line spacing")},
    {'3', carried(1, "n/216 inch line spacing")},
    {'A', carried(1, "n/72 inch line spacing")},
    {'W', carried(1, "double width")},
    {control::SO, carried(0, "double width for a line")},
    {'C', carried(1, "form length")},
    {'8', plain(0, "paper-out sensor off")},
    {'9', plain(0, "paper-out sensor on")},
    {'<', plain(0, "one-way printing for a line")},
    {'E', plain(0, "emphasized")},
    {'F', plain(0, "emphasized off")},
    {'G', plain(0, "double strike")},
    {'H', plain(0, "double strike off")},
    {'-', plain(1, "underline")},
    {'S', plain(1, "superscript or subscript")},
    {'T', plain(0, "superscript and subscript off")},
    {'N', plain(1, "skip over perforation")},
    {'O', plain(0, "skip over perforation off")},
    {'U', plain(1, "one-way printing")},
    {'J', plain(1, "feed n/216 inch")},
    {'B', nulEnded("vertical tab stops")},
    {'D', nulEnded("horizontal tab stops")},
    {'K', counted(2, "graphics")},
    {'L', counted(2, "graphics")},
    {'Y', counted(2, "graphics")},
    {'Z', counted(2, "graphics")},
};

// A byte without an entry keeps the default form, with known false and no parameters. The set's
// own entries are written last, so one for a shared command would replace the shared form.
Forms table(std::initializer_list<Entry> entries) {
    Forms forms{};
    for (std::initializer_list<Entry> list : {Shared, entries}) {
        for (const Entry& entry : list) {
            forms[entry.command] = entry.form;
        }
    }
    return forms;
}

const Forms Proprinter = table({
    {'=', counted(2, "download characters", true)},
    {'I', carried(1, "print mode")},
    {'6', carried(0, "character set 2")},
    {'7', carried(0, "character set 1")},
    {'5', carried(1, "automatic line feed")},
    {'2', carried(0, "line spacing set by ESC A")},
    {'4', plain(0, "top of form")},
    {':', plain(0, "12 characters per inch")},
    {'_', plain(1, "overline")},
    {'R', plain(0, "default tab stops")},
    {'P', plain(1, "proportional spacing")},
    {'X', plain(2, "margins")},
    {'^', plain(1, "print one character")},
    {'\\', counted(2, "print all characters")},
    {'[', counted(3, "extended command")},
});

const Forms Escp = table({
    {'=', carried(0, "top bit forced to 0")},
    {'>', carried(0, "top bit forced to 1")},
    {'#', carried(0, "top bit as received")},
    {'@', carried(0, "reset")},
    {control::SI, carried(0, "condensed")},
    {control::DC2, carried(0, "condensed off")},
    {'!', carried(1, "print mode")},
    {'6', carried(0, "bytes 0x80-0x9F printable")},
    {'7', carried(0, "bytes 0x80-0x9F control codes")},
    {'I', plain(1, "control codes printable")},
    {'2', carried(0, "1/6 inch line spacing")},
    {'+', plain(1, "n/360 inch line spacing")},
    {'4', plain(0, "italic")},
    {'5', plain(0, "italic off")},
    {'M', plain(0, "12 characters per inch")},
    {'P', plain(0, "10 characters per inch")},
    {'g', plain(0, "15 characters per inch")},
    {'p', plain(1, "proportional spacing")},
    {'w', plain(1, "double height")},
    {'j', plain(1, "reverse feed n/216 inch")},
    {'l', plain(1, "left margin")},
    {'Q', plain(1, "right margin")},
    {'x', plain(1, "print quality")},
    {'k', plain(1, "typeface")},
    {'t', plain(1, "character table")},
    {'R', plain(1, "international character set")},
    {'%', plain(1, "user-defined characters")},
    {'s', plain(1, "half speed")},
    {'a', plain(1, "justification")},
    {'r', plain(1, "colour")},
    {'$', plain(2, "absolute position")},
    {'\\', plain(2, "relative position")},
    {'*', counted(3, "graphics")},
    {'&', plain(3, "define characters")},
});

// Low byte first: 1 then 2 gives 1 + 256 * 2 = 513.
std::size_t countAt(std::string_view parameters, std::size_t low) {
    return static_cast<std::uint8_t>(parameters[low]) + 256u * static_cast<std::uint8_t>(parameters[low + 1]);
}

}  // namespace

// A command byte cannot index past the 256 forms, and the reference stays good as the tables live
// as long as the program.
const EscapeForm& escapeForm(CommandSet commands, std::uint8_t command) {
    return (commands == CommandSet::proprinter ? Proprinter : Escp)[command];
}

// With the inch byte added the size is 2 and the answer is 0 again, so asking after each parameter
// comes to an end.
std::size_t moreParameters(CommandSet, std::uint8_t command, std::string_view parameters) {
    // ESC C 0 n gives the form length in inches.
    return command == 'C' && parameters.size() == 1 && parameters[0] == 0 ? 1 : 0;
}

// Call this only once the parameters are complete, as they are indexed without a check of their
// number.
std::size_t dataLength(CommandSet commands, std::uint8_t command, std::string_view parameters) {
    const EscapeForm& form = escapeForm(commands, command);
    if (form.countedData) {
        // Counting from the end skips a leading mode byte: ESC * with 0, 96, 1 has 96 + 256 = 352
        // data bytes.
        return countAt(parameters, parameters.size() - 2);
    }
    if (commands == CommandSet::escp && command == '&') {
        // ESC & 0 n m: for each code from n to m an attribute and 11 columns.
        const auto first = static_cast<std::uint8_t>(parameters[1]);
        const auto last = static_cast<std::uint8_t>(parameters[2]);
        // Codes 65 to 67 take 3 * 12 = 36 bytes. Without the test a reversed range would wrap
        // round to a huge unsigned length.
        return last >= first ? (last - first + 1u) * 12u : 0;
    }
    return 0;
}

}  // namespace morvanta::paper
