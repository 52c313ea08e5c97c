#pragma once
// Something that finds what lies under a pointer: each canvas has one for its widgets, and the
// world has one that the physics module fills with a ray cast from the camera. The event system
// asks every registered raycaster and takes the topmost result.

#include <functional>
#include <vector>

#include "engine/input/pointer_data.h"

namespace Engine {

class Raycaster {
 public:
  // An owner removes its raycaster from the event system before destroying it.
  virtual ~Raycaster();
  // Results of a higher priority lie on top of lower ones whatever their other orders: the
  // interface (100) over the world (0).
  virtual int Priority() const = 0;
  // Among raycasters of one priority and sorting order, the higher is on top (for canvases, the
  // later in the hierarchy).
  virtual int StackOrder() const { return 0; }
  // Appends every hit, in any order; the event system sorts them.
  virtual void Raycast(const PointerData& eventData, std::vector<PointerHit>& out) = 0;
};

// What the world's ray cast reports for one screen point: the nearest object with a collider.
using WorldRaycastFunction = std::function<bool(Vector2 screenPosition, PointerHit& hit)>;

// The world's raycaster: it asks the function that the physics module installs.
class WorldRaycaster final : public Raycaster {
 public:
  int Priority() const override { return 0; }
  void Raycast(const PointerData& eventData, std::vector<PointerHit>& out) override;

  WorldRaycastFunction function;
};

namespace RaycastOrder {
// True when a lies on top of b.
bool Above(const PointerHit& a, const PointerHit& b);
}  // namespace RaycastOrder

}  // namespace Engine
