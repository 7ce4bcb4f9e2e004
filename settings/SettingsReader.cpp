/*
 * Reads key=value lines into Settings and then lays out the window. readSettings loads the whole
 * file first, and applySettingsText splits it and applies the lines in order. A field no line
 * names keeps the value the caller gave it, and of two lines with the same key the later wins.
 */
#include "settings/SettingsReader.h"

#include "settings/ApplyLayout.h"
#include "settings/IntegerConversion.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace morvanta {
namespace {

// A line ends at CR LF, at a lone CR or at a lone LF.
template <typename Visit>
void forEachLine(std::string_view text, Visit visit) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        // The last line needs no line end, and a text that has one gives no empty line after it.
        if (end == std::string_view::npos) {
            visit(text.substr(start));
            return;
        }
        visit(text.substr(start, end - start));
        // CR LF is stepped over as one: after "a\r\nb" finds its end at 1 the next line starts at
        // 3, but for "a\rb" at 2.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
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

void applyLine(std::string_view line, Settings& settings) {
    std::size_t equals = line.find('=');
    // '#' makes a comment only as the very first character.
    if (line.starts_with('#') || equals == std::string_view::npos) {
        return;
    }
    // The first '=' divides, so a value may hold others. Nothing is trimmed: a blank before '='
    // makes the key an unknown one, which is ignored.
    std::string_view key = line.substr(0, equals);
    std::string_view value = line.substr(equals + 1);
    // A value that is no integer throws ConversionError, with the lines before it already applied.
    if (auto* field = layoutField(key, settings.layout)) {
        *field = strToInt(value);
    } else if (key == "lpt1") {
        settings.lpt1 = std::string(value);
    }
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::optional<std::string> readWholeFile(const char* name) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(name, "rb"));
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    char chunk[4096];
    while (std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get())) {
        bytes.append(chunk, got);
    }
    // fread gives 0 both at the end and on an error, so only ferror tells a whole file from a
    // broken read.
    if (std::ferror(file.get())) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

void applySettingsText(std::string_view text, Settings& settings) {
    forEachLine(text, [&](std::string_view line) { applyLine(line, settings); });
}

void readSettings(Settings& settings, bool& condensed, AppShell& shell) {
    std::optional<std::string> text = readWholeFile(SettingsFileName);
    if (!text) {
        shell.showMessage(SettingsMissingMessage);
        shell.requestTermination();
    }
    // Without a file no line is applied, and the layout follows from the values passed in.
    applySettingsText(text.value_or(std::string()), settings);
    applyLayout(Pitch::normal, settings.layout, shell);
    condensed = false;
}

}  // namespace morvanta
