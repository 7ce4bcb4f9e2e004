/*
 * Plays a print stream through a model of a dot-matrix printer and yields pages of struck dots,
 * with reports on what looks odd. take sends each byte, by state_, to the text, control or escape
 * handling. Characters wait in buffer_ with the place, width and glyph they had on arrival, until
 * a step such as a return or feed has printLine strike them onto page_. Feeds move y_ and push
 * full pages to finished_, for the caller to take. end has to follow the last byte, since it
 * prints the held line and hands over the page in hand.
 */
#include "paper/Printer.h"

#include "paper/ControlBytes.h"
#include "paper/EscapeForms.h"
#include "paper/OverstruckLetters.h"
#include "text/Utf8.h"
#include "text/Cp1250.h"

#include <algorithm>
#include <type_traits>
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
constexpr std::uint8_t EscpDoubleWidth = 0x20;   // ESC ! n
constexpr std::int32_t EighthInch = UnitsDownPerInch / 8;
constexpr std::int32_t SevenPer72 = 7 * UnitsDownPerInch / 72;
constexpr std::int32_t Per72 = UnitsDownPerInch / 72;
constexpr std::int32_t Per216 = UnitsDownPerInch / 216;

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

// An accent, which lies in the top pins, shows on paper only where some of
// it stands above its letter; a stroke through a letter or a hook under it
// shows anyway.
bool accentInsideLetter(const Glyph& letter, const Glyph& mark) {
    // Pins count from the top: a mark starting at pin 0 shows over a letter starting at pin 2,
    // since 0 >= 2 fails, but is lost in a letter that itself starts at pin 0.
    return bottomPin(mark) < AccentPins && topPin(mark) >= topPin(letter);
}

}  // namespace

// Places the finding at the head, so it suits what happens as a byte arrives; characters already
// held are reported through reportAt with their own column.
template <typename Text>
void Printer::report(Finding finding, Text&& text) {
    reportAt(column(), finding, std::forward<Text>(text));
}

// Text is either a string or a callable that makes one. The callable runs only once admit has let
// the finding through, so no message is built just to be dropped.
template <typename Text>
void Printer::reportAt(int column, Finding finding, Text&& text) {
    if (!reports_.admit(finding, page_.number())) {
        return;
    }
    std::string made;
    if constexpr (std::is_invocable_v<Text>) {
        made = text();
    } else {
        made = std::forward<Text>(text);
    }
    reports_.show({page_.number(), page_.lineNumber(y_), column, std::move(made), finding});
}

// page_ is built from formLength_, so formLength_ has to be declared before it in the class. 66
// lines of a sixth of an inch make an 11-inch form.
Printer::Printer(Profile profile)
    : profile_(profile),
      formLength_(profile.pageLines * SixthInch),
      page_(1, formLength_),
      condensed_(profile.condensed) {}

void Printer::feed(std::string_view bytes) {
    for (char byte : bytes) {
        take(static_cast<std::uint8_t>(byte));
    }
}

// Stops right after the byte that finishes a page and returns how many bytes went in. The page
// count is compared with that at the start, so pages not yet taken don't stop it at once.
std::size_t Printer::feedToPage(std::string_view bytes) {
    std::size_t taken = 0;
    const std::size_t pages = finished_.size();
    while (taken < bytes.size() && finished_.size() == pages) {
        take(static_cast<std::uint8_t>(bytes[taken++]));
    }
    return taken;
}

// A sequence cut short is reported and dropped, then the held line is printed, as no return or
// feed will come for it. The modes left on are reported before newPage, so that they carry the
// number of the last page.
void Printer::end() {
    if (state_ == State::command) {
        report(Finding::streamEnd, "the stream ends on an ESC with no command after it");
    } else if (state_ != State::text) {
        report(Finding::streamEnd, "the stream ends inside " + escapeName(command_) + " (" +
                                       escapeForm(profile_.commands, command_).name + ")");
    }
    state_ = State::text;
    printLine();
    if (condensed_ && !profile_.condensed) {
        report(Finding::streamEnd, "condensed printing left on");
    }
    if (doubleWidth_) {
        report(Finding::streamEnd, "double width left on");
    }
    if (downloadedSelected_) {
        report(Finding::streamEnd, "downloaded characters left selected");
    }
    if (topBit_) {
        report(Finding::streamEnd, std::string("the top bit of every byte left forced to ") + (*topBit_ ? "1" : "0"));
    }
    // A page that was only fed counts as touched and comes out blank; one the head has done
    // nothing on is not handed over.
    if (page_.touched()) {
        newPage();
    }
    reportCounts();
}

