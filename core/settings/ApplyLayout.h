#pragma once

#include "settings/AppShell.h"
#include "settings/LayoutSettings.h"

#include <cstdint>

namespace morvanta {

// The widest window both X11 (16-bit signed coordinates) and Win32 take;
// beyond it a window costs memory for nothing anyone can see.
inline constexpr std::int32_t WidestWindow = 32767;
// What the main window adds to its editor's width.
inline constexpr std::int32_t WindowMargin = 20;
// The main window's and the editor's designed heights, the start-up sizes.
inline constexpr std::int32_t DesignedWindowHeight = 321;
inline constexpr std::int32_t DesignedEditorHeight = 273;

// The editor font's designed size, and the sizes a zoom may reach, in
// whole pixels.
inline constexpr int DesignedFontPixels = 11;
inline constexpr int SmallestFontPixels = 6;
inline constexpr int LargestFontPixels = 72;

// The font size one zoom step (+1 or -1 pixel) from `pixels`, kept within
// the sizes a zoom may reach.
int zoomedFontPixels(int pixels, int step);

// The editor's height in a main window this high: the window's room below
// the editor stays as designed, so a taller window shows more lines.
std::int32_t editorHeightFor(std::int32_t windowHeight);

// Sizes the editor to (column count + 1) * pix_pc pixels, so that it wraps
// where the printer's lines end, and the window to the editor plus 20. The
// product wraps as 32-bit integers do; a width below 0 or past the widest
// window is clamped to the nearer end, so absurd settings never reach a
// front end.
void applyLayout(Pitch pitch, const LayoutSettings& layout, AppShell& shell);

// The editor's width for `pitch` by that rule, clamped.
std::int32_t editorWidthFor(Pitch pitch, const LayoutSettings& layout);

// Whether the editor for `pitch` shows no whole character a line, by the
// settings' own width of one (pix_pc).
bool narrowerThanOneCharacter(Pitch pitch, const LayoutSettings& layout);

}  // namespace morvanta
