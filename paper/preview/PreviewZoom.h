#pragma once

namespace morvanta::paper {

// A preview's zoom is the screen pixels a pixel of the page's picture takes.
inline constexpr double ZoomStep = 1.25;
inline constexpr double SmallestZoom = 0.05;
inline constexpr double LargestZoom = 8.0;

// `steps` steps larger (smaller when negative), within the limits.
double zoomedBy(double zoom, int steps);
// The zoom at which a picture `pictureWidth` wide fills `roomWidth`.
double fitWidthZoom(int roomWidth, int pictureWidth);
// The zoom at which the whole picture fits the room.
double fitPageZoom(int roomWidth, int roomHeight, int pictureWidth, int pictureHeight);

// How a preview sizes its page: fitted to the room's width or to the whole
// room, whatever the page, or at a zoom of its own.
enum class Fit { width, page, none };

// The zoom a picture is shown at in a room, `zoom` where it is not fitted.
double shownZoom(Fit fit, double zoom, int roomWidth, int roomHeight, int pictureWidth, int pictureHeight);

}  // namespace morvanta::paper
