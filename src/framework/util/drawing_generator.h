#pragma once
// The outline of an axis-aligned rectangle followed by parallel 45-degree hatch lines clipped
// to it, as segments for debug drawing to walk.

#include <utility>

#include "engine/base/lazy_sequence.h"
#include "engine/base/vector.h"

namespace Lumora::DrawingGenerator {

// from is the lower-left corner and to the upper-right one; spacing is the horizontal distance
// between hatch lines, and offset shifts them sideways (wrapped into the spacing, which is
// itself limited to the width). The edges come first: left up, top right, right down, bottom
// left; then the hatch lines from the top-left corner toward the bottom-right one, each from the
// top or right edge down-left to the left or bottom edge. A spacing of 0 or NaN gives only the
// outline, as do a negative spacing, one too small to move the lines on, and an endless
// rectangle.
Engine::LazySequence<std::pair<Engine::Vector2, Engine::Vector2>> GenerateCrossedRectLines(
    Engine::Vector2 from, Engine::Vector2 to, float spacing, float offset);

}  // namespace Lumora::DrawingGenerator