void Printer::reportCounts() {
    endPageReports();
    reports_.endStream();
}

std::vector<Page> Printer::takeFinishedPages() { return std::exchange(finished_, {}); }

std::vector<Diagnostic> Printer::takeDiagnostics() { return reports_.take(); }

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
    case control::BEL: return;
    case control::BS: x_ = std::max(0, x_ - cellWidth()); return;
    case control::HT: tab(); return;
    case control::LF:
    case control::VT: lineFeed(); return;
    case control::FF: formFeed(); return;
    case control::CR: carriageReturn(); return;
    case control::SO: doubleWidthLine_ = true; return;
    case control::DC4: doubleWidthLine_ = false; return;
    case control::SI: condensed_ = true; return;
    case control::DC2: condensed_ = false; return;
    case control::CAN:
        // Drops just the characters still held; what printLine has already struck on this line
        // stays on the page.
        buffer_.clear();
        x_ = 0;
        doubleWidthLine_ = false;
        return;
    case control::ESC: state_ = State::command; return;
    default:
        // upperHalf has already reported this byte, so it is not reported twice.
        if (fromUpperHalf) {
            return;
        }
        if (code == control::DC1 || code == control::DC3) {
            report(Finding::notModelled, [&] {
                return "control byte " + hex(code) +
                       (code == control::DC1 ? " (select the printer)" : " (deselect the printer)") +
                       " not modelled: ignored";
            });
        } else {
            report(Finding::ignoredControl, [&] { return "control byte " + hex(code) + " ignored"; });
        }
    }
}

void Printer::upperHalf(std::uint8_t byte) {
    const bool actsAsControl = profile_.commands == CommandSet::proprinter
                                   ? isProprinterUpperControl(byte)
                                   : byte < control::UpperControlsEnd;
    if (actsAsControl && !upperHalfPrints_) {
        report(Finding::upperControl,
               [&] { return "byte " + hex(byte) + " taken as the control code " + hex(byte & ~control::UpperHalf); });
        control(static_cast<std::uint8_t>(byte & ~control::UpperHalf), true);
    } else {
        print(byte);
    }
}

// Holds the character with its place and width; nothing reaches the page yet. A code with no
// downloaded pattern falls back to the resident one and is flagged for a report at print time.
void Printer::print(std::uint8_t code) {
    std::int32_t width = cellWidth();
    if (x_ + width > lineEnd()) {
        report(Finding::pastMargin, [&] {
            return "line longer than " + std::to_string(lineEnd() / width) + " columns: continued on the next line";
        });
        lineFeed();
        // The feed ended one-line double width, so the character may now be half as wide.
        width = cellWidth();
    }
    const bool downloaded = downloadedSelected_ && downloaded_[code];
    // The glyph is held by pointer, for a downloaded one straight into downloaded_, so download
    // has to print this line before it changes a pattern.
    buffer_.emplace_back(x_, width,
                         downloaded ? Strike{NoResidentCharacter, FirstDownloadedGlyph + code}
                                    : Strike{residentCharacter(code), code},
                         downloaded ? &*downloaded_[code] : &residentGlyph(code), code,
                         downloadedSelected_ && !downloaded);
    x_ += width;
}

// Counts in columns of the current width. A head already on a stop goes to the next one, and the
// move is cut off at the line's end, where the next character of that width wraps.
void Printer::tab() {
    const std::int32_t width = cellWidth();
    const std::int32_t stop = (x_ / width / TabStopColumns + 1) * TabStopColumns;
    x_ = std::min(stop, lineEnd() / width) * width;
}

void Printer::lineFeed() {
    printLine();
    page_.useLine(y_);
    y_ += lineSpacing_;
    // Both command sets are taken to return the head on LF; the print
    // commands send CR first, so only a bare LF sees the difference.
    x_ = 0;
    doubleWidthLine_ = false;
    overstriking_ = false;
    returnFed_ = false;
    lineReported_ = false;
    crossingReported_ = false;
    // On an 11-inch form, 11880 units long, a feed of 180 from 11790 gives 11970, which is 90 down
    // the next form. The old length is taken off before newPage replaces page_.
    if (y_ >= page_.length()) {
        // The paper goes on: what is left of the feed falls on the next form.
        y_ -= page_.length();
        newPage();
    }
}

