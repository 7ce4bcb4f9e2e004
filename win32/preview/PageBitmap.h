#pragma once

#include "paper/PagePicture.h"

#include <windows.h>

namespace morvanta::win32 {

// The virtual printer's picture of a page as a DIB section: 8 bits a pixel
// over a palette of the 256 grays, rows top-down, pixel for pixel. Null
// when the system has no memory for it.
HBITMAP pageBitmap(const paper::Picture& picture);

// Draws the bitmap scaled into `target`, halftoned when it shrinks so that
// the dots stay visible.
void drawPageBitmap(HDC dc, HBITMAP bitmap, const RECT& target);
// The same, of the part of `target` within `visible` only.
void drawPagePart(HDC dc, HBITMAP bitmap, const RECT& target, const RECT& visible);

}  // namespace morvanta::win32
