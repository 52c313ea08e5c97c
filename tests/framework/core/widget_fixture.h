#pragma once
// A clean 1080 x 1920 interface for each test of the popups and widgets, with tweens, routines
// and the frame loop wired as in the game, and pointer input sent through the event system.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/event_system.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_types.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler_hooks.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/scene_link.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_screen.h"
#include "engine/ui/ui_types.h"
#include "framework/core/runtime/register_types.h"

namespace WidgetTesting {

using namespace Engine;

class WidgetTest : public testing::Test {
 protected:
  void SetUp() override {
    Reset();
    UiScreen::Set(Vector2Int{1080, 1920});
    SceneTypes::RegisterTypes();
    Ui::RegisterTypes();
    Lumora::CoreTypes::RegisterTypes();
    Schedulers::InstallFrameHooks();
    Tweens::AttachToFrameLoop();
  }
  void TearDown() override {
    Schedulers::Reset();
    Reset();
    UiScreen::Reset();
  }
  static void Reset() {
    TweenManager::Current().Reset();
    Scenes::ResetAll();
    EventSystem::Current().Reset();
    Time::SetTimeScale(1);
  }

 public:
  static void Frame(float dt = 0.1f, int count = 1) {
    for (int i = 0; i < count; ++i) FrameLoop::RunFrame(dt);
  }

  static Canvas& MakeCanvas(const std::string& name) {
    SceneObject& o = SceneObject::Create(name);
    Canvas& c = o.AddComponent<Canvas>();
    o.AddComponent<CanvasRaycaster>();
    c.UpdateRoot();
    return c;
  }
  // A centred rectangle of the given size at a position from the parent's centre.
  static RectTransform& Box(Component& parent, const std::string& name, Vector2 position,
                            Vector2 size) {
    SceneObject& o = SceneObject::Create(name);
    o.GetTransform().SetParent(&parent.GetTransform(), false);
    RectTransform& r = o.AddComponent<RectTransform>();
    r.SetAnchorMin(Vector2(0.5f, 0.5f));
    r.SetAnchorMax(Vector2(0.5f, 0.5f));
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return r;
  }
  // The screen point of a position from the screen's centre.
  static Vector2 At(Vector2 fromCentre) { return Vector2(540, 960) + fromCentre; }

  static void Pointer(PointerEvent::Phase phase, Vector2 at) {
    PointerEvent e;
    e.phase = phase;
    e.id = PointerEvent::kMouseId;
    e.position = at;
    e.button = PointerButton::Left;
    EventSystem::Current().HandlePointer(e);
  }
  static void Down(Vector2 at) { Pointer(PointerEvent::Phase::Down, at); }
  static void Move(Vector2 at) { Pointer(PointerEvent::Phase::Move, at); }
  static void Up(Vector2 at) { Pointer(PointerEvent::Phase::Up, at); }
};

}  // namespace WidgetTesting
