#include "DialogDriver.h"

#include "win32/dialogs/DialogIds.h"
#include "win32/dialogs/Dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace morvanta::win32 {
namespace {

// One of our modal dialogs: its caption, how it is opened over `owner`, and
// the button that ends it.
struct Modal {
    const char* name;
    const wchar_t* caption;
    std::function<void(HWND owner)> open;
    int closeId;
};

void PrintTo(const Modal& modal, std::ostream* out) { *out << modal.name; }

class ModalDialog : public testing::TestWithParam<Modal> {};

// The dialog belongs to the window that opens it: that window takes no
// input until it is answered and gets it back afterwards, and the dialog
// comes up over it, not somewhere else on the screen.
TEST_P(ModalDialog, SitsOverItsOwnerAndHoldsItUntilAnswered) {
    HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, 400, 300,
                                 nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    bool ownerEnabledMeanwhile = true;
    HWND dialogOwner = nullptr;
    RECT dialogBounds{};
    test::whileDriving(
        GetParam().caption,
        [&](HWND d) {
            ownerEnabledMeanwhile = IsWindowEnabled(owner);
            dialogOwner = GetWindow(d, GW_OWNER);
            GetWindowRect(d, &dialogBounds);
            test::clickButton(d, GetParam().closeId);
        },
        [&] {
            GetParam().open(owner);
            return 0;
        });
    EXPECT_FALSE(ownerEnabledMeanwhile);
    EXPECT_EQ(dialogOwner, owner);
    EXPECT_TRUE(IsWindowEnabled(owner));
    RECT ownerBounds;
    GetWindowRect(owner, &ownerBounds);
    const POINT centre{(dialogBounds.left + dialogBounds.right) / 2, (dialogBounds.top + dialogBounds.bottom) / 2};
    EXPECT_TRUE(PtInRect(&ownerBounds, centre));
    DestroyWindow(owner);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ModalDialog,
    testing::Values(Modal{"page_question", L"Confirm", [](HWND owner) { askNextPage(owner); }, YesButtonId},
                    Modal{"save_question", L"Confirm", [](HWND owner) { askSaveChanges(owner); }, CancelButtonId},
                    Modal{"input_box", L"------TEST--------",
                          [](HWND owner) {
                              runInputBox(owner, L"------TEST--------", L"wyslij kod/ send code", L"10");
                          },
                          InputCancelId}),
    [](const testing::TestParamInfo<Modal>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace morvanta::win32
