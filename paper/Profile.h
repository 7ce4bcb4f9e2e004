#pragma once

#include "paper/Geometry.h"

namespace morvanta::paper {

// Which command set the printer obeys.
enum class CommandSet { proprinter, escp };

struct Profile {
    CommandSet commands = CommandSet::proprinter;
    int pageLines = DefaultPageLines;
    // The switch that makes CR feed the paper too: every overstrike then
    // lands a line lower.
    bool autoLineFeed = false;
};

}  // namespace morvanta::paper
