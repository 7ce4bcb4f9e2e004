/*
 * Tries a short ordered list of places for the settings file and hands back the first one's bytes,
 * or a sentence for the message box. Each entry of the list pairs the path to open with the folder
 * text to show. The search moves to the next entry only when the read reports the file missing;
 * any other failure ends it there and names that place alone.
 */
#include "settings/SettingsPlaces.h"

#include "settings/SettingsFile.h"
#include "settings/SettingsReader.h"
#include "text/Cp1250.h"

#include <system_error>
#include <utility>
#include <vector>

namespace morvanta {
namespace {

struct Place {
    std::filesystem::path file;
    std::string shown;
};

// The current folder's file by its relative name, as the settings format
// has it; the program's folder only when it is another one.
std::vector<Place> placesToLook(const std::optional<std::filesystem::path>& programFolder) {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    std::vector<Place> places{{SettingsFileName, error ? std::string("the current folder") : shownFolder(current)}};
    // equivalent compares the folders themselves, not their spelling, so one folder reached by two
    // paths is not tried twice. When the comparison fails it returns false, and the program's
    // folder is added.
    if (programFolder && !std::filesystem::equivalent(*programFolder, current, error)) {
        places.push_back({*programFolder / SettingsFileName, shownFolder(*programFolder)});
    }
    return places;
}

std::string lookedIn(const std::vector<Place>& places, const std::string& why) {
    std::string line = "Looked in " + places[0].shown;
    for (std::size_t i = 1; i < places.size(); ++i) {
        line += " and in " + places[i].shown;
    }
    return line + (why.empty() ? "" : ": " + why) + ".";
}

}  // namespace

FoundSettings findSettings(const std::optional<std::filesystem::path>& programFolder) {
    const std::vector<Place> places = placesToLook(programFolder);
    // The loop needs no end test: the last place always returns below, as placesToLook puts in at
    // least one.
    for (std::size_t i = 0;; ++i) {
        SettingsFileText file = readSettingsFile(places[i].file);
        if (file.bytes) {
            return {std::move(file.bytes), {}, places[i].file};
        }
        if (!file.missing) {
            return {std::nullopt, lookedIn({places[i]}, file.why), places[i].file};
        }
        if (i + 1 == places.size()) {
            return {std::nullopt, lookedIn(places, file.why), places[0].file, true};
        }
    }
}

std::string shownFolder(const std::filesystem::path& folder) {
    try {
        return cp1250::encode(folder.u16string());
    } catch (const std::exception&) {
        return folder.string();
    }
}

}  // namespace morvanta
