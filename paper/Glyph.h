#pragma once

#include "paper/Geometry.h"

#include <array>
#include <cstdint>

namespace morvanta::paper {

// The dot columns of one character cell, left to right; in each, the pins
// that fire, pin 1 (the top one) in bit 0.
using Glyph = std::array<std::uint16_t, DotColumnsPerCell>;

// What the head really puts down for `wanted`: a pin that fired in one dot
// column cannot fire in the next, so the printer drops that dot.
Glyph fired(const Glyph& wanted);

bool hasDots(const Glyph& glyph);
// The highest and the lowest pin that fires, from 0 at the top; -1 for none.
int topPin(const Glyph& glyph);
int bottomPin(const Glyph& glyph);

// The resident character for a byte, in code page 437, and what it reads as.
const Glyph& residentGlyph(std::uint8_t code);
char32_t residentCharacter(std::uint8_t code);

}  // namespace morvanta::paper
