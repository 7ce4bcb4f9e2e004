#include "DialogDriver.h"

#include "support/TempDir.h"
#include "win32/support/WaitFor.h"
#include "win32/dialogs/Dialogs.h"

#include <gtest/gtest.h>
#include <dlgs.h>

#include <chrono>
#include <cwctype>
#include <filesystem>
#include <optional>
#include <ostream>

namespace morvanta::win32 {
namespace {

namespace fs = std::filesystem;
using test::whileDriving;

// The explorer-style dialogs' name field and buttons.
constexpr int NameFieldId = cmb13;
constexpr int AcceptId = IDOK;
constexpr int CancelId = IDCANCEL;

std::wstring fieldText(HWND dialog) { return test::windowText(GetDlgItem(dialog, NameFieldId)); }

// A name typed into the field and the dialog's Open or Save button pressed.
void enterName(HWND dialog, const std::wstring& name) {
    SendMessageW(GetDlgItem(dialog, NameFieldId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(AcceptId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, AcceptId)));
}

// The same, posted, for a name the dialog answers with a message of its own.
void postName(HWND dialog, const std::wstring& name) {
    SendMessageW(GetDlgItem(dialog, NameFieldId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(AcceptId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, AcceptId)));
}

void cancel(HWND dialog) {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(CancelId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, CancelId)));
}

std::wstring lowered(std::wstring text) {
    for (wchar_t& c : text) {
        c = static_cast<wchar_t>(std::towlower(c));
    }
    return text;
}

// Paths compared as Windows compares them.
void expectSamePath(const std::optional<std::wstring>& chosen, const fs::path& expected) {
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(lowered(*chosen), lowered(expected.wstring()));
}

struct Chooser {
    const wchar_t* caption;
    // Open takes no name: it starts in the folder alone.
    std::optional<std::wstring> (*choose)(HWND, const std::wstring& folder, const std::wstring& name);
};

void PrintTo(const Chooser& chooser, std::ostream* out) { *out << (chooser.caption[0] == L'O' ? "open" : "save"); }

const Chooser OpenChooser{L"Open", [](HWND owner, const std::wstring& folder, const std::wstring&) {
                              return chooseFileToOpen(owner, folder);
                          }};
const Chooser SaveChooser{L"Save As", chooseFileToSave};

// Each test works in a folder of its own, made the current one, with a
// document and a subfolder in it.
class InAFolder : public testing::Test {
protected:
    InAFolder() {
        fs::create_directory(dir_.path() / "sub");
        test::writeFile(dir_.file("doc.txt"), "text");
        test::writeFile((dir_.path() / "sub" / "other.txt").string(), "other");
    }

    test::TempDir dir_;
    test::CurrentDirectory current_{dir_.path()};
};

class FileDialog : public InAFolder, public testing::WithParamInterface<Chooser> {
protected:
    std::optional<std::wstring> choose(const std::wstring& startName, const test::DialogDriver::Action& act,
                                       const std::wstring& folder = L"") {
        return whileDriving(GetParam().caption, act, [&] { return GetParam().choose(nullptr, folder, startName); });
    }
};

// A name typed without a folder is taken in the folder the dialog started
// in, not in the program's current one.
TEST_P(FileDialog, StartsInTheGivenFolderAndReturnsTheChosenFile) {
    std::wstring shown;
    const auto chosen = choose(
        L"other.txt",
        [&](HWND d) {
            shown = fieldText(d);
            enterName(d, L"other.txt");
        },
        (dir_.path() / "sub").wstring());
    if (GetParam().caption[0] == L'S') {
        EXPECT_EQ(shown, L"other.txt") << "Save proposes the name";
    }
    expectSamePath(chosen, dir_.path() / "sub" / "other.txt");
}

TEST_P(FileDialog, GivesNothingOnCancel) {
    EXPECT_EQ(choose(L"doc.txt", cancel), std::nullopt);
}

// The dialogs may look around other folders, but the program's current
// folder, where morvanta.ini is read, stays where it was.
TEST_P(FileDialog, LeavesTheCurrentFolderAlone) {
    const fs::path before = fs::current_path();
    const auto chosen = choose(L"", [&](HWND d) {
        enterName(d, L"sub");
        enterName(d, L"other.txt");
    });
    expectSamePath(chosen, dir_.path() / "sub" / "other.txt");
    EXPECT_EQ(fs::current_path(), before);

    choose(L"", [&](HWND d) {
        enterName(d, (dir_.path() / "sub").wstring());
        cancel(d);
    });
    EXPECT_EQ(fs::current_path(), before);
}

INSTANTIATE_TEST_SUITE_P(OpenAndSave, FileDialog, testing::Values(OpenChooser, SaveChooser),
                         [](const testing::TestParamInfo<Chooser>& param) {
                             return testing::PrintToString(param.param);
                         });

using OpenDialog = InAFolder;

// A name that leads nowhere is refused in the dialog itself, which then
// stays open for another.
TEST_F(OpenDialog, RefusesANameThatLeadsNowhere) {
    bool refused = false;
    bool stayedOpen = false;
    const auto chosen = whileDriving(
        L"Open",
        [&](HWND d) {
            postName(d, L"missing.txt");
            HWND message = test::ownedWindow(d);
            refused = message != nullptr;
            if (message) {
                // Posted, and only once its button is there: Wine's message
                // box sent a command from another thread while it was still
                // being made now and then dies with a page fault.
                test::waitFor(std::chrono::seconds(20), [&] { return GetDlgItem(message, IDOK) != nullptr; });
                PostMessageW(message, WM_COMMAND, IDOK, 0);
                test::waitFor(std::chrono::seconds(20), [&] { return !IsWindow(message); });
            }
            stayedOpen = IsWindowVisible(d);
            cancel(d);
        },
        [] { return chooseFileToOpen(nullptr, L""); });
    EXPECT_TRUE(refused);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(chosen, std::nullopt);
}

using SaveDialog = InAFolder;

// The name is taken as typed: no extension is added, and a file already
// there is replaced without a question (the program never asks).
TEST_F(SaveDialog, TakesTheNameAsTypedWithoutAddingOrAsking) {
    expectSamePath(whileDriving(L"Save As", [](HWND d) { enterName(d, L"notes"); },
                                [] { return chooseFileToSave(nullptr, L"", L""); }),
                   dir_.path() / "notes");
    expectSamePath(whileDriving(L"Save As", [](HWND d) { enterName(d, L"doc.txt"); },
                                [] { return chooseFileToSave(nullptr, L"", L""); }),
                   dir_.path() / "doc.txt");
}

}  // namespace
}  // namespace morvanta::win32
