#pragma once

#include "paper/Geometry.h"

namespace morvanta::paper {

// Which command set the printer obeys.
enum class CommandSet { proprinter, escp };

// The printer as it stands when the stream begins.
struct Profile {
    CommandSet commands = CommandSet::proprinter;
    int pageLines = DefaultPageLines;  // the form length switch, in lines of 1/6 inch
    // The switch that makes CR feed the paper too: every overstrike then
    // lands a line lower.
    bool autoLineFeed = false;
    // Left in condensed pitch by an earlier command, such as the pitch
    // command whose byte a print into the same file overwrote.
    bool condensed = false;
};

}  // namespace morvanta::paper
