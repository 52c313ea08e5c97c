#pragma once
// Lets the widgets of a canvas take pointer hits: it registers with the event system while
// enabled and reports every raycast-target graphic under the pointer, in drawing order, skipping
// those clipped away by a mask or under a group that lets hits through.

#include "engine/input/raycaster.h"
#include "engine/scene/component.h"

namespace Engine {

template <class T>
class TypeBuilder;
class Canvas;

class CanvasRaycaster : public Component, public Raycaster {
 public:
  int Priority() const override { return 100; }
  // The canvas's place among the root canvases, found at each raycast.
  int StackOrder() const override { return renderOrder_; }
  void Raycast(const PointerData& eventData, std::vector<PointerHit>& out) override;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<CanvasRaycaster>& type);

 private:
  Canvas* OwnCanvas() const;

  int renderOrder_ = -1;
};

}  // namespace Engine
