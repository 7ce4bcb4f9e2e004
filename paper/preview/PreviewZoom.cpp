/*
 * Works out a preview's zoom from the sizes of the room and the picture. Stepped and fitted zooms
 * are held between SmallestZoom and LargestZoom, whereas shownZoom hands back an unfitted zoom
 * just as it was given.
 */
#include "paper/preview/PreviewZoom.h"

#include <algorithm>
#include <cmath>

namespace morvanta::paper {
namespace {

double limited(double zoom) { return std::clamp(zoom, SmallestZoom, LargestZoom); }

}  // namespace

double zoomedBy(double zoom, int steps) { return limited(zoom * std::pow(ZoomStep, steps)); }

double fitWidthZoom(int roomWidth, int pictureWidth) {
    // A picture without width would divide by zero, so it gets 1.0.
    return pictureWidth > 0 ? limited(static_cast<double>(roomWidth) / pictureWidth) : 1.0;
}

double fitPageZoom(int roomWidth, int roomHeight, int pictureWidth, int pictureHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0) {
        return 1.0;
    }
    // The tighter direction decides: a 1000 x 1000 picture in a 500 x 800 room gets 0.5, not 0.8.
    return limited(std::min(static_cast<double>(roomWidth) / pictureWidth,
                            static_cast<double>(roomHeight) / pictureHeight));
}

double shownZoom(Fit fit, double zoom, int roomWidth, int roomHeight, int pictureWidth, int pictureHeight) {
    switch (fit) {
    case Fit::width: return fitWidthZoom(roomWidth, pictureWidth);
    case Fit::page: return fitPageZoom(roomWidth, roomHeight, pictureWidth, pictureHeight);
    case Fit::none: break;
    }
    return zoom;
}

}  // namespace morvanta::paper
