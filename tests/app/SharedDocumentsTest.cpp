// The shared documents, opened and printed in both pitches from the real
// main window. Their streams go into the shared folder, where the Windows
// run holds its own streams against them.
#include "app/support/WindowTest.h"

#include "support/SharedDocuments.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace morvanta::test {
namespace {

class SharedDocumentsTest : public WindowTest {};

TEST_F(SharedDocumentsTest, PrintInBothPitchesIntoTheSharedFolder) {
    const std::filesystem::path folder = MORVANTA_PRINT_STREAMS "/linux";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    makeWindow(settingsText(SharedLayout));
    for (const SharedDocument& document : sharedDocuments()) {
        writeFile(dir.file("document.txt"), document.bytes);
        dialogs.openName = QString::fromStdString(dir.file("document.txt"));
        choose("Open1");
        for (const bool condensed : {false, true}) {
            choose(condensed ? "condensed1" : "normal1");
            choose("Print1");
            writeFile((folder / printStreamName(document.name, condensed)).string(), printed());
        }
    }
    EXPECT_TRUE(dialogs.errors.empty());
}

}  // namespace
}  // namespace morvanta::test
