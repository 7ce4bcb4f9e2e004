/*
 * Shows the error box and the plain message for real, reads the text and looks for an icon from
 * the driver thread, then clicks OK so that the modal call returns. One test body serves both
 * kinds, with the function to call and the icon expected coming from the parameter.
 */
#include "DialogChecks.h"
#include "DialogDriver.h"

#include "win32/dialogs/Dialogs.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace morvanta::win32 {
namespace {

// The message box's text under Wine.
constexpr int MessageTextId = 0xFFFF;

struct Box {
    const char* name;
    void (*show)(HWND, const std::wstring&);
    bool icon;
};

void PrintTo(const Box& box, std::ostream* out) { *out << box.name; }

class StandardBox : public testing::TestWithParam<Box> {};

TEST_P(StandardBox, ShowsTheTextUnderTheProgramTitleUntilOk) {
    const std::wstring text = L"Nie mo\u017Cna otworzy\u0107 pliku \u201Ea b\u201D.";
    std::wstring shown;
    bool icon = false;
    test::whileDriving(
        L"Morvanta_PL (A)",
        [&](HWND d) {
            shown = test::windowText(GetDlgItem(d, MessageTextId));
            icon = test::showsIcon(d);
            test::clickButton(d, IDOK);
        },
        [&] {
            GetParam().show(nullptr, text);
            // whileDriving keeps and returns the result of this lambda, so a void call needs some
            // value to hand back.
            return 0;
        });
    EXPECT_EQ(shown, text);
    EXPECT_EQ(icon, GetParam().icon);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StandardBox,
                         testing::Values(Box{"error_with_stop_icon", showErrorBox, true},
                                         Box{"plain_without_icon", showPlainMessage, false}),
                         [](const testing::TestParamInfo<Box>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace morvanta::win32
