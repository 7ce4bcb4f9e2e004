/*
 * Runs mayClose over a table of cases, with two lambdas in place of the user's answer and the
 * save, each noting that it was called. A case gives what the lambdas return, then what must
 * follow: which of them ran and whether the window may close.
 */
#include "program/CloseQuestion.h"

#include <gtest/gtest.h>

namespace morvanta {
namespace {

struct CloseCase {
    const char* name;
    bool modified;
    CloseAnswer answer;
    bool saved;
    bool asked;
    bool savedCalled;
    bool closes;
};

class MayClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(MayClose, KeepsAChangedTextUnlessTheUserLetsItGoOrItIsSaved) {
    const CloseCase& c = GetParam();
    bool asked = false;
    bool saveCalled = false;
    const bool closes = mayClose(
        c.modified, [&] { asked = true; return c.answer; }, [&] { saveCalled = true; return c.saved; });
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(saveCalled, c.savedCalled);
    EXPECT_EQ(closes, c.closes);
}

// Inputs that should go unread are set against the expected result. Untouched would answer cancel
// and still closes; Cancel has a save that would succeed and still stays open.
INSTANTIATE_TEST_SUITE_P(
    Answers, MayClose,
    ::testing::Values(CloseCase{"Untouched", false, CloseAnswer::cancel, false, false, false, true},
                      CloseCase{"YesAndSaved", true, CloseAnswer::yes, true, true, true, true},
                      CloseCase{"YesButSaveFailedOrCancelled", true, CloseAnswer::yes, false, true, true, false},
                      CloseCase{"No", true, CloseAnswer::no, false, true, false, true},
                      CloseCase{"Cancel", true, CloseAnswer::cancel, true, true, false, false}),
    [](const auto& named) { return std::string(named.param.name); });

}  // namespace
}  // namespace morvanta
