#include "app/preview/PageImage.h"

#include <cstring>

namespace morvanta {

QImage pageImage(const paper::Picture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_Grayscale8);
    // The image pads its rows; the picture does not.
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(image.scanLine(y),
                    picture.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width),
                    static_cast<std::size_t>(picture.width));
    }
    return image;
}

}  // namespace morvanta
