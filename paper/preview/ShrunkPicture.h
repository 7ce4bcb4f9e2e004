#pragma once

#include "paper/PagePicture.h"

namespace morvanta::paper {

// A page's picture as a preview shows it smaller than its pixels, `zoom`
// (below 1) times as wide and high: each pixel the mean of the pixels it
// covers, so that a dot too small to keep a pixel of its own still shows
// as gray. Drawn once for a zoom, it is shown pixel for pixel.
Picture shrunkPicture(const Picture& picture, double zoom);

}  // namespace morvanta::paper
