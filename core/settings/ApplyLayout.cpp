#include "settings/ApplyLayout.h"

#include <algorithm>

namespace morvanta {
namespace {

// Signed 32-bit arithmetic that wraps as the platform's integers do, where
// the language itself would leave an overflow undefined.
std::int32_t wrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t wrappingMultiply(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

std::int32_t clampWidth(std::int64_t pixels, std::int32_t widest) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(pixels, 0, widest));
}

}  // namespace

void applyLayout(Pitch pitch, const LayoutSettings& layout, AppShell& shell) {
    std::int32_t columns = pitch == Pitch::condensed ? layout.col_cn : layout.col_nr;
    std::int32_t editor = wrappingMultiply(wrappingAdd(columns, 1), layout.pix_pc);
    shell.setEditorWidth(clampWidth(editor, WidestWindow - WindowMargin));
    shell.setWindowWidth(clampWidth(std::int64_t{shell.editorWidth()} + WindowMargin, WidestWindow));
}

}  // namespace morvanta
