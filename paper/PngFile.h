#pragma once

#include "paper/PagePicture.h"

#include <string>

namespace morvanta::paper {

// Writes the picture as a grayscale PNG with its resolution and no time
// stamp, so that the same page always gives the same file. The file appears
// whole or not at all; a failure throws std::runtime_error.
void writePng(const Picture& picture, const std::string& path);

}  // namespace morvanta::paper
