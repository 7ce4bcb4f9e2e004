#pragma once

#include <QFont>

namespace morvanta {

// The windows' own font, "MS Sans Serif", or what the system offers in its
// place.
QFont formFont(int pixelSize = 11);

}  // namespace morvanta
