/*
 * Turns column counts and pixel sizes from the settings into editor and window sizes, keeping each
 * within its bounds. applyLayout() takes its width from editorWidthFor(), which
 * narrowerThanOneCharacter() also uses, so the check and the layout agree.
 */
#include "settings/ApplyLayout.h"

#include "text/DisplayColumns.h"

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

// Takes 64 bits so that a caller's sum can pass the 32-bit range and still be clamped.
std::int32_t clampWidth(std::int64_t pixels, std::int32_t widest) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(pixels, 0, widest));
}

std::int32_t columnsFor(Pitch pitch, const LayoutSettings& layout) {
    return pitch == Pitch::condensed ? layout.col_cn : layout.col_nr;
}

}  // namespace

int zoomedFontPixels(int pixels, int step) {
    return std::clamp(pixels + step, SmallestFontPixels, LargestFontPixels);
}

std::int32_t editorHeightFor(std::int32_t windowHeight) {
    // A window 421 high gives 273 + 421 - 321 = 373; below 48 the result stays 0.
    return std::max<std::int32_t>(DesignedEditorHeight + windowHeight - DesignedWindowHeight, 0);
}

std::int32_t editorWidthFor(Pitch pitch, const LayoutSettings& layout) {
    // 80 columns of 8 pixels give 81 * 8 = 648. A product that wraps below zero becomes 0.
    std::int32_t editor = wrappingMultiply(wrappingAdd(columnsFor(pitch, layout), 1), layout.pix_pc);
    return clampWidth(editor, WidestWindow - WindowMargin);
}

bool narrowerThanOneCharacter(Pitch pitch, const LayoutSettings& layout) {
    return wrapColumns(columnsFor(pitch, layout), editorWidthFor(pitch, layout), layout.pix_pc) < 1;
}

void applyLayout(Pitch pitch, const LayoutSettings& layout, AppShell& shell) {
    shell.setEditorWidth(editorWidthFor(pitch, layout));
    // The editor's width is set first and read back here, so the window fits the width it really
    // took.
    shell.setWindowWidth(clampWidth(std::int64_t{shell.editorWidth()} + WindowMargin, WidestWindow));
}

}  // namespace morvanta
