#include "paper/Printer.h"

#include "paper/ControlBytes.h"
#include "paper/EscapeForms.h"
#include "text/Utf8.h"
#include "text/Cp1250.h"

#include <algorithm>
#include <utility>

namespace morvanta::paper {
namespace {

constexpr char32_t NoResidentCharacter = U'\uFFFD';
constexpr std::size_t DownloadBytesPerCharacter = 13;  // a1, a2 and 11 columns
constexpr std::size_t DownloadColumns = 11;
constexpr std::size_t MostTabStopBytes = 64;  // past this a missing NUL is taken as given
constexpr int MostFormInches = 22;
constexpr std::uint8_t DescenderPins = 0x80;  // a1: the bytes drive pins 2-9
constexpr std::uint8_t SelectDownloaded = 0x04;  // ESC I n
constexpr std::uint8_t EscpCondensed = 0x04;     // ESC ! n

std::string hex(std::uint8_t byte) {
    constexpr char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[byte >> 4] + digits[byte & 0x0F];
}

std::string quoted(char32_t c) {
    std::string text = "'";
    utf8::append(text, c);
    return text + "'";
}

std::string escapeName(std::uint8_t command) {
    std::string name = "ESC ";
    if (command > control::Space && command < control::DEL) {
        return name + static_cast<char>(command);
    }
    return name + hex(command);
}

// The IBM character set 1 acts on these bytes of 0x80-0x9F as the control
// code 0x80 lower; it prints the others from its table.
bool isProprinterUpperControl(std::uint8_t byte) {
    using namespace control;
    constexpr std::uint8_t controls[] = {BEL, BS, LF, VT, FF, CR, SO, SI, DC1, DC2, DC3, DC4, CAN, ESC};
    for (std::uint8_t code : controls) {
        if (byte == (code | UpperHalf)) {
            return true;
        }
    }
    return false;
}

}  // namespace

Printer::Printer(Profile profile) : profile_(profile), page_(1, profile.pageLines) {}

void Printer::feed(std::string_view bytes) {
    for (char byte : bytes) {
        take(static_cast<std::uint8_t>(byte));
    }
}

void Printer::end() {
    if (state_ != State::text) {
        report("the stream ends inside " + escapeName(command_));
        state_ = State::text;
    }
    if (condensed_) {
        report("condensed printing left on");
    }
    if (downloadedSelected_) {
        report("downloaded characters left selected");
    }
    if (topBit_) {
        report(std::string("the top bit of every byte left forced to ") + (*topBit_ ? "1" : "0"));
    }
    if (page_.touched()) {
        newPage();
    }
}

std::vector<Page> Printer::takeFinishedPages() { return std::exchange(finished_, {}); }

std::vector<Diagnostic> Printer::takeDiagnostics() { return std::exchange(diagnostics_, {}); }

void Printer::take(std::uint8_t byte) {
    if (topBit_) {
        byte = static_cast<std::uint8_t>((byte & ~control::UpperHalf) | *topBit_);
    }
    switch (state_) {
    case State::text:
        if (byte < control::Space || byte == control::DEL) {
            control(byte, false);
        } else if (byte >= control::UpperHalf) {
            upperHalf(byte);
        } else {
            print(byte);
        }
        return;
    case State::command: startEscape(byte); return;
    default: escapeByte(byte); return;
    }
}

void Printer::control(std::uint8_t code, bool fromUpperHalf) {
    switch (code) {
    case control::NUL:
    case control::BEL:
    case control::DC4: return;
    case control::BS: x_ = std::max(0, x_ - cellWidth()); return;
    case control::HT: tab(); return;
    case control::LF:
    case control::VT: lineFeed(); return;
    case control::FF: formFeed(); return;
    case control::CR: carriageReturn(); return;
    case control::SI: condensed_ = true; return;
    case control::DC2: condensed_ = false; return;
    case control::ESC: state_ = State::command; return;
    default:
        if (!fromUpperHalf) {
            report("control byte " + hex(code) + " ignored");
        }
    }
}

void Printer::upperHalf(std::uint8_t byte) {
    const bool actsAsControl = profile_.commands == CommandSet::proprinter
                                   ? isProprinterUpperControl(byte)
                                   : byte < control::UpperControlsEnd;
    if (actsAsControl && !upperHalfPrints_) {
        report("byte " + hex(byte) + " taken as the control code " + hex(byte & ~control::UpperHalf));
        control(static_cast<std::uint8_t>(byte & ~control::UpperHalf), true);
    } else {
        print(byte);
    }
}

void Printer::print(std::uint8_t code) {
    const std::int32_t width = cellWidth();
    if (x_ + width > maxColumns() * width) {
        report("line longer than " + std::to_string(maxColumns()) + " columns: continued on the next line");
        x_ = 0;
        lineFeed();
    }
    Strike strike{residentCharacter(code), code};
    const Glyph* glyph = &residentGlyph(code);
    if (downloadedSelected_ && downloaded_[code]) {
        glyph = &*downloaded_[code];
        strike = {NoResidentCharacter, FirstDownloadedGlyph + code};
    } else if (downloadedSelected_) {
        report("no downloaded character for " + hex(code) + ": the resident one printed");
    }
    if (strike.glyph == code && code >= control::UpperHalf && strike.character != cp1250::toUnicode(code)) {
        report("byte " + hex(code) + " prints as " + quoted(strike.character) + " from the printer's table, not " +
               quoted(cp1250::toUnicode(code)));
    }
    if (hasDots(*glyph)) {
        auto [cell, struckBefore] = page_.strike(line_, x_, width, strike, *glyph);
        if (struckBefore) {
            if (!readsWhole(*cell)) {
                report(quoted(strike.character) + " struck over " + quoted(cell->first[0].character) +
                       " forms no letter");
            }
        } else if (overstriking_ && !lineReported_) {
            lineReported_ = true;
            report(quoted(strike.character) + " struck after a carriage return where nothing was printed");
        }
    }
    x_ += width;
}

void Printer::tab() {
    const std::int32_t width = cellWidth();
    const std::int32_t stop = (x_ / width / TabStopColumns + 1) * TabStopColumns;
    x_ = std::min(stop, maxColumns()) * width;
}

void Printer::lineFeed() {
    page_.useLine(line_);
    ++line_;
    // Both command sets are taken to return the head on LF; the print
    // commands send CR first, so only a bare LF sees the difference.
    x_ = 0;
    overstriking_ = false;
    lineReported_ = false;
    if (line_ >= page_.pageLines()) {
        newPage();
    }
}

void Printer::formFeed() {
    newPage();
    x_ = 0;
}

void Printer::carriageReturn() {
    x_ = 0;
    overstriking_ = overstriking_ || page_.printedOn(line_);
    if (profile_.autoLineFeed) {
        lineFeed();
    }
}

void Printer::newPage() {
    const int next = page_.number() + 1;
    finished_.push_back(std::exchange(page_, Page(next, profile_.pageLines)));
    line_ = 0;
    overstriking_ = false;
    lineReported_ = false;
}

void Printer::startEscape(std::uint8_t command) {
    command_ = command;
    parameters_.clear();
    data_.clear();
    const EscapeForm& form = escapeForm(profile_.commands, command);
    if (!form.known) {
        report("unknown escape sequence " + escapeName(command) + " skipped");
        state_ = State::text;
        return;
    }
    state_ = form.untilNul ? State::untilNul : State::parameters;
    wanted_ = form.parameters;
    if (state_ == State::parameters && wanted_ == 0) {
        escapeComplete();
    }
}

void Printer::escapeByte(std::uint8_t byte) {
    switch (state_) {
    case State::parameters:
        parameters_.push_back(static_cast<char>(byte));
        if (parameters_.size() < wanted_) {
            return;
        }
        if (std::size_t more = moreParameters(profile_.commands, command_, parameters_)) {
            wanted_ += more;
            return;
        }
        wanted_ = dataLength(profile_.commands, command_, parameters_);
        if (wanted_ > 0) {
            state_ = State::data;
            return;
        }
        break;
    case State::data:
        if (escapeForm(profile_.commands, command_).modelled) {
            data_.push_back(static_cast<char>(byte));
        }
        if (--wanted_ > 0) {
            return;
        }
        break;
    default:
        parameters_.push_back(static_cast<char>(byte));
        if (byte != control::NUL && parameters_.size() < MostTabStopBytes) {
            return;
        }
    }
    escapeComplete();
}

void Printer::escapeComplete() {
    state_ = State::text;
    const EscapeForm& form = escapeForm(profile_.commands, command_);
    if (!form.modelled) {
        report(escapeName(command_) + " (" + form.name + ") not modelled: skipped");
    } else if (profile_.commands == CommandSet::proprinter) {
        proprinterEscape(command_, parameters_);
    } else {
        escpEscape(command_, parameters_);
    }
}

void Printer::proprinterEscape(std::uint8_t command, std::string_view parameters) {
    const auto n = parameters.empty() ? std::uint8_t{0} : static_cast<std::uint8_t>(parameters[0]);
    switch (command) {
    case '=': download(data_); return;
    case 'I':
        downloadedSelected_ = (n & SelectDownloaded) != 0;
        if (n & ~SelectDownloaded) {
            report("ESC I " + hex(n) + ": only the choice of downloaded characters is modelled");
        }
        return;
    case '6': upperHalfPrints_ = true; return;
    case '7': upperHalfPrints_ = false; return;
    case '5': profile_.autoLineFeed = (n & 1) != 0; return;
    case 'C': setFormLength(parameters); return;
    }
}

void Printer::escpEscape(std::uint8_t command, std::string_view parameters) {
    const auto n = parameters.empty() ? std::uint8_t{0} : static_cast<std::uint8_t>(parameters[0]);
    switch (command) {
    case '=': topBit_ = 0; return;
    case '>': topBit_ = control::UpperHalf; return;
    case '#': topBit_.reset(); return;
    case '@':
        topBit_.reset();
        condensed_ = false;
        upperHalfPrints_ = false;
        return;
    case control::SI: condensed_ = true; return;
    case control::DC2: condensed_ = false; return;
    case '!':
        condensed_ = (n & EscpCondensed) != 0;
        if (n & ~EscpCondensed) {
            report("ESC ! " + hex(n) + ": only condensed printing is modelled");
        }
        return;
    case '6': upperHalfPrints_ = true; return;
    case '7': upperHalfPrints_ = false; return;
    case 'C': setFormLength(parameters); return;
    }
}

void Printer::setFormLength(std::string_view parameters) {
    const auto n = static_cast<std::uint8_t>(parameters.back());
    const bool inches = parameters.size() == 2;
    if (n == 0 || (inches && n > MostFormInches)) {
        report("form length " + std::to_string(n) + (inches ? " inches" : " lines") + " ignored");
        return;
    }
    // The page under the head keeps the length it was begun with, so no line
    // on it is lost.
    profile_.pageLines = inches ? n * (PinRowsPerInch / PinRowsPerLine) : n;
}

void Printer::download(std::string_view data) {
    if (data.size() < 2 || static_cast<std::uint8_t>(data[0]) != control::DownloadHeader) {
        report("download without its header " + hex(control::DownloadHeader) + " ignored");
        return;
    }
    const std::size_t first = static_cast<std::uint8_t>(data[1]);
    const std::string_view characters = data.substr(2);
    if (characters.size() % DownloadBytesPerCharacter != 0) {
        report("download count " + std::to_string(data.size()) + " is not 13 a character and 2: the last " +
               std::to_string(characters.size() % DownloadBytesPerCharacter) + " bytes ignored");
    }
    for (std::size_t k = 0; k < characters.size() / DownloadBytesPerCharacter; ++k) {
        if (first + k > 0xFF) {
            report("download past code 0xFF ignored");
            return;
        }
        const std::string_view bytes = characters.substr(k * DownloadBytesPerCharacter, DownloadBytesPerCharacter);
        const int lowestPin = (static_cast<std::uint8_t>(bytes[0]) & DescenderPins) ? 1 : 0;
        Glyph glyph{};
        for (std::size_t column = 0; column < DownloadColumns; ++column) {
            const auto pins = static_cast<std::uint8_t>(bytes[2 + column]);
            for (int bit = 0; bit < 8; ++bit) {
                if (pins & (0x80 >> bit)) {
                    glyph[column] |= static_cast<std::uint16_t>(1u << (bit + lowestPin));
                }
            }
        }
        downloaded_[first + k] = fired(glyph);
    }
}

std::int32_t Printer::cellWidth() const { return condensed_ ? CondensedCell : PicaCell; }

int Printer::maxColumns() const { return condensed_ ? CondensedColumns : PicaColumns; }

int Printer::column() const { return x_ / cellWidth() + 1; }

void Printer::report(std::string text) {
    diagnostics_.push_back({page_.number(), line_ + 1, column(), std::move(text)});
}

}  // namespace morvanta::paper
