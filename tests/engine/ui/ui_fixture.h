#pragma once
// A clean scene on a 1080 x 1920 screen for each test, with helpers that build canvases and
// rectangles and drive the pointer through the event system.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/event_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_screen.h"
#include "engine/ui/ui_types.h"

namespace UiTesting {

using namespace Engine;

class UiTest : public testing::Test {
 protected:
  void SetUp() override {
    Scenes::ResetAll();
    EventSystem::Current().Reset();
    UiScreen::Set(Vector2Int{1080, 1920});
    Ui::RegisterTypes();
  }
  void TearDown() override {
    Scenes::ResetAll();
    EventSystem::Current().Reset();
    UiScreen::Reset();
  }

 public:
  static Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    SceneObject& o = SceneObject::Create(name);
    Canvas& c = o.AddComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    o.AddComponent<CanvasRaycaster>();
    c.UpdateRoot();
    return c;
  }

  // A rectangle under the parent, anchored at one point (or stretched between two).
  static RectTransform& Box(Component& parent, const std::string& name, Vector2 anchorMin,
                            Vector2 anchorMax, Vector2 position, Vector2 size,
                            Vector2 pivot = Vector2(0.5f, 0.5f)) {
    SceneObject& o = SceneObject::Create(name);
    o.GetTransform().SetParent(&parent.GetTransform(), false);
    RectTransform& r = o.AddComponent<RectTransform>();
    r.SetAnchorMin(anchorMin);
    r.SetAnchorMax(anchorMax);
    r.SetPivot(pivot);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return r;
  }

  // A centred box of the given size at a position from the canvas's centre, with an image.
  static Image& Panel(Component& parent, const std::string& name, Vector2 position, Vector2 size) {
    RectTransform& r = Box(parent, name, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), position, size);
    return r.Owner().AddComponent<Image>();
  }

  static void Pointer(PointerEvent::Phase phase, Vector2 at, int id = PointerEvent::kMouseId) {
    PointerEvent e;
    e.phase = phase;
    e.id = id;
    e.position = at;
    e.touch = id != PointerEvent::kMouseId;
    e.button = e.touch ? PointerButton::None : PointerButton::Left;
    EventSystem::Current().HandlePointer(e);
  }
  static void Down(Vector2 at, int id = 0) { Pointer(PointerEvent::Phase::Down, at, id); }
  static void Move(Vector2 at, int id = 0) { Pointer(PointerEvent::Phase::Move, at, id); }
  static void Up(Vector2 at, int id = 0) { Pointer(PointerEvent::Phase::Up, at, id); }
  static void Tap(Vector2 at, int id = 0) {
    Down(at, id);
    Up(at, id);
  }
  static SceneObject* TopAt(Vector2 at) { return EventSystem::Current().RaycastTop(at).object; }
};

}  // namespace UiTesting
