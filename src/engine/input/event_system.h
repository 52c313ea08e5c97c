#pragma once
// Turns the platform's pointer, wheel, key and text events into notices for the objects under
// the pointer: enter and exit, down and up, a click when the release is over the object that took
// the press, drags past a small threshold, and scrolling; keys and text go to the selected object.
// Mouse and fingers are tracked apart, each by its pointer id.

#include <map>
#include <memory>
#include <vector>

#include "engine/input/pointer_data.h"
#include "engine/input/raycaster.h"
#include "engine/platform/platform_event.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class EventSystem {
 public:
  // The one event system of the process.
  static EventSystem& Current();
  // Forgets every pointer, the selection and the world hook; raycasters stay registered.
  void Reset();

  void HandleEvent(const PlatformEvent& event);
  void HandlePointer(const PointerEvent& event);
  void HandleScroll(const ScrollEvent& event);
  void HandleKey(const KeyEvent& event);
  void HandleText(const TextEvent& event);

  // Every hit under the point, topmost first.
  void RaycastAll(const PointerData& eventData, std::vector<PointerHit>& out);
  PointerHit RaycastTop(Vector2 screenPosition);
  // True when the pointer's topmost hit is a widget rather than the world or nothing.
  bool IsPointerOverWidget(int pointerId = PointerEvent::kMouseId) const;
  // The pointer's state, or null for a pointer never seen.
  const PointerData* Pointer(int pointerId) const;

  // Raycasters register themselves while they are enabled.
  void AddRaycaster(Raycaster* raycaster);
  void RemoveRaycaster(Raycaster* raycaster);
  // The world's pointer notices: the physics module installs the ray cast.
  void SetWorldRaycast(WorldRaycastFunction function);

  // The object that keys and typed text go to (an input field being edited), or null.
  SceneObject* CurrentSelected() const { return selected_.Get(); }
  void SetSelected(SceneObject* object);

  // Pixels a pressed pointer moves before a drag begins.
  float dragThresholdPixels = 10.0f;
  // Seconds between two clicks that count as one double click.
  double doubleClickSeconds = 0.3;

 private:
  EventSystem();
  PointerData& Data(int id);
  void Down(PointerData& data);
  void Move(PointerData& data);
  void Up(PointerData& data);
  void UpdateHover(PointerData& data, SceneObject* hit);
  void Hit(PointerData& data);

  std::map<int, PointerData> pointers_;  // by id: the mouse is -1, fingers from 0
  std::vector<Raycaster*> raycasters_;
  std::unique_ptr<WorldRaycaster> world_;
  Ref<SceneObject> selected_;
};

}  // namespace Engine