// The line is printed first so that printed sees it, and the report is made before newPage so that
// it names the blank page.
void Printer::formFeed() {
    printLine();
    if (!page_.printed()) {
        report(Finding::blankSheet, "form feed on a page with nothing printed on it: a blank sheet comes out");
    }
    newPage();
    y_ = 0;
    x_ = 0;
    doubleWidthLine_ = false;
}

// Tells later strikes that they go over a printed line. A return on a blank line sets nothing, and
// a second return on the same line keeps what the first set.
void Printer::carriageReturn() {
    printLine();
    const bool printed = page_.printedOn(y_);
    x_ = 0;
    doubleWidthLine_ = false;
    // lineFeed clears overstriking_ and returnFed_, so both are set after it. An LF straight after
    // the return clears them again, so a plain CR LF gives no false report.
    if (profile_.autoLineFeed) {
        // What comes next was meant to overstrike the line just left.
        lineFeed();
        returnFed_ = printed;
    }
    overstriking_ = overstriking_ || printed;
}

void Printer::printLine() {
    for (const Buffered& character : buffer_) {
        printCharacter(character);
    }
    buffer_.clear();
}

void Printer::printCharacter(const Buffered& character) {
    const int at = character.x / character.width + 1;
    if (character.missingDownload) {
        reportAt(at, Finding::download,
                 [&] { return "no downloaded character for " + hex(character.code) + ": the resident one printed"; });
    }
    // A resident glyph's number is its code, so this picks out resident characters alone. Those in
    // the upper half are compared with what Windows-1250 means by the byte.
    if (character.strike.glyph == character.code && character.code >= control::UpperHalf &&
        character.strike.character != cp1250::toUnicode(character.code)) {
        reportAt(at, Finding::printersTable, [&] {
            return "byte " + hex(character.code) + " prints as " + quoted(character.strike.character) +
                   " from the printer's table, not " + quoted(cp1250::toUnicode(character.code));
        });
    }
    // A blank strikes no dots and makes no cell, so a later character there counts as the first.
    if (!hasDots(*character.glyph)) {
        return;
    }
    auto [cell, struckBefore] = page_.strike(y_, character.x, character.width, character.strike, *character.glyph);
    if (!struckBefore) {
        if (overstriking_ && !lineReported_) {
            lineReported_ = true;
            reportAt(at, Finding::markOverNothing, [&] {
                return quoted(character.strike.character) + " struck after a carriage return" +
                       (returnFed_ ? " that fed the paper (automatic line feed)," : "") + " where nothing was printed";
            });
        }
        // The first test takes the lowest pin, a cheap way to pass over lines far from the end;
        // the second takes this glyph's own lowest dot. A dot at exactly the page length is
        // already on the next sheet.
        const bool nearTheEnd = y_ + (Pins - 1) * PinSpacing >= page_.length();
        if (nearTheEnd && y_ + bottomPin(*character.glyph) * PinSpacing >= page_.length() && !crossingReported_) {
            crossingReported_ = true;
            reportAt(at, Finding::acrossPerforation,
                     "the line reaches past the end of the page: its lowest dots fall on the next sheet");
        }
        return;
    }
    if (!readsWhole(*cell)) {
        reportAt(at, Finding::noLetter, [&] {
            return quoted(character.strike.character) + " struck over " + quoted(cell->first[0].character) +
                   " forms no letter";
        });
        return;
    }
    const auto letter = overstruckLetter(cell->first[0].character, cell->first[1].character);
    if (!letter) {
        return;
    }
    const bool markFirst = cell->first[0].character == letter->mark;
    const Glyph& mark = residentGlyph(static_cast<std::uint8_t>(cell->first[markFirst ? 0 : 1].glyph));
    const Glyph& base = residentGlyph(static_cast<std::uint8_t>(cell->first[markFirst ? 1 : 0].glyph));
    if (accentInsideLetter(base, mark)) {
        if (hidden_.count++ == 0) {
            hidden_.line = page_.lineNumber(y_);
            hidden_.column = at;
        }
        if (hidden_.letters.find(letter->letter) == std::u32string::npos) {
            hidden_.letters.push_back(letter->letter);
        }
    }
}

// endPageReports reads page_.number(), so it has to run before the page is exchanged. y_ is left
// to the caller, since a line feed carries its remainder over and a form feed starts at 0.
void Printer::newPage() {
    endPageReports();
    const int next = page_.number() + 1;
    finished_.push_back(std::exchange(page_, Page(next, formLength_)));
    overstriking_ = false;
    lineReported_ = false;
    crossingReported_ = false;
}

