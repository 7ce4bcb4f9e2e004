/*
 * Turns the settings file into field values and a laid-out window. readSettings fetches the bytes,
 * turns away UTF-16, strips a UTF-8 mark and has the text applied line by line to the caller's
 * Settings. A refused file goes on as empty text, so the layout is still applied with the values
 * Settings already held. The width warning comes last, and only for a file that was used.
 */
#include "settings/SettingsReader.h"

#include "settings/ApplyLayout.h"
#include "settings/IntegerConversion.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsPlaces.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace morvanta {
namespace {

bool endsLine(char c) { return c == '\r' || c == '\n'; }

// A line ends at CR LF, at a lone CR or at a lone LF. Lines are counted
// from 1, as an editor counts them.
template <typename Visit>
void forEachLine(std::string_view text, Visit visit) {
    auto start = text.begin();
    // A break at the very end opens no further line: "a\n" gives one visit. An empty line between
    // two breaks is visited and counted, so the numbers stay those of the file.
    for (std::size_t number = 1; start != text.end(); ++number) {
        auto end = std::find_if(start, text.end(), endsLine);
        visit(std::string_view(start, end), number);
        if (end == text.end()) {
            return;
        }
        start = end + (*end == '\r' && end + 1 != text.end() && end[1] == '\n' ? 2 : 1);
    }
}

std::int32_t* layoutField(std::string_view key, LayoutSettings& layout) {
    if (key == "col_nr") return &layout.col_nr;
    if (key == "col_cn") return &layout.col_cn;
    if (key == "row_nr") return &layout.row_nr;
    if (key == "row_cn") return &layout.row_cn;
    if (key == "pix_pc") return &layout.pix_pc;
    return nullptr;
}

void applyLine(std::string_view line, std::size_t number, Settings& settings) {
    std::size_t equals = line.find('=');
    if (line.starts_with('#') || equals == std::string_view::npos) {
        return;
    }
    std::string_view key = line.substr(0, equals);
    // The split is at the first "=", so "lpt1=a=b" keeps "a=b". Nothing is trimmed: "col_nr =80"
    // has a key ending in a space, which matches no field and is ignored.
    std::string_view value = line.substr(equals + 1);
    if (auto* field = layoutField(key, settings.layout)) {
        std::optional<std::int32_t> converted = parseInteger(value);
        // The check comes before the store, so a bad value leaves the field as it was. Where a key
        // is repeated, the last line wins.
        if (!converted) {
            throw ConversionError(value, valueErrorDetail(key, number));
        }
        *field = *converted;
    } else if (key == "lpt1") {
        settings.lpt1 = std::string(value);
    }
}

// Editors that save "Unicode" write UTF-16, whose every other byte is NUL
// for the ASCII of a settings file; a byte-order mark says so at once.
bool isUtf16(std::string_view text) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
        return true;
    }
    // Without a mark, exactly one NUL in the first two bytes gives it away: "c\0" is
    // little-endian, "\0c" big-endian.
    return text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0');
}

void refuse(const std::string& detail, AppShell& shell) {
    shell.showMessage(SettingsMissingMessage + ('\n' + detail));
    shell.requestTermination();
}

std::string narrowEditorMessage(const LayoutSettings& layout) {
    std::string pitches;
    auto add = [&](Pitch pitch, const char* name, const char* key, std::int32_t columns) {
        if (narrowerThanOneCharacter(pitch, layout)) {
            pitches += std::string("\n") + name + ": " + key + "=" + std::to_string(columns) +
                       ", pix_pc=" + std::to_string(layout.pix_pc);
        }
    };
    add(Pitch::normal, "normal", "col_nr", layout.col_nr);
    add(Pitch::condensed, "condensed", "col_cn", layout.col_cn);
    return pitches.empty() ? std::string() : NarrowEditorMessage + pitches + "\n" + NarrowEditorAdvice;
}

}  // namespace

void applySettingsText(std::string_view text, Settings& settings) {
    forEachLine(text, [&](std::string_view line, std::size_t number) { applyLine(line, number, settings); });
}

void readSettings(Settings& settings, bool& condensed, AppShell& shell,
                  const std::optional<std::filesystem::path>& programFolder) {
    FoundSettings file = findSettings(programFolder);
    if (!file.bytes) {
        refuse(file.detail, shell);
    } else if (isUtf16(*file.bytes)) {
        refuse(Utf16SettingsDetail, shell);
        // Dropping the bytes makes the file read as empty below and keeps the width warning from
        // following the refusal.
        file.bytes.reset();
    }
    std::string_view text = file.bytes ? std::string_view(*file.bytes) : std::string_view();
    if (text.starts_with(Utf8ByteOrderMark)) {
        text.remove_prefix(std::string_view(Utf8ByteOrderMark).size());
    }
    // A ConversionError leaves from here, before the layout is applied or `condensed` is cleared.
    applySettingsText(text, settings);
    applyLayout(Pitch::normal, settings.layout, shell);
    condensed = false;
    if (file.bytes) {
        if (std::string narrow = narrowEditorMessage(settings.layout); !narrow.empty()) {
            shell.showMessage(narrow);
        }
    }
}

}  // namespace morvanta
