#pragma once
// What the event system knows about one pointer (the mouse or a finger) while it is over, pressing
// or dragging something: handlers read it to react, and a few write back (a slider asks for its
// drag without the threshold).

#include <vector>

#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/platform/platform_event.h"

namespace Engine {

class SceneObject;
class Raycaster;

// One thing under the pointer, as a raycaster found it.
struct PointerHit {
  SceneObject* object = nullptr;
  Raycaster* source = nullptr;
  float distance = 0.0f;  // from the camera, for world hits; 0 for the interface
  int sortingLayer = 0;   // the drawing position of the canvas's sorting layer, before the order
  int sortingOrder = 0;   // the canvas's; higher is on top
  int depth = 0;          // drawing order inside the canvas; higher is on top
  int index = 0;          // place in the raycaster's own list
  Vector2 screenPosition;
  Vector3 worldPosition;
  Vector3 worldNormal;

  bool IsValid() const { return object != nullptr; }
};

struct PointerData {
  int pointerId = PointerEvent::kMouseId;
  PointerButton button = PointerButton::Left;
  bool touch = false;
  Vector2 position;       // pixels from the bottom left
  Vector2 delta;          // since the pointer's previous event
  Vector2 pressPosition;  // where the press began
  Vector2 scrollDelta;

  PointerHit hit;       // the topmost hit now
  PointerHit pressHit;  // the topmost hit when the press began

  Ref<SceneObject> over;                  // the topmost hit the pointer is over
  Ref<SceneObject> pressTarget;           // the object that took the press
  Ref<SceneObject> pressedHit;            // the hit at the press, handler or not
  Ref<SceneObject> dragTarget;            // the object that takes the drag
  Ref<SceneObject> clickTarget;           // the object that will get the click
  std::vector<Ref<SceneObject>> hovered;  // over and everything above it

  bool mayClick = false;
  bool dragging = false;
  bool waitsForThreshold = true;  // a drag begins only past the threshold (a slider says no)
  bool pressed = false;           // the button or finger is down
  int clickCount = 0;
  double clickTime = 0.0;  // unscaled time of the last click
  bool used = false;

  void Use() { used = true; }
  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace Engine
