#pragma once
// Walks a canvas in drawing order (depth first, in child order) and tells each active graphic
// what the branch above it does: the mask rectangle it is clipped to, its groups' alpha and
// whether it may take hits. Drawing and hit tests both walk this way, so they always agree.

#include <functional>

#include "engine/base/rect.h"

namespace Engine {

class Canvas;
class Graphic;

struct WalkState {
  bool clipped = false;  // false: nothing above clips
  Rect clip;             // screen pixels, when clipped
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool hidden = false;  // a mask that does not show its own graphic
};

namespace CanvasWalk {

void Visit(Canvas& canvas, const std::function<void(Graphic&, const WalkState&)>& visit);
// The overlap of two rectangles, empty (zero size) when they do not meet.
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace CanvasWalk
}  // namespace Engine