void Printer::endPageReports() {
    if (hidden_.count > 0) {
        std::string letters;
        for (char32_t letter : hidden_.letters) {
            utf8::append(letters.append(letters.empty() ? "" : " "), letter);
        }
        const bool one = hidden_.count == 1;
        reports_.add({page_.number(), hidden_.line, hidden_.column,
                      std::to_string(hidden_.count) +
                          (one ? " accent lands inside its letter" : " accents land inside their letters") +
                          " and will not show on paper: " + letters + (one ? "" : " (the first here)"),
                      Finding::hiddenAccent});
        hidden_ = {};
    }
    reports_.endPage(page_.number());
}

// An unknown command loses just its own byte: how many parameters it takes isn't known, so the
// bytes after it are read as text. A command with no parameters completes here, as no further byte
// belongs to it.
void Printer::startEscape(std::uint8_t command) {
    command_ = command;
    parameters_.clear();
    data_.clear();
    const EscapeForm& form = escapeForm(profile_.commands, command);
    if (!form.known) {
        report(Finding::unknownEscape, [&] { return "unknown escape sequence " + escapeName(command) + " skipped"; });
        state_ = State::text;
        return;
    }
    state_ = form.untilNul ? State::untilNul : State::parameters;
    wanted_ = form.parameters;
    if (state_ == State::parameters && wanted_ == 0) {
        escapeComplete();
    }
}

// wanted_ plays two parts: in the parameters state it is the length parameters_ must reach, in the
// data state the number of bytes still to come.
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
        // Data of a command that isn't modelled is still counted off, or it would be printed as
        // text, but it is not stored.
        if (escapeForm(profile_.commands, command_).modelled) {
            data_.push_back(static_cast<char>(byte));
        }
        if (--wanted_ > 0) {
            return;
        }
        break;
    default:
        parameters_.push_back(static_cast<char>(byte));
        // A list with no NUL ends at 64 bytes, so it can't swallow the rest of the stream.
        if (byte != control::NUL && parameters_.size() < MostTabStopBytes) {
            return;
        }
    }
    escapeComplete();
}

// Goes back to text first, so the next byte is read as text whatever the command does. ESC C goes
// ahead of the others because it needs all its parameters, not just the first.
void Printer::escapeComplete() {
    state_ = State::text;
    const EscapeForm& form = escapeForm(profile_.commands, command_);
    const auto n = parameters_.empty() ? std::uint8_t{0} : static_cast<std::uint8_t>(parameters_[0]);
    if (!form.modelled) {
        report(Finding::notModelled, [&] { return escapeName(command_) + " (" + form.name + ") not modelled: skipped"; });
    } else if (command_ == 'C') {
        setFormLength(parameters_);
    } else if (sharedEscape(command_, n)) {
        return;
    } else if (profile_.commands == CommandSet::proprinter) {
        proprinterEscape(command_, n);
    } else {
        escpEscape(command_, n);
    }
}

// The commands that mean the same to both sets; false for any other.
bool Printer::sharedEscape(std::uint8_t command, std::uint8_t n) {
    // In units of 1/1080 inch: ESC 3 with 36 gives 36 * 5 = 180, a sixth of an inch, and ESC 1
    // gives 105.
    switch (command) {
    case '0': lineSpacing_ = EighthInch; return true;
    case '1': lineSpacing_ = SevenPer72; return true;
    case '3': lineSpacing_ = n * Per216; return true;
    case 'W':
        // 1 and '1' turn it on, 0 and '0' off; the one-line kind ends too.
        doubleWidth_ = (n & 1) != 0;
        doubleWidthLine_ = false;
        return true;
    case control::SO: doubleWidthLine_ = true; return true;
    }
    return false;
}

// Here ESC A only stores a spacing, and ESC 2 puts it in force; in escpEscape ESC A acts at once
// and ESC 2 goes back to a sixth of an inch.
void Printer::proprinterEscape(std::uint8_t command, std::uint8_t n) {
    switch (command) {
    case '=': download(data_); return;
    case 'I':
        downloadedSelected_ = (n & SelectDownloaded) != 0;
        if (n & ~SelectDownloaded) {
            report(Finding::notModelled, "ESC I " + hex(n) + ": only the choice of downloaded characters is modelled");
        }
        return;
    case '6': upperHalfPrints_ = true; return;
    case '7': upperHalfPrints_ = false; return;
    // Changes this printer's own copy of the profile, which carriageReturn reads.
    case '5': profile_.autoLineFeed = (n & 1) != 0; return;
    case 'A': storedSpacing_ = n * Per72; return;
    case '2': lineSpacing_ = storedSpacing_; return;
    }
}

