#include "settings/ApplyLayout.h"
#include "support/FakeWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace morvanta {
namespace {

using test::FakeWindow;
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();

struct Layout {
    LayoutSettings settings;
    Pitch pitch;
    std::int32_t editor;
    std::int32_t window;
};

class ApplyLayoutWidths : public testing::TestWithParam<Layout> {};

TEST_P(ApplyLayoutWidths, EditorAndWindow) {
    FakeWindow window;
    applyLayout(GetParam().pitch, GetParam().settings, window);
    EXPECT_EQ(window.editor, GetParam().editor);
    EXPECT_EQ(window.window, GetParam().window);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyLayoutWidths,
    testing::Values(Layout{{80, 136, 0, 0, 7}, Pitch::normal, 567, 587},
                    Layout{{80, 136, 0, 0, 7}, Pitch::condensed, 959, 979},
                    // No condensed column count still leaves room for one character.
                    Layout{{80, 0, 0, 0, 7}, Pitch::condensed, 7, 27},
                    Layout{{80, 136, 0, 0, 0}, Pitch::normal, 0, 20},
                    Layout{{-1, 0, 0, 0, 7}, Pitch::normal, 0, 20},
                    Layout{{-5, 0, 0, 0, 7}, Pitch::normal, -28, -8},
                    // Overflow wraps as 32-bit integers do.
                    Layout{{int32Max, 0, 0, 0, 1}, Pitch::normal, int32Min, int32Min + 20},
                    Layout{{int32Max, 0, 0, 0, 7}, Pitch::normal, int32Min, int32Min + 20},
                    Layout{{65535, 0, 0, 0, 65536}, Pitch::normal, 0, 20},
                    Layout{{int32Max - 1, 0, 0, 0, 1}, Pitch::normal, int32Max, int32Min + 19}));

TEST(ApplyLayout, WindowFollowsTheWidthTheEditorTook) {
    FakeWindow window;
    window.editorTakes = [](std::int32_t w) { return std::clamp(w, 0, 16777215); };
    applyLayout(Pitch::normal, {int32Max - 1, 0, 0, 0, 1}, window);
    EXPECT_EQ(window.editor, 16777215);
    EXPECT_EQ(window.window, 16777235);
    applyLayout(Pitch::normal, {-5, 0, 0, 0, 7}, window);
    EXPECT_EQ(window.window, 20);
}

}  // namespace
}  // namespace morvanta
