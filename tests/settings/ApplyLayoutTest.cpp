/*
 * Checks how applyLayout turns a pitch, its column count and the character width into the widths
 * of editor and window. The editor is given (columns + 1) * pix_pc, wrapped to 32 bits and then
 * held between 0 and 32747, and the window 20 more than the editor. The last test has the editor
 * take another width than it was given and shows that the window goes by the width taken.
 */
#include "settings/ApplyLayout.h"
#include "support/FakeWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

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

// Normal pitch goes by the first number and condensed by the second: 81 * 7 = 567 and 137 * 7 =
// 959. A product past 32 bits wraps first: 3 * 1431655766 is 2^32 + 2, which leaves 2. At the
// upper end 4678 * 7 = 32746 still fits, while 4679 * 7 = 32753 is cut to 32747.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyLayoutWidths,
    testing::Values(Layout{{80, 136, 0, 0, 7}, Pitch::normal, 567, 587},
                    Layout{{80, 136, 0, 0, 7}, Pitch::condensed, 959, 979},
                    // No condensed column count still leaves room for one character.
                    Layout{{80, 0, 0, 0, 7}, Pitch::condensed, 7, 27},
                    Layout{{80, 136, 0, 0, 0}, Pitch::normal, 0, 20},
                    Layout{{-1, 0, 0, 0, 7}, Pitch::normal, 0, 20},
                    Layout{{-5, 0, 0, 0, 7}, Pitch::normal, 0, 20},
                    Layout{{-5, 0, 0, 0, -7}, Pitch::normal, 28, 48},
                    // Overflow wraps as 32-bit integers do, before the clamp.
                    Layout{{2, 0, 0, 0, 1431655766}, Pitch::normal, 2, 22},
                    Layout{{65535, 0, 0, 0, 65536}, Pitch::normal, 0, 20},
                    Layout{{int32Max, 0, 0, 0, 1}, Pitch::normal, 0, 20},
                    Layout{{int32Max, 0, 0, 0, 7}, Pitch::normal, 0, 20},
                    // The widest editor still leaves the window within range.
                    Layout{{4677, 0, 0, 0, 7}, Pitch::normal, 32746, 32766},
                    Layout{{4678, 0, 0, 0, 7}, Pitch::normal, 32747, 32767},
                    Layout{{4679, 0, 0, 0, 7}, Pitch::normal, 32747, 32767},
                    Layout{{1000000, 0, 0, 0, 7}, Pitch::normal, 32747, 32767},
                    Layout{{80, 0, 0, 0, 100000}, Pitch::normal, 32747, 32767},
                    Layout{{0, 1000000, 0, 0, 100000}, Pitch::condensed, 32747, 32767},
                    Layout{{int32Max - 1, 0, 0, 0, 1}, Pitch::normal, 32747, 32767}));

TEST(ApplyLayout, WindowFollowsTheWidthTheEditorTook) {
    FakeWindow window;
    std::vector<std::int32_t> given;
    std::int32_t takes = 0;
    // Captures takes by reference, so each round of the loop below sets what the editor answers
    // next.
    window.editorTakes = [&](std::int32_t w) {
        given.push_back(w);
        return takes;
    };
    for (std::int32_t editor : {300, 0, -50, WidestWindow, int32Max, int32Min}) {
        takes = editor;
        applyLayout(Pitch::normal, {80, 0, 0, 0, 7}, window);
        // The sum is made in 64 bits because int32Max + 20 would overflow in 32. A width of -50
        // gives a window of 0, and int32Max one of WidestWindow.
        EXPECT_EQ(window.window, std::clamp<std::int64_t>(std::int64_t{editor} + 20, 0, WidestWindow))
            << "editor took " << editor;
    }
    // What the editor took in one round must not leak into the next request: all six ask for 81 *
    // 7.
    EXPECT_EQ(given, std::vector<std::int32_t>(6, 567));
}

}  // namespace
}  // namespace morvanta