void Printer::escpEscape(std::uint8_t command, std::uint8_t n) {
    switch (command) {
    // 0 here means the bit is forced to 0; an empty topBit_ leaves bytes as they came.
    case '=': topBit_ = 0; return;
    case '>': topBit_ = control::UpperHalf; return;
    case '#': topBit_.reset(); return;
    case '@':
        topBit_.reset();
        condensed_ = false;
        doubleWidth_ = false;
        doubleWidthLine_ = false;
        upperHalfPrints_ = false;
        lineSpacing_ = SixthInch;
        return;
    case control::SI: condensed_ = true; return;
    case control::DC2: condensed_ = false; return;
    case '!':
        // One byte sets both modes outright: 0x24 turns both on, 0 turns both off, and 0x21 gives
        // double width with 0x01 left over to report.
        condensed_ = (n & EscpCondensed) != 0;
        doubleWidth_ = (n & EscpDoubleWidth) != 0;
        if (n & ~(EscpCondensed | EscpDoubleWidth)) {
            report(Finding::notModelled, "ESC ! " + hex(n) + ": only condensed and double width are modelled");
        }
        return;
    case '6': upperHalfPrints_ = true; return;
    case '7': upperHalfPrints_ = false; return;
    case 'A': lineSpacing_ = n * Per72; return;
    case '2': lineSpacing_ = SixthInch; return;
    }
}

// The length counts in lines of the spacing in force, or in inches, and the
// line under the head becomes the top of the form: the page in hand ends
// above it, so no line on it is lost.
void Printer::setFormLength(std::string_view parameters) {
    // One parameter counts lines, two mean inches in the second: 66 lines at a sixth of an inch
    // and 11 inches both give 11880.
    const auto n = static_cast<std::uint8_t>(parameters.back());
    const bool inches = parameters.size() == 2;
    const std::int32_t length = inches ? n * UnitsDownPerInch : n * lineSpacing_;
    if (length == 0 || length > MostFormInches * UnitsDownPerInch) {
        report(Finding::badValue, "form length " + std::to_string(n) + (inches ? " inches" : " lines") +
                                      " ignored: a form is more than 0 and at most 22 inches long");
        return;
    }
    // The line in hand is struck first, so splitAt carries it over to the new page.
    printLine();
    formLength_ = length;
    if (page_.printed()) {
        Page next = page_.splitAt(y_, page_.number() + 1, formLength_);
        endPageReports();
        finished_.push_back(std::exchange(page_, std::move(next)));
    } else {
        page_ = Page(page_.number(), formLength_);
    }
    y_ = 0;
}

void Printer::download(std::string_view data) {
    // The line held refers to the patterns in force when it came.
    printLine();
    if (data.size() < 2 || static_cast<std::uint8_t>(data[0]) != control::DownloadHeader) {
        report(Finding::download, "download without its header " + hex(control::DownloadHeader) + " ignored");
        return;
    }
    // After the header and the first code come 13 bytes a character: 28 bytes hold two, 30 hold
    // two with 2 bytes ignored.
    const std::size_t first = static_cast<std::uint8_t>(data[1]);
    const std::string_view characters = data.substr(2);
    if (characters.size() % DownloadBytesPerCharacter != 0) {
        report(Finding::download, "download count " + std::to_string(data.size()) +
                                      " is not 13 a character and 2: the last " +
                                      std::to_string(characters.size() % DownloadBytesPerCharacter) +
                                      " bytes ignored");
    }
    for (std::size_t k = 0; k < characters.size() / DownloadBytesPerCharacter; ++k) {
        if (first + k > 0xFF) {
            report(Finding::download, "download past code 0xFF ignored");
            return;
        }
        const std::string_view bytes = characters.substr(k * DownloadBytesPerCharacter, DownloadBytesPerCharacter);
        // The top bit of a column byte is its highest pin: 0x80 sets glyph bit 0, or bit 1 when a1
        // shifts the eight pins down one.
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

// The two kinds of double width don't add up: either or both give twice the cell.
std::int32_t Printer::cellWidth() const {
    const std::int32_t cell = condensed_ ? CondensedCell : PicaCell;
    return doubleWidth_ || doubleWidthLine_ ? 2 * cell : cell;
}

std::int32_t Printer::lineEnd() const { return condensed_ ? CondensedColumns * CondensedCell : PicaColumns * PicaCell; }

// Counts the whole line in the current width, so after a change of width it is not the number of
// characters before the head.
int Printer::column() const { return x_ / cellWidth() + 1; }

}  // namespace morvanta::paper
