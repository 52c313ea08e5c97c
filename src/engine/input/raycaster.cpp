/*
 * Turns the world's ray cast into at most one hit and ranks hits from different raycasters by a
 * chain of tie-breakers, each consulted only when the ones before it are equal.
 */
#include "engine/input/raycaster.h"

namespace Engine {

Raycaster::~Raycaster() = default;

void WorldRaycaster::Raycast(const PointerData& eventData, std::vector<PointerHit>& out) {
  if (!function) return;
  PointerHit hit;
  if (!function(eventData.position, hit) || !hit.object) return;
  hit.source = this;
  hit.screenPosition = eventData.position;
  out.push_back(hit);
}

bool RaycastOrder::Above(const PointerHit& a, const PointerHit& b) {
  if (a.source != b.source && a.source && b.source) {
    if (a.source->Priority() != b.source->Priority())
      return a.source->Priority() > b.source->Priority();
  }
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  // Sorting order outranks stack order: order 5 with stack 0 lies above order 4 with stack 9.
  if (a.source != b.source && a.source && b.source) {
    if (a.source->StackOrder() != b.source->StackOrder())
      return a.source->StackOrder() > b.source->StackOrder();
  }
  if (a.depth != b.depth) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  // Equal hits give false both ways, as a sort's comparator must.
  return a.index < b.index;
}

}  // namespace Engine
