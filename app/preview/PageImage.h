#pragma once

#include "paper/PagePicture.h"

#include <QImage>

namespace morvanta {

// The virtual printer's picture of a page as an image, pixel for pixel.
QImage pageImage(const paper::Picture& picture);

}  // namespace morvanta
