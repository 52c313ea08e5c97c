#include "engine/input/raycaster.h"

namespace Engine {

Raycaster::~Raycaster() = default;

void WorldRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
  if (!function) return;
  RaycastResult hit;
  if (!function(eventData.position, hit) || !hit.object) return;
  hit.module = this;
  hit.screenPosition = eventData.position;
  out.push_back(hit);
}

bool RaycastOrder::Above(const RaycastResult& a, const RaycastResult& b) {
  if (a.module != b.module && a.module && b.module) {
    if (a.module->SortOrderPriority() != b.module->SortOrderPriority())
      return a.module->SortOrderPriority() > b.module->SortOrderPriority();
  }
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.module != b.module && a.module && b.module) {
    if (a.module->RenderOrderPriority() != b.module->RenderOrderPriority())
      return a.module->RenderOrderPriority() > b.module->RenderOrderPriority();
  }
  if (a.depth != b.depth) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}

}  // namespace Engine
